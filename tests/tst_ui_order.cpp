// The order form, the arrival-time picker, the order lookup and the order detail,
// driven on the real screens against a loopback gateway.
#include "FakeGateway.h"
#include "ScreenDriver.h"
#include "TestOrders.h"
#include "service/JsonService.h"

#include "model/RecordList.h"
#include "views/order/OrderItemRender.h"
#include "views/order/WinChooseArriveTime.h"
#include "views/order/WinCreateOrder.h"

// The tests press real controls and then read two things: what the screen shows and what the
// gateway counted. The counts carry most of the weight, since a booking or cancellation sent twice
// can look right on screen. The app, the gateway and the ModelLocator live through all cases, so
// init() puts the shared state back before each one.
class TestUiOrder : public QObject
{
    Q_OBJECT
    FakeGateway gw;
    ScreenDriver ui;
    // Holds the QML file that orderRowsOnScreen() writes, and is removed together with the test
    // object.
    QTemporaryDir dir;

    // An answer the test sends with gw.release().
    static FakeGateway::Answer held(const QByteArray &body)
    {
        FakeGateway::Answer a;
        a.body = body;
        // A held answer lets a test fix the order of events, such as leaving the form first and
        // answering afterwards, where a delay would have to be guessed.
        a.hold = true;
        return a;
    }

    // The form on the order in progress, with the guest's contact data typed in.
    void openForm(const QString &name, const QString &mobile, const QString &email, const QString &note = {})
    {
        // Needs an order in progress, so callers run startTestOrder() first. A failing QVERIFY in
        // here returns from this helper alone: the case is marked as failed, but the caller goes
        // on to its next line.
        ViewControl::i()->showOrderForm();
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QVERIFY(ui.type("contacter", name));
        QVERIFY(ui.type("mobile", mobile));
        QVERIFY(ui.type("email", email));
        QVERIFY(ui.type("note", note));
    }

private slots:
    void initTestCase()
    {
        // Whatever code is asked for, the city is the same fixed name, so the cases do not depend
        // on a city table.
        ModelLocator::setCityNameLookup([](const QString &) { return QStringLiteral("上海市"); });
        gw.reply("get_sub_hotel_list", R"({"hotels":[{"hotel_id":"11","name":"澜庭酒店人民广场店","city_code":"310100","allow_anonymous":true}]})");
        ScreenDriver::Options o;
        o.host = gw.host();
        o.plainHome = true;
        QVERIFY(ui.start(o));
        // Hotel 11 comes with the hotel list, which may arrive after start() has returned. The
        // cases book and open this hotel, so none may begin without it.
        QVERIFY(ui.waitFor([] { return ModelLocator::i()->getHotel(QStringLiteral("11")) != nullptr; }));
    }
    void cleanupTestCase() { ui.stop(); }
    // Every case starts on the home screen, nobody signed in, no order, no dialog.
    void init()
    {
        ui.home();
        ModelLocator::i()->setUser(nullptr);
        ModelLocator::i()->setOrder(nullptr);
        AppConfig::i()->set_isIOS(false);
        AppConfig::i()->set_only_crs(false);
        // silentGatewayReenablesForm() cuts the timeout to 300 ms. Left in place, it would expire
        // before the answers that other cases delay by 400 ms or more.
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        // The cases compare absolute counts, such as one create_order in all, so nothing may
        // remain from the case before. Being last, this also drops whatever the return to the home
        // screen asked for.
        gw.clear();
    }

    // --- the order form -------------------------------------------------------

