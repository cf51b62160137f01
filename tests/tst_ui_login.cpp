// The member login on the real screen against a loopback gateway: checks, the
// request, the stored card number and password, results, the way on, and the
// sign-in of the next start.
#include "tst_ui_order_harness.h"

#include "ScreenBuilt.h"

#include "model/Card.h"
#include "util/SysUtil.h"
#include "views/usercenter/WinUserLogin.h"

namespace {
const QByteArray memberAnswer =
    R"({"login_result":"0","card":{"card_no":"8001","card_type_id":"1","user_name":"张三","rate_code":"MEM",)"
    R"("mobile":"13800138000","email":"zhang@example.com"}})";
const QString cardKey = QString::fromLatin1(ViewControl::SAVED_CARD_NO);
const QString passwordKey = QString::fromLatin1(ViewControl::SAVED_PASSWORD);
} // namespace

class TestUiLogin : public QObject
{
    Q_OBJECT
    ScreenHarness h;

    void openLogin(const QVariant &data = {})
    {
        if (data.isValid())
            ViewControl::i()->push(QUrl(QString::fromLatin1(ViewControl::WIN_USER_LOGIN)), data);
        else
            ViewControl::i()->toUserHome();
        QVERIFY(h.waitForScreen("WinUserLogin"));
    }
    void typeAndLogin(const QString &card, const QString &password, bool remember = false)
    {
        QVERIFY(h.type("cardNo", card));
        QVERIFY(h.type("password", password));
        if (remember != h.item("savePassword")->property("checked").toBool())
            QVERIFY(h.tap("savePassword"));
        QCOMPARE(h.item("savePassword")->property("checked").toBool(), remember);
        QVERIFY(h.press("loginBtn"));
    }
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
            return h.waitForScreen("WinUserCenter");
        return QTest::qWaitFor([&] { return ModelLocator::i()->user() && levelNames() == QStringList{"TestHome"}; });
    }

