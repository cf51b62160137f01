#include "manager/LoadManager.h"

#include "AppConfig.h"
#include "manager/FileManager.h"
#include "service/BoundedBody.h"
#include "service/JsonService.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
int g_timeoutMs = LoadManager::defaultTimeoutMs;
}

LoadManager *LoadManager::instance()
{
    static auto *m = new LoadManager;
    return m;
}

void LoadManager::setTimeoutMs(int ms)
{
    g_timeoutMs = ms > 0 ? ms : defaultTimeoutMs;
}

int LoadManager::timeoutMs()
{
    return g_timeoutMs;
}

LoadManager::LoadManager()
{
    m_memory.setMaxCost(defaultMemoryCacheBytes);
}

void LoadManager::setMaxPictureBytes(qint64 bytes)
{
    m_maxPictureBytes = bytes > 0 ? bytes : defaultMaxPictureBytes;
}

void LoadManager::setMemoryCacheBytes(qint64 bytes)
{
    m_memory.setMaxCost(bytes > 0 ? bytes : defaultMemoryCacheBytes);
}

bool LoadManager::isPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image;
    return reader.read(&image) && !image.isNull();
}

namespace {
// A saved file is used only when it can be a picture: within the size limit and
// with a picture's header. Files kept by older runs that are neither are removed.
bool usableSavedFile(const QString &path, qint64 limit)
{
    QFile f(path);
    const qint64 size = f.size();
    if (size <= 0)
        return false;
    if (size > limit || QImageReader::imageFormat(path).isEmpty()) {
        f.remove();
        return false;
    }
    return true;
}
} // namespace

void LoadManager::answer(const Waiter &w, const QByteArray &bytes)
{
    if (!w.anonymous && !w.receiver)
        return;
    if (w.callback)
        w.callback(bytes, w.args);
}

void LoadManager::load(const QString &url, QObject *receiver, Callback callback, const QString &savePath,
                       const QVariantList &args, Progress progress, bool force)
{
    if (url.isEmpty())
        return;
    auto hit = [&](const QByteArray &bytes) {
        if (callback)
            callback(bytes, args);
    };

    // An unusable save path counts as none.
    const QString saveFile = savePath.isEmpty() ? QString() : FileManager::resolve(savePath);
    if (!saveFile.isEmpty() && usableSavedFile(saveFile, m_maxPictureBytes)) {
        QFile f(saveFile);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            if (!bytes.isEmpty()) {
                hit(bytes);
                return;
            }
        }
    }

    auto running = m_inFlight.find(url);
    if (running != m_inFlight.end()) {
        auto &waiters = running->waiters;
        const bool waiting = receiver
                             && std::any_of(waiters.begin(), waiters.end(), [&](const Waiter &w) {
                                    return !w.anonymous && w.receiver == receiver;
                                });
        if (!waiting)
            waiters.push_back(Waiter{receiver, receiver == nullptr, std::move(callback), args});
        return;
    }

    if (!force) {
        if (const QByteArray *held = m_memory.object(url)) {
            hit(*held);
            return;
        }
    }

    // Pictures come from the gateway's host: https, or plain http to this machine.
    const QUrl target(url);
    if (!AppConfig::isSecureAddress(target))
        return;

    QNetworkRequest request(target);
    request.setTransferTimeout(g_timeoutMs);
    QNetworkReply *reply = JsonService::network()->get(request);
    Download &d = m_inFlight[url];
    if (!saveFile.isEmpty())
        d.savePath = savePath;
    d.waiters.push_back(Waiter{receiver, receiver == nullptr, std::move(callback), args});
    if (progress)
        connect(reply, &QNetworkReply::downloadProgress, this, std::move(progress));
    // A body past the limit is stopped as soon as it is announced or read, and
    // never more than the limit and one read buffer of it is read.
    BoundedBody *body = BoundedBody::attach(reply, m_maxPictureBytes);
    connect(reply, &QNetworkReply::finished, this, [this, url, reply, body] { finished(url, reply, body); });
}

void LoadManager::finished(const QString &url, QNetworkReply *reply, BoundedBody *body)
{
    reply->deleteLater();
    Download d = m_inFlight.take(url);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool httpOk = !status.isValid() || (status.toInt() >= 200 && status.toInt() < 300);
    QByteArray bytes = reply->error() == QNetworkReply::NoError && httpOk ? body->take() : QByteArray();
    // Only pictures are kept, handed out or saved.
    if (body->overLimit() || !isPicture(bytes))
        bytes.clear();
    if (bytes.isEmpty()) {
        if (errorHandler)
            errorHandler();
        return;
    }

    // Cached and saved before the callbacks run, so a callback that asks for the
    // URL again is answered at once (and may use the saved file).
    m_memory.insert(url, new QByteArray(bytes), bytes.size());
    if (!d.savePath.isEmpty())
        FileManager::saveFile(d.savePath, bytes);
    for (const Waiter &w : d.waiters)
        answer(w, bytes);
}

// ImageLoader

ImageLoader::ImageLoader(QObject *parent) : QObject(parent) {}

void ImageLoader::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    scheduleLoad();
}

void ImageLoader::setSavePath(const QString &path)
{
    if (path == m_savePath)
        return;
    m_savePath = path;
    emit savePathChanged();
    scheduleLoad();
}

void ImageLoader::componentComplete()
{
    m_complete = true;
    scheduleLoad();
}

void ImageLoader::scheduleLoad()
{
    // url and savePath often change together: load once for both.
    if (!m_complete || m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, &ImageLoader::startLoad);
}

void ImageLoader::startLoad()
{
    m_scheduled = false;
    setSource({});
    if (m_url.isEmpty())
        return;
    const QString url = m_url;
    const QString savePath = m_savePath;
    LoadManager::instance()->load(url, this, [this, url, savePath](const QByteArray &bytes, const QVariantList &) {
        if (url != m_url || savePath != m_savePath)
            return; // an answer for what this loader showed before
        const QString file = savePath.isEmpty() ? QString() : FileManager::resolve(savePath);
        if (!file.isEmpty() && QFileInfo(file).size() == bytes.size()) {
            setSource(QUrl::fromLocalFile(file));
        } else {
            const QString mime = QMimeDatabase().mimeTypeForData(bytes).name();
            setSource(QUrl(QStringLiteral("data:%1;base64,").arg(mime) + QString::fromLatin1(bytes.toBase64())));
        }
        emit loaded();
    }, savePath);
}

void ImageLoader::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
}
