/*
 * Loads the object store's settings from an XML file, builds the marker files' names and URLs, and
 * posts uploads as multipart forms. The settings are read on first use and kept, together with any
 * load error, until setSettingsFile() drops them. An upload passes uploadFault() before it is
 * sent, and its outcome comes back later through one of the two handlers. The kept state is shared
 * without a lock, so calls belong on one thread.
 */
#include "service/CloudServer.h"

#include "AppConfig.h"
#include "service/JsonService.h"
#include "service/UploadPostHelper.h"

#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <optional>

namespace {
// Applies to uploads started after a change; a request already sent keeps its own time-out.
int g_timeoutMs = CloudServer::defaultTimeoutMs;

QString &settingsPath()
{
    static QString f = CloudServer::SETTINGS_FILE;
    return f;
}
// The outcome of one load attempt. After an error the settings stay empty, because parseSettings()
// writes its output only on success.
struct Loaded
{
    CloudSettings settings;
    QString error; // the file cannot be read or is malformed
};
std::optional<Loaded> &cached()
{
    static std::optional<Loaded> s;
    return s;
}
// The reference points into the cache, so it must not be kept across setSettingsFile(). A failed
// load is cached like a good one: the file is not tried again until the reset.
const Loaded &loaded()
{
    auto &c = cached();
    if (!c) {
        Loaded l;
        QFile f(settingsPath());
        if (!f.open(QIODevice::ReadOnly)) {
            l.error = QStringLiteral("%1: cannot be read (%2)").arg(settingsPath(), f.errorString());
        } else {
            QString why;
            if (!CloudServer::parseSettings(f.readAll(), &l.settings, &why))
                l.error = QStringLiteral("%1: %2").arg(settingsPath(), why);
        }
        c = l;
    }
    return *c;
}

const QString UPLOAD_CARRIES = QStringLiteral("the upload carries the bucket's upload token");
const QString LINK_CARRIES = QStringLiteral("the marker files' addresses carry the member's card number");
const QString IMAGE_CARRIES = QStringLiteral("the image bucket serves what the app uploads with its token");

// Card numbers come from the server: encoded whole, so no "/" or ".." of theirs
// can change the path of the download URL.
QString encoded(const QString &part)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}
} // namespace

bool CloudServer::parseSettings(const QByteArray &xml, CloudSettings *out, QString *error)
{
    CloudSettings s;
    QXmlStreamReader r(xml);
    // This first element is the root, whose name is not checked. The loop then walks its direct
    // children; unknown ones are skipped, and of two with the same name the later wins.
    if (r.readNextStartElement()) {
        while (r.readNextStartElement()) {
            const auto name = r.name();
            // Reads up to the child's end tag, which keeps the loop at the level of the settings.
            // An element nested inside a setting is a parse error here.
            const QString value = r.readElementText().trimmed();
            if (name == u"uploadHost")
                s.uploadHost = value;
            else if (name == u"fileHost")
                s.fileHost = value;
            else if (name == u"fileToken")
                s.fileToken = value;
            else if (name == u"imageHost")
                s.imageHost = value;
            else if (name == u"imageToken")
                s.imageToken = value;
        }
    }
    while (!r.atEnd() && !r.hasError())
        r.readNext(); // what follows the settings must be well-formed too
    // An empty document ends here as well, since the reader reports a premature end.
    if (r.hasError()) {
        if (error)
            *error = QStringLiteral("line %1, column %2: %3").arg(r.lineNumber()).arg(r.columnNumber()).arg(r.errorString());
        return false;
    }
    *out = s;
    return true;
}

CloudSettings CloudServer::settings()
{
    return loaded().settings;
}

void CloudServer::setSettingsFile(const QString &path)
{
    settingsPath() = path.isEmpty() ? SETTINGS_FILE : path;
    // Drops the old file's settings and error; the new file is opened by the next call that needs
    // them.
    cached().reset();
}

QString CloudServer::settingsFile()
{
    return settingsPath();
}

