// The booking road of the CRS build, end to end against the stand-in server: a
// guest books on a hotel that takes members only outside CRS mode, without ever
// meeting the login screen; the order, its lookup and its cancellation go to the
// CRS methods, and the hotel detail has no review tab. Pictures of every step
// under build/screenshots/road-crs/.
//
// CRS mode is set once, right after start-up and before the road, in a process of
// its own: the QML engine keeps the app's single objects for its lifetime, so they
// are not rebuilt under live screens.
#include "tst_road_steps.h"

#include "model/Card.h"
#include "service/UserManager.h"

class TestRoadCrs : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    std::unique_ptr<FakeGateway> rec;
    std::unique_ptr<StandInOrders> stored;
    ScreenDriver ui;

private slots:
    void initTestCase()
    {
        QDir(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/road-crs")).removeRecursively();
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        rec = std::make_unique<FakeGateway>();
        rec->forwardTo(server.url());
        stored = std::make_unique<StandInOrders>(server.dataDir());
        QVERIFY(Road::startApp(ui, rec->host()));
        QVERIFY(ui.waitForScreen("GroupHome3View"));
        QTRY_VERIFY(!ui.find("splash")->isVisible());
        AppConfig::i()->set_only_crs(true);
        AppConfig::i()->set_isIOS(false);
    }
    void cleanupTestCase()
    {
        ui.stop();
        server.stop();
    }

    void crsRoad()
    {
        Road r(ui, QStringLiteral("road-crs"));
        QVERIFY(r.home());
        rec->forget();
        r.shot("home");
        QVERIFY(r.search());
        r.shot("results");

        // 1203 refuses guests outside CRS mode.
        const QString hotelId = QStringLiteral("1203");
        const QString hotelName = Road::hotelName("1203");
        QVERIFY(r.openHotel(hotelName));
        QCOMPARE(ModelLocator::i()->currentHotelId(), hotelId);
        QCOMPARE(r.tabCaptions(), (QStringList{"房型", "简介", "图片", "地图"}));
        r.shot("hotel_detail");

        // Three nights, chosen on the detail: its rooms are searched again.
        rec->forget();
        QVERIFY(r.pickCheckOut(3, "WinHotelDetail"));
        QVERIFY(rec->waitFor(QStringLiteral("search_hotel_rates"), 1));
        QCOMPARE(rec->last("search_hotel_rates").value("condition.check_out_date"), day(3));
        QCOMPARE(rec->last("search_hotel_rates").value("condition.hotel_id"), hotelId);
        QTRY_VERIFY(roadMoney(r.roomText(kTwin, "price")) > 0);
        const double price = roadMoney(r.roomText(kTwin, "price"));
        r.shot("hotel_detail_three_nights");

        // Book: the order form at once, nobody signed in.
        QVERIFY(r.book(kTwin));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        QVERIFY(ModelLocator::i()->order());
        QCOMPARE(ui.text("roomTypeName"), kTwin);
        QCOMPARE(ui.text("stay"), day(0) + QStringLiteral(" 至 ") + day(3));
        r.shot("order_form_empty");

        // E-mail only: the lookup and the cancellation go by it.
        const Guest g{QStringLiteral("陈思远"), QString(), QStringLiteral("siyuan.chen@example.com"),
                      QStringLiteral("靠近电梯"), 1000, 1600};
        QVERIFY(r.fill(g));
        QCOMPARE(ui.text("contacter"), g.contacter);
        QCOMPARE(ui.text("earliestBtn"), QStringLiteral("10:00"));
        QCOMPARE(ui.text("latestBtn"), QStringLiteral("16:00"));
        const double total = roadMoney(ui.text("totalMoney"));
        QVERIFY2(total > 2 * price, qPrintable(ui.text("totalMoney"))); // nightly prices differ
        r.shot("order_form");

        const QStringList before = stored->ids();
        QVERIFY(ui.press("confirmBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!r.successNumber().isEmpty(), 10000);
        const QString orderNo = r.successNumber();
        r.shot("order_success");
        QCOMPARE(rec->count("create_crs_order"), 1);
        QCOMPARE(rec->count("create_order"), 0);
        const FakeGateway::Request sent = rec->last("create_crs_order");
        QCOMPARE(sent.value("order.hotel_id"), hotelId);
        QCOMPARE(sent.value("order.contacter"), g.contacter);
        QVERIFY(!sent.has(QStringLiteral("order.card_no")));
        Booked b{hotelId, kTwin, QStringLiteral("WEB"), QString(), total, true};
        b.nights = 3;
        checkStoredOrder(*stored, before, orderNo, b, g);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(r.lookUp(orderNo, g.email));
        QCOMPARE(rec->count("get_crs_order_detail"), 1);
        QCOMPARE(rec->count("get_order_detail"), 0);
        QCOMPARE(rec->last("get_crs_order_detail").value("room_order_id"), orderNo);
        QCOMPARE(rec->last("get_crs_order_detail").value("mobile_or_email"), g.email);
        QCOMPARE(ui.text("hotelName"), hotelName);
        QCOMPARE(ui.text("roomTypeName"), kTwin);
        r.shot("order_detail");

        cancelShownOrder(r, *rec, *stored, QStringLiteral("cancel_crs_order"), orderNo, g.email);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rec->count("cancel_crs_order"), 1);
        QCOMPARE(rec->count("cancel_order"), 0);
        r.shot("after_cancel");
    }

    // A member signed in (as the start-up's saved login does) books in CRS mode
    // too: straight to the form, at the card's rate, through the CRS method.
    void crsMemberRoad()
    {
        Road r(ui, QStringLiteral("road-crs"));
        r.step = 20;
        QVERIFY(r.home());
        bool answered = false;
        UserManager::signIn(QStringLiteral("8800001"), QStringLiteral("lanting123"),
                            [&](const Answer &) { answered = true; });
        QTRY_VERIFY(answered);
        const Card *member = ModelLocator::i()->user();
        QVERIFY(member);
        rec->forget();

        QVERIFY(r.search());
        QVERIFY(r.openHotel(Road::hotelName("1203")));
        QCOMPARE(rec->last("search_hotel_rates").value("condition.rate_codes"), QStringLiteral("MEM"));
        QCOMPARE(r.tabCaptions(), (QStringList{"房型", "简介", "图片", "地图"}));
        const double price = roadMoney(r.roomText(kTwin, "price"));
        r.shot("member_hotel_detail");
        QVERIFY(r.book(kTwin));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QCOMPARE(ui.text("contacter"), member->user_name());
        QCOMPARE(roadMoney(ui.text("totalMoney")), price);
        Guest g{member->user_name(), member->mobile(), member->email(), QStringLiteral("无烟房"), 1200, 1800};
        QVERIFY(ui.type("note", g.note));
        r.shot("member_order_form");

        const QStringList before = stored->ids();
        QVERIFY(ui.press("confirmBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!r.successNumber().isEmpty(), 10000);
        r.shot("member_order_success");
        QCOMPARE(rec->count("create_crs_order"), 1);
        QCOMPARE(rec->count("create_order"), 0);
        QCOMPARE(rec->last("create_crs_order").value("order.card_no"), member->card_no());
        checkStoredOrder(*stored, before, r.successNumber(),
                         {QStringLiteral("1203"), kTwin, QStringLiteral("MEM"), member->card_no(), price, true}, g);
    }
};

QTEST_MAIN(TestRoadCrs)
#include "tst_road_crs.moc"
