// The group's hotel list failing at start-up, in group mode: every screen that
// shows the list (or needs a hotel of it) asks for it once more when opened,
// says "loading" only while that request is on its way and the failure
// otherwise, and fills itself when the list lands.
#include "FakeGateway.h"
#include "ScreenDriver.h"
#include "TestOrders.h"
#include "model/Hotel.h"
#include "views/booking/WinHotelSearchResult.h"

#include <QUrlQuery>

namespace {
const QByteArray hotelsAnswer =
    R"({"hotels":[{"hotel_id":"11","name":"澜庭酒店人民广场店","city_code":"310100","brand":"澜庭",)"
    R"("phone":"021-63510000"},{"hotel_id":"12","name":"澜庭酒店徐家汇店","city_code":"310100",)"
    R"("brand":"澜庭精选","phone":"021-64380000"}]})";
const QByteArray memberAnswer =
    R"({"login_result":"0","card":{"card_no":"8001","card_type_id":"1","user_name":"张三","rate_code":"MEM"}})";
const QString hotelList = QStringLiteral("get_sub_hotel_list");
} // namespace

class TestUiHotelListRetry : public QObject
{
    Q_OBJECT
    FakeGateway gw;
    ScreenDriver ui;

    static QString state() { return ModelLocator::i()->hotelListStateText(); }
    QList<QQuickItem *> webViews() { return ui.items(QStringLiteral("mapWebView"), ui.win->contentItem()); }

    // Opens the screen of the row as a guest gets there; the detail after a
    // login during a booking whose hotel the list does not have yet.
    bool openScreen(const QString &url)
    {
        if (!url.isEmpty())
            return ui.open(url);
        ModelLocator::i()->setUser(nullptr);
        ui.home();
        startTestOrder(QStringLiteral("11"));
        ViewControl::i()->showLogin(true);
        if (!ui.waitForScreen(QStringLiteral("WinUserLogin")))
            return false;
        if (!ui.type(QStringLiteral("cardNo"), QStringLiteral("8001"))
            || !ui.type(QStringLiteral("password"), QStringLiteral("pw")) || !ui.press(QStringLiteral("loginBtn")))
            return false;
        return ui.waitForScreen(QStringLiteral("WinHotelDetail"));
    }

    // As a start-up that failed.
    bool failHotelList(const QString &mode = QStringLiteral("close"))
    {
        gw.setFault(hotelList, mode);
        ui.home();
        ModelLocator::i()->reloadHotelListForTests();
        const bool failed = ui.waitFor([] { return state() == QLatin1String("failed"); });
        gw.forget();
        return failed;
    }

