#pragma once

#include <QString>
#include <functional>

// The local settings store "VorqCookie" (every key but "SavedPassword") and the
// protected credential store ("SavedPassword"). Settings are written through at
// once. The credential store is never waited for: its writes and deletes are
// queued (in order, so a later read sees them) while the run keeps its own copy,
// and it is read with readCookie, whose answer comes later as an event.
class SysUtil
{
public:
    // For "SavedPassword", stored (when given) hears from the event loop whether
    // the credential store took the value; a settings key is always taken.
    static void setCookie(const QString &key, const QString &value, std::function<void(bool stored)> stored = {});
    // For "SavedPassword" only what this run knows (its own writes, or an earlier
    // readCookie); the default otherwise.
    static QString getCookieString(const QString &key, const QString &defaultValue = QString(""));
    // The stored value (the default when none), handed to done from the event
    // loop once every credential operation asked before it has ended.
    static void readCookie(const QString &key, const QString &defaultValue, std::function<void(const QString &)> done);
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
    // Tests: whether credential operations are still under way; a shorter
    // give-up time than the shipped 10 s.
    static bool credentialBusy();
    static void setCredentialTimeoutMs(int ms);
};
