#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QNetworkReply;

// The deployment's object store, read from the packaged vendor/cloud.xml.
struct CloudSettings
{
    QString uploadHost; // form-upload endpoint, ends in "/"
    QString fileHost;   // downloads of the file bucket, ends in "/"
    QString fileToken;  // upload token of the file bucket (a secret: never logged)
    QString imageHost;
    QString imageToken;
};

// Uploads small files to the cloud object store, and names the shake game's marker
// files and their download URLs.
class CloudServer
{
public:
    // Called with the client's reply (null when the request could not be sent);
    // the reply is deleted after the call.
    using Handler = std::function<void(QNetworkReply *reply)>;

    static constexpr int defaultTimeoutMs = 30000;
    static inline const QString SETTINGS_FILE = QStringLiteral(":/vendor/cloud.xml");

    // "shake/<card>_<day>_<try>.txt"
    static QString getShakeFilePath(int tryNumber, const QString &day, const QString &cardNo);
    // fileHost followed by the key, each part percent-encoded.
    static QString getShakeFileUrl(int tryNumber, const QString &day, const QString &cardNo);

    static void uploadFile(const QString &key, const QByteArray &bytes, Handler onComplete = {},
                           Handler onError = {});
    static void uploadImage(const QString &key, const QByteArray &bytes, Handler onComplete = {},
                            Handler onError = {});

    static CloudSettings settings();
    // Reads the settings from another file (tests); empty: the packaged one again.
    static void setSettingsFile(const QString &path);
    static bool parseSettings(const QByteArray &xml, CloudSettings *out);

    static void setTimeoutMs(int ms);

private:
    static void upload(const QString &token, const QString &key, const QByteArray &bytes, Handler onComplete,
                       Handler onError);
};
