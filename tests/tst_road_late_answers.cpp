// Answers that arrive after the guest moved on (the fake holds them while the
// guest leaves the form, opens another screen or backs out) still land whole: a
// review marks its stay, a login takes its whole effect or none, a registration
// ends where a new member goes; a cancellation whose answer was lost or refused
// ends on the status the server gives.
#include "tst_member_steps.h"

#include "TestOrders.h"

#include "model/Order.h"
#include "service/BookingManager.h"
#include "views/order/WinOrderDetail.h"
#include "views/usercenter/WinAddReview.h"
#include "views/usercenter/WinUserLogin.h"

namespace {
const QString cardKey = QString::fromLatin1(ViewControl::SAVED_CARD_NO);
const QString passwordKey = QString::fromLatin1(ViewControl::SAVED_PASSWORD);
} // namespace

class TestRoadLateAnswers : public QObject
{
    Q_OBJECT
    MemberScreens m;
    ScreenDriver &ui = m.ui;

    QStringList levels() const { return MemberScreens::levelNames(); }

    // After gw.setHold(true): lets the one held request, of method, have its answer.
    bool release(const QString &method)
    {
        m.gw.setHold(false);
        if (m.gw.heldCount() != 1 || m.gw.count(method) != 1)
            return false;
        m.gw.releaseAll();
        return true;
    }

    bool fillRegistration()
    {
        return ui.open(ViewControl::WIN_USER_LOGIN) && ui.tap(QStringLiteral("signUp"))
               && ui.waitForScreen(QStringLiteral("WinRegister"))
               && ui.type(QStringLiteral("userName"), QStringLiteral("林晓澜"))
               && ui.type(QStringLiteral("password"), QStringLiteral("Lan7ing#88"))
               && ui.type(QStringLiteral("idCardNo"), QStringLiteral("320102199501015678"))
               && ui.type(QStringLiteral("mobile"), QStringLiteral("13911112222")) && ui.tap(QStringLiteral("agree"));
    }

private slots:
    void initTestCase() { QVERIFY(m.start()); }
    void cleanupTestCase() { m.stop(); }
    void init() { QVERIFY(m.clean()); }
    void cleanup()
    {
        m.gw.setHold(false);
        m.gw.releaseAll();
        m.idle();
        ui.closeDialogs();
    }

    // The member left the form (and its data went with it) before "点评成功":
    // the stay still reads reviewed and opens no second form.
    void reviewAnsweredAfterTheFormWasLeft()
    {
        QVERIFY(m.hub(QStringLiteral("8800001"), QStringLiteral("lanting123")) && m.idle());
        QVERIFY(ui.tap(QStringLiteral("memberHistories")) && ui.waitForScreen(QStringLiteral("WinMemberHistories")));
        QVERIFY(m.idle());
        QQuickItem *row = m.row("history", 0);
        QVERIFY(row);
        QCOMPARE(ScreenDriver::find(QStringLiteral("reviewState"), row)->property("text").toString(), QStringLiteral("去点评"));
        QVERIFY(ui.tap(row) && ui.waitForScreen(QStringLiteral("WinAddReview")));
        m.gw.setHold(true);
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        QVERIFY(m.gw.waitFor(QStringLiteral("add_review")));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinMemberHistories")));
        QTest::qWait(2500); // the form's data is gone by now
        QVERIFY(release(QStringLiteral("add_review")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QString::fromUtf8(WinAddReview::SUCCESS_TEXT));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen(QStringLiteral("WinMemberHistories")));
        row = m.row("history", 0);
        QVERIFY(row);
        QCOMPARE(ScreenDriver::find(QStringLiteral("reviewState"), row)->property("text").toString(), QStringLiteral("已点评"));
        QVERIFY(ui.tap(row));
        ui.settle();
        QVERIFY(ui.onScreen(QStringLiteral("WinMemberHistories")));
    }

    // 注册会员 tapped while the login runs: the answer signs the member in with all
    // it does (card number and password remembered, the login's way on) and says so.
    void loginAnsweredUnderRegistration()
    {
        QVERIFY(ui.open(ViewControl::WIN_USER_LOGIN));
        QVERIFY(ui.type(QStringLiteral("cardNo"), QStringLiteral("8800001")));
        QVERIFY(ui.type(QStringLiteral("password"), QStringLiteral("lanting123")));
        QVERIFY(ui.tap(QStringLiteral("savePassword")));
        m.gw.setHold(true);
        QVERIFY(ui.press(QStringLiteral("loginBtn")));
        QVERIFY(m.gw.waitFor(QStringLiteral("card_login")));
        QVERIFY(ui.tap(QStringLiteral("signUp")) && ui.waitForScreen(QStringLiteral("WinRegister")));
        QVERIFY(release(QStringLiteral("card_login")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), WinUserLogin::signedInText(QStringLiteral("8800001")));
        QVERIFY(ModelLocator::i()->user());
        QCOMPARE(SysUtil::getCookieString(cardKey), QStringLiteral("8800001"));
        QCOMPARE(SysUtil::getCookieString(passwordKey), QStringLiteral("lanting123"));
        QVERIFY(!levels().contains(QStringLiteral("WinUserLogin")));
        QVERIFY(!levels().contains(QStringLiteral("WinRegister")));
        QVERIFY(ui.pressAlertOk());
    }

