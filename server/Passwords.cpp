/*
 * Derives salted PBKDF2 hashes and checks a password by deriving it again with the stored salt.
 */
#include "Passwords.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {
// Changing this count or the key length makes stored hashes fail, since verify derives with the
// current values.
constexpr int kIterations = 10000;
constexpr int kKeyLength = 32;
} // namespace

QByteArray Passwords::newSalt()
{
    QByteArray salt(16, Qt::Uninitialized);
    // fillRange counts in 32-bit words, so 16 bytes are 4 of them.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return salt;
}

QByteArray Passwords::hash(const QString &password, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              kIterations, kKeyLength);
}

bool Passwords::constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // Gathers the differing bits of all bytes; 0 at the end means equal.
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool Passwords::verify(const QString &password, const QByteArray &salt, const QByteArray &expected)
{
    return constantTimeEquals(hash(password, salt), expected);
}
