// The fallback home and the near-by search, driven on the real screen with a
// fake position source.
#include "AppConfig.h"
#include "ModelLocator.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "views/HomeView.h"
#include "views/components/Dialog.h"
#include "views/components/LoadingPanel.h"
#include "ScreenBuilt.h"

#include <QDesktopServices>
#include <QGeoPositionInfoSource>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

struct SourceLog {
    int created = 0;
    int started = 0;
    int stopped = 0;
    int interval = 0;
};

class FakePositionSource : public QGeoPositionInfoSource
{
    Q_OBJECT
public:
    FakePositionSource(SourceLog *log, Error error, PositioningMethods methods, QObject *parent)
        : QGeoPositionInfoSource(parent), m_log(log), m_error(error), m_methods(methods)
    {
        ++log->created;
    }
    void setUpdateInterval(int msec) override
    {
        QGeoPositionInfoSource::setUpdateInterval(msec);
        m_log->interval = msec;
    }
    QGeoPositionInfo lastKnownPosition(bool = false) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return m_methods; }
    int minimumUpdateInterval() const override { return 1000; }
    Error error() const override { return m_error; }
    void startUpdates() override { ++m_log->started; }
    void stopUpdates() override { ++m_log->stopped; }
    void requestUpdate(int) override {}
    void fix(double lat, double lng)
    {
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(lat, lng), QDateTime::currentDateTime()));
    }

private:
    SourceLog *m_log;
    Error m_error;
    PositioningMethods m_methods;
};

class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestUiHome1 : public QObject
{
    Q_OBJECT
    QQmlApplicationEngine engine;
    QQuickWindow *win = nullptr;
    SourceLog log;
    QPointer<FakePositionSource> source;
    QGeoPositionInfoSource::Error nextError = QGeoPositionInfoSource::NoError;
    QGeoPositionInfoSource::PositioningMethods nextMethods = QGeoPositionInfoSource::AllPositioningMethods;
    bool noPositioning = false;
    UrlSink sink;
    int exits = 0;

