// The fallback home and the near-by search, driven on the real screen with a
// fake position source.
#include "AppConfig.h"
#include "ModelLocator.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "ScreenDriver.h"
#include "views/HomeView.h"
#include "views/components/Dialog.h"
#include "views/components/LoadingPanel.h"
#include "ScreenBuilt.h"

#include <QDesktopServices>
#include <QGeoPositionInfoSource>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

// What happened to the position sources, kept outside them so that it can still be read after a
// source is deleted. Assigning {} sets everything back to zero; interval holds the last value
// asked for, the others count.
struct SourceLog {
    int created = 0;
    int started = 0;
    int stopped = 0;
    int interval = 0;
};

// Stands in for the device's positioning. It records the calls in a SourceLog and sends positions
// or errors when a test asks for them, so no real position is needed. Signals are emitted within
// the call, so with a direct connection their effects are complete when fix() or fail() returns.
class FakePositionSource : public QGeoPositionInfoSource
{
    Q_OBJECT
public:
    // The error given here is present from the beginning, as with a permission refused earlier;
    // one that comes with the start is set through failOnStart().
    FakePositionSource(SourceLog *log, Error error, PositioningMethods methods, QObject *parent)
        : QGeoPositionInfoSource(parent), m_log(log), m_error(error), m_methods(methods)
    {
        ++log->created;
    }
    // The base class keeps the interval as its property, so it is called as well as the log.
    void setUpdateInterval(int msec) override
    {
        QGeoPositionInfoSource::setUpdateInterval(msec);
        m_log->interval = msec;
    }
    // An invalid position, so a search can't be answered from an earlier fix.
    QGeoPositionInfo lastKnownPosition(bool = false) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return m_methods; }
    int minimumUpdateInterval() const override { return 1000; }
    Error error() const override { return m_error; }
    void startUpdates() override
    {
        // Counted before an error can be raised, so a start that is denied still counts as one.
        ++m_log->started;
        // As a real source does: the denial comes once updates are asked for,
        // at once or a moment later.
        if (m_startError == NoError)
            return;
        if (m_startErrorLater) {
            // With this as the context object, the timer's call is dropped if the source is
            // deleted within the 20 ms.
            QTimer::singleShot(20, this, [this] { fail(m_startError); });
            return;
        }
        // Raised inside startUpdates, so a handler may end the search before the caller's next
        // line runs.
        fail(m_startError);
    }
    // Must be called before startUpdates, which reads both values; the factory in initTestCase
    // does so for each new source.
    void failOnStart(Error e, bool later)
    {
        m_startError = e;
        m_startErrorLater = later;
    }
    void fail(Error e)
    {
        // Stored before the signal goes out, so a handler that asks error() gets the same value.
        m_error = e;
        emit errorOccurred(e);
    }
    void stopUpdates() override { ++m_log->stopped; }
    // Pure virtual in the base class, so it has to exist; it does nothing here.
    void requestUpdate(int) override {}
    // Sends one position stamped with the present time. Passing 0, 0 plays an update without a
    // usable fix.
    void fix(double lat, double lng)
    {
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(lat, lng), QDateTime::currentDateTime()));
    }

private:
    // Not owned: it belongs to the test object and must outlive the source.
    SourceLog *m_log;
    Error m_error;
    PositioningMethods m_methods;
    Error m_startError = NoError;
    bool m_startErrorLater = false;
};

// Takes the addresses that would otherwise go to the system, so a test can compare them and no
// dialer or browser opens.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Must remain a slot with this name, because setUrlHandler finds it by the string "open".
    void open(const QUrl &url) { opened << url; }
};

// Drives the home through a driver shared by all tests, with the exit, the position source and the
// address handlers replaced once at the start. The next... members describe the source that the
// factory will build on the following press, so a test sets them before pressing and puts them
// back right after.
class TestUiHome1 : public QObject
{
    Q_OBJECT
    ScreenDriver ui;
    SourceLog log;
    // The latest source. It turns null when the source is deleted, which is how the tests see that
    // a finished search has cleaned up.
    QPointer<FakePositionSource> source;
    QGeoPositionInfoSource::Error nextError = QGeoPositionInfoSource::NoError;
    QGeoPositionInfoSource::PositioningMethods nextMethods = QGeoPositionInfoSource::AllPositioningMethods;
    // Makes the factory return no source, as on a device without positioning.
    bool noPositioning = false;
    QGeoPositionInfoSource::Error nextStartError = QGeoPositionInfoSource::NoError;
    bool nextStartErrorLater = false;
    UrlSink sink;
    int exits = 0;

