/*
 * Assembles the bytes of a multipart/form-data body in memory: the form fields, then the file,
 * then a fixed submit part. The boundary is drawn once and shared by every getPostData call, and
 * the request's Content-Type header has to name the same one.
 */
#include "service/UploadPostHelper.h"

#include <QRandomGenerator>

namespace {
// A quoted header value cannot hold '"', CR or LF; they go as %22, %0D and %0A as
// browsers send them, so a name cannot end its header or add one.
QByteArray quotable(const QString &text)
{
    // For example, a"b becomes a%22b.
    QByteArray out = text.toUtf8();
    out.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return out;
}
} // namespace

QString UploadPostHelper::getBoundary()
{
    static const QString boundary = [] {
        QString b;
        b.reserve(32);
        // bounded(25) gives 0 to 24, so the highest letter is 'a' + 24 = 'y'.
        for (int i = 0; i < 32; ++i)
            b.append(QChar(u'a' + QRandomGenerator::global()->bounded(25)));
        return b;
    }();
    return boundary;
}

QByteArray UploadPostHelper::getPostData(const QString &fileName, const QByteArray &bytes, QVariantMap fields)
{
    return postData(getBoundary().toLatin1(), fileName, bytes, std::move(fields));
}

QByteArray UploadPostHelper::postData(const QByteArray &boundary, const QString &fileName,
                                      const QByteArray &bytes, QVariantMap fields)
{
    static const QByteArray crlf("\r\n");
    static const QByteArray disposition("Content-Disposition: form-data; name=\"");
    // The map is a copy, so the caller's fields stay as they were; a "Filename" entry of the
    // caller's own is replaced.
    fields.insert(QStringLiteral("Filename"), fileName);

    QByteArray body;
    body.reserve(bytes.size() + 512);
    // QVariantMap iterates in key order, so the parts are sorted by name, not by insertion.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        body += "--" + boundary + crlf;
        body += disposition + quotable(it.key()) + '"' + crlf + crlf;
        body += it.value().toString().toUtf8() + crlf;
    }
    body += "--" + boundary + crlf;
    body += disposition + "file\"; filename=\"" + quotable(fileName) + '"' + crlf;
    body += "Content-Type: application/octet-stream" + crlf + crlf;
    body += bytes;
    body += crlf + crlf;
    body += "--" + boundary + crlf;
    body += disposition + "Upload\"" + crlf + crlf;
    body += "Submit Query" + crlf;
    body += "--" + boundary + "--";
    return body;
}
