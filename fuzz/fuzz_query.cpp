// The query of a gateway request: typed texts (names, contacts, notes) as
// parameter names and values must come back unchanged from the encoded query, so
// no "&", "=", "+", "#" or "%" in a value can add, drop or change a parameter.
// needs: service/JsonService.h
#include "FuzzSupport.h"
#include "service/JsonService.h"

#include <QUrl>
#include <QUrlQuery>

FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // NUL-separated name, value, name, value, ...
    const QList<QByteArray> p = fuzz::parts(data, size, 2);
    QVariantMap params;
    auto text = [](const QByteArray &b) { return b.isEmpty() ? QStringLiteral("") : QString::fromUtf8(b); };
    for (qsizetype i = 0; i + 1 < p.size(); i += 2)
        params.insert(text(p[i]), text(p[i + 1]));
    params.insert(QStringLiteral("none"), QVariant());

    const QByteArray q = JsonService::encodeQuery(params);
    // Nothing but unreserved characters, "%", "&" and "=" go on the wire.
    for (char ch : q)
        FUZZ_CHECK(QByteArrayView("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%&=")
                       .contains(ch),
                   QString::fromLatin1(q));

    // Decoded the way a server decodes a form query.
    QVariantMap back;
    if (!q.isEmpty()) {
        for (const QByteArray &pair : q.split('&')) {
            const qsizetype eq = pair.indexOf('=');
            FUZZ_CHECK(eq >= 0, QString::fromLatin1(pair));
            back.insert(QUrl::fromPercentEncoding(pair.left(eq)), QUrl::fromPercentEncoding(pair.mid(eq + 1)));
        }
    }
    params.remove(QStringLiteral("none"));
    FUZZ_CHECK(back.size() == params.size(), QString::fromLatin1(q));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        FUZZ_CHECK(back.value(it.key()).toString() == it.value().toString(), it.key());

    // The URL that doJson builds keeps the same query.
    QUrl url(QStringLiteral("http://127.0.0.1:1/gateway/m"));
    url.setQuery(QString::fromLatin1(q), QUrl::StrictMode);
    FUZZ_CHECK(url.isValid(), url.errorString());
    FUZZ_CHECK(url.query(QUrl::FullyEncoded).toLatin1() == q, url.query(QUrl::FullyEncoded));
    return 0;
}
