#pragma once

#include <QString>

// The local settings store "VorqCookie" (every key but "SavedPassword") and the
// protected credential store ("SavedPassword"). Writes go through at once.
class SysUtil
{
public:
    static void setCookie(const QString &key, const QString &value);
    static QString getCookieString(const QString &key, const QString &defaultValue = QString(""));
    static void deleteCookie(const QString &key);
};