    // Asked for again at each use, since freshHome() brings a new screen and an old pointer would
    // no longer be valid.
    HomeView *home() { return ui.screen<HomeView>(); }
    // Back on a fresh home, nothing open.
    void freshHome()
    {
        ui.home();
        // The stack takes no touch until its transition is over, however slow the machine.
        QTRY_VERIFY(!ViewControl::i()->navigator()->property("busy").toBool());
        QVERIFY(home());
        QVERIFY(ViewControl::i()->depth() == 1);
    }

private slots:
    void initTestCase()
    {
        // Far longer than the search's 400 ms, so when the panel goes away in a test it is the
        // search that closed it and not the panel's own time-out.
        LoadingPanel::setTimeoutMs(60000);
        HomeView::setGeoTimeoutMs(400);
        // Replaces the real exit, which would end the test program, with a counter.
        HomeView::setExitFunction([this]() { ++exits; });
        // Runs whenever a search needs a source and reads the members at that moment. The source
        // gets the caller's parent, so the test does not delete it.
        HomeView::setPositionSourceFactory([this](QObject *parent) -> QGeoPositionInfoSource * {
            if (noPositioning)
                return nullptr;
            source = new FakePositionSource(&log, nextError, nextMethods, parent);
            source->failOnStart(nextStartError, nextStartErrorLater);
            return source;
        });
        // The three schemes the home may hand on are caught by the sink; cleanupTestCase removes
        // them again.
        QDesktopServices::setUrlHandler(QStringLiteral("tel"), &sink, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
        ScreenDriver::Options o;
        o.host = QStringLiteral("http://127.0.0.1:9"); // nothing answers
        o.config = {{QStringLiteral("home_style"), QStringLiteral("G3")}}; // not a listed style: the fallback home
        QVERIFY(ui.start(o));
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QStringLiteral("qrc:/Solvane/views/GroupHome1View.qml")));
    }

    void layoutOnAndroidAndIOS()
    {
        freshHome();
        QCOMPARE(ui.find("titleLabel")->property("text").toString(), QStringLiteral("澜庭酒店"));
        QVERIFY(!ui.find("appBackBtn")->isVisible());
        // The home wears its background skin: the chain's picture behind the tiles.
        QQuickItem *picture = ui.find("backgroundImage");
        QVERIFY(picture && picture->isVisible());
        QCOMPARE(picture->property("source").toUrl(), QUrl(QStringLiteral("qrc:/vendor/home_background.jpg")));
        QVERIFY(ui.find("contentGroup")->isAncestorOf(ui.find("btnMember")));
        QVERIFY(ui.find("btnExit")->isVisible());
        QVERIFY(!ui.find("btnWebsite")->isVisible());
        // Hidden and without height, so the absent button leaves no gap in the layout.
        QCOMPARE(ui.find("btnWebsite")->height(), 0.0);
        ui.shoot(QStringLiteral("GroupHome1View"));

        // The flag is set before the new home is built and put back before the checks. A failed
        // check returns at once and would otherwise leave the later tests on iOS.
        AppConfig::i()->set_isIOS(true);
        freshHome();
        AppConfig::i()->set_isIOS(false);
        // The flag is already back to false here, yet the screen keeps the look it was built with.
        QVERIFY(!ui.find("btnExit")->isVisible());
        QVERIFY(ui.find("btnWebsite")->isVisible());
        ui.shoot(QStringLiteral("GroupHome1View_iOS"));
        QVERIFY(ui.tap("btnWebsite"));
        // value(0) gives an empty URL when nothing was opened, so the comparison fails cleanly
        // where first() would not be allowed.
        QCOMPARE(sink.opened.value(0), QUrl(QStringLiteral("https://www.lanting-hotels.example")));
        sink.opened.clear();
        freshHome();
    }

    // The exit acts on the press itself: one touch counts 1 at once, and lifting the finger must
    // not count a second time.
    void exitEndsOnTouchDown()
    {
        freshHome();
        exits = 0;
        QVERIFY(ui.touchDown("btnExit"));
        QCOMPARE(exits, 1);
        QVERIFY(ui.lift());
        QCOMPARE(exits, 1);
    }

    void dialHandsOnOnlyTelephoneNumbers()
    {
        freshHome();
        sink.opened.clear();
        QVERIFY(ui.tap("btnPhone"));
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
        // Still the one number from the tap: the bad number and the two bad sites added nothing.
        QCOMPARE(sink.opened.size(), 1);
    }

    // Numbers with extensions and the dial characters go to the dialer; a site
    // without a scheme opens as a web page; what can't be used says so.
    void dialAndWebsiteAddresses_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened"); // empty: nothing is handed on
        QTest::addColumn<QString>("alert");
        QTest::newRow("plain number") << "dial" << "400-820-6688" << "tel:400-820-6688" << "";
        // Blanks go wherever they stand, inside the number as well as around it.
        QTest::newRow("blanks dropped") << "dial" << " 021 6288 0100 " << "tel:02162880100" << "";
        // The plus sign, the brackets and the hyphen stay; the blanks go.
        QTest::newRow("international") << "dial" << "+86 (21) 6288-0100" << "tel:+86(21)6288-0100" << "";
        QTest::newRow("pause extension") << "dial" << "021-6288-0100,808" << "tel:021-6288-0100,808" << "";
        QTest::newRow("wait extension") << "dial" << "02162880100;808" << "tel:02162880100;808" << "";
        QTest::newRow("ext parameter") << "dial" << "02162880100;ext=808" << "tel:02162880100;ext=808" << "";
        // A bare # would begin the fragment of a URL and cut the number short, so it must be sent
        // as %23.
        QTest::newRow("star and hash") << "dial" << "*99#" << "tel:*99%23" << "";
        QTest::newRow("hash after pause") << "dial" << "4008206688,,2#" << "tel:4008206688,,2%23" << "";
        QTest::newRow("words") << "dial" << "请致电前台" << "" << "电话号码无效，无法拨打";
        QTest::newRow("empty number") << "dial" << "" << "" << "电话号码无效，无法拨打";
        // A semicolon alone is no reason to refuse, as the two rows with ;808 and ;ext=808 show;
        // it is what follows that makes this one invalid.
        QTest::newRow("address after number") << "dial" << "400;https://evil.example" << "" << "电话号码无效，无法拨打";
        QTest::newRow("site with scheme") << "web" << "https://www.lanting-hotels.example/zh/"
                                          << "https://www.lanting-hotels.example/zh/" << "";
        QTest::newRow("site without scheme") << "web" << "www.lanting-hotels.example"
                                             << "http://www.lanting-hotels.example" << "";
        QTest::newRow("host and port") << "web" << "lanting-hotels.example:8080/m" << "http://lanting-hotels.example:8080/m"
                                       << "";
        // Has a colon too, but no port follows it, so it counts as a foreign scheme and is
        // refused.
        QTest::newRow("other scheme") << "web" << "mailto:service@lanting-hotels.example" << "" << "网址无效，无法打开";
        QTest::newRow("script") << "web" << "javascript:alert(1)" << "" << "网址无效，无法打开";
        QTest::newRow("file") << "web" << "file:///etc/passwd" << "" << "网址无效，无法打开";
        QTest::newRow("empty site") << "web" << "" << "" << "网址无效，无法打开";
    }
    void dialAndWebsiteAddresses()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QString, opened);
        QFETCH(QString, alert);
        freshHome();
        sink.opened.clear();
        const QString phone = AppConfig::i()->booking_phone(), site = AppConfig::i()->website();
        // Both settings get the text, as each action reads its own; the other has no effect in
        // that row.
        AppConfig::i()->set_booking_phone(text);
        AppConfig::i()->set_website(text);
        if (action == QLatin1String("dial"))
            home()->dial();
        else
            home()->openWebsite();
        // Put back before the first comparison, since a failing one returns from the test.
        AppConfig::i()->set_booking_phone(phone);
        AppConfig::i()->set_website(site);
        // A row without an expected address must hand on nothing at all, not an altered address.
        QCOMPARE(sink.opened.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(sink.opened.first().toString(QUrl::FullyEncoded), opened);
        // Compared in every row: an empty text means that a successful call shows no alert.
        QCOMPARE(ui.alertText(), alert);
        // The address is what the system gets; only tel and http(s) ever go.
        for (const QUrl &u : sink.opened)
            QVERIFY(QStringList({"tel", "http", "https"}).contains(u.scheme()));
    }

    // A system that opens nothing is told, not ignored.
    void refusedBySystemSaysSo()
    {
        // Without the handlers, QDesktopServices passes the address to the platform itself, which
        // is expected to open nothing here.
        freshHome();
        QDesktopServices::unsetUrlHandler(QStringLiteral("tel"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        home()->dial();
        const QString dialAlert = ui.alertText();
        // A fresh home closes the first alert, so the second text can't be the first one read
        // again.
        freshHome();
        home()->openWebsite();
        const QString webAlert = ui.alertText();
        QDesktopServices::setUrlHandler(QStringLiteral("tel"), &sink, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
        // Compared after the handlers are back, so a failure here does not send the later tests'
        // addresses to the system.
        QCOMPARE(dialAlert, QStringLiteral("本机无法拨打电话"));
        QCOMPARE(webAlert, QStringLiteral("本机无法打开网页"));
        freshHome();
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
        // A leftover position from an earlier search, there to show that the booking tile clears
        // it.
        ModelLocator::i()->condition()->set_latitude(31.3);
        QVERIFY(ui.tap(tile));
        // A tile whose screen does not exist must leave the home where it is, at depth 1, instead
        // of opening an empty page.
        if (!screenBuilt(url)) { // not built yet: nothing moves
            QCOMPARE(ViewControl::i()->depth(), 1);
            return;
        }
        QCOMPARE(ViewControl::i()->depth(), 2);
        QCOMPARE(ViewControl::i()->currentUrl().toString(), url);
        // Ordinary booking must not be narrowed to a place, so the 31.3 set above has to be 0
        // again.
        if (tile == "btnBooking")
            QCOMPARE(ModelLocator::i()->condition()->latitude(), 0.0);
    }

    void nearByWithoutPositioning()
    {
        freshHome();
        // Set for this one press; the factory is asked while the press is handled, so it can be
        // put back straight after.
        noPositioning = true;
        QVERIFY(ui.tap("btnNearby"));
        noPositioning = false;
        QCOMPARE(ui.alertText(), QStringLiteral("您的设备不支持获取您的当前位置"));
        QVERIFY(!LoadingPanel::panel());
        QVERIFY(!home()->geoTimer());
        // The search never began, so the state stays idle and not ended, and neither the panel nor
        // the timer was left behind.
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
        // No error is reported, but no positioning method is available either, which must be
        // refused in the same way.
        QTest::newRow("switched off") << int(QGeoPositionInfoSource::NoError)
                                      << int(QGeoPositionInfoSource::NoPositioningMethods) << false << true;
        // The same error that refuses the search in the first row is not looked at beforehand on
        // iOS, so the updates are started.
        QTest::newRow("denied on iOS: no check") << int(QGeoPositionInfoSource::AccessError) << all << true << false;
    }
    void nearByDenied()
    {
        QFETCH(int, error);
        QFETCH(int, methods);
        QFETCH(bool, ios);
        QFETCH(bool, refused);
        freshHome();
        // The columns carry plain integers, turned back into the Qt types here. They must be set
        // before searchNearBy(), which asks the factory for the source.
        nextError = QGeoPositionInfoSource::Error(error);
        nextMethods = QGeoPositionInfoSource::PositioningMethods(methods);
        AppConfig::i()->set_isIOS(ios);
        log = {};
        home()->searchNearBy();
        AppConfig::i()->set_isIOS(false);
        nextError = QGeoPositionInfoSource::NoError;
        nextMethods = QGeoPositionInfoSource::AllPositioningMethods;
        if (refused) {
            QCOMPARE(ui.alertText(), QStringLiteral("请先开通您手机上的GPS定位功能"));
            QVERIFY(!LoadingPanel::panel());
            QVERIFY(!home()->geoTimer());
            // Refused before the start: the source was built and asked, but no updates were
            // requested.
            QCOMPARE(log.started, 0);
        } else {
            QVERIFY(Dialog::openDialogs().isEmpty());
            QVERIFY(LoadingPanel::panel());
            QCOMPARE(log.started, 1);
        }
    }

    // A denial that comes after the start ends the search at once with the alert,
    // instead of a busy panel for the whole time-out.
    void nearByDeniedAfterStart_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("later");
        QTest::addColumn<bool>("ends");
        QTest::newRow("denied at start") << int(QGeoPositionInfoSource::AccessError) << false << true;
        QTest::newRow("denied a moment later") << int(QGeoPositionInfoSource::AccessError) << true << true;
        QTest::newRow("switched off later") << int(QGeoPositionInfoSource::ClosedError) << true << true;
        QTest::newRow("source broke") << int(QGeoPositionInfoSource::UnknownSourceError) << true << true;
        // A slow fix is no refusal, so this error leaves the search, its panel and its timer
        // running.
        QTest::newRow("slow fix: the time-out's business") << int(QGeoPositionInfoSource::UpdateTimeoutError) << true
                                                          << false;
    }
    void nearByDeniedAfterStart()
    {
        QFETCH(int, error);
        QFETCH(bool, later);
        QFETCH(bool, ends);
        freshHome();
        log = {};
        nextStartError = QGeoPositionInfoSource::Error(error);
        nextStartErrorLater = later;
        QVERIFY(ui.tap("btnNearby"));
        // Putting back the error is enough: with NoError, startUpdates returns before it looks at
        // whether the error should come later.
        nextStartError = QGeoPositionInfoSource::NoError;
        HomeView *h = home();
        QCOMPARE(log.started, 1);
        // Longer than the 20 ms after which a late denial comes, so both kinds have arrived by
        // now.
        QTest::qWait(100); // well inside the 400 ms time-out
        if (ends) {
            QCOMPARE(ui.alertText(), QStringLiteral("请先开通您手机上的GPS定位功能"));
            QVERIFY(!LoadingPanel::panel());
            QVERIFY(!h->geoTimer());
            QVERIFY(!h->geo());
            // Exactly one stop: the denial ends the search, and nothing stops it a second time.
            QCOMPARE(log.stopped, 1);
            QCOMPARE(h->nearByState(), QStringLiteral("ended"));
        } else {
            QVERIFY(Dialog::openDialogs().isEmpty());
            QVERIFY(LoadingPanel::panel());
            QVERIFY(h->geoTimer() && h->geoTimer()->isActive());
        }
        // Either way the time-out leaves one alert at most and the panel gone.
        QTest::qWait(450);
        // 100 and 450 ms make 550, past the 400 ms time-out. The denied search still shows its
        // single alert, and the slow one has ended without any.
        QVERIFY(!LoadingPanel::panel());
        QCOMPARE(Dialog::openDialogs().size(), ends ? 1 : 0);
    }

    // Follows one search from the press to its end: waiting with the panel, waiting without it, a
    // fix that opens the booking form, and the time-out that finally stops the source after the
    // home has gone.
    void nearByThroughEveryState()
    {
        freshHome();
        log = {};
        const double oldLat = AppConfig::i()->latitude();
        Q_UNUSED(oldLat)
        QVERIFY(ui.tap("btnNearby"));
        HomeView *h = home();
        QCOMPARE(h->nearByState(), QStringLiteral("waiting"));
        QVERIFY(LoadingPanel::panel());
        QVERIFY(h->geoTimer() && h->geoTimer()->isActive());
        // The first number comes from setGeoTimeoutMs in initTestCase; the 3000 below is the
        // update interval the screen asks of the source.
        QCOMPARE(h->geoTimer()->interval(), 400);
        QCOMPARE(log.started, 1);
        QCOMPARE(log.interval, 3000);
        ui.shoot(QStringLiteral("GroupHome1View_nearby"));

        // An update without a fix: the panel goes, nothing opens.
        source->fix(0, 0);
        // Position 0, 0 counts as no fix: it takes the panel away but does not end the search, so
        // a later fix can still open the form.
        QVERIFY(!LoadingPanel::panel());
        QCOMPARE(h->nearByState(), QStringLiteral("waitingNoPanel"));
        QCOMPARE(ViewControl::i()->depth(), 1);

        // A usable fix: the position is stored and the group form opens.
        source->fix(31.3, 120.6);
        // The position goes to two places, the configuration and the search condition. They part
        // again at the end of this test.
        QCOMPARE(AppConfig::i()->latitude(), 31.3);
        QCOMPARE(AppConfig::i()->longitude(), 120.6);
        QCOMPARE(ModelLocator::i()->condition()->latitude(), 31.3);
        QCOMPARE(ModelLocator::i()->condition()->longitude(), 120.6);
        QCOMPARE(ViewControl::i()->depth(), 2);
        QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(ViewControl::WIN_HOTEL_BOOKING));

        // A second fix: ignored (and the home has gone anyway).
        if (source)
            source->fix(32.0, 121.0);
        // Still depth 2 and still 31.3: the later position neither opens a second form nor
        // replaces the stored one.
        QCOMPARE(ViewControl::i()->depth(), 2);
        QCOMPARE(AppConfig::i()->latitude(), 31.3);

        // The search runs to its time-out although the home was discarded.
        QCOMPARE(log.stopped, 0);
        // The time-out of 400 ms does the stopping, not the fix, so the limit of 2000 ms leaves
        // room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(log.stopped, 1, 2000);
        // The source may be deleted a little after it is stopped, so this keeps the event loop
        // running until the pointer is null.
        QTRY_VERIFY(!source);

        // Back home: a new screen, the near-by control works again.
        freshHome();
        // The new home knows nothing of the old search and begins idle.
        QCOMPARE(home()->locateGps(), false);
        QCOMPARE(home()->nearByState(), QStringLiteral("idle"));
        // hotelBooking drops the condition's position; AppConfig keeps the fix.
        QVERIFY(ui.tap("btnBooking"));
        QCOMPARE(ModelLocator::i()->condition()->latitude(), 0.0);
        QCOMPARE(AppConfig::i()->latitude(), 31.3);
    }

    void timeOutEndsTheSearchSilently()
    {
        freshHome();
        log = {};
        // Calls the method directly instead of tapping; no position is ever sent, so the time-out
        // alone can end this search.
        home()->searchNearBy();
        QVERIFY(LoadingPanel::panel());
        QTRY_COMPARE_WITH_TIMEOUT(home()->nearByState(), QStringLiteral("ended"), 2000);
        QVERIFY(!LoadingPanel::panel());
        // Unlike a denial, running out of time shows no alert.
        QVERIFY(Dialog::openDialogs().isEmpty());
        QCOMPARE(log.stopped, 1);
        QVERIFY(!home()->geo() && !home()->geoTimer());
        // A fix after the time-out is ignored.
        home()->onGpsUpdate(QGeoPositionInfo(QGeoCoordinate(30, 120), QDateTime::currentDateTime()));
        // The handler was called by hand, because the source that could have sent the position is
        // gone. A usable position must still not open the form.
        QCOMPARE(ViewControl::i()->depth(), 1);
        // The control can be pressed again.
        home()->searchNearBy();
        // An ended search must not block the next one: the state goes from ended back to waiting.
        QCOMPARE(home()->nearByState(), QStringLiteral("waiting"));
    }

    // QtTest runs this after the last test, wherever it stands in the class. The handlers must go
    // before the sink, a member of this object, is destroyed.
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
        // Kept before the second press, because the factory then overwrites source with the new
        // one.
        QPointer<FakePositionSource> first = source;
        // Takes the panel away without ending the search, which leaves the state in which a second
        // press can come.
        first->fix(0, 0);
        home()->searchNearBy();
        QCOMPARE(log.created, 2);
        QCOMPARE(log.stopped, 1); // the replaced subscription ends at once
        // The replaced source must also be deleted, not just stopped; the deletion may need a turn
        // of the event loop.
        QTRY_VERIFY(!first);
        // The new search works on its own: its fix opens the form.
        source->fix(31.0, 121.0);
        QCOMPARE(ViewControl::i()->depth(), 2);
    }
};

// The moc output has to follow the classes, since three of them use Q_OBJECT in this .cpp file.
QTEST_MAIN(TestUiHome1)
#include "tst_ui_home1.moc"
