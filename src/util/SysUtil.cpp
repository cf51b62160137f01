#include "util/SysUtil.h"

#include <QHash>

// Placeholder store held in memory.
namespace {
QHash<QString, QString> &store()
{
    static QHash<QString, QString> s;
    return s;
}
} // namespace

void SysUtil::setCookie(const QString &key, const QString &value)
{
    store().insert(key, value);
}

QString SysUtil::getCookieString(const QString &key, const QString &defaultValue)
{
    return store().value(key, defaultValue);
}

void SysUtil::deleteCookie(const QString &key)
{
    store().remove(key);
}
