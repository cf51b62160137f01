// The member login on the real screen against a loopback gateway: checks, the
// request, the stored card number and password, results, the way on, and the
// sign-in of the next start.
#include "AppConfig.h"
#include "FakeGateway.h"
#include "ModelLocator.h"
#include "ScreenBuilt.h"
#include "ScreenDriver.h"
#include "SecretService.h"
#include "TestOrders.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/Order.h"
#include "util/SysUtil.h"
#include "views/usercenter/WinUserLogin.h"
#include "views/usercenter/WinUserLogin.h"

namespace {
// Accepted answer shared by many cases. Its rate_code MEM is what the booking cases later look for
// in condition.rate_codes, and card_no 8001 and the user name are compared with the signed-in
// user, so a change here has to be followed in those checks.
const QByteArray memberAnswer =
    R"({"login_result":"0","card":{"card_no":"8001","card_type_id":"1","user_name":"张三","rate_code":"MEM",)"
    R"("mobile":"13800138000","email":"zhang@example.com"}})";
// Both keys come from ViewControl, so the cases seed and inspect the entries under the app's own
// names.
const QString cardKey = QString::fromLatin1(ViewControl::SAVED_CARD_NO);
const QString passwordKey = QString::fromLatin1(ViewControl::SAVED_PASSWORD);
} // namespace

// Each case sets canned replies on gw, opens the login screen, types and presses, then compares
// the screen on top, the level stack, the user and order in ModelLocator and the entries kept by
// SysUtil. That state is reached through singletons and static calls and outlives a case, so
// init() resets it before each one. Qt Test runs the slots in the order they are declared, which
// is what keeps the case that rebuilds the app state at the end.
class TestUiLogin : public QObject
{
    Q_OBJECT
    FakeGateway gw;
    ScreenDriver ui;

    // Valid data is pushed together with the login URL; the default, an invalid QVariant, goes
    // through toUserHome(), which leads to the same screen while nobody is signed in.
    // QVariant(false) is valid and so takes the first path: "flag is false" and "no data" are
    // different cases. A failed QVERIFY returns from this helper, not from the case that called
    // it.
    void openLogin(const QVariant &data = {})
    {
        if (data.isValid())
            ViewControl::i()->push(QUrl(QString::fromLatin1(ViewControl::WIN_USER_LOGIN)), data);
        else
            ViewControl::i()->toUserHome();
        QVERIFY(ui.waitForScreen("WinUserLogin"));
    }
    void typeAndLogin(const QString &card, const QString &password, bool remember = false)
    {
        QVERIFY(ui.type("cardNo", card));
        QVERIFY(ui.type("password", password));
        // A tap toggles the box, so it is tapped only when its state differs from the wanted one.
        // The comparison that follows catches a tap that did not flip it.
        if (remember != ui.find("savePassword")->property("checked").toBool())
            QVERIFY(ui.tap("savePassword"));
        QCOMPARE(ui.find("savePassword")->property("checked").toBool(), remember);
        QVERIFY(ui.press("loginBtn"));
    }
    // Turns the level stack into base names, lowest level first, so that it can be compared as
    // {"TestHome", "WinUserLogin"}. Two entries of the same screen stay two entries, which is how
    // a doubled detail would show.
    QStringList levelNames()
    {
        QStringList names;
        for (const QUrl &u : ViewControl::i()->levelUrls())
            names << QFileInfo(u.path()).baseName();
        return names;
    }
    // A login without a booking ends on the hub; while the hub is not built, the
    // login screen goes and nothing else moves.
    bool waitForHub()
    {
        if (screenNameBuilt(QStringLiteral("WinUserCenter")))
            return ui.waitForScreen("WinUserCenter");
        // Both conditions are needed: the user may already be set while the login level is still
        // on the stack, and the home level alone says nothing about the login having worked.
        return ui.waitFor([&] { return ModelLocator::i()->user() && levelNames() == QStringList{"TestHome"}; });
    }

private slots:
    void initTestCase()
    {
        REQUIRE_SECRET_SERVICE();
        // The stub ignores the code it is given and names the same city for any hotel.
        ModelLocator::setCityNameLookup([](const QString &) { return QStringLiteral("上海市"); });
        // This reply has to be in place before ui.start(), since the hotel is expected to arrive
        // without any further step.
        gw.reply("get_sub_hotel_list", R"({"hotels":[{"hotel_id":"11","name":"澜庭酒店人民广场店","city_code":"310100","allow_anonymous":true}]})");
        ScreenDriver::Options o;
        o.host = gw.host();
        o.plainHome = true;
        QVERIFY(ui.start(o));
        // Hotel 11 must be in the model before the first case: init() calls gw.clear(), and the
        // booking cases open the detail of this hotel and start orders on it.
        QVERIFY(ui.waitFor([] { return ModelLocator::i()->getHotel(QStringLiteral("11")) != nullptr; }));
    }
    void cleanupTestCase() { ui.stop(); }
    void init()
    {
        // Every case starts on the home screen, nobody signed in, no order, no dialog.
        ui.home();
        // The screens go home first, so no login or detail is still on top when the user and the
        // order are taken away.
        ModelLocator::i()->setUser(nullptr);
        ModelLocator::i()->setOrder(nullptr);
        gw.clear();
        // Without these two deletions, a case that expects an empty entry would read what an
        // earlier remembered login had stored.
        SysUtil::deleteCookie(cardKey);
        SysUtil::deleteCookie(passwordKey);
    }

