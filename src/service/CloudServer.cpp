#include "service/CloudServer.h"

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
int g_timeoutMs = CloudServer::defaultTimeoutMs;

QString &settingsFile()
{
    static QString f = CloudServer::SETTINGS_FILE;
    return f;
}
std::optional<CloudSettings> &cached()
{
    static std::optional<CloudSettings> s;
    return s;
}

// Card numbers come from the server: encoded whole, so no "/" or ".." of theirs
// can change the path of the download URL.
QString encoded(const QString &part)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}
} // namespace

bool CloudServer::parseSettings(const QByteArray &xml, CloudSettings *out)
{
    CloudSettings s;
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement())
        return false;
    while (r.readNextStartElement()) {
        const auto name = r.name();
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
    if (r.hasError())
        return false;
    *out = s;
    return true;
}

CloudSettings CloudServer::settings()
{
    auto &c = cached();
    if (!c) {
        CloudSettings s;
        QFile f(settingsFile());
        if (f.open(QIODevice::ReadOnly))
            parseSettings(f.readAll(), &s);
        c = s;
    }
    return *c;
}

void CloudServer::setSettingsFile(const QString &path)
{
    settingsFile() = path.isEmpty() ? SETTINGS_FILE : path;
    cached().reset();
}

void CloudServer::setTimeoutMs(int ms)
{
    g_timeoutMs = ms > 0 ? ms : defaultTimeoutMs;
}

QString CloudServer::getShakeFilePath(int tryNumber, const QString &day, const QString &cardNo)
{
    return QStringLiteral("shake/") + cardNo + u'_' + day + u'_' + QString::number(tryNumber)
           + QStringLiteral(".txt");
}

QString CloudServer::getShakeFileUrl(int tryNumber, const QString &day, const QString &cardNo)
{
    return settings().fileHost + QStringLiteral("shake/") + encoded(cardNo) + u'_' + encoded(day) + u'_'
           + QString::number(tryNumber) + QStringLiteral(".txt");
}

void CloudServer::uploadFile(const QString &key, const QByteArray &bytes, Handler onComplete, Handler onError)
{
    upload(settings().fileToken, key, bytes, std::move(onComplete), std::move(onError));
}

void CloudServer::uploadImage(const QString &key, const QByteArray &bytes, Handler onComplete, Handler onError)
{
    upload(settings().imageToken, key, bytes, std::move(onComplete), std::move(onError));
}

void CloudServer::upload(const QString &token, const QString &key, const QByteArray &bytes, Handler onComplete,
                         Handler onError)
{
    const QUrl endpoint(settings().uploadHost);
    const QString scheme = endpoint.scheme().toLower();
    if (!endpoint.isValid() || (scheme != u"http" && scheme != u"https")) {
        // Refused before sending; reported later, as a sent request would be.
        QTimer::singleShot(0, JsonService::network(), [onError] {
            if (onError)
                onError(nullptr);
        });
        return;
    }

    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("multipart/form-data; boundary=") + UploadPostHelper::getBoundary());
    request.setRawHeader("Cache-Control", "no-cache");
    request.setTransferTimeout(g_timeoutMs);
    const QVariantMap fields{{QStringLiteral("token"), token}, {QStringLiteral("key"), key}};
    QNetworkReply *reply = JsonService::network()->post(request, UploadPostHelper::getPostData(key, bytes, fields));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, onComplete, onError] {
        reply->readAll(); // the answer is not looked at
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        const Handler &h = ok ? onComplete : onError;
        if (h)
            h(reply);
        reply->deleteLater();
    });
}
