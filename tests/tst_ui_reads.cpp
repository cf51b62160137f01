// Reads that bring nothing, on the hotel screens against the stand-in (the fake
// in front of it breaks single methods): each tab of the hotel detail says that
// its request failed and asks again when the note is tapped; the result list's
// retry fails again on an empty answer instead of saying "no hotel"; a guest who
// taps while the hotel list is asked for again reads the state of now; and the
// app-wide busy sign shows while a request runs, without holding anything.
#include "FakeGateway.h"
#include "GatewayProcess.h"
#include "ScreenDriver.h"
#include "ServiceControl.h"
#include "model/Hotel.h"
#include "model/RateSearchList.h"
#include "model/SearchCondition.h"
#include "service/JsonService.h"
#include "util/DateUtil.h"
#include "views/booking/WinHotelSearchResult.h"
#include "views/hotel/WinHotelDetail.h"
#include "WebEngineLog.h"

static const char *DETAIL = ViewControl::WIN_HOTEL_DETAIL;
static const char *BOOKING = ViewControl::WIN_HOTEL_BOOKING;
static const char *ROOM_BOOKING = ViewControl::WIN_ROOM_BOOKING;

class TestUiReads : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    std::unique_ptr<FakeGateway> gw; // in front of the stand-in
    ScreenDriver ui;

    static QDateTime today() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }
    WinHotelDetail *detail() { return ui.screen<WinHotelDetail>(); }
    bool openDetail(const QString &id)
    {
        Hotel *h = ModelLocator::i()->getHotel(id);
        return h && ui.open(DETAIL, QVariant::fromValue<QObject *>(h));
    }
    bool showTab(const QString &id)
    {
        const QVariantList tabs = detail()->tabs();
        for (int n = 0; n < tabs.size(); ++n) {
            if (tabs.at(n).toMap().value(QStringLiteral("id")).toString() != id)
                continue;
            QQuickItem *bar = ui.item(QStringLiteral("actions"));
            QQuickItem *button = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, n));
            if (!button)
                return false;
            QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(button));
            return ui.waitFor([&] { return detail()->viewState() == id; });
        }
        return false;
    }
    // How many records the tab shows.
    int shown(const QString &tab)
    {
        RecordList *list = tab == QLatin1String("room_type") ? detail()->roomTypeStatuses()
                           : tab == QLatin1String("photos")  ? ServiceControl::i()->cache_photos()
                                                             : ServiceControl::i()->cache_reviews();
        return list ? list->count() : 0;
    }
    bool busyShown() const
    {
        QQuickItem *sign = ui.find(QStringLiteral("networkBusy"));
        return sign && sign->isVisible();
    }
    bool hotelListFails()
    {
        gw->setFault(QStringLiteral("get_sub_hotel_list"), QStringLiteral("close"));
        ModelLocator::i()->reloadHotelListForTests();
        return ui.waitFor([] { return ModelLocator::i()->hotelListStateText() == QLatin1String("failed"); });
    }
    bool hotelListBack()
    {
        gw->clearFault(QStringLiteral("get_sub_hotel_list"));
        gw->setHold(false);
        ModelLocator::i()->needHotelList();
        return ui.waitFor([] { return ModelLocator::i()->hotelList()->count() > 0; }, 10000);
    }

