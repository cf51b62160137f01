/*
 * Keeps uploaded files below a root folder and reads them back by key. upload takes a multipart
 * form apart, checks the token, then the file part and the key, and writes the file; download goes
 * straight from key to file. Both turn the key into a path through SafePath and report failure as
 * a Reply with a JSON error text.
 */
#include "ObjectStore.h"

#include "Passwords.h"
#include "SafePath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

ObjectStore::Reply error(int status, const QString &text)
{
    return {status, "application/json",
            QJsonDocument(QJsonObject{{QStringLiteral("error"), text}}).toJson(QJsonDocument::Compact)};
}

// Returns an empty text for another content type, a missing boundary or one longer than 70
// characters, and upload answers all of these with 400. Names are compared in lower case, but the
// boundary itself keeps its case because the body must match it exactly.
QByteArray boundaryOf(const QByteArray &contentType)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return {};
    for (QByteArray part : contentType.split(';')) {
        part = part.trimmed();
        if (part.toLower().startsWith("boundary=")) {
            QByteArray b = part.mid(9).trimmed();
            if (b.size() >= 2 && b.startsWith('"') && b.endsWith('"'))
                b = b.mid(1, b.size() - 2);
            return b.size() <= 70 ? b : QByteArray();
        }
    }
    return {};
}

struct Part
{
    QByteArray name;
    QByteArray content;
    bool isFile = false;
};

// For form-data; filename="a.png"; name="file" and the key name, the first hit lies inside
// filename, follows an 'e' and is passed over; the second gives file. A missing key or closing
// quote gives an empty text.
QByteArray dispositionValue(const QByteArray &header, const QByteArray &key)
{
    const QByteArray needle = key + "=\"";
    qsizetype at = -1;
    // Match the key as a whole word ("name" must not hit "filename").
    for (qsizetype from = 0; (at = header.indexOf(needle, from)) >= 0; from = at + 1) {
        if (at == 0 || header[at - 1] == ' ' || header[at - 1] == ';')
            break;
    }
    if (at < 0)
        return {};
    const qsizetype start = at + needle.size();
    const qsizetype end = header.indexOf('"', start);
    return end < 0 ? QByteArray() : header.mid(start, end - start);
}

// At the top of each round pos stands on a delimiter. After it, "--" ends the body, CRLF starts a
// part and anything else is malformed. On false, parts may already hold the entries read so far.
bool parseMultipart(const QByteArray &body, const QByteArray &boundary, QList<Part> *parts)
{
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return false;
    while (true) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return true; // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return false;
        pos += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        if (headersEnd < 0)
            return false;
        const QByteArray headers = body.mid(pos, headersEnd - pos);
        const qsizetype contentStart = headersEnd + 4;
        // The line break before a delimiter belongs to the delimiter, so content that ends in a
        // line break of its own keeps it.
        const qsizetype next = body.indexOf("\r\n" + delimiter, contentStart);
        if (next < 0)
            return false;
        Part part;
        for (const QByteArray &line : headers.split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-disposition:")) {
                part.name = dispositionValue(l, "name");
                part.isFile = l.contains("filename=\"");
            }
        }
        part.content = body.mid(contentStart, next - contentStart);
        parts->append(part);
        // Steps over that CRLF, so pos stands on the dashes again.
        pos = next + 2;
    }
}

} // namespace

ObjectStore::ObjectStore(QString root, QString token) : m_root(std::move(root)), m_token(std::move(token))
{
    QDir().mkpath(m_root);
}

ObjectStore::Reply ObjectStore::upload(const QByteArray &contentType, const QByteArray &body) const
{
    const QByteArray boundary = boundaryOf(contentType);
    if (boundary.isEmpty())
        return error(400, QStringLiteral("multipart/form-data with a boundary expected"));
    // The whole body is measured, so 64 KiB on top leave room for boundaries, part headers and the
    // small fields.
    if (body.size() > maxObjectSize + 64 * 1024)
        return error(413, QStringLiteral("file too large"));
    QList<Part> parts;
    if (!parseMultipart(body, boundary, &parts))
        return error(400, QStringLiteral("malformed multipart body"));
    QHash<QByteArray, Part> byName;
    // When a name occurs twice, the first part wins.
    for (const Part &p : parts)
        if (!byName.contains(p.name))
            byName.insert(p.name, p);
    if (!Passwords::constantTimeEquals(byName.value("token").content, m_token.toUtf8()))
        return error(401, QStringLiteral("bad token"));
    const QString key = QString::fromUtf8(byName.value("key").content);
    if (!byName.contains("file") || !byName.value("file").isFile)
        return error(400, QStringLiteral("file part missing"));
    // resolve needs the parent folder to exist, so it is made first: for a/b.png the folder a. The
    // check of the key's form must precede that, or a key with ".." would create folders outside
    // the root.
    const QString target = SafePath::isPlainRelative(key) ? (QDir().mkpath(QFileInfo(QDir(m_root).filePath(key)).absolutePath()),
                                                            SafePath::resolve(m_root, key, false))
                                                          : QString();
    if (target.isEmpty())
        return error(400, QStringLiteral("invalid key"));
    const QByteArray content = byName.value("file").content;
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves an
    // object already stored under this key as it was.
    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.commit())
        return error(500, QStringLiteral("could not store the file"));
    const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha1).toBase64(QByteArray::Base64UrlEncoding);
    return {200, "application/json",
            QJsonDocument(QJsonObject{{QStringLiteral("hash"), QString::fromLatin1(hash)}, {QStringLiteral("key"), key}})
                .toJson(QJsonDocument::Compact)};
}

// A malformed key, a missing file and an unreadable one all give the same 404.
ObjectStore::Reply ObjectStore::download(const QString &key) const
{
    const QString file = SafePath::resolve(m_root, key, true);
    if (file.isEmpty())
        return error(404, QStringLiteral("no such file or directory"));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return error(404, QStringLiteral("no such file or directory"));
    return {200, "application/octet-stream", f.readAll()};
}