private slots:
    void initTestCase() { QVERIFY(h.start()); }
    void cleanupTestCase() { h.stop(); }
    void init()
    {
        h.clean();
        SysUtil::deleteCookie(cardKey);
        SysUtil::deleteCookie(passwordKey);
    }

    void opensWithSavedCardNumber()
    {
        SysUtil::setCookie(cardKey, QStringLiteral("8001"));
        openLogin();
        QCOMPARE(h.text("titleLabel"), QStringLiteral("会员登录"));
        QCOMPARE(h.text("cardNo"), QStringLiteral("8001"));
        QCOMPARE(h.text("password"), QString());
        QVERIFY(!h.item("savePassword")->property("checked").toBool());
        QVERIFY(!h.item("bookingBtn")->isVisible());
    }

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
        QCOMPARE(h.alertText(), alert);
        QTest::qWait(100);
        QCOMPARE(h.gw.count("card_login"), 0);
        QCOMPARE(SysUtil::getCookieString(cardKey), QString());
    }

    void passwordSentAsTypedAndRemembered()
    {
        h.gw.reply("card_login", memberAnswer);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("  pa ss "), true);
        QTRY_COMPARE(h.gw.count("card_login"), 1);
        const auto q = h.gw.lastQuery("card_login");
        QCOMPARE(q.value("card_no"), QStringLiteral("8001"));
        QCOMPARE(q.value("password"), QStringLiteral("  pa ss "));
        QTRY_VERIFY(ModelLocator::i()->user());
        QCOMPARE(ModelLocator::i()->user()->user_name(), QStringLiteral("张三"));
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("8001"));
        QCOMPARE(SysUtil::getCookieString(passwordKey), QStringLiteral("  pa ss "));
        QVERIFY(!SysUtil::lastCredentialError());
        // The password is in the credential store only, never in the settings file.
        QFile settings(SysUtil::settingsFileName());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains("pa ss"));
    }

    void untickedKeepsEarlierPassword()
    {
        SysUtil::setCookie(passwordKey, QStringLiteral("earlier"));
        h.gw.reply("card_login", memberAnswer);
        openLogin();
        typeAndLogin(QStringLiteral("8002"), QStringLiteral("newer"), false);
        QTRY_VERIFY(ModelLocator::i()->user());
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("8002"));
        QCOMPARE(SysUtil::getCookieString(passwordKey), QStringLiteral("earlier"));
    }

    void refusedLoginShowsResultAndStillStores_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("alert");
        QTest::newRow("wrong password") << QByteArray(R"({"login_result":"1"})") << "密码错误";
        QTest::newRow("unknown card, as a number") << QByteArray(R"({"login_result":2})") << "卡号不存在";
        QTest::newRow("code without a text") << QByteArray(R"({"login_result":"97"})") << "登录失败";
        QTest::newRow("no result") << QByteArray(R"({})") << "登录失败";
    }
    void refusedLoginShowsResultAndStillStores()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, alert);
        h.gw.reply("card_login", answer);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("bad"), true);
        QVERIFY(h.waitForAlert());
        QCOMPARE(h.alertText(), alert);
        QCOMPARE(h.dialogCount(), 1);
        if (QTest::currentDataTag() == QByteArray("wrong password"))
            h.shoot(QStringLiteral("WinUserLogin_refused"));
        QVERIFY(h.onScreen("WinUserLogin"));
        QCOMPARE(ViewControl::i()->depth(), 2);
        QCOMPARE(h.text("cardNo"), QStringLiteral("8001"));
        QCOMPARE(h.text("password"), QStringLiteral("bad"));
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("8001"));
        QCOMPARE(SysUtil::getCookieString(passwordKey), QStringLiteral("bad"));
    }

    void numberZeroIsSuccess()
    {
        h.gw.reply("card_login", R"({"login_result":0,"card":{"card_no":"8001"}})");
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"));
        QVERIFY(waitForHub());
        QCOMPARE(h.dialogCount(), 0);
    }

    void serverFailureStoresNothing()
    {
        SysUtil::setCookie(cardKey, QStringLiteral("7000"));
        h.gw.reply("card_login", R"({"exception_code":"E9","exception_description":"系统维护中"})");
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"), true);
        QVERIFY(h.waitForAlert());
        QCOMPARE(h.alertText(), QStringLiteral("系统维护中"));
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("7000"));
        QCOMPARE(SysUtil::getCookieString(passwordKey), QString());
        QVERIFY(h.onScreen("WinUserLogin"));
    }

    void transportFailureSaysNothing()
    {
        h.gw.closeOn("card_login");
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"));
        QTRY_VERIFY(h.gw.count("card_login") >= 1); // the network layer may retry a dropped GET
        QTest::qWait(300);
        QCOMPARE(h.dialogCount(), 0);
        QVERIFY(h.onScreen("WinUserLogin"));
        QCOMPARE(SysUtil::getCookieString(cardKey), QString());
        // The control still works.
        h.gw.clear();
        h.gw.reply("card_login", memberAnswer);
        QVERIFY(h.press("loginBtn"));
        QVERIFY(waitForHub());
    }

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
        h.gw.reply("card_login", memberAnswer);
        h.gw.reply("search_hotel_rates", R"({"room_avail_records":[]})");
        if (orderInProgress)
            h.startOrder(QStringLiteral("11"));
        openLogin(data);
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"));
        QTRY_COMPARE(levelNames(), reachableLevels(levels));
        if (orderInProgress) {
            // The detail of the order's hotel, searched again at the member's rate.
            QVERIFY(h.waitForScreen("WinHotelDetail"));
            QTRY_VERIFY(h.gw.count("search_hotel_rates") >= 1);
            QCOMPARE(h.gw.lastQuery("search_hotel_rates").value("condition.hotel_id"), QStringLiteral("11"));
            QCOMPARE(h.gw.lastQuery("search_hotel_rates").value("condition.rate_codes"), QStringLiteral("MEM"));
        }
    }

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
        Order *order = orderInProgress ? h.startOrder() : nullptr;
        openLogin(data);
        QCOMPARE(h.item("bookingBtn")->isVisible(), visible);
        if (!visible)
            return;
        h.shoot(QStringLiteral("WinUserLogin"));
        QVERIFY(h.press("bookingBtn"));
        QVERIFY(h.waitForScreen("WinCreateOrder"));
        QCOMPARE(levelNames(), (QStringList{"TestHome", "WinUserLogin", "WinCreateOrder"}));
        QCOMPARE(ModelLocator::i()->order(), order);
        QCOMPARE(order->card_no(), QString()); // no member on it
    }

    void backAbandonsTheBooking()
    {
        h.startOrder();
        openLogin(true);
        QVERIFY(h.press("backBtn"));
        QVERIFY(h.waitForScreen("TestHome"));
        QCOMPARE(ModelLocator::i()->order(), nullptr);
        // A later login from the member control leads to the hub.
        h.gw.reply("card_login", memberAnswer);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"));
        QTRY_COMPARE(levelNames(), reachableLevels({"TestHome", "WinUserCenter"}));
    }

    void links()
    {
        openLogin();
        QVERIFY(h.tap("signUp"));
        QTRY_COMPARE(levelNames(), reachableLevels({"TestHome", "WinUserLogin", "WinRegister"}));
        if (levelNames().size() == 3)
            ViewControl::i()->back();
        QVERIFY(h.waitForScreen("WinUserLogin"));
        QVERIFY(h.tap("forgetPass"));
        QTRY_COMPARE(levelNames(), reachableLevels({"TestHome", "WinUserLogin", "WinResetPassword"}));
    }

    void answerAfterLeavingDoesNothing()
    {
        h.gw.reply("card_login", memberAnswer, 200, 400);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral("pw"), true);
        QVERIFY(h.press("backBtn"));
        QVERIFY(h.waitForScreen("TestHome"));
        QTRY_VERIFY(ModelLocator::i()->user()); // the sign-in itself still happens
        QTest::qWait(200);
        QCOMPARE(levelNames(), QStringList{"TestHome"});
        QCOMPARE(h.dialogCount(), 0);
    }

    // Last: these build the app state again, as the next start of the app does.
    void nextStartSignsInWithoutAScreen()
    {
        h.gw.reply("card_login", memberAnswer);
        openLogin();
        typeAndLogin(QStringLiteral("8001"), QStringLiteral(" remembered "), true);
        QVERIFY(waitForHub());
        ViewControl::i()->setFirstScreen(h.homeUrl());
        h.settle();

        // The next run: nothing in memory, the stores as they were left.
        h.gw.clear();
        h.gw.reply("get_sub_hotel_list", R"({"hotels":[]})");
        h.gw.reply("card_login", memberAnswer);
        ModelLocator::resetForTests();
        SysUtil::resetForTest();
        ModelLocator *fresh = ModelLocator::i();
        QCOMPARE(fresh->user(), nullptr);
        QTRY_VERIFY(fresh->user());
        const auto q = h.gw.lastQuery("card_login");
        QCOMPARE(q.value("card_no"), QStringLiteral("8001"));
        QCOMPARE(q.value("password"), QStringLiteral(" remembered "));
        QCOMPARE(fresh->user()->card_no(), QStringLiteral("8001"));
        QCOMPARE(levelNames(), QStringList{"TestHome"});
        QCOMPARE(h.dialogCount(), 0);

        // A refusal at the start after that forgets the password.
        h.gw.clear();
        h.gw.reply("card_login", R"({"login_result":"1"})");
        ModelLocator::resetForTests();
        SysUtil::resetForTest();
        QTRY_COMPARE(ModelLocator::i()->user() == nullptr && h.gw.count("card_login") == 1, true);
        QTRY_COMPARE(SysUtil::getCookieString(passwordKey), QString());
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("8001"));
        QCOMPARE(levelNames(), QStringList{"TestHome"});
        QCOMPARE(h.dialogCount(), 0);
    }
};

QTEST_MAIN(TestUiLogin)
#include "tst_ui_login.moc"