    void checksInOrder_data()
    {
        // Most rows carry more than one fault, and the alert shows which check comes first: the
        // name, then the format of the mobile, then the format of the e-mail, then whether either
        // was given. The first row has all three fields wrong and must complain about the name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("alert"); // empty: the order goes out
        QTest::newRow("blank name, bad contact too") << "   " << "12" << "x@" << "您的姓名不能为空";
        QTest::newRow("bad mobile, no e-mail") << "张三" << "1380013800" << "" << "手机号码格式不正确";
        QTest::newRow("bad mobile, bad e-mail") << "张三" << "abc" << "x@" << "手机号码格式不正确";
        QTest::newRow("good mobile, bad e-mail") << "张三" << "13800138000" << "zhang@" << "Email邮箱格式不正确";
        QTest::newRow("neither") << "张三" << "" << "" << "手机号和Email邮箱必填其一";
        QTest::newRow("mobile only") << "张三" << "13800138000" << "" << "";
        QTest::newRow("e-mail only") << "张三" << "" << "zhang.san@example.com" << "";
        QTest::newRow("name with blanks around") << " 张三 " << "13800138000" << "" << "";
    }
    void checksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(QString, alert);
        gw.reply("create_order", R"({"room_order_id":"5001"})");
        startTestOrder();
        openForm(name, mobile, email);
        QVERIFY(ui.press("confirmBtn"));
        if (!alert.isEmpty()) {
            QCOMPARE(ui.alertText(), alert);
            QCOMPARE(ui.dialogCount(), 1);
            // That nothing was sent can be shown only by giving a request time to arrive; a count
            // read at once would be 0 either way.
            QTest::qWait(100);
            QCOMPARE(gw.count("create_order"), 0);
            QVERIFY(ui.find("confirmBtn")->isEnabled());
            return;
        }
        QTRY_COMPARE(gw.count("create_order"), 1);
        const auto q = gw.lastQuery("create_order");
        // Sent as typed: the trimming only serves the check.
        QCOMPARE(q.value("order.contacter"), name);
        QCOMPARE(q.value("order.mobile"), mobile);
        QCOMPARE(q.value("order.email"), email);
        // The answer reaches this form, not the next case.
        QTRY_VERIFY(ui.text("orderInfo").contains(QStringLiteral("5001")));
    }

    void successShowsNumberAndNothingSendsAgain()
    {
        // The number is a JSON number here and a string in the other cases; the text must show it
        // as 12345 in both forms. The 300 ms delay leaves time to look at the form while it is
        // still sending.
        gw.reply("create_order", R"({"room_order_id":12345})", 200, 300);
        Order *order = startTestOrder();
        openForm(QStringLiteral("李四"), QStringLiteral("13900139000"), QString(), QStringLiteral("无烟房"));
        ui.shoot(QStringLiteral("WinCreateOrder"));
        QVERIFY(ui.press("confirmBtn"));
        // From the press until the answer the form takes nothing more.
        QVERIFY(!ui.find("confirmBtn")->isEnabled());
        QVERIFY(!ui.find("contacter")->isEnabled());
        // What this press returns does not matter, since the control is disabled. The count of one
        // create_order further down proves that it sent nothing.
        ui.press("confirmBtn");
        QTRY_COMPARE(ui.text("orderInfo"),
                     QStringLiteral("您的订单已成功提交，订单号是 12345 ，请注意查收酒店确认通知。"
                                    "如需修改订单，请先取消原预订，再重新预订!"));
        QVERIFY(ui.find("orderInfo")->isVisible());
        // After the success the fields and both back controls are gone and the home control is
        // there to leave by, so the guest cannot step back into a form that was already sent.
        QVERIFY(!ui.find("form")->isVisible());
        QVERIFY(!ui.find("backBtn")->isVisible());
        QVERIFY(!ui.find("appBackBtn")->isVisible());
        QVERIFY(ui.find("home")->isVisible());
        // The order in progress is cleared on success, so a form opened later has nothing left to
        // send.
        QCOMPARE(ModelLocator::i()->order(), nullptr);
        ui.shoot(QStringLiteral("WinCreateOrder_success"));

        // The request: every order key, the note with the platform note.
        QCOMPARE(gw.count("create_order"), 1);
        const auto r = gw.requests("create_order").first();
        QCOMPARE(r.httpMethod, QByteArray("GET"));
        QCOMPARE(r.query.value("order.hotel_id"), QStringLiteral("11"));
        QCOMPARE(r.query.value("order.room_type_id"), QStringLiteral("3"));
        QCOMPARE(r.query.value("order.total_order_money"), QStringLiteral("596"));
        QCOMPARE(r.query.value("order.contacter"), QStringLiteral("李四"));
        // The typed note, a blank and the platform note. init() has set isIOS to false, hence the
        // Android wording.
        QCOMPARE(r.query.value("order.note"), QStringLiteral("无烟房 来自安卓App"));
        // Arrival times travel as hour times 100 plus minutes: 12:00 is 1200 and 18:00 is 1800.
        QCOMPARE(r.query.value("order.earliest_arrive"), QStringLiteral("1200"));
        QCOMPARE(r.query.value("order.latest_arrive"), QStringLiteral("1800"));
        QCOMPARE(r.query.value("order.biz_source_id"), QStringLiteral("12"));
        QCOMPARE(r.query.value("order.rate_code"), QStringLiteral("WEB"));
        QCOMPARE(r.query.value("sob.sob_code"), QStringLiteral("LANTING"));

        // Nothing sends it again: not confirm, not a new form (there is no order).
        auto *form = qobject_cast<WinCreateOrder *>(ui.top());
        QVERIFY(form);
        QCOMPARE(form->order(), order); // the form kept its own reference
        // Called directly because the button is hidden along with the form. The form still holds
        // its order, so confirm() itself has to refuse.
        form->confirm();
        QTest::qWait(100);
        QCOMPARE(gw.count("create_order"), 1);

        QVERIFY(ui.tap("home"));
        QTRY_COMPARE(ViewControl::i()->depth(), 1);
        QVERIFY(ui.waitForScreen("TestHome"));
    }

    void failureKeepsEverythingTypedAndNoteOnce_data()
    {
        QTest::addColumn<bool>("ios");
        QTest::addColumn<QString>("note");
        // With an empty note the platform note still keeps its leading blank, so the expected text
        // starts with one.
        QTest::newRow("android, empty note") << false << " 来自安卓App";
        QTest::newRow("ios") << true << " 来自苹果App";
    }
    void failureKeepsEverythingTypedAndNoteOnce()
    {
        QFETCH(bool, ios);
        QFETCH(QString, note);
        AppConfig::i()->set_isIOS(ios);
        // The first request gets the failure and the next one the success, so a single form goes
        // through both.
        gw.replyOnce("create_order", R"({"exception_code":"E02","exception_description":"房量不足"})");
        gw.reply("create_order", R"({"room_order_id":"7788"})");
        startTestOrder();
        openForm(QStringLiteral("王五"), QString(), QStringLiteral("wang@example.com"));
        QVERIFY(ui.press("confirmBtn"));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("订单提交失败，请重试\n原因：房量不足"));
        QCOMPARE(ui.dialogCount(), 1); // the form's own alert, not the gateway's too
        QCOMPARE(gw.lastQuery("create_order").value("order.note"), note);
        ui.shoot(QStringLiteral("WinCreateOrder_failed"));
        QVERIFY(ui.pressAlertOk());

        // Still the form, with everything typed and the control usable again.
        QVERIFY(ui.onScreen("WinCreateOrder"));
        QVERIFY(ui.find("form")->isVisible());
        QCOMPARE(ui.text("contacter"), QStringLiteral("王五"));
        QCOMPARE(ui.text("email"), QStringLiteral("wang@example.com"));
        QVERIFY(ui.find("confirmBtn")->isEnabled());
        // The second send uses the same form and the same order. If the platform note had been
        // stored in either of them, this request would carry it twice.
        QVERIFY(ui.press("confirmBtn"));
        QTRY_COMPARE(gw.count("create_order"), 2);
        QCOMPARE(gw.lastQuery("create_order").value("order.note"), note); // not twice
        QTRY_VERIFY(ui.text("orderInfo").contains(QStringLiteral("7788")));
    }

    // A silent server may have booked the order: the guest is told that nobody
    // knows, not to book again before checking, and how; never "请重试".
    void silentGatewayReenablesForm_data()
    {
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("howToCheck");
        // A guest can only telephone to find out, while a member can also look through the pending
        // orders; the two texts differ in just that.
        QTest::newRow("guest") << false << "请先拨打预订电话400-820-6688查询，确认订单没有生成后再重新预订。";
        QTest::newRow("member")
            << true << "请先到会员中心的“待入住订单”中查看，或拨打预订电话400-820-6688查询，确认订单没有生成后再重新预订。";
    }
    void silentGatewayReenablesForm()
    {
        QFETCH(bool, member);
        QFETCH(QString, howToCheck);
        // A short limit keeps the wait for the timeout short; init() restores the default for the
        // next case.
        JsonService::setTimeoutMs(300);
        gw.silenceOn("create_order");
        Order *order = startTestOrder();
        // The card number on the order selects the member's wording. Nobody is signed in here,
        // since init() clears the user.
        if (member)
            order->set_card_no(QStringLiteral("8800001"));
        openForm(QStringLiteral("赵六"), QStringLiteral("13700137000"), QString());
        QVERIFY(ui.press("confirmBtn"));
        QVERIFY(!ui.find("confirmBtn")->isEnabled());
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("订单提交结果未知（网络连接超时）\n"
                                                "服务器可能已经处理了这次请求，请不要重复提交。")
                                     + howToCheck);
        QVERIFY(!ui.alertText().contains(QStringLiteral("请重试")));
        QCOMPARE(ui.dialogCount(), 1);
        if (!member)
            ui.shoot(QStringLiteral("WinCreateOrder_unknown"));
        QVERIFY(ui.find("confirmBtn")->isEnabled());
        QVERIFY(ui.find("contacter")->isEnabled());
        QCOMPARE(ui.text("contacter"), QStringLiteral("赵六"));
        // The order stays in progress because its outcome is unknown: the guest can send it again
        // after checking. The count below shows that the app did not repeat the request by itself.
        QVERIFY(ModelLocator::i()->order());
        QCOMPARE(gw.count("create_order"), 1);
    }

    void onePressOneOrder()
    {
        gw.reply("create_order", R"({"room_order_id":"1"})", 200, 400);
        startTestOrder();
        openForm(QStringLiteral("孙七"), QStringLiteral("13600136000"), QString());
        // All three presses are meant to fall within the 400 ms before the answer, when the form
        // is already shut after the first.
        for (int i = 0; i < 3; ++i)
            ui.press("confirmBtn");
        // The blanks around the number belong to the success text. Looking for a bare "1" could
        // match a digit elsewhere.
        QTRY_VERIFY(ui.text("orderInfo").contains(QLatin1String(" 1 ")));
        QCOMPARE(gw.count("create_order"), 1);
    }

    void leavingWhileSendingDoesNotLoseTheAnswer()
    {
        // The guest goes back while the order is on its way; the form shown again
        // on the same order stays shut and then shows the answer.
        gw.reply("create_order", R"({"room_order_id":"4242"})", 200, 1500);
        Order *order = startTestOrder();
        // The login screen leads on to the form without signing in, and backing out of the form
        // returns to it. That gives a way to leave the form and open it again on the same order.
        // The whole detour has to fit into the 1500 ms before the answer.
        ViewControl::i()->showLogin(true);
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ui.press("bookingBtn"));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QVERIFY(ui.type("contacter", QStringLiteral("周八")));
        QVERIFY(ui.type("mobile", QStringLiteral("13500135000")));
        QVERIFY(ui.press("confirmBtn"));
        QVERIFY(ui.tap("backBtn"));
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ui.press("bookingBtn"));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        // The form was left and shown again, so the state "being sent" has to outlive that visit.
        // numberShowsWhenAnotherRoomIsBooked() shows the other side: it must not shut the form of
        // a different order.
        QVERIFY(!ui.find("confirmBtn")->isEnabled());
        ui.press("confirmBtn");
        QTRY_VERIFY(ui.text("orderInfo").contains(QStringLiteral("4242")));
        QCOMPARE(gw.count("create_order"), 1);
        Q_UNUSED(order)
        QCOMPARE(ModelLocator::i()->order(), nullptr);
        QCOMPARE(ui.dialogCount(), 0); // the form shows the number, no alert besides
    }

    // The order is booked even when the guest left the form before the answer:
    // its number shows over whatever screen is up, once.
    void successAfterLeavingShowsTheNumber_data()
    {
        // "backBtn" and "home" are names of controls to tap; "key" names no control and selects
        // the key press in the test. The hotel detail lies under the form, so both ways back land
        // there, while home skips it.
        QTest::addColumn<QString>("leaveBy");
        QTest::addColumn<QString>("landsOn");
        QTest::newRow("back control") << "backBtn" << "WinHotelDetail";
        QTest::newRow("home control") << "home" << "TestHome";
        QTest::newRow("device back key") << "key" << "WinHotelDetail";
    }
    void successAfterLeavingShowsTheNumber()
    {
        QFETCH(QString, leaveBy);
        QFETCH(QString, landsOn);
        // The hotel detail is here just as the screen under the form, so an answer without any
        // rooms is enough.
        gw.reply("search_hotel_rates", R"({"room_avail_records":[]})");
        gw.reply("create_order", R"({"room_order_id":"8086"})", 200, 600);
        startTestOrder();
        ViewControl::i()->showHotelDetail(QStringLiteral("11"));
        QVERIFY(ui.waitForScreen("WinHotelDetail"));
        openForm(QStringLiteral("钱十一"), QStringLiteral("13500135000"), QString());
        QVERIFY(ui.press("confirmBtn"));
        if (leaveBy == "key")
            QTest::keyClick(ui.win, Qt::Key_Back);
        else
            QVERIFY(ui.tap(leaveBy.toLatin1().constData()));
        QVERIFY(ui.waitForScreen(landsOn.toLatin1().constData()));
        // The answer is still on its way at this point. The step to the other screen has to finish
        // within its 600 ms, or the alert would already be up.
        QCOMPARE(ui.dialogCount(), 0);
        QVERIFY(ui.waitForAlert());
        // The alert must carry the same sentence the form would have shown, so the expected text
        // comes from the form's own function.
        QCOMPARE(ui.alertText(), WinCreateOrder::successText(QStringLiteral("8086")));
        QVERIFY(ui.alertText().contains(QStringLiteral("8086")));
        QCOMPARE(ui.dialogCount(), 1);
        QCOMPARE(ModelLocator::i()->order(), nullptr);
        QVERIFY(ui.onScreen(landsOn.toLatin1().constData()));
        QCOMPARE(gw.count("create_order"), 1);
    }

    void lateAnswerLeavesANewerOrderAlone()
    {
        gw.reply("create_order", R"({"room_order_id":"9"})", 200, 400);
        startTestOrder();
        openForm(QStringLiteral("吴九"), QStringLiteral("13500135000"), QString());
        QVERIFY(ui.press("confirmBtn"));
        QVERIFY(ui.tap("backBtn"));
        QVERIFY(ui.waitForScreen("TestHome"));
        // Takes the place of the first order as the one in progress while the first is still
        // unanswered.
        Order *newer = startTestOrder(); // booked again before the first answer
        QTRY_COMPARE(gw.count("create_order"), 1);
        // Longer than the 400 ms delay, so the first answer has been handled by now. It may clear
        // the order in progress only if that is still the order it belongs to; here it is not, and
        // the newer one stays.
        QTest::qWait(600);
        QCOMPARE(ModelLocator::i()->order(), newer);
    }

    // The order's number reaches the guest also when neither the form nor the
    // order object is left: backing out of the login screen drops the order.
    void numberShowsAfterBackingOutOfTheLogin()
    {
        gw.reply("search_hotel_rates", R"({"room_avail_records":[]})");
        // Held back because the order must be dropped before the answer comes, and the way there
        // leads through several screens.
        gw.setAnswer("create_order", held(R"({"room_order_id":"8087"})"));
        startTestOrder();
        ViewControl::i()->showHotelDetail(QStringLiteral("11"));
        QVERIFY(ui.waitForScreen("WinHotelDetail"));
        ViewControl::i()->showLogin(true);
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ui.press("bookingBtn"));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QVERIFY(ui.type("contacter", QStringLiteral("冯十二")));
        QVERIFY(ui.type("mobile", QStringLiteral("13500135000")));
        QVERIFY(ui.press("confirmBtn"));
        QVERIFY(ui.tap("backBtn"));
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ui.press("backBtn")); // abandons the booking: the order goes
        QVERIFY(ui.waitForScreen("WinHotelDetail"));
        QCOMPARE(ModelLocator::i()->order(), nullptr);
        QCOMPARE(ui.dialogCount(), 0);
        // The request has to have reached the gateway before there is an answer to release.
        QTRY_COMPARE(gw.heldCount(), 1);
        gw.release(0);
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), WinCreateOrder::successText(QStringLiteral("8087")));
        QCOMPARE(ui.dialogCount(), 1);
        QVERIFY(ui.onScreen("WinHotelDetail"));
        QCOMPARE(gw.count("create_order"), 1);
    }

    // Another room booked while the first order is on its way: the first order
    // object is replaced, its number still shows over the second form, and the
    // second form is a form of its own, not held shut by the first send.
    void numberShowsWhenAnotherRoomIsBooked()
    {
        gw.setAnswer("create_order", held(R"({"room_order_id":"8088"})"));
        startTestOrder();
        openForm(QStringLiteral("陈十三"), QStringLiteral("13500135000"), QString());
        QVERIFY(ui.press("confirmBtn"));
        QVERIFY(ui.tap("backBtn"));
        QVERIFY(ui.waitForScreen("TestHome"));
        Order *second = startTestOrder(); // 预订 on another room: a new order in progress
        // A different room name proves that the second form reads the new order and not the one
        // still being sent.
        second->set_room_type_name(QStringLiteral("高级双床房"));
        openForm(QStringLiteral("陈十三"), QStringLiteral("13500135000"), QString());
        QCOMPARE(ui.text("roomTypeName"), QStringLiteral("高级双床房"));
        QVERIFY(ui.find("confirmBtn")->isEnabled());
        QCOMPARE(ui.dialogCount(), 0);
        // The first request has to be held before the answer is changed in the next step;
        // otherwise it could get the number 8089 meant for the second order.
        QTRY_COMPARE(gw.heldCount(), 1);
        gw.reply("create_order", R"({"room_order_id":"8089"})");
        gw.release(0);
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), WinCreateOrder::successText(QStringLiteral("8088")));
        // The first order's success must leave the second in progress, or the second form could
        // not be sent below.
        QCOMPARE(ModelLocator::i()->order(), second);
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen("WinCreateOrder"));
        QVERIFY(ui.find("form")->isVisible());
        QVERIFY(ui.press("confirmBtn"));
        QTRY_VERIFY(ui.text("orderInfo").contains(QStringLiteral("8089")));
        QCOMPARE(gw.count("create_order"), 2);
        QCOMPARE(ui.dialogCount(), 0);
    }

    void crsModeSendsCrsOrder()
    {
        // In this mode the same form sends create_crs_order instead, and the counts show that
        // nothing goes out under the other name. init() turns the mode off again.
        AppConfig::i()->set_only_crs(true);
        gw.reply("create_crs_order", R"({"room_order_id":"C1"})");
        startTestOrder();
        openForm(QStringLiteral("郑十"), QStringLiteral("13800138000"), QString());
        QVERIFY(ui.press("confirmBtn"));
        QTRY_VERIFY(ui.text("orderInfo").contains(QStringLiteral("C1")));
        QCOMPARE(gw.count("create_order"), 0);
        QCOMPARE(gw.count("create_crs_order"), 1);
    }

    void successWithoutNumber()
    {
        // An invalid QVariant means the answer had no number. The clause with the number is then
        // left out altogether, rather than shown with a gap.
        QCOMPARE(WinCreateOrder::successText(QVariant()),
                 QStringLiteral("您的订单已成功提交，请注意查收酒店确认通知。如需修改订单，请先取消原预订，再重新预订!"));
    }

    // --- arrival times ----------------------------------------------------------

    void arrivalListsBoundEachOther_data()
    {
        // Both limits are included. The earliest list starts at 8:00 and ends at the latest time
        // chosen; the latest list starts at the earliest time chosen.
        QTest::addColumn<bool>("earliest");
        QTest::addColumn<int>("earliestArrive");
        QTest::addColumn<int>("latestArrive");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("earliest, defaults") << true << 1200 << 1800
            << QStringList{"8:00", "9:00", "10:00", "11:00", "12:00", "13:00", "14:00", "15:00", "16:00", "17:00", "18:00"};
        QTest::newRow("latest, defaults") << false << 1200 << 1800
            << QStringList{"12:00", "13:00", "14:00", "15:00", "16:00", "17:00", "18:00"};
        QTest::newRow("latest after 15:00") << false << 1500 << 1800 << QStringList{"15:00", "16:00", "17:00", "18:00"};
        // The earliest time of 1200 lies after the latest of 1000 and has no effect on this list:
        // it still runs from 8:00 to 10:00, three entries.
        QTest::newRow("earliest before 10:00") << true << 1200 << 1000 << QStringList{"8:00", "9:00", "10:00"};
    }
    void arrivalListsBoundEachOther()
    {
        QFETCH(bool, earliest);
        QFETCH(int, earliestArrive);
        QFETCH(int, latestArrive);
        QFETCH(QStringList, labels);
        QStringList got;
        for (const QVariant &v : WinChooseArriveTime::itemsFor(earliest, earliestArrive, latestArrive))
            got << v.toMap().value("label").toString();
        QCOMPARE(got, labels);
    }

    void pickingArrivalTimes()
    {
        // The pointer is kept because the picker writes its choice into this order, which is
        // checked directly below as well as through the buttons.
        Order *order = startTestOrder();
        openForm(QStringLiteral("张三"), QStringLiteral("13800138000"), QString(), QStringLiteral("高层"));
        QCOMPARE(ui.text("earliestBtn"), QStringLiteral("12:00"));
        QVERIFY(ui.press("latestBtn"));
        QVERIFY(ui.waitForScreen("WinChooseArriveTime"));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("选择最晚到达时间"));
        // 12:00 to 18:00, one entry an hour.
        QCOMPARE(ui.find("timeList")->property("count").toInt(), 7);
        QVERIFY(ui.find("appBackBtn")->isVisible());
        // Each entry's name ends in its value, so time_1500 is the entry for 15:00 and stores
        // 1500.
        QVERIFY(ui.tap("time_1500"));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QCOMPARE(order->latest_arrive(), 1500);
        QCOMPARE(ui.text("latestBtn"), QStringLiteral("15:00"));
        // The form came back new, in "normal", showing what was typed before.
        QCOMPARE(ui.text("contacter"), QStringLiteral("张三"));
        QCOMPARE(ui.text("note"), QStringLiteral("高层"));
        QVERIFY(ui.find("confirmBtn")->isEnabled());

        // The order of the two picks matters: the latest time is already 15:00, which now ends the
        // list of earliest times.
        QVERIFY(ui.press("earliestBtn"));
        QVERIFY(ui.waitForScreen("WinChooseArriveTime"));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("选择最早到达时间"));
        QCOMPARE(ui.find("timeList")->property("count").toInt(), 8); // 8:00 to 15:00
        ui.shoot(QStringLiteral("WinChooseArriveTime"));
        QVERIFY(ui.tap("time_1000"));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QCOMPARE(order->earliest_arrive(), 1000);
        QCOMPARE(ui.text("earliestBtn"), QStringLiteral("10:00"));

        gw.reply("create_order", R"({"room_order_id":"3"})");
        QVERIFY(ui.press("confirmBtn"));
        QTRY_COMPARE(gw.count("create_order"), 1);
        QCOMPARE(gw.lastQuery("create_order").value("order.earliest_arrive"), QStringLiteral("1000"));
        QCOMPARE(gw.lastQuery("create_order").value("order.latest_arrive"), QStringLiteral("1500"));
        QTRY_VERIFY(ui.text("orderInfo").contains(QStringLiteral(" 3 "))); // the answer reaches this form
    }

    // --- order lookup -------------------------------------------------------------

    void lookupChecks_data()
    {
        // The number is checked before the contact, so the row with both blank complains about the
        // number. Blanks alone count as empty.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("alert");
        QTest::newRow("blank number") << "  " << "13800138000" << "订单号不能为空";
        QTest::newRow("both blank") << " " << " " << "订单号不能为空";
        QTest::newRow("blank contact") << "1001" << "   " << "手机号或邮箱不能为空";
    }
    void lookupChecks()
    {
        QFETCH(QString, id);
        QFETCH(QString, contact);
        QFETCH(QString, alert);
        ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/order/WinOrderSearch.qml")));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        QVERIFY(ui.type("roomOrderId", id));
        QVERIFY(ui.type("mobileOrEmail", contact));
        QVERIFY(ui.press("searchBtn"));
        QCOMPARE(ui.alertText(), alert);
        // Gives a lookup that should not have been sent the time to show up in the count.
        QTest::qWait(100);
        QCOMPARE(gw.count("get_order_detail"), 0);
    }

    void lookupTrimsAndOpensDetail()
    {
        gw.reply("get_order_detail",
                   R"({"order":{"room_order_id":"1001","hotel_name":"澜庭酒店人民广场店","room_type_name":"豪华大床房",)"
                   R"("check_in_date":"2027-01-02","check_out_date":"2027-01-03","total_order_money":596,)"
                   R"("status_desc":"已确认","mobile":"13800138000","email":"li@example.com"}})");
        ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/order/WinOrderSearch.qml")));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("查询订单"));
        QVERIFY(ui.type("roomOrderId", QStringLiteral(" 1001 ")));
        // The tab goes as well as the blanks. Unlike the guest's name on the order form, both
        // values are sent trimmed.
        QVERIFY(ui.type("mobileOrEmail", QStringLiteral("  13800138000\t")));
        ui.shoot(QStringLiteral("WinOrderSearch"));
        QVERIFY(ui.press("searchBtn"));
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        const auto q = gw.lastQuery("get_order_detail");
        QCOMPARE(q.value("room_order_id"), QStringLiteral("1001"));
        QCOMPARE(q.value("mobile_or_email"), QStringLiteral("13800138000"));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("订单详情"));
        QCOMPARE(ui.text("roomOrderId"), QStringLiteral("1001"));
        QCOMPARE(ui.text("hotelName"), QStringLiteral("澜庭酒店人民广场店"));
        QCOMPARE(ui.text("stay"), QStringLiteral("2027-01-02 至 2027-01-03"));
        QCOMPARE(ui.text("totalMoney"), QStringLiteral("￥596"));
        QCOMPARE(ui.text("statusDesc"), QStringLiteral("已确认"));
        ui.shoot(QStringLiteral("WinOrderDetail"));

        // Cancelled at once, with the mobile; OK leads back to the lookup form.
        gw.reply("cancel_order", R"({})");
        QVERIFY(ui.tap("cancelBtn"));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("取消成功"));
        const auto c = gw.lastQuery("cancel_order");
        QCOMPARE(c.value("room_order_id"), QStringLiteral("1001"));
        QCOMPARE(c.value("mobile_or_email"), QStringLiteral("13800138000"));
        // The default makes a missing key and an empty value equal, so the check passes when no
        // reason is sent in either way.
        QCOMPARE(c.value("cancel_reason", QString()), QString());
        // The detail stays under the alert until OK is pressed; the way back comes from OK and not
        // from the answer.
        QVERIFY(ui.onScreen("WinOrderDetail"));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        // The home screen and the lookup form: the detail was taken off and not covered by a
        // second form.
        QCOMPARE(ViewControl::i()->depth(), 2);
    }

    // A second press while the lookup is on its way opens no second detail.
    void lookupOnceWhileOnItsWay()
    {
        gw.reply("get_order_detail", R"({"order":{"room_order_id":"1002","mobile":"13800138000","status_desc":"待入住"}})",
                 200, 500);
        ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/order/WinOrderSearch.qml")));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        QVERIFY(ui.type("roomOrderId", QStringLiteral("1002")));
        QVERIFY(ui.type("mobileOrEmail", QStringLiteral("13800138000")));
        QVERIFY(ui.press("searchBtn"));
        QVERIFY(!ui.find("searchBtn")->isEnabled());
        // Still well within the 500 ms before the answer, so the second press falls while the
        // lookup is on its way.
        QTest::qWait(150);
        ui.press("searchBtn");
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        // Long enough for the answer to a second lookup, had one been sent, to open another
        // detail. The depth of 3 then stands for home, lookup and one detail.
        QTest::qWait(700);
        QCOMPARE(gw.count("get_order_detail"), 1);
        QCOMPARE(ViewControl::i()->depth(), 3);
        QVERIFY(ui.press("appBackBtn"));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        QVERIFY(ui.find("searchBtn")->isEnabled());
    }

    // A lookup that never got an answer says so; the form stays usable.
    void lookupTransportFailureSaysWhy()
    {
        // The connection is closed without an answer, so the reason names a failed connection,
        // while the silent gateway of the order form leads to a timeout.
        gw.closeOn("get_order_detail");
        ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/order/WinOrderSearch.qml")));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        QVERIFY(ui.type("roomOrderId", QStringLiteral("1003")));
        QVERIFY(ui.type("mobileOrEmail", QStringLiteral("13800138000")));
        QVERIFY(ui.press("searchBtn"));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("订单查询失败，请稍后再试\n原因：网络连接失败"));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen("WinOrderSearch"));
        QVERIFY(ui.find("searchBtn")->isEnabled());
        QCOMPARE(ui.text("roomOrderId"), QStringLiteral("1003"));
        QCOMPARE(gw.count("get_order_detail"), 1);
    }

    void lookupWithoutOrderOrWithServerFailureStays_data()
    {
        // Two rows answer without an order and without an error, and the form simply stays as it
        // is. A failure reported by the server shows its description as the whole alert, with no
        // sentence in front.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("alert");
        QTest::newRow("no order") << QByteArray(R"({"orders":[]})") << ""; // no dialog
        QTest::newRow("empty body") << QByteArray("") << "";
        QTest::newRow("server failure")
            << QByteArray(R"({"exception_code":"404","exception_description":"订单不存在"})") << "订单不存在";
    }
    void lookupWithoutOrderOrWithServerFailureStays()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, alert);
        gw.reply("get_order_detail", answer);
        ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/order/WinOrderSearch.qml")));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        QVERIFY(ui.type("roomOrderId", QStringLiteral("999")));
        QVERIFY(ui.type("mobileOrEmail", QStringLiteral("x@example.com")));
        QVERIFY(ui.press("searchBtn"));
        QTRY_COMPARE(gw.count("get_order_detail"), 1);
        QTest::qWait(200);
        QCOMPARE(ui.alertText(), alert);
        // An empty alert text alone would not rule out some other dialog, so the number of dialogs
        // is checked too.
        if (alert.isEmpty())
            QCOMPARE(ui.dialogCount(), 0);
        QVERIFY(ui.onScreen("WinOrderSearch"));
        QCOMPARE(ui.text("roomOrderId"), QStringLiteral("999"));
    }

    void cancelContact_data()
    {
        // The mobile goes first and the e-mail stands in when it is missing. The second and third
        // rows tell an empty string from a null one; both must fall back. With neither, the
        // cancellation is still sent, with an empty contact.
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("sent");
        QTest::newRow("mobile") << "13800138000" << "a@example.com" << "13800138000";
        QTest::newRow("empty mobile: e-mail") << "" << "a@example.com" << "a@example.com";
        QTest::newRow("no mobile: e-mail") << QString() << "a@example.com" << "a@example.com";
        QTest::newRow("neither") << QString() << QString() << "";
    }
    void cancelContact()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(QString, sent);
        // In this mode the cancellation goes out as cancel_crs_order, and the check further down
        // makes sure that cancel_order is not used as well.
        AppConfig::i()->set_only_crs(true);
        gw.reply("cancel_crs_order", R"({})");
        auto *order = new Order;
        order->set_room_order_id(QStringLiteral("2002"));
        order->set_mobile(mobile);
        order->set_email(email);
        // Opened straight from the home screen, so OK leads back there and not to a lookup form.
        ViewControl::i()->showOrderDetail(order);
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        QVERIFY(ui.tap("cancelBtn"));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("取消成功"));
        QCOMPARE(gw.count("cancel_order"), 0);
        QCOMPARE(gw.lastQuery("cancel_crs_order").value("mobile_or_email", QString()), sent);
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.waitForScreen("TestHome"));
    }

    // Only an order still waiting can be cancelled; the others show no cancel
    // control, and their totals read as money.
    void cancelOnlyWhatCanBeCancelled_data()
    {
        // Status 0 is the one that can be cancelled; 1 to 4 cannot. The test checks the control
        // and then calls the handler as well, so that hiding the button is not the sole barrier.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusDesc");
        QTest::addColumn<bool>("cancellable");
        QTest::addColumn<QString>("shot");
        QTest::newRow("waiting") << 0 << "待入住" << true << "";
        QTest::newRow("checked in") << 1 << "已入住" << false << "";
        QTest::newRow("checked out") << 2 << "已离店" << false << "";
        QTest::newRow("cancelled") << 3 << "已取消" << false << "WinOrderDetail_cancelled";
        QTest::newRow("no-show") << 4 << "未到" << false << "";
    }
    void cancelOnlyWhatCanBeCancelled()
    {
        QFETCH(int, status);
        QFETCH(QString, statusDesc);
        QFETCH(bool, cancellable);
        QFETCH(QString, shot);
        gw.reply("cancel_order", R"({})");
        auto *order = new Order;
        order->set_room_order_id(QStringLiteral("4004"));
        order->set_hotel_name(QStringLiteral("澜庭酒店人民广场店"));
        order->set_room_type_name(QStringLiteral("高级大床房"));
        order->set_check_in_date(QStringLiteral("2027-01-02"));
        order->set_check_out_date(QStringLiteral("2027-01-05"));
        order->set_total_order_money(268.8 + 268.8 + 268.8); // a float tail
        order->set_mobile(QStringLiteral("13800138000"));
        order->set_order_status(status);
        order->set_status_desc(statusDesc);
        ViewControl::i()->showOrderDetail(order);
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        QCOMPARE(ui.text("totalMoney"), QStringLiteral("￥806.4"));
        QCOMPARE(ui.text("statusDesc"), statusDesc);
        QQuickItem *cancel = ui.top()->findChild<QQuickItem *>("cancelBtn");
        QVERIFY(cancel);
        QCOMPARE(cancel->isVisible(), cancellable);
        if (!shot.isEmpty())
            ui.shoot(shot);
        // Nor does the handler send for them.
        QMetaObject::invokeMethod(ui.top(), "cancel");
        // No wait is needed where a request is expected, since QTRY_COMPARE polls for it. Where
        // none may come, 150 ms give it the chance to show up.
        QTest::qWait(cancellable ? 0 : 150);
        if (cancellable)
            QTRY_COMPARE(gw.count("cancel_order"), 1);
        QCOMPARE(gw.count("cancel_order"), cancellable ? 1 : 0);
        // A cancelled order leaves through the alert's OK. The others raise no alert and leave by
        // the back control, so every row ends on the home screen.
        if (cancellable) {
            QVERIFY(ui.waitForAlert());
            QVERIFY(ui.pressAlertOk());
        } else {
            QVERIFY(ui.press("appBackBtn"));
        }
        QVERIFY(ui.waitForScreen("TestHome"));
    }

    // The cancellation is done even when the guest left the detail: the order
    // shows it, and the guest is told over the screen below without its OK
    // popping that screen.
    void cancelAnswerAfterLeavingIsToldWithoutPopping()
    {
        gw.reply("cancel_order", R"({"room_order_id":"3003","order_status":3})", 200, 400);
        ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/order/WinOrderSearch.qml")));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        // The test object is the parent, so the order outlives the detail and can still be read
        // after the guest has left.
        auto *order = new Order(this);
        order->set_room_order_id(QStringLiteral("3003"));
        order->set_mobile(QStringLiteral("13800138000"));
        order->set_status_desc(QStringLiteral("待入住"));
        ViewControl::i()->showOrderDetail(order);
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        QVERIFY(ui.tap("cancelBtn"));
        // Leaves within the 400 ms before the answer, so no detail for this order is open when it
        // comes.
        QVERIFY(ui.press("appBackBtn"));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        QTRY_COMPARE(gw.count("cancel_order"), 1);
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("取消成功"));
        QCOMPARE(ui.dialogCount(), 1);
        QCOMPARE(order->order_status(), 3);
        // The answer holds just the number 3 and no description, so this text must have been set
        // from the status.
        QCOMPARE(order->status_desc(), QStringLiteral("已取消"));
        QVERIFY(ui.pressAlertOk());
        // A pop started by OK would need a moment to take effect; checking at once could miss it.
        ui.settle();
        QVERIFY(ui.onScreen("WinOrderSearch"));
        QCOMPARE(ViewControl::i()->depth(), 2);
    }

    // After "取消成功" the order reads as cancelled where the guest sees it: the
    // detail offers no cancellation, the pending-orders row says 已取消, and the
    // answer's status is taken as it is, without a new request.
    void cancelledOrderShowsAsCancelled()
    {
        gw.reply("cancel_order", R"({"room_order_id":"5005","order_status":3})");
        auto *list = new RecordList;
        auto *order = new Order;
        order->set_room_order_id(QStringLiteral("5005"));
        order->set_hotel_name(QStringLiteral("澜庭酒店人民广场店"));
        order->set_room_type_name(QStringLiteral("豪华大床房"));
        order->set_check_in_date(QStringLiteral("2027-01-02"));
        order->set_check_out_date(QStringLiteral("2027-01-03"));
        order->set_mobile(QStringLiteral("13800138000"));
        // order_status is not set here, and the detail still offers the cancellation: the value a
        // new Order starts with counts as waiting.
        order->set_status_desc(QStringLiteral("待入住"));
        list->append(order);
        ViewControl::i()->push(QUrl(QString::fromLatin1(ViewControl::WIN_USER_PENDING_ORDERS)),
                               QVariant::fromValue<QObject *>(list));
        QVERIFY(ui.waitForScreen("WinUserPendingOrders"));
        QVERIFY(ui.tap("order_0"));
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        QVERIFY(ui.find("cancelBtn")->isVisible());
        QVERIFY(ui.tap("cancelBtn"));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("取消成功"));
        QCOMPARE(ui.text("statusDesc"), QStringLiteral("已取消"));
        QVERIFY(!ui.find("cancelBtn")->isVisible());
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.waitForScreen("WinUserPendingOrders"));
        // The row shows the same Order object the detail changed, so it follows without the list
        // being loaded again.
        QVERIFY(ui.text("status").endsWith(QStringLiteral("已取消")));
        ui.shoot(QStringLiteral("WinUserPendingOrders_cancelled"));
        // Opens the detail anew on the same order: the cancelled state has to come from the order,
        // since the first detail is gone.
        QVERIFY(ui.tap("order_0"));
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        QVERIFY(!ui.find("cancelBtn")->isVisible());
        QCOMPARE(ui.text("statusDesc"), QStringLiteral("已取消"));
        QCOMPARE(gw.count("cancel_order"), 1);
        QCOMPARE(gw.requests().size(), 1); // nothing asked again
    }

    // One tap cancels once: the control is shut while the cancellation is on its
    // way, also on a detail opened again on the same order.
    void cancelOnceWhileOnItsWay()
    {
        // Held so that the cancellation is still unanswered while the detail is closed and opened
        // again.
        gw.setAnswer("cancel_order", held(R"({"room_order_id":"6006","order_status":3})"));
        ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/order/WinOrderSearch.qml")));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        // The order is shown on two details one after the other, so it is given the test object as
        // parent to outlast the first.
        auto *order = new Order(this);
        order->set_room_order_id(QStringLiteral("6006"));
        order->set_mobile(QStringLiteral("13800138000"));
        ViewControl::i()->showOrderDetail(order);
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        QVERIFY(ui.tap("cancelBtn"));
        QVERIFY(!ui.find("cancelBtn")->isEnabled());
        // The control is disabled and the result of the tap is ignored; the count at the end shows
        // whether anything was sent.
        ui.tap("cancelBtn");
        QVERIFY(ui.press("appBackBtn"));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        ViewControl::i()->showOrderDetail(order);
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        // This is another visit to the detail, so the state "being cancelled" must be tied to the
        // order and not to the screen.
        QVERIFY(!ui.find("cancelBtn")->isEnabled());
        ui.tap("cancelBtn");
        QTRY_COMPARE(gw.heldCount(), 1);
        gw.release(0);
        // The answer reaches the detail on top, which shows this order.
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("取消成功"));
        QCOMPARE(gw.count("cancel_order"), 1);
        // Here OK does close the detail, because the one on top shows the cancelled order.
        // cancelAnswerAfterLeavingIsToldWithoutPopping() covers the case where it must not.
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
    }

    void orderRow()
    {
        auto *order = new Order(this);
        order->set_room_order_id(QStringLiteral("1001"));
        order->set_hotel_name(QStringLiteral("澜庭酒店人民广场店"));
        order->set_room_type_name(QStringLiteral("豪华大床房"));
        order->set_check_in_date(QStringLiteral("2027-01-02"));
        order->set_check_out_date(QStringLiteral("2027-01-04"));
        order->set_total_order_money(1192.5);
        order->set_status_desc(QStringLiteral("待入住"));
        OrderItemRender row;
        // Connected before the record is set, so that change is counted too.
        QSignalSpy spy(&row, &OrderItemRender::textsChanged);
        row.setRecord(order);
        QCOMPARE(row.titleText(), QStringLiteral("澜庭酒店人民广场店 豪华大床房"));
        QCOMPARE(row.stayText(), QStringLiteral("2027-01-02 至 2027-01-04"));
        QCOMPARE(row.statusText(), QStringLiteral("订单号 1001  ￥1192.5  待入住"));
        order->set_status_desc(QStringLiteral("已取消"));
        QVERIFY(row.statusText().endsWith(QStringLiteral("已取消")));
        // One signal for setting the record and one for the new status. The fields filled in
        // before setRecord() raise none, since the row did not yet know the order.
        QCOMPARE(spy.count(), 2);
    }

    void orderRowsOnScreen()
    {
        // Two rows in a plain list screen, for the picture.
        auto *list = new RecordList;
        for (int i = 0; i < 2; ++i) {
            auto *o = new Order;
            o->set_room_order_id(QStringLiteral("27010100000%1").arg(i + 1));
            o->set_hotel_name(i ? QStringLiteral("栖澜酒店(上海虹桥枢纽店)") : QStringLiteral("澜庭酒店(上海静安寺店)"));
            o->set_room_type_name(i ? QStringLiteral("高级双床房") : QStringLiteral("高级大床房"));
            // Row 0 stays from 2027-01-02 to 2027-01-04 and row 1 from 2027-01-03 to 2027-01-05.
            // The zero is part of the text, so a loop going past i = 5 would produce a check-out
            // day such as 010.
            o->set_check_in_date(QStringLiteral("2027-01-0%1").arg(i + 2));
            o->set_check_out_date(QStringLiteral("2027-01-0%1").arg(i + 4));
            o->set_total_order_money(i ? 848 : 1116);
            o->set_status_desc(QStringLiteral("待入住"));
            list->append(o);
        }
        // The screen is written out at run time and has two ties to the code below: its objectName
        // is what waitForScreen() looks for, and its screenData property receives the pushed list
        // as the model.
        QFile f(dir.filePath(QStringLiteral("OrderRows.qml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("import QtQuick\nimport Solvane\n"
                "Rectangle { objectName: \"OrderRows\"; property var screenData; color: \"#f2f2f2\"\n"
                "  width: parent ? parent.width : 0; height: parent ? parent.height : 0\n"
                "  TitleBar { id: bar; title: \"订单\" }\n"
                "  ListView { objectName: \"orders\"; anchors.top: bar.bottom; width: parent.width; height: 400\n"
                "    spacing: 4; model: screenData\n"
                "    delegate: OrderItemRender { width: ListView.view.width; record: model.record } } }\n");
        // Closing flushes the text to disk, so the file is complete before the app loads it by its
        // URL.
        f.close();
        ViewControl::i()->push(QUrl::fromLocalFile(f.fileName()), QVariant::fromValue<QObject *>(list));
        QVERIFY(ui.waitForScreen("OrderRows"));
        // The delegates come from the pushed list; waiting for both makes sure the texts and the
        // picture are not taken too early.
        QTRY_COMPARE(ui.find("orders")->property("count").toInt(), 2);
        // Both rows have items with these names; the expected texts are those of the first order
        // in the list.
        QCOMPARE(ui.text("title"), QStringLiteral("澜庭酒店(上海静安寺店) 高级大床房"));
        QCOMPARE(ui.text("stay"), QStringLiteral("2027-01-02 至 2027-01-04"));
        // A row can hold the right text and still be laid out with no height, which the text
        // checks would not notice.
        QVERIFY(ui.find("title")->height() > 0);
        ui.shoot(QStringLiteral("OrderItemRender"));
    }
};

QTEST_MAIN(TestUiOrder)
#include "tst_ui_order.moc"