    // Only the card number is seeded, and it must be filled in without dragging anything else
    // along: the password stays empty, the box stays off, and the guest booking button is hidden
    // because the screen was opened without data.
    void opensWithSavedCardNumber()
    {
        SysUtil::setCookie(cardKey, QStringLiteral("8001"));
        openLogin();
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("会员登录"));
        QCOMPARE(ui.text("cardNo"), QStringLiteral("8001"));
        QCOMPARE(ui.text("password"), QString());
        QVERIFY(!ui.find("savePassword")->property("checked").toBool());
        QVERIFY(!ui.find("bookingBtn")->isVisible());
    }

    // The rows pin down the order of the checks. "both blank" has an empty card and a password of
    // one space and must name the card, so the card is looked at first. Text made only of spaces
    // counts as blank, like an empty one.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("alert");
        QTest::newRow("blank card") << "   " << "secret" << "卡号不能为空";
        QTest::newRow("both blank") << "" << " " << "卡号不能为空";
        QTest::newRow("blank password") << "8001" << "   " << "密码不能为空";
    }
    void checksInOrder()
    {
        QFETCH(QString, card);
        QFETCH(QString, password);
        QFETCH(QString, alert);
        openLogin();
        typeAndLogin(card, password);
        QCOMPARE(ui.alertText(), alert);
        // Gives a request sent by mistake time to arrive; a count taken at once could read 0
        // before it landed.
        QTest::qWait(100);
        QCOMPARE(gw.count("card_login"), 0);
        // A login stopped by the checks must not store the card number either.
        QCOMPARE(SysUtil::getCookieString(cardKey), QString());
    }

    // The password keeps its leading, inner and trailing spaces in both the request and the store,
    // although one made only of spaces is refused as blank. Trimming it anywhere on the way would
    // break this case.
    void passwordSentAsTypedAndRemembered()
    {
        gw.reply("card_login", memberAnswer);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("  pa ss "), true);
        // Waiting for the count first means that lastQuery() is read after the request has
        // arrived.
        QTRY_COMPARE(gw.count("card_login"), 1);
        const auto q = gw.lastQuery("card_login");
        QCOMPARE(q.value("card_no"), QStringLiteral("8001"));
        QCOMPARE(q.value("password"), QStringLiteral("  pa ss "));
        QTRY_VERIFY(ModelLocator::i()->user());
        QCOMPARE(ModelLocator::i()->user()->user_name(), QStringLiteral("张三"));
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("8001"));
        QCOMPARE(SysUtil::getCookieString(passwordKey), QStringLiteral("  pa ss "));
        QVERIFY(!SysUtil::lastCredentialError());
        // Stored: nothing to tell.
        QTRY_VERIFY(!SysUtil::credentialBusy());
        // The store is idle by now; this short wait lets a message about a failed write come up
        // before the dialogs are counted.
        QTest::qWait(50);
        QCOMPARE(ui.dialogCount(), 0);
        // The password is in the credential store only, never in the settings file.
        QFile settings(SysUtil::settingsFileName());
        // The search is for the inner part alone, so a copy whose outer spaces had been trimmed
        // would be found as well.
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains("pa ss"));
    }

    // With the box off, the card number is replaced but the stored password is neither written nor
    // cleared: after this login the entries hold 8002 and the password seeded at the start.
    void untickedKeepsEarlierPassword()
    {
        SysUtil::setCookie(passwordKey, QStringLiteral("earlier"));
        gw.reply("card_login", memberAnswer);
        openLogin();
        typeAndLogin(QStringLiteral("8002"), QStringLiteral("newer"), false);
        QTRY_VERIFY(ModelLocator::i()->user());
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("8002"));
        QCOMPARE(SysUtil::getCookieString(passwordKey), QStringLiteral("earlier"));
    }

    // login_result may come as a string or as a number, so 2 must be understood like "2". A code
    // without a text of its own, such as 97, and an answer without any result both fall back to
    // the general message.
    void refusedLoginShowsResultAndStillStores_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("alert");
        QTest::newRow("wrong password") << QByteArray(R"({"login_result":"1"})") << "密码错误";
        QTest::newRow("unknown card, as a number") << QByteArray(R"({"login_result":2})") << "卡号不存在";
        QTest::newRow("code without a text") << QByteArray(R"({"login_result":"97"})") << "登录失败";
        QTest::newRow("no result") << QByteArray(R"({})") << "登录失败";
    }
    // A refusal is still a proper answer, so the card number and the password are stored although
    // no user is set. The stack stays at depth 2, home and login, and both fields keep what was
    // typed, ready to be corrected.
    void refusedLoginShowsResultAndStillStores()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, alert);
        gw.reply("card_login", answer);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("bad"), true);
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), alert);
        QCOMPARE(ui.dialogCount(), 1);
        if (QTest::currentDataTag() == QByteArray("wrong password"))
            ui.shoot(QStringLiteral("WinUserLogin_refused"));
        QVERIFY(ui.onScreen("WinUserLogin"));
        QCOMPARE(ViewControl::i()->depth(), 2);
        QCOMPARE(ui.text("cardNo"), QStringLiteral("8001"));
        QCOMPARE(ui.text("password"), QStringLiteral("bad"));
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("8001"));
        QCOMPARE(SysUtil::getCookieString(passwordKey), QStringLiteral("bad"));
    }

    // The number 0 must be accepted like the string "0". Code that took 0 for "no value" would end
    // in the general failure alert, as the "no result" row does.
    void numberZeroIsSuccess()
    {
        gw.reply("card_login", R"({"login_result":0,"card":{"card_no":"8001"}})");
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"));
        QVERIFY(waitForHub());
        QCOMPARE(ui.dialogCount(), 0);
    }

    // An exception answer carries no login result, so nothing is stored even with the box ticked.
    // Seeding 7000 and logging in with 8001 is what tells an entry that was kept from one that was
    // overwritten.
    void serverFailureStoresNothing()
    {
        SysUtil::setCookie(cardKey, QStringLiteral("7000"));
        gw.reply("card_login", R"({"exception_code":"E9","exception_description":"系统维护中"})");
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"), true);
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("系统维护中"));
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("7000"));
        QCOMPARE(SysUtil::getCookieString(passwordKey), QString());
        QVERIFY(ui.onScreen("WinUserLogin"));
    }

    // No word came back: the member is told why, and the same control logs in
    // once the connection holds.
    void transportFailureSaysWhy()
    {
        gw.closeOn("card_login");
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("登录失败（网络连接失败），请稍后再试。"));
        // One request in all: the failed login is not repeated until the member presses again.
        QCOMPARE(gw.count("card_login"), 1);
        QVERIFY(ui.onScreen("WinUserLogin"));
        QCOMPARE(SysUtil::getCookieString(cardKey), QString());
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.item("loginBtn")->isEnabled());
        // Lifts the forced close before the accepting answer is set up for the second press.
        gw.clear();
        gw.reply("card_login", memberAnswer);
        QVERIFY(ui.press("loginBtn"));
        QVERIFY(waitForHub());
    }

    // One login at a time: a second press while the first is on its way sends nothing.
    void pressedTwiceLogsInOnce()
    {
        gw.reply("card_login", memberAnswer, 200, 800);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"));
        QVERIFY(gw.waitFor("card_login"));
        // The answer must still be outstanding after this wait, otherwise the button would not be
        // found disabled and the second press would prove nothing.
        QTest::qWait(150);
        QVERIFY(!ui.item("loginBtn")->isEnabled());
        QVERIFY(ui.press("loginBtn"));
        QVERIFY(waitForHub());
        // Leaves time for a late second request or a dialog to show before both are counted.
        QTest::qWait(300);
        QCOMPARE(gw.count("card_login"), 1);
        QCOMPARE(ui.dialogCount(), 0);
    }

    // A login during a booking comes back onto the detail the booking started
    // from: one detail on the stack, searched again at the member's rate.
    void loginDuringABookingKeepsOneDetail()
    {
        gw.reply("card_login", memberAnswer);
        gw.reply("search_hotel_rates", R"({"room_avail_records":[]})");
        ViewControl::i()->showHotelDetail(QStringLiteral("11"));
        QVERIFY(ui.waitForScreen("WinHotelDetail"));
        // The order is started once its detail is on screen and before the login opens, which
        // gives the stack home, detail, login and an order that the login can find.
        startTestOrder(QStringLiteral("11"));
        ViewControl::i()->showLogin(true);
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        // The detail may have searched rates when it opened. Forgetting those requests makes the
        // count further down speak for the search after the login; the replies set above stay in
        // force.
        gw.forget();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"));
        // Home, detail and login make three levels, so two means that the login has gone and no
        // second detail has been added.
        QVERIFY(ui.waitFor([&] { return ModelLocator::i()->user() && levelNames().size() == 2; }));
        QVERIFY(ui.waitForScreen("WinHotelDetail"));
        ui.settle();
        QCOMPARE(levelNames(), (QStringList{"TestHome", "WinHotelDetail"}));
        QTRY_VERIFY(gw.count("search_hotel_rates") >= 1);
        QCOMPARE(gw.lastQuery("search_hotel_rates").value("condition.rate_codes"), QStringLiteral("MEM"));
        // One back leaves the detail.
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen("TestHome"));
        QCOMPARE(levelNames(), QStringList{"TestHome"});
    }

    // data is what the login was opened with: a bool is the booking flag, a string names the
    // screen to go on to, and an invalid value stands for the member control. An order in progress
    // wins over the string, as the second shake row shows, and without an order a false flag ends
    // on the hub.
    void routingAfterLogin_data()
    {
        QTest::addColumn<bool>("orderInProgress");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QStringList>("levels");
        const QStringList detail{"TestHome", "WinHotelDetail"};
        const QStringList hub{"TestHome", "WinUserCenter"};
        QTest::newRow("booking: hotel detail") << true << QVariant(true) << detail;
        QTest::newRow("shake game") << false << QVariant(QStringLiteral("ShakePhone")) << QStringList{"TestHome", "ShakePhone"};
        QTest::newRow("shake, but booking: hotel detail") << true << QVariant(QStringLiteral("ShakePhone")) << detail;
        QTest::newRow("flag, order gone: hub") << false << QVariant(false) << hub;
        QTest::newRow("member control: hub") << false << QVariant() << hub;
    }
    void routingAfterLogin()
    {
        QFETCH(bool, orderInProgress);
        QFETCH(QVariant, data);
        QFETCH(QStringList, levels);
        gw.reply("card_login", memberAnswer);
        gw.reply("search_hotel_rates", R"({"room_avail_records":[]})");
        if (orderInProgress)
            startTestOrder(QStringLiteral("11"));
        openLogin(data);
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"));
        QTRY_COMPARE(levelNames(), reachableLevels(levels));
        if (orderInProgress) {
            // The detail of the order's hotel, searched again at the member's rate.
            QVERIFY(ui.waitForScreen("WinHotelDetail"));
            QTRY_VERIFY(gw.count("search_hotel_rates") >= 1);
            QCOMPARE(gw.lastQuery("search_hotel_rates").value("condition.hotel_id"), QStringLiteral("11"));
            QCOMPARE(gw.lastQuery("search_hotel_rates").value("condition.rate_codes"), QStringLiteral("MEM"));
        }
    }

    // The button needs both an order and data that is the bool true. The shake row guards the
    // type: in Qt a QVariant holding the text "ShakePhone" converts to true with toBool(), so a
    // bare conversion would show the button there.
    void bookWithoutLoginControl_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<bool>("orderInProgress");
        QTest::addColumn<bool>("visible");
        QTest::newRow("hotel allows it") << QVariant(true) << true << true;
        QTest::newRow("hotel does not") << QVariant(false) << true << false;
        QTest::newRow("no order") << QVariant(true) << false << false;
        QTest::newRow("member control") << QVariant() << true << false;
        QTest::newRow("shake") << QVariant(QStringLiteral("ShakePhone")) << true << false;
    }
    void bookWithoutLoginControl()
    {
        QFETCH(QVariant, data);
        QFETCH(bool, orderInProgress);
        QFETCH(bool, visible);
        Order *order = orderInProgress ? startTestOrder() : nullptr;
        openLogin(data);
        QCOMPARE(ui.find("bookingBtn")->isVisible(), visible);
        // Of the rows, only "hotel allows it" goes on from here, and it has an order, so the
        // pointer is not null below.
        if (!visible)
            return;
        ui.shoot(QStringLiteral("WinUserLogin"));
        QVERIFY(ui.press("bookingBtn"));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        QCOMPARE(levelNames(), (QStringList{"TestHome", "WinUserLogin", "WinCreateOrder"}));
        // Compares pointers: the order screen has to go on with the very order started above, not
        // with a copy or a new one.
        QCOMPARE(ModelLocator::i()->order(), order);
        QCOMPARE(order->card_no(), QString()); // no member on it
    }

    void backAbandonsTheBooking()
    {
        startTestOrder();
        openLogin(true);
        QVERIFY(ui.press("backBtn"));
        QVERIFY(ui.waitForScreen("TestHome"));
        // Leaving by the back button has to drop the order. One left behind would send the next
        // login to the hotel detail, as in the booking rows of routingAfterLogin.
        QCOMPARE(ModelLocator::i()->order(), nullptr);
        // A later login from the member control leads to the hub.
        gw.reply("card_login", memberAnswer);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"));
        QTRY_COMPARE(levelNames(), reachableLevels({"TestHome", "WinUserCenter"}));
    }

    void links()
    {
        openLogin();
        QVERIFY(ui.tap("signUp"));
        QTRY_COMPARE(levelNames(), reachableLevels({"TestHome", "WinUserLogin", "WinRegister"}));
        // If the register screen is not built, the login is still on top, and going back would
        // then leave the login itself.
        if (levelNames().size() == 3)
            ViewControl::i()->back();
        QVERIFY(ui.waitForScreen("WinUserLogin"));
        QVERIFY(ui.tap("forgetPass"));
        QTRY_COMPARE(levelNames(), reachableLevels({"TestHome", "WinUserLogin", "WinResetPassword"}));
    }

    // The guest backed out of the login before its answer: it takes no effect
    // (nobody signed in, nothing stored, no move), and the guest is told so.
    void answerAfterLeavingTakesNoEffect()
    {
        gw.reply("card_login", memberAnswer, 200, 400);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"), true);
        QVERIFY(ui.press("backBtn"));
        QVERIFY(ui.waitForScreen("TestHome"));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QString::fromUtf8(WinUserLogin::NOT_TAKEN_TEXT));
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        // The answer was an accepting one and the box was ticked, so both entries would have been
        // filled had the guest stayed.
        QCOMPARE(SysUtil::getCookieString(cardKey), QString());
        QCOMPARE(SysUtil::getCookieString(passwordKey), QString());
        QCOMPARE(levelNames(), QStringList{"TestHome"});
        QCOMPARE(ui.dialogCount(), 1);
        QVERIFY(ui.pressAlertOk());
    }

    // Last: these build the app state again, as the next start of the app does.
    void nextStartSignsInWithoutAScreen()
    {
        gw.reply("card_login", memberAnswer);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral(" remembered "), true);
        QVERIFY(waitForHub());
        ViewControl::i()->setFirstScreen(ui.plainHomeUrl());
        ui.settle();

        // The next run: nothing in memory, the stores as they were left.
        gw.clear();
        // The rebuilt model is offered an empty hotel list, so a case placed after this one could
        // not count on hotel 11.
        gw.reply("get_sub_hotel_list", R"({"hotels":[]})");
        gw.reply("card_login", memberAnswer);
        ModelLocator::resetForTests();
        SysUtil::resetForTest();
        ModelLocator *fresh = ModelLocator::i();
        // Still null right after the rebuild, because the sign-in has to wait for the gateway's
        // answer. The user then arrives without a screen being opened or a control pressed.
        QCOMPARE(fresh->user(), nullptr);
        QTRY_VERIFY(fresh->user());
        const auto q = gw.lastQuery("card_login");
        QCOMPARE(q.value("card_no"), QStringLiteral("8001"));
        QCOMPARE(q.value("password"), QStringLiteral(" remembered "));
        QCOMPARE(fresh->user()->card_no(), QStringLiteral("8001"));
        QCOMPARE(levelNames(), QStringList{"TestHome"});
        QCOMPARE(ui.dialogCount(), 0);

        // A refusal at the start after that forgets the password.
        gw.clear();
        gw.reply("card_login", R"({"login_result":"1"})");
        ModelLocator::resetForTests();
        SysUtil::resetForTest();
        // "No user" is already true before anything has been sent, so it is tied to the request
        // count, which shows that the sign-in was really tried.
        QTRY_COMPARE(ModelLocator::i()->user() == nullptr && gw.count("card_login") == 1, true);
        // Only the password goes; the card number stays to be filled in next time. A refusal on
        // the login screen behaves differently and keeps the password just typed.
        QTRY_COMPARE(SysUtil::getCookieString(passwordKey), QString());
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("8001"));
        QCOMPARE(levelNames(), QStringList{"TestHome"});
        QCOMPARE(ui.dialogCount(), 0);
    }
};

QTEST_MAIN(TestUiLogin)
#include "tst_ui_login.moc"
