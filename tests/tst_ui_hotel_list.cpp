// The group's hotel list failing at start-up, in single-hotel mode: the screens
// that need it (the search form, the traffic guide) ask for it again, say
// "loading" only while a request is on its way and the failure otherwise, and
// the booking goes on once the list came.
#include "FakeGateway.h"
#include "ScreenDriver.h"
#include "model/Hotel.h"

class TestUiHotelList : public QObject
{
    Q_OBJECT
    FakeGateway gw;
    ScreenDriver ui;

    static constexpr const char *TRAFFIC = "qrc:/Solvane/views/hotel/WinTrafficInfo.qml";
    static QString state() { return ModelLocator::i()->hotelListStateText(); }
    static QByteArray hotels()
    {
        return R"({"hotels":[{"hotel_id":"11","name":"澜庭酒店人民广场店","city_code":"310100",)"
               R"("traffic_guide":"地铁1号线人民广场站2号口步行5分钟"}]})";
    }
    bool openForm()
    {
        ui.home();
        ViewControl::i()->showSearchForm();
        return ui.waitForScreen(QStringLiteral("WinRoomBooking"));
    }

private slots:
    void initTestCase()
    {
        ModelLocator::setCityNameLookup([](const QString &) { return QStringLiteral("上海市"); });
        gw.closeOn(QStringLiteral("get_sub_hotel_list"));
        gw.reply(QStringLiteral("search_hotel_rates"), R"({"room_avail_records":[]})");
        ScreenDriver::Options o;
        o.host = gw.host();
        o.plainHome = true;
        o.config = {{QStringLiteral("hotelgroup_id"), QString()}, {QStringLiteral("hotel_id"), QStringLiteral("11")}};
        QVERIFY(ui.start(o));
        QTRY_COMPARE(state(), QStringLiteral("failed"));
        QCOMPARE(gw.count(QStringLiteral("get_sub_hotel_list")), 1);
        QCOMPARE(ui.dialogCount(), 0); // nobody asked: a transport failure at start-up is silent
    }
    void cleanupTestCase() { ui.stop(); }

    // Still failing: every screen that needs the list asks once more, and says
    // what went wrong, not that something is loading.
    void stillFailingSaysTheFailure()
    {
        const QString failed = QStringLiteral("酒店信息加载失败，请稍后再试\n原因：网络连接失败");
        QVERIFY(ui.open(QString::fromLatin1(TRAFFIC)));
        QTRY_COMPARE(gw.count(QStringLiteral("get_sub_hotel_list")), 2);
        QTRY_COMPARE(ui.text(QStringLiteral("trafficGuide")), failed);
        ui.shoot(QStringLiteral("WinTrafficInfo_hotelsFailed"));

        QVERIFY(openForm());
        QTRY_COMPARE(gw.count(QStringLiteral("get_sub_hotel_list")), 3);
        QTRY_COMPARE(state(), QStringLiteral("failed"));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForAlert());
        // The press asked again, and the alert tells how that request ended.
        QTRY_COMPARE(gw.count(QStringLiteral("get_sub_hotel_list")), 4);
        QTRY_COMPARE(ui.alertText(), failed);
        QTRY_COMPARE(state(), QStringLiteral("failed"));
        ui.shoot(QStringLiteral("WinRoomBooking_hotelsFailed"));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen(QStringLiteral("WinRoomBooking")));
        QVERIFY(ui.find(QStringLiteral("searchBtn"))->isEnabled());
    }

    // The server is well again: the form's own request brings the hotel, "loading"
    // shows only while it is on its way, and the search opens the hotel's detail.
    void singleHotelSearchSucceedsOnceTheListCame()
    {
        gw.reply(QStringLiteral("get_sub_hotel_list"), hotels(), 200, 600);
        QTRY_COMPARE(state(), QStringLiteral("failed"));
        const int before = gw.count(QStringLiteral("get_sub_hotel_list"));
        QVERIFY(openForm());
        QCOMPARE(state(), QStringLiteral("loading"));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QString::fromUtf8(ModelLocator::HOTELS_LOADING));
        QTRY_COMPARE(state(), QStringLiteral("loaded"));
        QCOMPARE(ui.alertText(), QString::fromUtf8(ModelLocator::HOTELS_READY));
        QVERIFY(ui.pressAlertOk());
        QCOMPARE(gw.count(QStringLiteral("get_sub_hotel_list")), before + 1);
        QVERIFY(ModelLocator::i()->getHotel(QStringLiteral("11")));

        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinHotelDetail")));
        QCOMPARE(ui.dialogCount(), 0);
        QTRY_COMPARE(gw.count(QStringLiteral("search_hotel_rates")), 1);
        QCOMPARE(gw.lastQuery(QStringLiteral("search_hotel_rates")).value(QStringLiteral("condition.hotel_id")),
                 QStringLiteral("11"));

        // The traffic guide has its hotel now; nothing is asked again.
        QVERIFY(ui.open(QString::fromLatin1(TRAFFIC)));
        QCOMPARE(ui.text(QStringLiteral("trafficGuide")), QStringLiteral("地铁1号线人民广场站2号口步行5分钟"));
        QCOMPARE(gw.count(QStringLiteral("get_sub_hotel_list")), before + 1);
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiHotelList)
#include "tst_ui_hotel_list.moc"