    // The screen shows the two hotels of the answer.
    bool showsHotels(const QString &row)
    {
        if (row == QLatin1String("group map")) {
            if (!ui.waitFor([&] { return webViews().size() == 1; }, 15000))
                return false;
            const QUrl url = webViews().first()->property("url").toUrl();
            return QUrlQuery(url).allQueryItemValues(QStringLiteral("hotel_ids")) == QStringList{"11", "12"};
        }
        if (row == QLatin1String("group contact list"))
            return ui.waitFor([&] { return ui.items(QStringLiteral("linePhone")).size() == 2; });
        if (row == QLatin1String("branch list"))
            return ui.waitFor([&] { return ui.items(QStringLiteral("hotelName")).size() == 2; });
        if (row == QLatin1String("city picker"))
            return ui.waitFor([&] { return ui.text(QStringLiteral("cityRow_0")) == QStringLiteral("上海市"); });
        if (row == QLatin1String("brand picker"))
            return ui.waitFor([&] {
                return ui.text(QStringLiteral("brandRow_0")) == QStringLiteral("澜庭")
                       && ui.text(QStringLiteral("brandRow_1")) == QStringLiteral("澜庭精选");
            });
        // The detail: the hotel's name on the title bar, its rooms asked for.
        return ui.waitFor([&] {
            return ui.text(QStringLiteral("titleLabel")) == QStringLiteral("澜庭酒店人民广场店")
                   && gw.lastQuery(QStringLiteral("search_hotel_rates")).value(QStringLiteral("condition.hotel_id"))
                          == QStringLiteral("11");
        });
    }

private slots:
    void initTestCase()
    {
        ModelLocator::setCityNameLookup([](const QString &) { return QStringLiteral("上海市"); });
        gw.setFault(hotelList, QStringLiteral("close"));
        gw.reply(QStringLiteral("card_login"), memberAnswer);
        gw.reply(QStringLiteral("search_hotel_rates"), R"({"room_avail_records":[]})");
        FakeGateway::Answer page;
        page.body = "<html><body style='background:#dde8d0'><p>hotel_list_map</p></body></html>";
        page.contentType = "text/html; charset=utf-8";
        gw.setAnswer(QStringLiteral("hotel_list_map"), page);
        ScreenDriver::Options o;
        o.host = gw.host();
        o.plainHome = true;
        o.config = {{QStringLiteral("hotelgroup_id"), QStringLiteral("120")}, {QStringLiteral("hotel_id"), QString()}};
        QVERIFY(ui.start(o));
        QTRY_COMPARE(state(), QStringLiteral("failed"));
        QCOMPARE(gw.count(hotelList), 1);
    }
    void cleanupTestCase() { ui.stop(); }

