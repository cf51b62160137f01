// The multipart body of a cloud upload: any file name (the object key, made from
// the member's card number), any field values and any file bytes must give a body
// that a standard multipart reader splits back into exactly the parts written,
// with the file name and every value unchanged.
// needs: service/UploadPostHelper.h
#include "FuzzSupport.h"
#include "service/UploadPostHelper.h"

FUZZ_INIT

namespace {
struct Part
{
    QList<QByteArray> headers;
    QByteArray content;
};

// A reader as servers have it: delimiter lines split the body; a part's headers
// end at the first blank line.
bool split(const QByteArray &body, const QByteArray &boundary, QList<Part> *parts)
{
    const QByteArray open = "--" + boundary + "\r\n";
    const QByteArray close = "\r\n--" + boundary + "--";
    if (!body.startsWith(open) || !body.endsWith(close))
        return false;
    const QByteArray inner = body.mid(open.size(), body.size() - open.size() - close.size());
    qsizetype from = 0;
    const QByteArray delimiter = "\r\n--" + boundary + "\r\n";
    while (true) {
        qsizetype at = inner.indexOf(delimiter, from);
        const QByteArray raw = inner.mid(from, at < 0 ? -1 : at - from);
        const qsizetype blank = raw.indexOf("\r\n\r\n");
        if (blank < 0)
            return false;
        parts->append({raw.left(blank).split('\n'), raw.mid(blank + 4)});
        for (QByteArray &h : parts->last().headers)
            h = h.endsWith('\r') ? h.chopped(1) : h;
        if (at < 0)
            return true;
        from = at + delimiter.size();
    }
}

// How an HTML form writes a name into a quoted header value: '"', CR and LF, which
// it cannot hold, as %22, %0D and %0A.
QByteArray escaped(const QString &text)
{
    return text.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
}

// The raw text of name="..." or filename="..." in a header.
QByteArray quoted(const QByteArray &header, const QByteArray &param)
{
    const QByteArray key = param + "=\"";
    qsizetype at = header.indexOf("; " + key);
    if (at < 0)
        return QByteArray("\x01missing");
    at += 2 + key.size();
    const qsizetype end = header.indexOf('"', at);
    if (end < 0)
        return QByteArray("\x01unclosed");
    return header.mid(at, end - at);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> p = fuzz::parts(data, size, 4);
    const QString fileName = QString::fromUtf8(p[0]);
    QVariantMap fields{{QStringLiteral("token"), QString::fromUtf8(p[1])}, {QStringLiteral("key"), QString::fromUtf8(p[2])}};
    const QByteArray bytes = p[3];
    const QByteArray boundary = UploadPostHelper::getBoundary().toLatin1();
    FUZZ_CHECK(boundary.size() == 32, QString::fromLatin1(boundary));
    for (char c : boundary)
        FUZZ_CHECK(c >= 'a' && c <= 'y', QString::fromLatin1(boundary));

    const QByteArray body = UploadPostHelper::getPostData(fileName, bytes, fields);
    // A value that holds the run's random boundary cannot be told from a delimiter
    // by any reader; the boundary is secret and random, so that input proves nothing.
    if (fileName.toUtf8().contains(boundary) || p[1].contains(boundary) || p[2].contains(boundary)
        || bytes.contains(boundary))
        return 0;

    QList<Part> parts;
    FUZZ_CHECK(split(body, boundary, &parts), QStringLiteral("body does not split"));
    FUZZ_CHECK(parts.size() == 5, QStringLiteral("%1 parts").arg(parts.size()));
    QVariantMap want = fields;
    want.insert(QStringLiteral("Filename"), fileName);
    for (int i = 0; i < 3; ++i) {
        FUZZ_CHECK(parts[i].headers.size() == 1, QString::fromUtf8(parts[i].headers.join("|")));
        const QByteArray name = quoted(parts[i].headers[0], "name");
        QString key;
        for (auto it = want.cbegin(); it != want.cend(); ++it)
            if (escaped(it.key()) == name)
                key = it.key();
        FUZZ_CHECK(!key.isNull(), QString::fromUtf8(name));
        FUZZ_CHECK(parts[i].content == want.take(key).toString().toUtf8(), key);
    }
    const Part &file = parts[3];
    FUZZ_CHECK(file.headers.size() == 2, QString::fromUtf8(file.headers.join("|")));
    FUZZ_CHECK(quoted(file.headers[0], "name") == "file", QString::fromUtf8(file.headers[0]));
    FUZZ_CHECK(quoted(file.headers[0], "filename") == escaped(fileName), QString::fromUtf8(file.headers[0]));
    FUZZ_CHECK(file.headers[1] == "Content-Type: application/octet-stream", QString::fromUtf8(file.headers[1]));
    FUZZ_CHECK(file.content == bytes + "\r\n", QStringLiteral("file bytes changed"));
    FUZZ_CHECK(parts[4].content == "Submit Query", QString::fromUtf8(parts[4].content));
    return 0;
}