    QQuickItem *item(const char *name)
    {
        QObject *top = ViewControl::i()->navigator()->property("currentItem").value<QObject *>();
        QQuickItem *it = top ? top->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
        return it ? it : win->findChild<QQuickItem *>(QLatin1String(name));
    }
    HomeView *home()
    {
        QObject *stack = ViewControl::i()->navigator();
        return qobject_cast<HomeView *>(stack->property("currentItem").value<QObject *>());
    }
    QPoint centre(QQuickItem *it) { return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint(); }
    void tap(const char *name)
    {
        QQuickItem *it = home() ? home()->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
        if (!it)
            it = item(name);
        QVERIFY2(it && it->isVisible(), name);
        QTest::mouseClick(win, Qt::LeftButton, {}, centre(it));
    }
    void shoot(const QString &name)
    {
        QDir().mkpath(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots"));
        win->grabWindow().save(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/%1.png").arg(name));
    }
    // Back on a fresh home, nothing open.
    void freshHome()
    {
        for (QQuickItem *d : Dialog::openDialogs())
            Dialog::cancel(d);
        LoadingPanel::hide();
        ViewControl::i()->popToFirst();
        QTest::qWait(450);
        QVERIFY(home());
        QVERIFY(ViewControl::i()->depth() == 1);
    }
    QString alertText()
    {
        const auto open = Dialog::openDialogs();
        return open.isEmpty() ? QString() : open.last()->property("text").toString();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AppConfig::i()->set_home_style(QStringLiteral("G3")); // not a listed style: the fallback home
        AppConfig::i()->set_host(QStringLiteral("http://127.0.0.1:9")); // nothing answers
        Solvane::setSplashMinimumMs(0);
        LoadingPanel::setTimeoutMs(60000);
        HomeView::setGeoTimeoutMs(400);
        HomeView::setExitFunction([this]() { ++exits; });
        HomeView::setPositionSourceFactory([this](QObject *parent) -> QGeoPositionInfoSource * {
            if (noPositioning)
                return nullptr;
            source = new FakePositionSource(&log, nextError, nextMethods, parent);
            return source;
        });
        QDesktopServices::setUrlHandler(QStringLiteral("tel"), &sink, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
        QString error;
        QVERIFY2(Solvane::i()->startUp(&engine, &error), qPrintable(error));
        win = Solvane::i()->window();
        QVERIFY(QTest::qWaitForWindowExposed(win));
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QStringLiteral("qrc:/Solvane/views/GroupHome1View.qml")));
    }

    void layoutOnAndroidAndIOS()
    {
        freshHome();
        QCOMPARE(item("titleLabel")->property("text").toString(), QStringLiteral("澜庭酒店"));
        QVERIFY(!item("appBackBtn")->isVisible());
        // The home wears its background skin: the chain's picture behind the tiles.
        QQuickItem *picture = item("backgroundImage");
        QVERIFY(picture && picture->isVisible());
        QCOMPARE(picture->property("source").toUrl(), QUrl(QStringLiteral("qrc:/vendor/home_background.jpg")));
        QVERIFY(item("contentGroup")->isAncestorOf(item("btnMember")));
        QVERIFY(item("btnExit")->isVisible());
        QVERIFY(!item("btnWebsite")->isVisible());
        QCOMPARE(item("btnWebsite")->height(), 0.0);
        shoot(QStringLiteral("GroupHome1View"));

        AppConfig::i()->set_isIOS(true);
        freshHome();
        AppConfig::i()->set_isIOS(false);
        QVERIFY(!item("btnExit")->isVisible());
        QVERIFY(item("btnWebsite")->isVisible());
        shoot(QStringLiteral("GroupHome1View_iOS"));
        tap("btnWebsite");
        QCOMPARE(sink.opened.value(0), QUrl(QStringLiteral("https://www.lanting-hotels.example")));
        sink.opened.clear();
        freshHome();
    }

    void exitEndsOnTouchDown()
    {
        freshHome();
        exits = 0;
        QTest::mousePress(win, Qt::LeftButton, {}, centre(item("btnExit")));
        QCOMPARE(exits, 1);
        QTest::mouseRelease(win, Qt::LeftButton, {}, centre(item("btnExit")));
        QCOMPARE(exits, 1);
    }

    void dialHandsOnOnlyTelephoneNumbers()
    {
        freshHome();
        sink.opened.clear();
        tap("btnPhone");
        QCOMPARE(sink.opened, QList<QUrl>{QUrl(QStringLiteral("tel:400-820-6688"))});
        // Texts that are not numbers or web pages are never handed on.
        const QString phone = AppConfig::i()->booking_phone(), site = AppConfig::i()->website();
        AppConfig::i()->set_booking_phone(QStringLiteral("400;https://evil.example"));
        AppConfig::i()->set_website(QStringLiteral("file:///etc/passwd"));
        home()->dial();
        home()->openWebsite();
        AppConfig::i()->set_website(QStringLiteral("javascript:alert(1)"));
        home()->openWebsite();
        AppConfig::i()->set_booking_phone(phone);
        AppConfig::i()->set_website(site);
        QCOMPARE(sink.opened.size(), 1);
    }

    void tilesOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("url");
        QTest::newRow("member") << "btnMember" << ViewControl::WIN_USER_LOGIN;
        QTest::newRow("booking") << "btnBooking" << ViewControl::WIN_HOTEL_BOOKING;
        QTest::newRow("branches") << "btnBranches" << HomeView::WIN_SUB_HOTEL_LIST;
        QTest::newRow("orders") << "btnOrder" << HomeView::WIN_ORDER_SEARCH;
        QTest::newRow("news") << "btnNews" << HomeView::WIN_NEWS_LIST;
        QTest::newRow("contact") << "btnContact" << HomeView::WIN_CONTACT_US;
    }
    void tilesOpenTheirScreens()
    {
        QFETCH(QString, tile);
        QFETCH(QString, url);
        freshHome();
        ModelLocator::i()->condition()->set_latitude(31.3);
        tap(tile.toLatin1().constData());
        if (!screenBuilt(url)) { // not built yet: nothing moves
            QCOMPARE(ViewControl::i()->depth(), 1);
            return;
        }
        QCOMPARE(ViewControl::i()->depth(), 2);
        QCOMPARE(ViewControl::i()->currentUrl().toString(), url);
        if (tile == "btnBooking")
            QCOMPARE(ModelLocator::i()->condition()->latitude(), 0.0);
    }

    void nearByWithoutPositioning()
    {
        freshHome();
        noPositioning = true;
        tap("btnNearby");
        noPositioning = false;
        QCOMPARE(alertText(), QStringLiteral("您的设备不支持获取您的当前位置"));
        QVERIFY(!LoadingPanel::panel());
        QVERIFY(!home()->geoTimer());
        QCOMPARE(home()->nearByState(), QStringLiteral("idle"));
    }

