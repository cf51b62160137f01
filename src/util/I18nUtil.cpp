#include "util/I18nUtil.h"

#include "AppConfig.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
struct Bundle
{
    QString locale; // the bundle held; null before the first load
    QHash<QString, QString> texts;
};

Bundle &bundle()
{
    static Bundle b;
    return b;
}

void load(const QString &locale)
{
    Bundle &b = bundle();
    b.locale = locale;
    b.texts.clear();
    QFile f(QStringLiteral(":/assets/locale/Global_%1.json").arg(locale));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    for (auto it = o.begin(); it != o.end(); ++it)
        b.texts.insert(it.key(), it.value().toString());
}

QString lookup(const char *family, int code)
{
    return I18nUtil::text(QLatin1String(family) + QString::number(code));
}
} // namespace

QString I18nUtil::bundleLocale()
{
    return AppConfig::i()->locale() == QLatin1String("en") ? QStringLiteral("en") : QStringLiteral("zh_CN");
}

void I18nUtil::reload()
{
    load(bundleLocale());
}

QString I18nUtil::text(const QString &key)
{
    const QString wanted = bundleLocale();
    if (bundle().locale != wanted)
        load(wanted);
    return bundle().texts.value(key);
}

QString I18nUtil::gender(int code) { return lookup("gender.", code); }
QString I18nUtil::idCardType(int code) { return lookup("id.card.", code); }
QString I18nUtil::depositCardLogType(int code) { return lookup("deposit.card.log.type.", code); }
QString I18nUtil::scoreType(int code) { return lookup("card.score.type.", code); }
QString I18nUtil::reviewScore(int code) { return lookup("review.score.", code); }
QString I18nUtil::giftApplicationStatus(int code) { return lookup("gift.application.", code); }
QString I18nUtil::cardLoginResult(int code) { return lookup("card.login.", code); }
