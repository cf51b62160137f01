// One member's road end to end on the real app against the stand-in, with a
// numbered picture of every step under build/screenshots/road-member/: register,
// signed in at once, the hub, the card and a profile change; the hotel records
// the guest's stays; the member signs in again and walks every list: an order
// cancelled, a stay reviewed, the points, the vouchers, a gift applied for and the
// application cancelled; log-out, and the next start signs nobody in.
#include "FakeGateway.h"
#include "GatewayProcess.h"
#include "ScreenDriver.h"

#include "ModelLocator.h"
#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "service/JsonService.h"
#include "util/SysUtil.h"

#include <QDir>
#include <QtTest>

namespace {
// Used twice: typed into the registration form and then compared with what the member's detail
// screen shows.
const QString kName = QStringLiteral("周若澜");
// Typed at registration and again at the second login, so both steps have to use this one
// constant.
const QString kPassword = QStringLiteral("Ruolan#2027");
const QString kMobile = QStringLiteral("13722223333");
} // namespace

// The road is a single test slot because each stage needs what the one before it left behind: the
// card number from the registration, the session from the login, the records on the server.
class TestRoadMember : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    // Declared after server, so it is also destroyed before it.
    ScreenDriver ui;
    // Number of the last picture taken. shot() raises it before use, so the first file starts with
    // 01.
    int step = 0;

    // Takes the next numbered picture once the screen has settled. The number is padded to two
    // digits so that the files sort in road order: with step at 0, shot("WinRegister") writes
    // road-member/01_WinRegister. Leaving out or adding a call renumbers the pictures after it.
    void shot(const char *what)
    {
        ui.settle();
        QDir().mkpath(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/road-member"));
        ui.shoot(QStringLiteral("road-member/%1_%2").arg(++step, 2, 10, QLatin1Char('0')).arg(QLatin1String(what)));
    }
    // Waits up to 8 seconds for the last request to finish, then 50 ms more for callbacks that
    // follow the answer. The result is taken before that extra wait, so it tells only whether the
    // pending count reached zero in time.
    bool idle()
    {
        const bool ok = ui.waitFor([] { return NetworkActivity::instance()->pending() == 0; }, 8000);
        QTest::qWait(50);
        return ok;
    }
    // The same control serves both states: it leads to WinUserLogin while nobody is signed in and
    // to WinUserCenter for a member. Callers therefore wait for the screen they expect themselves.
    bool memberControl()
    {
        return ui.tap(ui.itemAt(QStringLiteral("actions"), 3));
    }
    // Taps, waits for the screen and then for its requests, so that lists and texts can be read
    // straight afterwards. The first part that fails ends the chain and gives false.
    bool to(const QString &control, const QString &screen)
    {
        return ui.tap(control) && ui.waitForScreen(screen) && idle();
    }
    // Rows are found by object name, prefix and index joined: row("order", 0) taps order_0. It
    // does not wait for anything, since a row may open a screen or, like a gift application,
    // change in place.
    bool row(const char *prefix, int index)
    {
        return ui.tap(ui.item(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(index)));
    }
    bool ok()
    {
        return ui.waitForAlert() && ui.pressAlertOk();
    }
    // The store answers through a callback, so this waits up to 12 seconds for it. The start value
    // is deliberately not empty: a store that never answers then fails the comparison with an
    // empty password instead of passing for one.
    QString storedPassword()
    {
        QString value = QStringLiteral("<no answer>");
        bool done = false;
        SysUtil::readCookie(QString::fromLatin1(ViewControl::SAVED_PASSWORD), QString(), [&](const QString &v) {
            value = v;
            done = true;
        });
        (void)ui.waitFor([&] { return done; }, 12000);
        return value;
    }

private slots:
    void initTestCase()
    {
        // Pictures of an earlier run go first, or a road that stops halfway would leave old and
        // new ones mixed.
        QDir(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/road-member")).removeRecursively();
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QString error;
        QVERIFY2(ui.start(server.url(), &error), qPrintable(error));
        QVERIFY(ui.waitForScreen(QStringLiteral("GroupHome3View")));
        // The home screen can show before the hotel list has arrived; the road starts only when
        // the list is there.
        QVERIFY(ui.waitFor([] { return ModelLocator::i()->hotelList()->count() > 0; }, 10000));
        SysUtil::deleteCookie(QString::fromLatin1(ViewControl::SAVED_CARD_NO));
        SysUtil::deleteCookie(QString::fromLatin1(ViewControl::SAVED_PASSWORD));
    }
    // The reverse of the start order: the app stops while its server still runs.
    void cleanupTestCase()
    {
        ui.stop();
        server.stop();
    }

    // A failed check returns from the slot at once, so later steps never run on a state that an
    // earlier one did not reach. cleanupTestCase() still runs.
    void road()
    {
        // Register from the login screen.
        QVERIFY(memberControl());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        QVERIFY(to(QStringLiteral("signUp"), QStringLiteral("WinRegister")));
        QVERIFY(ui.type(QStringLiteral("userName"), kName));
        QVERIFY(ui.type(QStringLiteral("password"), kPassword));
        QVERIFY(ui.type(QStringLiteral("idCardNo"), QStringLiteral("330106199604201238")));
        QVERIFY(ui.type(QStringLiteral("mobile"), kMobile));
        QVERIFY(ui.tap(QStringLiteral("sex")));
        QVERIFY(ui.tap(QStringLiteral("agree")));
        shot("WinRegister");
        QVERIFY(ui.press(QStringLiteral("registerBtn")));

        // Signed in at once, on the home screen, told the card number to log in with.
        QVERIFY(ui.waitForScreen(QStringLiteral("GroupHome3View")));
        Card *member = ModelLocator::i()->user();
        QVERIFY(member);
        // Copied out of the Card because the number is needed after the log-out, when user() no
        // longer gives this member: for the second login and for the login form after the restart.
        const QString cardNo = member->card_no();
        QVERIFY(!cardNo.isEmpty());
        QVERIFY(ui.waitForAlert());
        QVERIFY2(ui.alertText().contains(cardNo), qPrintable(ui.alertText()));
        shot("home_signed_in");
        QVERIFY(ui.pressAlertOk());

        // The hub, the card, a profile change.
        QVERIFY(memberControl());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(idle());
        QVERIFY(ui.visible(QStringLiteral("btnGifts")));
        shot("WinUserCenter");
        QVERIFY(to(QStringLiteral("userDetail"), QStringLiteral("WinUserDetail")));
        QCOMPARE(ui.text("cardNo"), cardNo);
        QCOMPARE(ui.text("userName"), kName);
        shot("WinUserDetail");
        QVERIFY(to(QStringLiteral("modify"), QStringLiteral("WinModifyProfile")));
        QVERIFY(ui.type(QStringLiteral("email"), QStringLiteral("ruolan.zhou@example.com")));
        QVERIFY(ui.type(QStringLiteral("marryDay"), QStringLiteral("2024-10-1")));
        shot("WinModifyProfile");
        QVERIFY(to(QStringLiteral("submitBtn"), QStringLiteral("WinUserDetail")));
        // Submitting leads back to the detail screen, which has to show the new address without a
        // new login.
        QCOMPARE(ui.text("email"), QStringLiteral("ruolan.zhou@example.com"));
        shot("WinUserDetail_changed");

        // The hotel records the guest's stays; the member signs in again to see them.
        QVERIFY(server.returningGuest(cardNo));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(ui.tap(QStringLiteral("logout")));
        QVERIFY(ui.waitForScreen(QStringLiteral("GroupHome3View")));
        QVERIFY(memberControl());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        QVERIFY(ui.type(QStringLiteral("cardNo"), cardNo));
        QVERIFY(ui.type(QStringLiteral("password"), kPassword));
        QVERIFY(ui.press(QStringLiteral("loginBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(idle());
        // This Card comes from the new login, so the address shows that the profile change reached
        // the server.
        QCOMPARE(ModelLocator::i()->user()->email(), QStringLiteral("ruolan.zhou@example.com"));

        // Pending orders: the order's detail and its cancellation.
        QVERIFY(to(QStringLiteral("pendingOrder"), QStringLiteral("WinUserPendingOrders")));
        shot("WinUserPendingOrders");
        QVERIFY(row("order", 0));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinOrderDetail")));
        shot("WinOrderDetail");
        QVERIFY(ui.tap(QStringLiteral("cancelBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("取消成功"));
        shot("WinOrderDetail_cancelled");
        QVERIFY(ui.pressAlertOk());
        // OK on the alert closes the detail by itself, so one back() from the list is enough to
        // reach the hub.
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserPendingOrders")));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));

        // Stays: a review with scores.
        QVERIFY(to(QStringLiteral("memberHistories"), QStringLiteral("WinMemberHistories")));
        shot("WinMemberHistories");
        QVERIFY(row("history", 0));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
        QVERIFY(ui.tap(QStringLiteral("reviewButton3")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinChooseReviewScore")));
        shot("WinChooseReviewScore");
        QVERIFY(ui.tap(QStringLiteral("score_4")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
        QVERIFY(ui.type(QStringLiteral("content"), QStringLiteral("前台热情，房间干净，下次还来。")));
        // The chosen score comes back as a word on the button that opened the chooser: score_4
        // reads 满意, and still does after the text was typed.
        QCOMPARE(ui.text("reviewButton3"), QStringLiteral("满意"));
        shot("WinAddReview");
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("点评成功"));
        shot("WinAddReview_sent");
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinMemberHistories")));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));

        // Points log and vouchers.
        QVERIFY(to(QStringLiteral("scoreLogs"), QStringLiteral("WinScoreLogs")));
        // to() has already waited for the answer, so the count can be read once without polling.
        QCOMPARE(ui.find(QStringLiteral("logList"))->property("count").toInt(), 3);
        shot("WinScoreLogs");
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(to(QStringLiteral("vouchers"), QStringLiteral("WinVouchers")));
        QCOMPARE(ui.find(QStringLiteral("giftList"))->property("count").toInt(), 1);
        shot("WinVouchers");
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));

        // A gift for points, and its application.
        QVERIFY(to(QStringLiteral("btnGifts"), QStringLiteral("WinGifts")));
        shot("WinGifts");
        QVERIFY(row("gift", 1)); // 1200 points; the member has more
        QVERIFY(ui.waitForScreen(QStringLiteral("WinApplyGift")));
        shot("WinApplyGift");
        QVERIFY(ui.tap(QStringLiteral("btnSubmit")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("您的申请已经提交给酒店\n请等待酒店的审核！"));
        shot("WinApplyGift_sent");
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGifts")));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(to(QStringLiteral("btnApplyGifts"), QStringLiteral("WinGiftApplications")));
        QCOMPARE(ui.text("status"), QStringLiteral("待审核 · 点击取消"));
        shot("WinGiftApplications");
        QVERIFY(row("application", 0));
        // The tap cancels the application in place, with no new screen to wait for, so the status
        // text is polled until it changes.
        QVERIFY(ui.waitFor([&] { return ui.text("status") == QStringLiteral("已取消"); }));
        shot("WinGiftApplications_cancelled");

        // Log out; the next start signs nobody in and holds no password.
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(ui.tap(QStringLiteral("logout")));
        QVERIFY(ui.waitForScreen(QStringLiteral("GroupHome3View")));
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        shot("logged_out");
        // The credential store works asynchronously; what the log-out set going there has to end
        // before the state is reset.
        QVERIFY(ui.waitFor([] { return !SysUtil::credentialBusy(); }, 12000));
        SysUtil::resetForTest();
        ModelLocator::resetForTests();
        // Carries out pending deleteLater() calls now, so that objects of the old state are gone
        // before the next line asks for a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModelLocator::i();
        QVERIFY(idle());
        QVERIFY(ui.waitFor([] { return !SysUtil::credentialBusy(); }, 12000));
        // Time for a silent sign-in to show itself, had one been started. Without these waits the
        // null user below could merely mean that the answer was still on its way.
        QTest::qWait(200);
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        QCOMPARE(storedPassword(), QString());
        QVERIFY(memberControl());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        // The log-out forgets the password but not the card number, which the login form fills in
        // again.
        QCOMPARE(ui.text("cardNo"), cardNo);
        QCOMPARE(ui.text("password"), QString());
        shot("restart_login");
    }
};

// Supplies main() for this test class. The moc include has to follow because a class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_MAIN(TestRoadMember)
#include "tst_road_member.moc"
