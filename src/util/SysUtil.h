#pragma once

#include <QString>

// The local settings store "VorqCookie" (every key but "SavedPassword") and the
// protected credential store ("SavedPassword"). Writes go through at once; reads
// come from memory, filled from storage on first use.
class SysUtil
{
public:
    static void setCookie(const QString &key, const QString &value);
    static QString getCookieString(const QString &key, const QString &defaultValue = QString(""));
    static void deleteCookie(const QString &key);

    // The file behind the settings store.
    static QString settingsFileName();
    // Name under which the credential store keeps the password.
    static QString credentialService();

    // Tests: forget everything held in memory, as a new run would; the next use
    // reads both stores again.
    static void resetForTest();
    // Tests: whether the last credential-store operation failed.
    static bool lastCredentialError();
};