    void nearByDenied_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("methods");
        QTest::addColumn<bool>("ios");
        QTest::addColumn<bool>("refused");
        const int all = QGeoPositionInfoSource::AllPositioningMethods;
        QTest::newRow("denied") << int(QGeoPositionInfoSource::AccessError) << all << false << true;
        QTest::newRow("switched off") << int(QGeoPositionInfoSource::NoError)
                                      << int(QGeoPositionInfoSource::NoPositioningMethods) << false << true;
        QTest::newRow("denied on iOS: no check") << int(QGeoPositionInfoSource::AccessError) << all << true << false;
    }
    void nearByDenied()
    {
        QFETCH(int, error);
        QFETCH(int, methods);
        QFETCH(bool, ios);
        QFETCH(bool, refused);
        freshHome();
        nextError = QGeoPositionInfoSource::Error(error);
        nextMethods = QGeoPositionInfoSource::PositioningMethods(methods);
        AppConfig::i()->set_isIOS(ios);
        log = {};
        home()->searchNearBy();
        AppConfig::i()->set_isIOS(false);
        nextError = QGeoPositionInfoSource::NoError;
        nextMethods = QGeoPositionInfoSource::AllPositioningMethods;
        if (refused) {
            QCOMPARE(alertText(), QStringLiteral("请先开通您手机上的GPS定位功能"));
            QVERIFY(!LoadingPanel::panel());
            QVERIFY(!home()->geoTimer());
            QCOMPARE(log.started, 0);
        } else {
            QVERIFY(Dialog::openDialogs().isEmpty());
            QVERIFY(LoadingPanel::panel());
            QCOMPARE(log.started, 1);
        }
    }

    void nearByThroughEveryState()
    {
        freshHome();
        log = {};
        const double oldLat = AppConfig::i()->latitude();
        Q_UNUSED(oldLat)
        tap("btnNearby");
        HomeView *h = home();
        QCOMPARE(h->nearByState(), QStringLiteral("waiting"));
        QVERIFY(LoadingPanel::panel());
        QVERIFY(h->geoTimer() && h->geoTimer()->isActive());
        QCOMPARE(h->geoTimer()->interval(), 400);
        QCOMPARE(log.started, 1);
        QCOMPARE(log.interval, 3000);
        shoot(QStringLiteral("GroupHome1View_nearby"));

        // An update without a fix: the panel goes, nothing opens.
        source->fix(0, 0);
        QVERIFY(!LoadingPanel::panel());
        QCOMPARE(h->nearByState(), QStringLiteral("waitingNoPanel"));
        QCOMPARE(ViewControl::i()->depth(), 1);

        // A usable fix: the position is stored and the group form opens.
        source->fix(31.3, 120.6);
        QCOMPARE(AppConfig::i()->latitude(), 31.3);
        QCOMPARE(AppConfig::i()->longitude(), 120.6);
        QCOMPARE(ModelLocator::i()->condition()->latitude(), 31.3);
        QCOMPARE(ModelLocator::i()->condition()->longitude(), 120.6);
        QCOMPARE(ViewControl::i()->depth(), 2);
        QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(ViewControl::WIN_HOTEL_BOOKING));

        // A second fix: ignored (and the home has gone anyway).
        if (source)
            source->fix(32.0, 121.0);
        QCOMPARE(ViewControl::i()->depth(), 2);
        QCOMPARE(AppConfig::i()->latitude(), 31.3);

        // The search runs to its time-out although the home was discarded.
        QCOMPARE(log.stopped, 0);
        QTRY_COMPARE_WITH_TIMEOUT(log.stopped, 1, 2000);
        QTRY_VERIFY(!source);

        // Back home: a new screen, the near-by control works again.
        freshHome();
        QCOMPARE(home()->locateGps(), false);
        QCOMPARE(home()->nearByState(), QStringLiteral("idle"));
        // hotelBooking drops the condition's position; AppConfig keeps the fix.
        tap("btnBooking");
        QCOMPARE(ModelLocator::i()->condition()->latitude(), 0.0);
        QCOMPARE(AppConfig::i()->latitude(), 31.3);
    }

    void timeOutEndsTheSearchSilently()
    {
        freshHome();
        log = {};
        home()->searchNearBy();
        QVERIFY(LoadingPanel::panel());
        QTRY_COMPARE_WITH_TIMEOUT(home()->nearByState(), QStringLiteral("ended"), 2000);
        QVERIFY(!LoadingPanel::panel());
        QVERIFY(Dialog::openDialogs().isEmpty());
        QCOMPARE(log.stopped, 1);
        QVERIFY(!home()->geo() && !home()->geoTimer());
        // A fix after the time-out is ignored.
        home()->onGpsUpdate(QGeoPositionInfo(QGeoCoordinate(30, 120), QDateTime::currentDateTime()));
        QCOMPARE(ViewControl::i()->depth(), 1);
        // The control can be pressed again.
        home()->searchNearBy();
        QCOMPARE(home()->nearByState(), QStringLiteral("waiting"));
    }

    void cleanupTestCase()
    {
        for (const char *scheme : {"tel", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    void secondPressReplacesTheWaitingSearch()
    {
        freshHome();
        log = {};
        home()->searchNearBy();
        QPointer<FakePositionSource> first = source;
        first->fix(0, 0);
        home()->searchNearBy();
        QCOMPARE(log.created, 2);
        QCOMPARE(log.stopped, 1); // the replaced subscription ends at once
        QTRY_VERIFY(!first);
        source->fix(31.0, 121.0);
        QCOMPARE(ViewControl::i()->depth(), 2);
    }
};

QTEST_MAIN(TestUiHome1)
#include "tst_ui_home1.moc"