    // The guest backed out of the login before its answer: nobody is signed in,
    // nothing is stored, and the guest is told the login did not take.
    void loginAnsweredAfterTheGuestLeft()
    {
        QVERIFY(ui.open(ViewControl::WIN_USER_LOGIN));
        QVERIFY(ui.type(QStringLiteral("cardNo"), QStringLiteral("8800001")));
        QVERIFY(ui.type(QStringLiteral("password"), QStringLiteral("lanting123")));
        m.gw.setHold(true);
        QVERIFY(ui.press(QStringLiteral("loginBtn")));
        QVERIFY(m.gw.waitFor(QStringLiteral("card_login")));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
        QVERIFY(release(QStringLiteral("card_login")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QString::fromUtf8(WinUserLogin::NOT_TAKEN_TEXT));
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        QCOMPARE(SysUtil::getCookieString(cardKey), QString());
        QVERIFY(ui.onScreen(QStringLiteral("TestHome")));
        QVERIFY(ui.pressAlertOk());
    }

    // The guest backed out of the registration form before its answer: after the
    // card number's OK the new member is where a new member goes (home, or the
    // order form during a booking), not on the login screen.
    void registrationAnsweredAfterTheGuestLeft_data()
    {
        QTest::addColumn<bool>("booking");
        QTest::newRow("no booking") << false;
        QTest::newRow("booking") << true;
    }
    void registrationAnsweredAfterTheGuestLeft()
    {
        QFETCH(bool, booking);
        if (booking)
            startStandInOrder();
        QVERIFY(fillRegistration());
        m.gw.setHold(true);
        QVERIFY(ui.press(QStringLiteral("registerBtn")));
        QVERIFY(m.gw.waitFor(QStringLiteral("register_card")));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        QVERIFY(release(QStringLiteral("register_card")));
        QVERIFY(ui.waitForAlert());
        QVERIFY2(ui.alertText().startsWith(QStringLiteral("注册成功")), qPrintable(ui.alertText()));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ModelLocator::i()->user());
        if (booking) {
            QVERIFY(ui.waitForScreen(QStringLiteral("WinCreateOrder")));
            QCOMPARE(levels().mid(levels().size() - 2), (QStringList{QStringLiteral("WinUserLogin"), QStringLiteral("WinCreateOrder")}));
            QCOMPARE(ui.text(QStringLiteral("contacter")), QStringLiteral("林晓澜"));
        } else {
            QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
            QCOMPARE(levels().size(), 1);
        }
    }

    // A cancellation whose answer was lost after the stand-in cancelled, or that
    // the stand-in refuses as already cancelled: the detail asks for the order
    // again and shows the server's status, with no cancel control.
    void cancelEndsOnTheServersStatus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("told");
        QTest::newRow("answer lost") << QStringLiteral("drop") << QStringLiteral("结果未知");
        QTest::newRow("already cancelled") << QStringLiteral("already") << QStringLiteral("该订单已取消");
    }
    void cancelEndsOnTheServersStatus()
    {
        QFETCH(QString, how);
        QFETCH(QString, told);
        Order *booked = startStandInOrder();
        booked->set_contacter(QStringLiteral("王小明"));
        booked->set_mobile(QStringLiteral("13900139000"));
        QString number;
        BookingManager::createOrder(
            booked, [&number](const Answer &a) { number = a.text(QStringLiteral("room_order_id")); }, [](const Fault &) {});
        QVERIFY(ui.waitFor([&] { return !number.isEmpty(); }));
        ModelLocator::i()->setOrder(nullptr);
        if (how == QLatin1String("already")) {
            bool cancelled = false;
            BookingManager::cancelOrder(number, QStringLiteral("13900139000"), QString(),
                                        [&cancelled](const Answer &) { cancelled = true; });
            QVERIFY(ui.waitFor([&] { return cancelled; }));
        } else {
            QVERIFY(m.gw.setFault(QStringLiteral("cancel_order"), QStringLiteral("drop")));
        }
        // The detail as the guest's list had it: still waiting.
        auto *o = new Order;
        o->set_room_order_id(number);
        o->set_mobile(QStringLiteral("13900139000"));
        o->set_order_status(0);
        o->set_status_desc(QStringLiteral("待入住"));
        ViewControl::i()->showOrderDetail(o);
        QVERIFY(ui.waitForScreen(QStringLiteral("WinOrderDetail")));
        m.gw.forget();
        QVERIFY(ui.tap(QStringLiteral("cancelBtn")));
        QVERIFY(ui.waitForAlert(8000));
        QVERIFY2(ui.alertText().contains(told), qPrintable(ui.alertText()));
        QVERIFY(m.gw.waitFor(QStringLiteral("get_order_detail")));
        QCOMPARE(m.gw.lastQuery(QStringLiteral("get_order_detail")).value(QStringLiteral("room_order_id")), number);
        QVERIFY(ui.waitFor([&] { return ui.text(QStringLiteral("statusDesc")) == QStringLiteral("已取消"); }));
        QVERIFY(!ui.visible(QStringLiteral("cancelBtn")));
        QCOMPARE(m.gw.count(QStringLiteral("cancel_order")), 1);
    }
};

QTEST_MAIN(TestRoadLateAnswers)
#include "tst_road_late_answers.moc"
