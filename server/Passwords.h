#pragma once

#include <QByteArray>
#include <QString>

// Member passwords are kept as PBKDF2-HMAC-SHA256 of a per-card random salt, never in clear.
namespace Passwords {
QByteArray newSalt();
QByteArray hash(const QString &password, const QByteArray &salt);
bool verify(const QString &password, const QByteArray &salt, const QByteArray &expected);
// Compares without an early exit, so timing does not tell how much matched.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b);
} // namespace Passwords
