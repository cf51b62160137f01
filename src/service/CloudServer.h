#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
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
    static QString settingsFile();
    // False, with *error (line, column and the parser's words) when not well-formed.
    static bool parseSettings(const QByteArray &xml, CloudSettings *out, QString *error = nullptr);

    // Empty when the settings can serve the shake game; otherwise the file's name
    // and the first fault: the file cannot be read or is malformed, uploadHost,
    // fileHost or fileToken is missing, or an address breaks the gateway's host
    // rule (https, or plain http only to this machine). imageHost, which no screen
    // uses, is checked only when it is given.
    static QString checkSettings();
    // Why an upload cannot be sent to uploadHost; empty when it can.
    static QString uploadFault();
    // Whether a marker file's download URL may be fetched (same rule).
    static bool isFetchable(const QUrl &url);

    static void setTimeoutMs(int ms);

private:
    static void upload(const QString &token, const QString &key, const QByteArray &bytes, Handler onComplete,
                       Handler onError);
};
