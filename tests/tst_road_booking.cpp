// The booking road end to end against the stand-in server, on the shipped g3 home.
// A member: the home's inline search, the result list, the hotel detail, book, log
// in, the detail again at the member's rate, book, the order form, success, the
// lookup with the new number, the detail and its cancellation. A guest on a hotel
// that takes bookings without login: the same road through the login screen's
// book-without-login control. A hotel that takes members only shows no such
// control. After each submission the stand-in's own order table must hold exactly
// one new order with what the guest typed. Every step leaves a numbered picture
// under build/screenshots/road/ and build/screenshots/road-guest/.
#include "tst_road_steps.h"

#include "model/Card.h"
#include "util/SysUtil.h"

class TestRoadBooking : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    std::unique_ptr<FakeGateway> rec;
    std::unique_ptr<StandInOrders> stored;
    ScreenDriver ui;

private slots:
    void initTestCase()
    {
        for (const char *folder : {"road", "road-guest"})
            QDir(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/") + QLatin1String(folder)).removeRecursively();
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        rec = std::make_unique<FakeGateway>();
        rec->forwardTo(server.url());
        stored = std::make_unique<StandInOrders>(server.dataDir());
        QVERIFY(Road::startApp(ui, rec->host()));
        QVERIFY(ui.waitForScreen("GroupHome3View"));
        QTRY_VERIFY(!ui.find("splash")->isVisible());
        QVERIFY(!stored->ids().isEmpty()); // the seeded orders are readable
    }
    void cleanupTestCase()
    {
        ui.stop();
        server.stop();
    }
    void init()
    {
        AppConfig::i()->set_isIOS(false);
        Road r(ui, QString());
        QVERIFY(r.home());
        QVERIFY(r.chooseCity(QStringLiteral("上海市")));
        rec->forget();
    }

    void memberRoad()
    {
        Road r(ui, QStringLiteral("road"));
        SysUtil::deleteCookie(QString::fromLatin1(ViewControl::SAVED_PASSWORD));
        r.shot("home");

        // The home's own search lists the configured city's hotels.
        QVERIFY(r.search());
        r.shot("results");

        // The first hotel (it takes bookings without login too).
        QQuickItem *firstHotel = ui.find("hotelName");
        QVERIFY(firstHotel);
        const QString hotelName = firstHotel->property("text").toString();
        QVERIFY(ui.tap(firstHotel));
        QVERIFY(ui.waitForScreen("WinHotelDetail"));
        QTRY_VERIFY(ui.find("roomList")->property("count").toInt() > 0);
        // The first room the screen offers for booking: which rooms are tight or
        // full on a given day is the stand-in's draw, so the test reads it.
        QString roomName;
        QTRY_VERIFY(!(roomName = r.firstBookableRoom()).isEmpty());
        QTRY_VERIFY(roadMoney(r.roomText(roomName, "price")) > 0);
        const QString hotelId = ModelLocator::i()->currentHotelId();
        QCOMPARE(Road::hotelName(qPrintable(hotelId)), hotelName);
        const double publicPrice = roadMoney(r.roomText(roomName, "price"));
        r.shot("hotel_detail");

        // Book: nobody is signed in, so the login comes first.
        QVERIFY(r.book(roomName));
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ModelLocator::i()->order());
        QVERIFY(ui.find("bookingBtn")->isVisible());
        QVERIFY(ui.type("cardNo", QStringLiteral("8800001")));
        QVERIFY(ui.type("password", QStringLiteral("lanting123")));
        r.shot("login");
        QVERIFY(ui.press("loginBtn"));

        // Back on the hotel's detail, now at the member's rate.
        QTRY_VERIFY(ModelLocator::i()->user());
        QVERIFY(ui.waitForScreen("WinHotelDetail"));
        const Card *member = ModelLocator::i()->user();
        QCOMPARE(member->rate_code(), QStringLiteral("MEM"));
        QTRY_VERIFY(ui.find("roomList")->property("count").toInt() > 0);
        QTRY_VERIFY(roadMoney(r.roomText(roomName, "price")) > 0 && roadMoney(r.roomText(roomName, "price")) < publicPrice);
        const double memberPrice = roadMoney(r.roomText(roomName, "price"));
        QCOMPARE(rec->last("search_hotel_rates").value("condition.rate_codes"), QStringLiteral("MEM"));
        QCOMPARE(rec->last("search_hotel_rates").value("condition.hotel_id"), hotelId);
        r.shot("hotel_detail_member");

        QVERIFY(r.book(roomName));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QCOMPARE(ui.text("roomTypeName"), roomName);
        QCOMPARE(ui.text("stay"), day(0) + QStringLiteral(" 至 ") + day(1));
        // The member's name and contact data are filled in from the card.
        QCOMPARE(ui.text("contacter"), member->user_name());
        QCOMPARE(ui.text("mobile"), member->mobile());
        QCOMPARE(ui.text("email"), member->email());
        r.shot("order_form_prefilled");

        // The member books for somebody else, with other contact data.
        const Guest g{QStringLiteral("林晓澜"), QStringLiteral("13912345678"), QStringLiteral("xiaolan.lin@example.com"),
                      QStringLiteral("高层安静房间"), 1400, 1700};
        QVERIFY(r.fill(g));
        QCOMPARE(ui.text("contacter"), g.contacter);
        QCOMPARE(ui.text("mobile"), g.mobile);
        QCOMPARE(ui.text("email"), g.email);
        QCOMPARE(ui.text("note"), g.note);
        QCOMPARE(ui.text("earliestBtn"), QStringLiteral("14:00"));
        QCOMPARE(ui.text("latestBtn"), QStringLiteral("17:00"));
        r.shot("order_form");

        QCOMPARE(roadMoney(ui.text("totalMoney")), memberPrice);

        const QStringList before = stored->ids();
        QVERIFY(ui.press("confirmBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!r.successNumber().isEmpty(), 10000);
        const QString orderNo = r.successNumber();
        QCOMPARE(ModelLocator::i()->order(), nullptr);
        QVERIFY(!ui.find("backBtn")->isVisible());
        QVERIFY(!ui.find("form")->isVisible());
        r.shot("order_success");
        QCOMPARE(rec->count("create_order"), 1);
        QCOMPARE(rec->count("create_crs_order"), 0);
        checkStoredOrder(*stored, before, orderNo, {hotelId, roomName, QStringLiteral("MEM"), member->card_no(), memberPrice}, g);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(stored->order(orderNo).value("card_type_id").toString(), member->card_type_id());

        // The lookup with the number and the mobile the member typed.
        QVERIFY(r.lookUp(orderNo, g.mobile));
        QCOMPARE(rec->last("get_order_detail").value("room_order_id"), orderNo);
        QCOMPARE(rec->last("get_order_detail").value("mobile_or_email"), g.mobile);
        QCOMPARE(ui.text("hotelName"), hotelName);
        QCOMPARE(ui.text("roomTypeName"), roomName);
        QCOMPARE(ui.text("statusDesc"), QStringLiteral("待入住"));
        r.shot("order_detail");

        cancelShownOrder(r, *rec, *stored, QStringLiteral("cancel_order"), orderNo, g.mobile);
        if (QTest::currentTestFailed())
            return;

        // The server knows it is cancelled: the detail now says so. (The form was
        // made anew on the way back, with empty inputs.)
        QVERIFY(ui.type("roomOrderId", orderNo));
        QVERIFY(ui.type("mobileOrEmail", g.mobile));
        QVERIFY(ui.press("searchBtn"));
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        QTRY_COMPARE(ui.text("roomOrderId"), orderNo);
        QCOMPARE(ui.text("statusDesc"), QStringLiteral("已取消"));
        r.shot("order_detail_cancelled");
        // A cancelled order offers no second cancellation.
        QVERIFY(!ui.find("cancelBtn") || !ui.find("cancelBtn")->isVisible());
        QCOMPARE(ui.dialogCount(), 0);
        QCOMPARE(stored->ids().size(), before.size() + 1);
    }

    // A guest without a card on a hotel that takes such bookings, two rooms for
    // two nights chosen on the home.
    void guestRoad()
    {
        Road r(ui, QStringLiteral("road-guest"));
        const QString hotelId = QStringLiteral("1201");
        const QString hotelName = Road::hotelName("1201");
        QVERIFY(!hotelName.isEmpty());
        QVERIFY(ui.press("roomsPlus"));
        QTRY_COMPARE(ui.text("roomsLabel"), QStringLiteral("2"));
        QVERIFY(r.pickCheckOut(2));
        r.shot("home");
        QVERIFY(r.search());
        QCOMPARE(rec->last("search_hotel_rates").value("condition.check_out_date"), day(2));
        QCOMPARE(rec->last("search_hotel_rates").value("condition.room_quantity"), QStringLiteral("2"));
        r.shot("results");
        QVERIFY(r.openHotel(hotelName));
        QCOMPARE(ModelLocator::i()->currentHotelId(), hotelId);
        QVERIFY(!rec->last("search_hotel_rates").has(QStringLiteral("condition.rate_codes"))
                || rec->last("search_hotel_rates").value("condition.rate_codes") == QStringLiteral("WEB"));
        const double price = roadMoney(r.roomText(kTwin, "price"));
        QVERIFY(price > 0);
        r.shot("hotel_detail");

        QVERIFY(r.book(kTwin));
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ModelLocator::i()->order());
        QVERIFY(ui.find("bookingBtn") && ui.find("bookingBtn")->isVisible());
        // A wrong password first: the refusal, and the way on without login stays.
        QVERIFY(ui.type("cardNo", QStringLiteral("8800001")));
        QVERIFY(ui.type("password", QStringLiteral("wrong-password")));
        QVERIFY(ui.press("loginBtn"));
        QVERIFY(ui.waitForAlert());
        QVERIFY(!ui.alertText().isEmpty());
        r.shot("login_refused");
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen("WinUserLogin"));
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        QVERIFY(ModelLocator::i()->order());
        QVERIFY(ui.find("bookingBtn") && ui.find("bookingBtn")->isVisible());
        r.shot("login");
        QVERIFY(ui.press("bookingBtn"));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        QCOMPARE(ui.text("roomTypeName"), kTwin);
        QCOMPARE(ui.text("stay"), day(0) + QStringLiteral(" 至 ") + day(2));
        QCOMPARE(ui.text("contacter"), QString());
        QCOMPARE(ui.text("mobile"), QString());
        // Two rooms, two nights (nightly prices differ).
        const double total = roadMoney(ui.text("totalMoney"));
        QVERIFY2(total > 3 * price, qPrintable(ui.text("totalMoney")));
        r.shot("order_form_empty");

        const Guest g{QStringLiteral("周明远"), QStringLiteral("13700001111"), QStringLiteral("mingyuan@example.com"),
                      QStringLiteral("需要婴儿床"), 900, 1300};
        QVERIFY(r.fill(g));
        QCOMPARE(ui.text("contacter"), g.contacter);
        QCOMPARE(ui.text("note"), g.note);
        QCOMPARE(ui.text("earliestBtn"), QStringLiteral("9:00"));
        QCOMPARE(ui.text("latestBtn"), QStringLiteral("13:00"));

        // The login screen stays beneath the form: back to it and on again, and
        // what the guest typed is still there.
        QVERIFY(ui.tap("backBtn"));
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ui.find("bookingBtn") && ui.find("bookingBtn")->isVisible());
        QVERIFY(ui.press("bookingBtn"));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QCOMPARE(ui.text("contacter"), g.contacter);
        QCOMPARE(ui.text("mobile"), g.mobile);
        QCOMPARE(ui.text("email"), g.email);
        QCOMPARE(ui.text("note"), g.note);
        QCOMPARE(ui.text("earliestBtn"), QStringLiteral("9:00"));
        QCOMPARE(ui.text("latestBtn"), QStringLiteral("13:00"));
        r.shot("order_form");

        // Two quick presses: one order.
        const QStringList before = stored->ids();
        QVERIFY(ui.press("confirmBtn"));
        ui.press("confirmBtn");
        QTRY_VERIFY_WITH_TIMEOUT(!r.successNumber().isEmpty(), 10000);
        const QString orderNo = r.successNumber();
        r.shot("order_success");
        QTest::qWait(200);
        QCOMPARE(rec->count("create_order"), 1);
        QVERIFY(!rec->last("create_order").has(QStringLiteral("order.card_no")));
        Booked b{hotelId, kTwin, QStringLiteral("WEB"), QString(), total};
        b.rooms = 2;
        b.nights = 2;
        checkStoredOrder(*stored, before, orderNo, b, g);
        if (QTest::currentTestFailed())
            return;

        // A contact that is not the order's: the server's message, the form stays.
        QVERIFY(r.openLookup());
        QVERIFY(ui.type("roomOrderId", orderNo));
        QVERIFY(ui.type("mobileOrEmail", QStringLiteral("13700009999")));
        QVERIFY(ui.press("searchBtn"));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("订单不存在或联系方式不符"));
        r.shot("order_lookup_wrong_contact");
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen("WinOrderSearch"));

        // Looked up by the e-mail address this time.
        QVERIFY(r.lookUp(orderNo, g.email));
        QCOMPARE(ui.text("hotelName"), hotelName);
        QCOMPARE(ui.text("roomTypeName"), kTwin);
        r.shot("order_detail");
        // The order's mobile is the contact of the cancellation.
        cancelShownOrder(r, *rec, *stored, QStringLiteral("cancel_order"), orderNo, g.mobile);
        if (QTest::currentTestFailed())
            return;
        r.shot("after_cancel");
    }

    // The server refuses the first submission: nothing is stored, the form keeps
    // what was typed, and the second press stores one order with the platform
    // note still once.
    void guestSubmitsAgainAfterAFailure()
    {
        Road r(ui, QStringLiteral("road-guest"));
        r.step = 40;
        QVERIFY(r.search());
        QVERIFY(r.openHotel(Road::hotelName("1201")));
        const double price = roadMoney(r.roomText(kTwin, "price"));
        QVERIFY(r.book(kTwin));
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ui.press("bookingBtn"));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        const Guest g{QStringLiteral("王一"), QString(), QStringLiteral("wang.yi@example.com"), QString(), 1200, 1800};
        QVERIFY(ui.type("contacter", g.contacter));
        QVERIFY(ui.type("email", g.email));

        const QStringList before = stored->ids();
        QVERIFY(server.setFault(QStringLiteral("create_order"), QStringLiteral("server_failure")));
        QVERIFY(ui.press("confirmBtn"));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("订单提交失败，请重试\n原因：服务器繁忙，请稍后再试"));
        r.shot("order_failed");
        QVERIFY(ui.pressAlertOk());
        QCOMPARE(stored->ids(), before);
        QVERIFY(ui.find("confirmBtn")->isEnabled());
        QCOMPARE(ui.text("contacter"), g.contacter);
        QCOMPARE(ui.text("email"), g.email);

        QVERIFY(server.clearFault(QStringLiteral("create_order")));
        QVERIFY(ui.press("confirmBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!r.successNumber().isEmpty(), 10000);
        r.shot("order_success_second_try");
        QCOMPARE(rec->count("create_order"), 2);
        QCOMPARE(rec->requests("create_order").first().value("order.note"), kAndroidNote);
        QCOMPARE(rec->requests("create_order").last().value("order.note"), kAndroidNote);
        checkStoredOrder(*stored, before, r.successNumber(), {QStringLiteral("1201"), kTwin, QStringLiteral("WEB"), QString(), price}, g);
    }

    // Hotels that take members only: the login screen offers no way around it.
    void membersOnlyHotel_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::addColumn<QString>("city");
        QTest::newRow("1203") << QStringLiteral("1203") << QStringLiteral("上海市");
        QTest::newRow("1209") << QStringLiteral("1209") << QStringLiteral("苏州市");
    }
    void membersOnlyHotel()
    {
        QFETCH(QString, hotelId);
        QFETCH(QString, city);
        Road r(ui, QStringLiteral("road-guest"));
        r.step = hotelId == QStringLiteral("1203") ? 20 : 30;
        QVERIFY(r.chooseCity(city));
        QVERIFY(r.search());
        QVERIFY(r.openHotel(Road::hotelName(qPrintable(hotelId))));
        QCOMPARE(ModelLocator::i()->currentHotelId(), hotelId);
        r.shot(qPrintable(QStringLiteral("members_only_%1_detail").arg(hotelId)));
        QVERIFY(r.book(kTwin));
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ModelLocator::i()->order());
        QVERIFY(ui.find("loginBtn")->isVisible());
        QQuickItem *bookWithoutLogin = ui.find("bookingBtn");
        QVERIFY(!bookWithoutLogin || !bookWithoutLogin->isVisible());
        r.shot(qPrintable(QStringLiteral("members_only_%1_login").arg(hotelId)));

        // Back leaves the booking: the detail again and no order in progress.
        QVERIFY(ui.press("backBtn"));
        QVERIFY(ui.waitForScreen("WinHotelDetail"));
        QCOMPARE(ModelLocator::i()->order(), nullptr);
        QCOMPARE(rec->count("create_order"), 0);
    }

    // The way onto a members-only hotel: log in on the way, book at the card's
    // rate (on an iPhone this time).
    void goldMemberBooksMembersOnlyHotel()
    {
        Road r(ui, QStringLiteral("road-guest"));
        r.step = 50;
        AppConfig::i()->set_isIOS(true);
        SysUtil::deleteCookie(QString::fromLatin1(ViewControl::SAVED_PASSWORD));
        QVERIFY(r.chooseCity(QStringLiteral("苏州市")));
        QVERIFY(r.search());
        QVERIFY(r.openHotel(Road::hotelName("1209")));
        const double publicPrice = roadMoney(r.roomText(kTwin, "price"));
        QVERIFY(r.book(kTwin));
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ui.type("cardNo", QStringLiteral("8800002")));
        QVERIFY(ui.type("password", QStringLiteral("gold2027")));
        QVERIFY(ui.press("loginBtn"));
        QTRY_VERIFY(ModelLocator::i()->user());
        QVERIFY(ui.waitForScreen("WinHotelDetail"));
        QCOMPARE(ModelLocator::i()->currentHotelId(), QStringLiteral("1209"));
        QTRY_VERIFY(roadMoney(r.roomText(kTwin, "price")) > 0
                    && roadMoney(r.roomText(kTwin, "price")) < publicPrice);
        QCOMPARE(rec->last("search_hotel_rates").value("condition.rate_codes"), QStringLiteral("GOLD"));
        const double goldPrice = roadMoney(r.roomText(kTwin, "price"));
        r.shot("members_only_gold_detail");

        QVERIFY(r.book(kTwin));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        const Card *member = ModelLocator::i()->user();
        QCOMPARE(ui.text("contacter"), member->user_name());
        QCOMPARE(roadMoney(ui.text("totalMoney")), goldPrice);
        Guest g{member->user_name(), member->mobile(), member->email(), QString(), 1200, 1800};
        if (g.mobile.isEmpty() && g.email.isEmpty()) {
            g.mobile = QStringLiteral("13500003333");
            QVERIFY(ui.type("mobile", g.mobile));
        }
        r.shot("members_only_gold_form");
        const QStringList before = stored->ids();
        QVERIFY(ui.press("confirmBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!r.successNumber().isEmpty(), 10000);
        r.shot("members_only_gold_success");
        checkStoredOrder(*stored, before, r.successNumber(),
                         {QStringLiteral("1209"), kTwin, QStringLiteral("GOLD"), QStringLiteral("8800002"), goldPrice, false,
                          1, 1, QStringLiteral(" 来自苹果App")},
                         g);
    }
};

QTEST_MAIN(TestRoadBooking)
#include "tst_road_booking.moc"
