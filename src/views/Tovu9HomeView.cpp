#include "views/Tovu9HomeView.h"

#include "EditionConfig.h"
#include "ViewControl.h"
#include "manager/LoadManager.h"
#include "service/BoundedBody.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
struct Run {
    bool started = false; // topUrl is read from the configuration on first use
    QStringList topUrl;
    QList<QImage> topSource;
    QStringList requested;
    QPointer<QNetworkAccessManager> nam;
    int generation = 0; // answers of an earlier run (tests) are dropped
};
Run &run()
{
    static Run r;
    if (!r.started) {
        r.started = true;
        r.topUrl = EditionConfig::i()->tovu9_banner_urls();
    }
    return r;
}
int g_tickMs = Tovu9HomeView::defaultTickMs;
} // namespace

Tovu9HomeView::Tovu9HomeView(QQuickItem *parent) : HomeView(parent)
{
    m_timer.setInterval(g_tickMs);
    connect(&m_timer, &QTimer::timeout, this, &Tovu9HomeView::onTime);
    // The carousel needs its ticks only while the home is on top: a screen pushed
    // over it stops them at once, before the stack discards the home.
    connect(ViewControl::i(), &ViewControl::stackChanged, this, [this]() {
        if (ViewControl::i()->depth() > 1)
            stopTimer();
    });
}

Tovu9HomeView::~Tovu9HomeView() = default;

void Tovu9HomeView::setTickMs(int ms)
{
    g_tickMs = ms;
}

QStringList Tovu9HomeView::topUrl()
{
    return run().topUrl;
}

QList<QImage> Tovu9HomeView::topSource()
{
    return run().topSource;
}

QStringList Tovu9HomeView::requested()
{
    return run().requested;
}

void Tovu9HomeView::resetRun()
{
    Run &r = run();
    r.topUrl = EditionConfig::i()->tovu9_banner_urls();
    r.topSource.clear();
    r.requested.clear();
    ++r.generation;
}

QImage Tovu9HomeView::defaultImage()
{
    static const QImage image(QString::fromLatin1(DEFAULT_IMAGE));
    return image;
}

void Tovu9HomeView::loadTopImage()
{
    Run &r = run();
    if (r.topUrl.isEmpty())
        return;
    const QString address = r.topUrl.takeLast();
    r.requested << address;
    const QUrl url(address, QUrl::StrictMode);
    if (!EditionConfig::isAddress(address)) {
        loadTopImage(); // dropped like a failed fetch
        return;
    }
    if (!r.nam)
        r.nam = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request(url);
    request.setTransferTimeout(fetchTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = r.nam->get(request);
    // A banner is a picture like any other: cut off at the pictures' limit.
    BoundedBody *body = BoundedBody::attach(reply, LoadManager::instance()->maxPictureBytes());
    const int generation = r.generation;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, generation]() {
        reply->deleteLater();
        Run &r = run();
        if (generation != r.generation)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200 && !body->overLimit()) {
            const QImage image = QImage::fromData(body->take());
            if (!image.isNull())
                r.topSource << image;
        }
        // A failed address is dropped and not tried again this run.
        loadTopImage();
    });
}

void Tovu9HomeView::init()
{
    // The title and the stack; white in place of the chain's home colour. The exit
    // control shows on every platform.
    runInitSteps({InitStep::TitleFromName, InitStep::BecomeNavigator});
    setBackColor(QString::fromLatin1(BACK_COLOR));

    loadTopImage();
    m_banner = defaultImage();
    emit bannerChanged();
    m_timer.setInterval(g_tickMs);
    m_timer.start();
    emit tickingChanged();
    onTime();
}

void Tovu9HomeView::onTime()
{
    const QList<QImage> &source = run().topSource;
    if (source.isEmpty())
        return;
    if (m_topIndex >= source.size())
        m_topIndex = 0;
    // The carousel starts its reveal only for a picture it does not show already.
    m_banner = source.at(m_topIndex);
    ++m_topIndex;
    emit bannerChanged();
}

void Tovu9HomeView::stopTimer()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit tickingChanged();
}

void Tovu9HomeView::openMobileSite()
{
    openExternal(QUrl(EditionConfig::i()->tovu9_mobile_site(), QUrl::StrictMode));
}

void Tovu9HomeView::openClientPage()
{
    openExternal(QUrl(EditionConfig::i()->tovu9_client_page(), QUrl::StrictMode));
}
