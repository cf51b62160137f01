// The road into the search and hotel screens as the app takes it: the packaged
// configuration (home style "g3"), its start-up and its home, against the
// gateway stand-in. Every screen of the road is reached through the moves of the
// home and the screens themselves, so their addresses must be those of the
// real files.
#include "GatewayProcess.h"
#include "FakeGateway.h"
#include "ScreenDriver.h"
#include "model/SearchCondition.h"
#include "views/GroupHome3View.h"
#include "views/HomeView.h"
#include "views/booking/HotelSearchListItemRenderer.h"
#include "views/booking/WinHotelBooking.h"

#include <QGeoPositionInfoSource>
#include <QTimer>

// A positioning source with one fix in Shanghai, delivered once updates start.
class OneFixSource : public QGeoPositionInfoSource
{
    Q_OBJECT
public:
    using QGeoPositionInfoSource::QGeoPositionInfoSource;
    // The fix is on hand even before startUpdates() runs, and the flag that asks for satellite
    // positions only is ignored.
    QGeoPositionInfo lastKnownPosition(bool) const override { return fix(); }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override
    {
        // The signal comes from the event loop 20 ms later, after startUpdates() has returned, as
        // with a real source. Passing this as context drops the pending shot if the source is
        // destroyed first.
        QTimer::singleShot(20, this, [this] { emit positionUpdated(fix()); });
    }
    void stopUpdates() override {}
    void requestUpdate(int) override { startUpdates(); }
    // The timestamp is taken anew on each call, so a fix is always current when it is handed out.
    static QGeoPositionInfo fix() { return QGeoPositionInfo(QGeoCoordinate(31.23, 121.47), QDateTime::currentDateTime()); }
};

// The test functions share one running app, so each starts with home() to shed the screens left by
// the one before.
class TestUiSearchApp : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    // Declared after server, so it is destroyed first and does not outlive the process it forwards
    // to.
    std::unique_ptr<FakeGateway> gw; // in front of the stand-in
    ScreenDriver ui;

    // Closes dialogs before unwinding the stack, then lets the ui settle before looking for the
    // home. False means the home was not found.
    bool home()
    {
        ui.closeDialogs();
        ViewControl::i()->popToFirst();
        ui.settle();
        return ui.screen<GroupHome3View>() != nullptr;
    }
    // The index counts from 0. The result is null if the bar is not found or has no callable
    // itemAt, since button then keeps its initial value.
    QQuickItem *tabButton(const char *bar, int index)
    {
        QQuickItem *b = ui.item(QLatin1String(bar));
        QQuickItem *button = nullptr;
        if (b)
            QMetaObject::invokeMethod(b, "itemAt", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, index));
        return button;
    }
    // Collects only visible rows that already have a record, so an empty list can mean the data
    // has not arrived yet. Callers poll it and ask again for each use instead of keeping the
    // pointers.
    QList<HotelSearchListItemRenderer *> rows()
    {
        QList<HotelSearchListItemRenderer *> out;
        for (auto *r : ui.all<HotelSearchListItemRenderer>())
            if (r->isVisible() && r->record())
                out << r;
        // Orders by position on screen, so that first() is the topmost row whatever order the
        // lookup gave.
        std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        gw = std::make_unique<FakeGateway>();
        gw->forwardTo(server.url());
        // Must be set before ui.start(), so that the factory is in place when the app builds its
        // home.
        HomeView::setPositionSourceFactory([](QObject *parent) { return new OneFixSource(parent); });
        QString error;
        QVERIFY2(ui.start(gw->host(), &error), qPrintable(error));
        // home() looks for GroupHome3View, so another home style would fail every test; a failure
        // here makes Qt Test skip them all.
        QCOMPARE(AppConfig::i()->home_style(), QStringLiteral("g3"));
        QTRY_COMPARE_WITH_TIMEOUT(ModelLocator::i()->hotelList()->count(), 12, 10000);
        QVERIFY(home());
    }

    // The home's own search opens the result list; a row opens the hotel detail.
    void homeSearchToResultsToDetail()
    {
        QVERIFY(home());
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(GroupHome3View::WIN_HOTEL_SEARCH_RESULT));
        // The screen can be up before its rows are filled, hence the separate wait.
        QTRY_VERIFY_WITH_TIMEOUT(!rows().isEmpty(), 5000);
        ui.tap(rows().first());
        QVERIFY(ui.waitForScreen(ViewControl::WIN_HOTEL_DETAIL));
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), 2));
        QVERIFY(ui.tap(QStringLiteral("backBtn")));
        QVERIFY(ui.waitForScreen(GroupHome3View::WIN_HOTEL_SEARCH_RESULT));
    }

    void homePickersOpenTheCityAndDatePickers()
    {
        QVERIFY(home());
        QVERIFY(ui.tap(QStringLiteral("cities")));
        QVERIFY(ui.waitForScreen(GroupHome3View::WIN_CHOOSE_CITY));
        QVERIFY(ui.item(QStringLiteral("cityList")));
        // Leaves the city picker, so that the date field is pressed on the home.
        QVERIFY(home());
        QVERIFY(ui.press(QStringLiteral("start")));
        QVERIFY(ui.waitForScreen(GroupHome3View::WIN_CHOOSE_DATE));
        QVERIFY(!ui.items(QStringLiteral("monthTitle")).isEmpty());
    }

    // The near-by search pushes the search form, without its city row.
    void nearBySearchOpensTheSearchForm()
    {
        QVERIFY(home());
        QVERIFY(ui.tap(QStringLiteral("btnNearbyHotels")));
        QVERIFY(ui.waitForScreen(ViewControl::WIN_HOTEL_BOOKING));
        // The home has an item of this name too, so the check relies on the lookup keeping to the
        // current screen.
        QVERIFY(!ui.item(QStringLiteral("cities")));
        QVERIFY(ui.tap(QStringLiteral("brand")));
        QVERIFY(ui.waitForScreen("qrc:/Solvane/views/booking/WinChooseHotelBrand.qml"));
        ViewControl::i()->back();
        QVERIFY(ui.waitForScreen(ViewControl::WIN_HOTEL_BOOKING));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(GroupHome3View::WIN_HOTEL_SEARCH_RESULT));
        QTRY_VERIFY_WITH_TIMEOUT(!rows().isEmpty(), 5000);
        // The prefix is Chinese for "distance", with its trailing space: a near-by result leads
        // with how far away the hotel is.
        QVERIFY(rows().first()->info().startsWith(QStringLiteral("距离 ")));
    }

    void branchTabOpensTheBranchList()
    {
        QVERIFY(home());
        // Index 1 is the second button of the bar.
        QQuickItem *tab = tabButton("homeBar", 1);
        QVERIFY(tab);
        ui.tap(tab);
        QVERIFY(ui.waitForScreen(HomeView::WIN_SUB_HOTEL_LIST));
        // QTRY_COMPARE evaluates the whole expression again on each poll, so the list may fill
        // late. The 12 matches the hotel count awaited in initTestCase().
        QTRY_COMPARE(ui.item(QStringLiteral("list"))->property("count").toInt(), 12);
        QVERIFY(ui.press(QStringLiteral("hotelName")));
        QVERIFY(ui.waitForScreen(ViewControl::WIN_HOTEL_DETAIL));
    }
};

// The moc include has to follow the classes, because their Q_OBJECT declarations are in this
// source file and not in a header.
SOLVANE_SCREEN_TEST_MAIN(TestUiSearchApp)
#include "tst_ui_search_app.moc"
