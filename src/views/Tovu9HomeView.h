#pragma once

#include "views/HomeView.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>

class QNetworkAccessManager;

// Home style "tovu9": a banner carousel of pictures downloaded from the client's
// web site, tiles, and two client pages, on a white background.
//
// The banners belong to the class, not to one screen: the addresses still to be
// fetched and the pictures fetched so far last for the run, so a home created
// again shows what an earlier one fetched and fetches nothing twice.
class Tovu9HomeView : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant banner READ banner NOTIFY bannerChanged)
    Q_PROPERTY(int topIndex READ topIndex NOTIFY bannerChanged)
    Q_PROPERTY(bool ticking READ ticking NOTIFY tickingChanged)
public:
    static constexpr int defaultTickMs = 3000;
    static constexpr int fetchTimeoutMs = 20000;
    static constexpr const char *BACK_COLOR = "#FFFFFF";
    static constexpr const char *DEFAULT_IMAGE = ":/assets/images/tovu9_banner.png";

    explicit Tovu9HomeView(QQuickItem *parent = nullptr);
    ~Tovu9HomeView() override;

    QVariant banner() const { return m_banner; }
    int topIndex() const { return m_topIndex; }
    bool ticking() const { return m_timer.isActive(); }
    QTimer *timer() { return &m_timer; }

    void init() override;
    // One tick of the carousel: the next fetched banner, wrapping to the first.
    Q_INVOKABLE void onTime();
    Q_INVOKABLE void openMobileSite();
    Q_INVOKABLE void openClientPage();

    // The run's lists: addresses still to fetch (taken from the end), pictures
    // fetched in the order their fetches completed.
    static QStringList topUrl();
    static QList<QImage> topSource();
    // Fetches the remaining addresses one after another; nothing once all are used.
    static void loadTopImage();
    static QImage defaultImage();

    // Seams for tests: the tick, every address requested in this run, and a new
    // run (the lists start again from the configuration).
    static void setTickMs(int ms);
    static QStringList requested();
    static void resetRun();

signals:
    void bannerChanged();
    void tickingChanged();

private:
    void stopTimer();

    QVariant m_banner;
    int m_topIndex = 0;
    QTimer m_timer;
};
