/*
 * Turns numeric codes into display texts and keeps Qt's own messages in a matching language. Each
 * half holds its state in a function-local static: one JSON bundle at a time for the code tables,
 * one installed translator for Qt. Code lookups build a key and go through text(), which swaps the
 * bundle when the configured locale has changed. The Qt half changes only when loadQtTranslations
 * is called.
 */
#include "util/I18nUtil.h"

#include "AppConfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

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
    // Recorded before the file is opened: if that fails, the bundle stays empty but counts as
    // loaded, so text() gives null texts without trying the file on each lookup. reload() does try
    // again.
    b.locale = locale;
    b.texts.clear();
    QFile f(QStringLiteral(":/assets/locale/Global_%1.json").arg(locale));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    // A value that is not a JSON string is stored as a null text and so reads like a missing key.
    for (auto it = o.begin(); it != o.end(); ++it)
        b.texts.insert(it.key(), it.value().toString());
}

QString lookup(const char *family, int code)
{
    // "gender." with code 1 asks for the key "gender.1".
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

namespace {
struct QtTexts
{
    QTranslator *translator = nullptr;
    bool english = true; // the locale's words are Qt's own
};
QtTexts &qtTexts()
{
    static QtTexts t;
    return t;
}
} // namespace

bool I18nUtil::loadQtTranslations(const QString &locale, const QString &dir)
{
    QtTexts &t = qtTexts();
    // The old translator goes first, so a failed load falls back to Qt's English and not to the
    // previous language.
    if (t.translator) {
        QCoreApplication::removeTranslator(t.translator);
        delete t.translator;
        t.translator = nullptr;
    }
    t.english = locale == QLatin1String("en");
    if (t.english)
        return true;
    // Only Qt's base module: its network, file and dialog texts are the ones a
    // guest can read.
    auto *translator = new QTranslator;
    // Installing does not pass ownership to the application, so the translator is deleted here on
    // failure and kept in t.translator on success.
    if (!translator->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"), dir)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    t.translator = translator;
    return true;
}

bool I18nUtil::qtTextsTranslated()
{
    return qtTexts().english || qtTexts().translator;
}

QString I18nUtil::qtText(const QString &qtMessage, const QString &ownWords)
{
    if (qtMessage.isEmpty())
        return ownWords;
    if (qtTexts().english)
        return qtMessage;
    // Translated, and this message among those translated (an untranslated one
    // is plain ASCII).
    const bool translated = std::any_of(qtMessage.cbegin(), qtMessage.cend(), [](QChar c) { return c.unicode() > 0x7f; });
    // With a translator installed, "Host not found" has no character above 0x7f and gives way to
    // ownWords.
    return qtTexts().translator && translated ? qtMessage : ownWords;
}

QString I18nUtil::text(const QString &key)
{
    const QString wanted = bundleLocale();
    // The null locale of a fresh bundle never equals wanted, so the first lookup loads.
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