private slots:
    void initTestCase()
    {
        WebEngineLog::quiet();
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        gw = std::make_unique<FakeGateway>();
        gw->forwardTo(server.url());
        QString error;
        QVERIFY2(ui.start(gw->host(), &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(ModelLocator::i()->hotelList()->count(), 12, 10000);
    }
    void init()
    {
        ModelLocator::i()->setUser(nullptr);
        ModelLocator::i()->condition()->set_check_in_date(today());
        ModelLocator::i()->condition()->set_check_out_date(DateUtil::addDate(today(), 1));
        gw->setHold(false);
        gw->setFault(QStringLiteral("*"), QStringLiteral("none"));
        gw->forget();
        ui.home();
    }
    void cleanupTestCase() { ui.stop(); }

    // Each tab of the detail, its request failing: the tab says so where its rows
    // would be (no "none", no alert for a failure the server did not word), and a
    // tap on the note sends the request once more and shows what comes.
    void detailTabSaysItFailed_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("hotel");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("reason");
        QTest::newRow("rooms, empty answer") << "room_type" << "search_hotel_rates" << "empty" << "1201" << "roomsFailure"
                                             << "未能取得房型和房价（服务器没有返回数据）";
        QTest::newRow("rooms, connection closed") << "room_type" << "search_hotel_rates" << "close" << "1202"
                                                  << "roomsFailure" << "未能取得房型和房价（网络连接失败）";
        QTest::newRow("photos, empty answer") << "photos" << "list_hotel_photos" << "empty" << "1203" << "tabFailure"
                                              << "未能取得酒店图片（服务器没有返回数据）";
        QTest::newRow("photos, failure status") << "photos" << "list_hotel_photos" << "http500" << "1204" << "tabFailure"
                                                << "未能取得酒店图片（服务器错误（500））";
        QTest::newRow("reviews, html") << "reviews" << "get_hotel_reviews" << "html" << "1206" << "tabFailure"
                                       << "未能取得评论（服务器返回的数据无法识别）";
    }
    void detailTabSaysItFailed()
    {
        QFETCH(QString, tab);
        QFETCH(QString, method);
        QFETCH(QString, mode);
        QFETCH(QString, hotel);
        QFETCH(QString, note);
        QFETCH(QString, reason);
        QVERIFY(gw->setFault(method, mode));
        QVERIFY(openDetail(hotel));
        if (tab != QLatin1String("room_type"))
            QVERIFY(showTab(tab));
        QVERIFY(gw->waitFor(method, 1));
        QTRY_COMPARE(ui.text(note), reason + QStringLiteral("\n点此重试"));
        QVERIFY(ui.visible(note));
        QCOMPARE(shown(tab), 0);
        QCOMPARE(ui.dialogCount(), 0);
        if (QTest::currentDataTag() == QByteArray("rooms, empty answer")) {
            QTest::qWait(300);
            ui.shoot(QStringLiteral("WinHotelDetail_roomsFailed"));
        }
        QTest::qWait(200);
        QCOMPARE(gw->count(method), 1); // nothing sent unasked

        gw->clearFault(method);
        QVERIFY(ui.tap(note));
        QVERIFY(gw->waitFor(method, 2));
        QTRY_VERIFY(shown(tab) > 0);
        QVERIFY(!ui.visible(note));
        QCOMPARE(gw->count(method), 2);
        QCOMPARE(gw->last(method).value(method == QLatin1String("search_hotel_rates") ? QStringLiteral("condition.hotel_id")
                                                                                       : QStringLiteral("hotel_id")),
                 hotel);
    }

    // The server's own refusal of a tab's request: its words in the gateway's
    // alert, and the tab still offers to ask again.
    void refusedTabReadKeepsTheRetry()
    {
        QVERIFY(gw->setFault(QStringLiteral("list_hotel_photos"), QStringLiteral("server_failure")));
        QVERIFY(openDetail(QStringLiteral("1205")));
        QVERIFY(showTab(QStringLiteral("photos")));
        QVERIFY(ui.waitForAlert());
        const QString words = ui.alertText();
        QVERIFY(!words.isEmpty());
        QVERIFY(ui.pressAlertOk());
        QTRY_COMPARE(ui.text(QStringLiteral("tabFailure")), words + QStringLiteral("\n点此重试"));
        gw->clearFault(QStringLiteral("list_hotel_photos"));
        QVERIFY(ui.tap(QStringLiteral("tabFailure")));
        QTRY_VERIFY(shown(QStringLiteral("photos")) > 0);
    }

    // The map page that does not come: the web view goes, the tab says so and a
    // tap opens the map again.
    void mapTabSaysItFailed()
    {
        QVERIFY(gw->setFault(QStringLiteral("hotel_map"), QStringLiteral("close")));
        QVERIFY(openDetail(QStringLiteral("1207")));
        QVERIFY(showTab(QStringLiteral("map")));
        QTRY_VERIFY_WITH_TIMEOUT(!ui.text(QStringLiteral("tabFailure")).isEmpty(), 20000);
        QVERIFY(ui.text(QStringLiteral("tabFailure")).startsWith(QStringLiteral("未能打开地图")));
        QVERIFY(ui.text(QStringLiteral("tabFailure")).endsWith(QStringLiteral("\n点此重试")));
        QVERIFY(!detail()->mapOpen());
        gw->clearFault(QStringLiteral("hotel_map"));
        QVERIFY(ui.tap(QStringLiteral("tabFailure")));
        QVERIFY(detail()->mapOpen());
        QVERIFY(ui.text(QStringLiteral("tabFailure")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(detail()->webView()->property("loadProgress").toInt(), 100, 20000);
        QVERIFY(detail()->mapOpen());
        QVERIFY(showTab(QStringLiteral("intro")));
    }

    // The result list's search for new dates fails, and its retry gets an empty
    // answer: still a failure with its retry, not "no hotel found".
    void resultRetryWithAnEmptyAnswer()
    {
        QVERIFY(ui.open(BOOKING));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinHotelSearchResult")));
        auto *results = ui.screen<WinHotelSearchResult>();
        QTRY_VERIFY(results->hotelList() && results->hotelList()->count() > 0);
        gw->setFault(QStringLiteral("search_hotel_rates"), QStringLiteral("close"));
        results->searchAgain();
        QTRY_VERIFY(ui.text(QStringLiteral("notice")).contains(QStringLiteral("点此重试")));
        gw->setFault(QStringLiteral("search_hotel_rates"), QStringLiteral("empty"));
        const int sent = gw->count(QStringLiteral("search_hotel_rates"));
        QVERIFY(ui.tap(QStringLiteral("notice")));
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), sent + 1));
        QTRY_COMPARE(results->searchState(), int(RateSearchList::Failed));
        QVERIFY(ui.text(QStringLiteral("notice")).startsWith(QStringLiteral("未能查询")));
        QVERIFY(ui.text(QStringLiteral("notice")).contains(QStringLiteral("服务器没有返回数据")));
        QVERIFY(ui.text(QStringLiteral("notice")).endsWith(QStringLiteral("点此重试")));
        QCOMPARE(ui.dialogCount(), 0);
        gw->clearFault(QStringLiteral("search_hotel_rates"));
        QVERIFY(ui.tap(QStringLiteral("notice")));
        QTRY_COMPARE(results->searchState(), int(RateSearchList::Current));
        QVERIFY(results->hotelList()->count() > 0);
    }

    // The hotel list failed; the network is back. A tap that needs a hotel asks
    // for the list again and tells what is true now: the list on its way, then
    // how that request ended, never the old failure.
    void hotelMissingTellsTheStateOfNow_data()
    {
        QTest::addColumn<bool>("resultRow"); // else the single-hotel form's 搜索
        QTest::newRow("result row") << true;
        QTest::newRow("single-hotel search") << false;
    }
    void hotelMissingTellsTheStateOfNow()
    {
        QFETCH(bool, resultRow);
        WinHotelSearchResult *results = nullptr;
        if (resultRow) {
            QVERIFY(ui.open(BOOKING));
            QVERIFY(ui.press(QStringLiteral("searchBtn")));
            QVERIFY(ui.waitForScreen(QStringLiteral("WinHotelSearchResult")));
            results = ui.screen<WinHotelSearchResult>();
            QTRY_VERIFY(results->hotelList() && results->hotelList()->count() > 0);
        }
        QVERIFY(hotelListFails());
        const QString oldFailure = ModelLocator::i()->hotelListText();
        QVERIFY(oldFailure.startsWith(QStringLiteral("酒店信息加载失败")));
        const QString configured = AppConfig::i()->hotel_id();
        if (!resultRow) {
            AppConfig::i()->set_hotel_id(QStringLiteral("1201"));
            QVERIFY(ui.open(ROOM_BOOKING));
        }
        // Back, but slow: the list is on its way while the alert shows.
        gw->clearFault(QStringLiteral("get_sub_hotel_list"));
        gw->setHold(true);
        const int before = gw->count(QStringLiteral("get_sub_hotel_list"));
        if (resultRow)
            results->changeHotel(0);
        else
            QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForAlert());
        QVERIFY(gw->waitFor(QStringLiteral("get_sub_hotel_list"), before + 1));
        QCOMPARE(ui.alertText(), QString::fromUtf8(ModelLocator::HOTELS_LOADING));
        // That request fails too: the alert says so, with its reason.
        gw->setFault(QStringLiteral("get_sub_hotel_list"), QStringLiteral("http500"));
        gw->releaseAll();
        QTRY_VERIFY(ui.alertText().startsWith(QStringLiteral("酒店信息加载失败")));
        QVERIFY(ui.alertText().contains(QStringLiteral("500")));
        QVERIFY(ui.alertText() != oldFailure);
        QVERIFY(ui.pressAlertOk());
        QVERIFY(hotelListBack());
        AppConfig::i()->set_hotel_id(configured);
    }

    // One small sign while any gateway request runs; it holds nothing: the guest
    // switches tabs while the rooms are on their way.
    void busySignWhileARequestRuns()
    {
        QVERIFY(!busyShown());
        gw->setHold(true);
        QVERIFY(openDetail(QStringLiteral("1208")));
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), 1));
        QTRY_VERIFY(busyShown());
        QQuickItem *sign = ui.find(QStringLiteral("networkBusy"));
        QVERIFY(sign->height() <= 4);
        QCOMPARE(sign->width(), ui.win->contentItem()->width());
        QVERIFY(showTab(QStringLiteral("intro"))); // not blocked
        QVERIFY(busyShown());
        QCOMPARE(ui.dialogCount(), 0);
        ui.shoot(QStringLiteral("WinHotelDetail_busy"));
        gw->releaseAll();
        gw->setHold(false);
        QTRY_VERIFY(!busyShown());
        QCOMPARE(NetworkActivity::instance()->pending(), 0);
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiReads)
#include "tst_ui_reads.moc"