QString CloudServer::checkSettings()
{
    const Loaded &l = loaded();
    // A load error already begins with the file's path, so it goes out unchanged; the faults found
    // below get the path put in front.
    if (!l.error.isEmpty())
        return l.error;
    const CloudSettings &s = l.settings;
    QString fault = AppConfig::addressFault(QStringLiteral("uploadHost"), s.uploadHost, UPLOAD_CARRIES);
    if (fault.isEmpty())
        fault = AppConfig::addressFault(QStringLiteral("fileHost"), s.fileHost, LINK_CARRIES);
    if (fault.isEmpty() && s.fileToken.isEmpty())
        fault = QStringLiteral("fileToken is missing or empty");
    if (fault.isEmpty() && !s.imageHost.isEmpty())
        fault = AppConfig::addressFault(QStringLiteral("imageHost"), s.imageHost, IMAGE_CARRIES);
    return fault.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(settingsPath(), fault);
}

// Looks at uploadHost alone, so a fault in fileHost, which matters only for downloads, does not
// stop an upload.
QString CloudServer::uploadFault()
{
    const Loaded &l = loaded();
    if (!l.error.isEmpty())
        return l.error;
    const QString fault = AppConfig::addressFault(QStringLiteral("uploadHost"), l.settings.uploadHost, UPLOAD_CARRIES);
    return fault.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(settingsPath(), fault);
}

bool CloudServer::isFetchable(const QUrl &url)
{
    return AppConfig::isSecureAddress(url);
}

void CloudServer::setTimeoutMs(int ms)
{
    // Zero or a negative value brings the default back.
    g_timeoutMs = ms > 0 ? ms : defaultTimeoutMs;
}

QString CloudServer::getShakeFilePath(int tryNumber, const QString &day, const QString &cardNo)
{
    // The plain key, as it goes into the upload form. Card 800, day 7 and try 2 give
    // "shake/800_7_2.txt"; getShakeFileUrl() must keep the same pattern or the download misses the
    // file.
    return QStringLiteral("shake/") + cardNo + u'_' + day + u'_' + QString::number(tryNumber)
           + QStringLiteral(".txt");
}

QString CloudServer::getShakeFileUrl(int tryNumber, const QString &day, const QString &cardNo)
{
    // Nothing is put between host and path, so fileHost has to end in a slash. A card number "a/b"
    // becomes "a%2Fb" and stays one path segment.
    return settings().fileHost + QStringLiteral("shake/") + encoded(cardNo) + u'_' + encoded(day) + u'_'
           + QString::number(tryNumber) + QStringLiteral(".txt");
}

void CloudServer::uploadFile(const QString &key, const QByteArray &bytes, Handler onComplete, Handler onError)
{
    upload(settings().fileToken, key, bytes, std::move(onComplete), std::move(onError));
}

void CloudServer::uploadImage(const QString &key, const QByteArray &bytes, Handler onComplete, Handler onError)
{
    // Both kinds of upload go to the same uploadHost; only the token differs.
    upload(settings().imageToken, key, bytes, std::move(onComplete), std::move(onError));
}

void CloudServer::upload(const QString &token, const QString &key, const QByteArray &bytes, Handler onComplete,
                         Handler onError)
{
    // The token must not cross the network in the clear.
    const QString refused = uploadFault();
    if (!refused.isEmpty()) {
        qWarning("upload refused: %s", qPrintable(refused));
        // Refused before sending; reported later, as a sent request would be.
        QTimer::singleShot(0, JsonService::network(), [onError] {
            if (onError)
                onError(nullptr);
        });
        return;
    }

    // StrictMode makes a malformed address an invalid URL instead of letting QUrl repair it.
    QNetworkRequest request(QUrl(settings().uploadHost, QUrl::StrictMode));
    // The boundary named here must be the one between the parts of the body, or the server cannot
    // split the form.
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("multipart/form-data; boundary=") + UploadPostHelper::getBoundary());
    request.setRawHeader("Cache-Control", "no-cache");
    request.setTransferTimeout(g_timeoutMs);
    const QVariantMap fields{{QStringLiteral("token"), token}, {QStringLiteral("key"), key}};
    QNetworkReply *reply = JsonService::network()->post(request, UploadPostHelper::getPostData(key, bytes, fields));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, onComplete, onError] {
        reply->readAll(); // the answer is not looked at
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A redirect that is not followed brings no network error, so the status is tested too.
        // Without an HTTP status the attribute converts to 0 and counts as a failure.
        const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        const Handler &h = ok ? onComplete : onError;
        if (h)
            h(reply);
        // Runs after the handler has used the reply, and is deferred because the reply is still
        // emitting its signal.
        reply->deleteLater();
    });
}