    void retriesWhenOpened_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shot");
        QTest::newRow("group map") << "qrc:/Solvane/views/hotel/WinHotelgroupMap.qml" << "WinHotelgroupMap";
        QTest::newRow("group contact list")
            << "qrc:/Solvane/views/hotel/WinHotelGroupContactUs.qml" << "WinHotelGroupContactUs";
        QTest::newRow("branch list") << "qrc:/Solvane/views/booking/WinSubHotelList.qml" << "WinSubHotelList";
        QTest::newRow("city picker") << "qrc:/Solvane/views/booking/WinChooseCity.qml" << "WinChooseCity";
        QTest::newRow("brand picker") << "qrc:/Solvane/views/booking/WinChooseHotelBrand.qml" << "WinChooseHotelBrand";
        QTest::newRow("detail after login") << "" << "WinHotelDetail";
    }
    // Still failing: the screen asks once, then says the failure (not
    // "loading") and stays usable. Mended: opened again, it asks exactly once
    // more, says "loading" while that is on its way and then shows the hotels.
    void retriesWhenOpened()
    {
        QFETCH(QString, url);
        QFETCH(QString, shot);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(failHotelList());

        QVERIFY(openScreen(url));
        QTRY_COMPARE(gw.count(hotelList), 1);
        QTRY_COMPARE(state(), QStringLiteral("failed"));
        QTRY_COMPARE(ui.text(QStringLiteral("noHotel")),
                     QStringLiteral("酒店信息加载失败，请稍后再试\n原因：网络连接失败"));
        QCOMPARE(ui.dialogCount(), 0);
        if (row == QLatin1String("group map"))
            QVERIFY(webViews().isEmpty());
        ui.shoot(shot + QStringLiteral("_hotelsFailed"));
        QTest::qWait(300);
        QCOMPARE(gw.count(hotelList), 1);
        // Nothing holds the guest: the screen's back control leaves it.
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));

        gw.clearFault(hotelList);
        gw.reply(hotelList, hotelsAnswer, 200, 600);
        QVERIFY(openScreen(url));
        QTRY_COMPARE(gw.count(hotelList), 2);
        QCOMPARE(state(), QStringLiteral("loading"));
        QCOMPARE(ui.text(QStringLiteral("noHotel")), QString::fromUtf8(ModelLocator::HOTELS_LOADING));
        ui.shoot(shot + QStringLiteral("_hotelsLoading"));
        QVERIFY(showsHotels(row));
        QCOMPARE(state(), QStringLiteral("loaded"));
        QVERIFY(!ui.visible(QStringLiteral("noHotel")));
        if (row == QLatin1String("group map"))
            QTest::qWait(1500); // the map page draws
        ui.shoot(shot + QStringLiteral("_hotelsCame"));
        QCOMPARE(gw.count(hotelList), 2);
        QCOMPARE(ui.dialogCount(), 0);
    }

    // An empty answer fails the list as a closed connection does. The branch list
    // left while its request is on its way and opened again sends nothing more,
    // and the list that lands fills the screen opened again.
    void leftWhileAskingThenOpenedAgain()
    {
        const QString branches = QStringLiteral("qrc:/Solvane/views/booking/WinSubHotelList.qml");
        QVERIFY(failHotelList(QStringLiteral("empty")));
        QCOMPARE(ModelLocator::i()->hotelListText(),
                 QStringLiteral("酒店信息加载失败，请稍后再试\n原因：服务器没有返回数据"));
        gw.clearFault(hotelList);
        gw.reply(hotelList, hotelsAnswer);
        gw.setHold(true);
        QVERIFY(ui.open(branches));
        QTRY_COMPARE(gw.count(hotelList), 1);
        QCOMPARE(ui.text(QStringLiteral("noHotel")), QString::fromUtf8(ModelLocator::HOTELS_LOADING));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
        QVERIFY(ui.open(branches));
        QCOMPARE(state(), QStringLiteral("loading"));
        QTest::qWait(200);
        QCOMPARE(gw.count(hotelList), 1);
        gw.setHold(false);
        gw.releaseAll();
        QVERIFY(ui.waitFor([&] { return ui.items(QStringLiteral("hotelName")).size() == 2; }));
        QVERIFY(!ui.visible(QStringLiteral("noHotel")));
        QCOMPARE(gw.count(hotelList), 1);
        QCOMPARE(ui.dialogCount(), 0);
    }

    // The group form asks again (its brand row comes from the list); a result
    // whose hotel is not known yet says so, asks again, and opens once it came.
    void groupSearchAsksAgain()
    {
        QVERIFY(failHotelList());
        gw.reply(QStringLiteral("search_hotel_rates"),
                 R"({"room_avail_records":[{"hotel_id":"11","hotel_name":"澜庭酒店人民广场店"}]})");
        ui.home();
        ViewControl::i()->showSearchForm();
        QVERIFY(ui.waitForScreen(QStringLiteral("WinHotelBooking")));
        QTRY_COMPARE(gw.count(hotelList), 1);
        QTRY_COMPARE(state(), QStringLiteral("failed"));
        QVERIFY(!ui.visible(QStringLiteral("brand")));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinHotelSearchResult")));
        QTRY_COMPARE(ui.items(QStringLiteral("hotelName")).size(), 1);

        gw.clearFault(hotelList);
        gw.reply(hotelList, hotelsAnswer, 200, 300);
        QVERIFY(ui.tap(ui.items(QStringLiteral("hotelName")).first()));
        QVERIFY(ui.waitForAlert());
        // The state of now: the list asked for again is on its way.
        QCOMPARE(ui.alertText(), QString::fromUtf8(ModelLocator::HOTELS_LOADING));
        QTRY_COMPARE(state(), QStringLiteral("loaded"));
        QVERIFY(ui.pressAlertOk());
        QCOMPARE(gw.count(hotelList), 2);
        QVERIFY(ui.tap(ui.items(QStringLiteral("hotelName")).first()));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinHotelDetail")));
        QCOMPARE(ui.text(QStringLiteral("titleLabel")), QStringLiteral("澜庭酒店人民广场店"));

        // Back on the form, the brand row is there; nothing more is asked.
        QVERIFY(ui.back());
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinHotelBooking")));
        QVERIFY(ui.visible(QStringLiteral("brand")));
        QCOMPARE(gw.count(hotelList), 2);
        QCOMPARE(ui.dialogCount(), 0);
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiHotelListRetry)
#include "tst_ui_hotellist_retry.moc"
