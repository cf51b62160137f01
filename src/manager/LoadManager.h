#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlparserstatus.h>
#include <QQmlEngine>
#include <functional>
#include <vector>

class BoundedBody;
class QNetworkReply;

// The download cache: a URL's bytes are fetched once and handed to every caller.
// Order of answers: the file under the caller's save path, a running download of
// the same URL, the bytes held in memory for the run, a new download.
class LoadManager : public QObject
{
    Q_OBJECT
public:
    // The bytes, and the extra arguments that the load gave (empty when none).
    using Callback = std::function<void(const QByteArray &bytes, const QVariantList &args)>;
    using Progress = std::function<void(qint64 received, qint64 total)>;

    static constexpr int defaultTimeoutMs = 30000;
    // A picture download stops past this size; a larger body is a failed download.
    static constexpr qint64 defaultMaxPictureBytes = 8 * 1024 * 1024;
    // The bytes held in memory for the run, at most; the least recently used go first.
    static constexpr qint64 defaultMemoryCacheBytes = 32 * 1024 * 1024;

    static LoadManager *instance();

    // The receiver is the callback's identity and context: a receiver already
    // waiting for the URL is not added twice, and a receiver that is gone is not
    // called. Without a receiver every call is a caller of its own.
    // The callback may run before load returns (file or memory hit).
    void load(const QString &url, QObject *receiver, Callback callback, const QString &savePath = {},
              const QVariantList &args = {}, Progress progress = {}, bool force = false);

    // Called without arguments when a download fails.
    std::function<void()> errorHandler;

    bool isLoading(const QString &url) const { return m_inFlight.contains(url); }
    bool inMemory(const QString &url) const { return m_memory.contains(url); }
    qint64 memoryBytes() const { return m_memory.totalCost(); }

    static void setTimeoutMs(int ms);
    static int timeoutMs();
    // Tests use small limits; 0 or less restores the default.
    void setMaxPictureBytes(qint64 bytes);
    qint64 maxPictureBytes() const { return m_maxPictureBytes; }
    void setMemoryCacheBytes(qint64 bytes);

    // Bytes that decode as a picture (the whole picture, not only its header).
    static bool isPicture(const QByteArray &bytes);

private:
    LoadManager();

    struct Waiter
    {
        QPointer<QObject> receiver;
        bool anonymous = true;
        Callback callback;
        QVariantList args;
    };
    struct Download
    {
        QString savePath; // usable save path, empty when none
        std::vector<Waiter> waiters;
    };

    void finished(const QString &url, QNetworkReply *reply, BoundedBody *body);
    static void answer(const Waiter &w, const QByteArray &bytes);

    QHash<QString, Download> m_inFlight;
    QCache<QString, QByteArray> m_memory;
    qint64 m_maxPictureBytes = defaultMaxPictureBytes;
};

// For QML: the image of a URL through the download cache.
//   Core.ImageLoader { id: logo; url: hotel.logoUrl; savePath: "hotel_logo/" + hotel.logo }
//   Image { source: logo.source }
// source is the saved file's URL, or a data URL of the bytes when they are not saved.
class ImageLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString savePath READ savePath WRITE setSavePath NOTIFY savePathChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY sourceChanged)
public:
    explicit ImageLoader(QObject *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString savePath() const { return m_savePath; }
    void setSavePath(const QString &path);
    QUrl source() const { return m_source; }
    bool ready() const { return !m_source.isEmpty(); }

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void urlChanged();
    void savePathChanged();
    void sourceChanged();
    // The bytes arrived (the rows' loadedHandler).
    void loaded();

private:
    void scheduleLoad();
    void startLoad();
    void setSource(const QUrl &source);

    QString m_url;
    QString m_savePath;
    QUrl m_source;
    bool m_complete = true;
    bool m_scheduled = false;
};
