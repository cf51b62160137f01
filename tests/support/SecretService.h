// Tests that store a password need the desktop's credential store: an unlocked
// Secret Service on the session bus. scripts/with-keyring starts a throw-away one.
#pragma once

#include <QString>
#include <QtGlobal>

#ifdef SOLVANE_TEST_DBUS
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#endif

// Why the credential store cannot work in this run, in one line; empty when it can.
inline QString missingSecretService()
{
#ifdef SOLVANE_TEST_DBUS
    const QString how = QStringLiteral(": run the test under scripts/with-keyring, which starts one");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return QStringLiteral("No D-Bus session bus, so no Secret Service (the credential store)") + how;
    if (!bus.interface() || !bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")))
        return QStringLiteral("No Secret Service (org.freedesktop.secrets) running on the session bus") + how;
#endif
    return {};
}

// In initTestCase: stops the whole test with that line instead of a bare failed check later.
#define REQUIRE_SECRET_SERVICE()                                                                                        \
    do {                                                                                                                \
        if (const QString why = missingSecretService(); !why.isEmpty())                                                 \
            QFAIL(qPrintable(why));                                                                                     \
    } while (false)
