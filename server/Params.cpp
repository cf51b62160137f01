/*
 * Splits an encoded query into decoded names and values, keeping the values of a repeated name in
 * the order they came.
 */
#include "Params.h"

#include <QUrl>

Params Params::fromQuery(const QByteArray &encodedQuery)
{
    Params p;
    for (const QByteArray &pair : encodedQuery.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        QByteArray k = eq < 0 ? pair : pair.left(eq);
        QByteArray v = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // This must precede percent-decoding, so that %2B still yields a real plus sign.
        k.replace('+', ' ');
        v.replace('+', ' ');
        p.insert(QUrl::fromPercentEncoding(k), QUrl::fromPercentEncoding(v));
    }
    return p;
}

QString Params::value(const QString &key) const
{
    const auto it = m_map.constFind(key);
    return it == m_map.cend() || it->isEmpty() ? QString() : it->first().trimmed();
}

qsizetype Params::longestValue() const
{
    qsizetype n = 0;
    for (auto it = m_map.cbegin(); it != m_map.cend(); ++it) {
        // Names count as well as values, so a long name raises the result too.
        n = std::max(n, it.key().size());
        for (const QString &v : *it)
            n = std::max(n, v.size());
    }
    return n;
}
