// The member screens against broken answers: a slow answer past the time-out, an
// HTML body, HTTP 500, a closed connection, a server-reported failure. For each:
// no crash, the alert the screen owes (the server's text, or nothing), the screen
// still there with what was typed, and the same step works once the fault is gone.
#include "tst_member_steps.h"

namespace {
const QString kBusy = QStringLiteral("服务器繁忙，请稍后再试");
const int kShortTimeoutMs = 1000;
} // namespace

// One data-driven test: faults_data() crosses ten roads with five fault modes, and faults() takes
// a row through prepare(), one faulted step, the checks on what is shown and kept, then the same
// step with the fault cleared. A road's name is the key that prepare() and the branches of
// faults() compare, so a new road has to be added in step with them.
class TestRoadMemberFaults : public QObject
{
    Q_OBJECT
    MemberScreens m;
    ScreenDriver &ui = m.ui;

    // Waiting for idle here lets the hub's own requests finish before faults() sets a fault or
    // presses anything.
    bool hubOf(const QString &card, const QString &password) { return m.hub(card, password) && m.idle(); }
    bool via(const QString &control, const QString &screen) { return ui.tap(control) && ui.waitForScreen(screen) && m.idle(); }
    // Does not wait for what the tap opens; callers follow it with waitForScreen().
    bool tapRow(const char *prefix, int index) { return ui.tap(m.row(prefix, index)); }
    // Where the road's step starts: the screen, its inputs typed.
    bool prepare(const QString &road)
    {
        // The typed date must differ from the one the member already has, because faults() later
        // checks that the signed-in user does not carry it while the change is unconfirmed.
        if (road == QLatin1String("profile"))
            return m.signIn(QStringLiteral("8800001"), QStringLiteral("lanting123"))
                   && ui.open(MemberScreens::screenUrl("WinUserDetail"))
                   && via(QStringLiteral("modify"), QStringLiteral("WinModifyProfile"))
                   && ui.type(QStringLiteral("marryDay"), QStringLiteral("2016-6-18"));
        if (road == QLatin1String("reset password"))
            return ui.open(ViewControl::WIN_USER_LOGIN) && via(QStringLiteral("forgetPass"), QStringLiteral("WinResetPassword"))
                   && ui.type(QStringLiteral("idCardNo"), QStringLiteral("310101199003071234"))
                   && ui.type(QStringLiteral("mobile"), QStringLiteral("13800138001"));
        if (road == QLatin1String("register")) {
            return ui.open(ViewControl::WIN_USER_LOGIN) && via(QStringLiteral("signUp"), QStringLiteral("WinRegister"))
                   && ui.type(QStringLiteral("userName"), QStringLiteral("林晓澜"))
                   && ui.type(QStringLiteral("password"), QStringLiteral("Lan7ing#88"))
                   && ui.type(QStringLiteral("idCardNo"), QStringLiteral("320102199501015678"))
                   && ui.type(QStringLiteral("mobile"), QStringLiteral("13911112222")) && ui.tap(QStringLiteral("agree"));
        }
        if (road == QLatin1String("review"))
            return hubOf(QStringLiteral("8800001"), QStringLiteral("lanting123"))
                   && via(QStringLiteral("memberHistories"), QStringLiteral("WinMemberHistories")) && tapRow("history", 0)
                   && ui.waitForScreen(QStringLiteral("WinAddReview"))
                   && ui.type(QStringLiteral("content"), QStringLiteral("早餐丰富"));
        // The gift button may not be there as soon as the hub is, so its visibility is awaited
        // before the tap. The same goes for the applications button below.
        if (road == QLatin1String("apply"))
            return hubOf(QStringLiteral("8800001"), QStringLiteral("lanting123"))
                   && ui.waitFor([&] { return ui.visible(QStringLiteral("btnGifts")); })
                   && via(QStringLiteral("btnGifts"), QStringLiteral("WinGifts")) && tapRow("gift", 1)
                   && ui.waitForScreen(QStringLiteral("WinApplyGift"));
        // Signs in a different member from the other roads. faults() relies on this one's first
        // application row being a pending one that can be cancelled.
        if (road == QLatin1String("cancel"))
            return hubOf(QStringLiteral("8800002"), QStringLiteral("gold2027"))
                   && ui.waitFor([&] { return ui.visible(QStringLiteral("btnApplyGifts")); })
                   && via(QStringLiteral("btnApplyGifts"), QStringLiteral("WinGiftApplications"));
        // The four list roads (pending orders, stays, points log, vouchers) start on the hub
        // itself with nothing typed. An unlisted road name would also end up here.
        return hubOf(QStringLiteral("8800001"), QStringLiteral("lanting123"));
    }

    // After an unknown outcome the same change goes again only on the guest's word:
    // the question comes first, and its "再次提交" sends. A refusal asks nothing.
    bool sendAgainIfAsked(const QString &mode)
    {
        // The server has plainly said no, so nothing is in doubt and the second attempt goes
        // straight out.
        if (mode == QLatin1String("server_failure"))
            return true;
        // The title tells the question apart from a plain alert, and the text must still call the
        // earlier outcome unknown. The operands run in order, so okBtn is tapped only after both
        // have matched.
        return ui.waitForAlert() && ui.text(QStringLiteral("panelTitle")) == QStringLiteral("确认")
               && ui.alertText().contains(QStringLiteral("结果未知")) && ui.tap(QStringLiteral("okBtn"));
    }

private slots:
    void initTestCase()
    {
        // Clears the pictures of an earlier run, so the folder shows this run alone.
        QDir(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/member-faults")).removeRecursively();
        QDir().mkpath(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/member-faults"));
        QVERIFY(m.start());
    }
    void cleanupTestCase()
    {
        // The time-out is shared by the whole process, and a check that fails in a slow row leaves
        // faults() before its own restore.
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        m.stop();
    }
    void init() { QVERIFY(m.clean()); }

    void faults_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("screen"); // the list screen a hub step opens
        QTest::addColumn<QString>("mode");
        // An empty screen marks a step that sends a change or form; a filled one marks a hub step
        // that opens a list. faults() branches on this both for the alert it expects and for the
        // retry.
        const struct
        {
            const char *road, *method, *control, *screen;
        } roads[] = {
            {"register", "register_card", "registerBtn", ""},
            {"profile", "modify_card_profile", "submitBtn", ""},
            {"reset password", "reset_card_password", "resetBtn", ""},
            {"pending orders", "get_card_orders", "pendingOrder", "WinUserPendingOrders"},
            {"stays", "list_card_check_records", "memberHistories", "WinMemberHistories"},
            {"points log", "list_card_score_logs", "scoreLogs", "WinScoreLogs"},
            {"vouchers", "get_card_vouchers", "vouchers", "WinVouchers"},
            {"review", "add_review", "submitBtn", ""},
            {"apply", "apply_gift", "btnSubmit", ""},
            {"cancel", "cancel_gift_application", "application_0", ""},
        };
        // Ten roads by five modes give 50 rows, named like "register/slow", which is also how a
        // single row can be picked on the command line.
        for (const auto &r : roads)
            for (const char *mode : {"slow", "html", "http500", "close", "server_failure"})
                QTest::addRow("%s/%s", r.road, mode) << QString::fromLatin1(r.road) << QString::fromLatin1(r.method)
                                                     << QString::fromLatin1(r.control) << QString::fromLatin1(r.screen)
                                                     << QString::fromLatin1(mode);
    }
    void faults()
    {
        QFETCH(QString, road);
        QFETCH(QString, method);
        QFETCH(QString, control);
        QFETCH(QString, screen);
        QFETCH(QString, mode);
        // Runs before any fault is set, so signing in and opening screens meet healthy answers.
        QVERIFY(prepare(road));
        // The bare screen name, for example WinRegister from a path ending in WinRegister.qml,
        // compared again after the fault to show that no navigation took place.
        const QString before = QFileInfo(ViewControl::i()->currentUrl().path()).baseName();
        const bool slow = mode == QLatin1String("slow");

        // A slow answer comes from the stand-in itself, which carries the step out
        // and answers too late; the other faults come from the fake in front of it.
        if (slow) {
            JsonService::setTimeoutMs(kShortTimeoutMs);
            QVERIFY(m.server.setFault(method, mode, kShortTimeoutMs + 1500));
        } else {
            QVERIFY(m.gw.setFault(method, mode));
        }
        // These two buttons are driven with press and the others with tap; the retry below makes
        // the same choice for each road.
        const bool onPress = control == QLatin1String("registerBtn") || control == QLatin1String("resetBtn");
        QVERIFY(onPress ? ui.press(control) : ui.tap(control));
        QVERIFY(m.idle());
        // Sent with no usable word back: a change may have been made, and the guest
        // is told it is not known; a list that did not come says so and why.
        const QHash<QString, QString> unknownOutcome{{QStringLiteral("register"), QStringLiteral("注册结果未知")},
                                                     {QStringLiteral("profile"), QStringLiteral("修改资料结果未知")},
                                                     {QStringLiteral("reset password"), QStringLiteral("重置密码结果未知")}};
        // True for the six roads that send something, false for the four lists. It decides between
        // "outcome unknown" and "could not be fetched" as the expected wording.
        const bool send = unknownOutcome.contains(road) || road == QLatin1String("review")
                          || road == QLatin1String("apply") || road == QLatin1String("cancel");
        // Tested first because a refusal looks the same on every road: the server's exact text,
        // whatever was being sent or loaded.
        if (mode == QLatin1String("server_failure")) {
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.alertText(), kBusy);
            ui.shoot(QStringLiteral("member-faults/%1_%2").arg(method, mode));
            QVERIFY(ui.pressAlertOk());
        } else if (send || !screen.isEmpty()) {
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.dialogCount(), 1);
            // Profile expects its own wording from the table; review, apply and cancel are not in
            // it and fall back to the general 结果未知. A list expects 未能取得.
            const QString told = send ? unknownOutcome.value(road, QStringLiteral("结果未知")) : QStringLiteral("未能取得");
            // The alert must not invite a retry, since a change may already have gone through.
            QVERIFY2(ui.alertText().contains(told) && !ui.alertText().contains(QStringLiteral("请重试")),
                     qPrintable(ui.alertText()));
            ui.shoot(QStringLiteral("member-faults/%1_%2").arg(method, mode));
            QVERIFY(ui.pressAlertOk());
        } else {
            QTest::qWait(100);
            QCOMPARE(ui.dialogCount(), 0);
        }
        ui.settle();
        QCOMPARE(QFileInfo(ViewControl::i()->currentUrl().path()).baseName(), before);
        QCOMPARE(ui.dialogCount(), 0);

        // What the screen keeps.
        if (road == QLatin1String("register")) {
            QCOMPARE(ui.text("userName"), QStringLiteral("林晓澜"));
            QCOMPARE(ui.text("mobile"), QStringLiteral("13911112222"));
            // An unanswered or refused registration must not leave anybody signed in.
            QCOMPARE(ModelLocator::i()->user(), nullptr);
            QVERIFY(ui.item(control)->isEnabled());
        } else if (road == QLatin1String("profile")) {
            QCOMPARE(ui.text("marryDay"), QStringLiteral("2016-6-18"));
            // The input keeps the new date while the model keeps the old one: the user object may
            // change only once the server has confirmed.
            QVERIFY(ModelLocator::i()->user()->marry_day() != QStringLiteral("2016-6-18"));
            QVERIFY(ui.item(control)->isEnabled());
        } else if (road == QLatin1String("reset password")) {
            QCOMPARE(ui.text("mobile"), QStringLiteral("13800138001"));
            QVERIFY(ui.item(control)->isEnabled());
        } else if (!screen.isEmpty()) {
            QVERIFY(ui.item(control)->isEnabled());
        } else if (road == QLatin1String("review") || road == QLatin1String("apply")) {
            // The form is usable again, with what was typed.
            QVERIFY(ui.find(control)->isEnabled());
            if (road == QLatin1String("review"))
                QCOMPARE(ui.text("content"), QStringLiteral("早餐丰富"));
        } else if (road == QLatin1String("cancel")) {
            // One request means the list was loaded on opening and not fetched again after the
            // failed cancellation.
            QCOMPARE(m.gw.count(QStringLiteral("list_gift_applications")), 1);
            QCOMPARE(ui.text("status"), QStringLiteral("待审核 · 点击取消"));
        }

        // The fault is gone: the same step again.
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        QVERIFY(slow ? m.server.clearFault(method) : m.gw.clearFault(method));
        if (road == QLatin1String("register")) {
            QVERIFY(ui.press(control));
            if (slow) {
                // The stand-in registered the card the first time.
                QVERIFY(ui.waitForAlert());
                QCOMPARE(ui.alertText(), QStringLiteral("该手机号码已注册会员"));
                QVERIFY(ui.pressAlertOk());
            } else {
                QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
                QVERIFY(ModelLocator::i()->user());
            }
        } else if (road == QLatin1String("profile")) {
            // No slow branch is needed: saving the same date a second time ends in the same state.
            QVERIFY(ui.tap(control));
            QVERIFY(ui.waitForScreen(QStringLiteral("WinUserDetail")));
            QCOMPARE(ModelLocator::i()->user()->marry_day(), QStringLiteral("2016-6-18"));
        } else if (road == QLatin1String("reset password")) {
            QVERIFY(ui.press(control));
            QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        } else if (!screen.isEmpty()) {
            QVERIFY(ui.tap(control));
            QVERIFY(ui.waitForScreen(screen));
            // Each list screen names its list differently; the last case, giftList, serves the
            // vouchers. Rows must be present, so an empty list after recovery fails.
            QVERIFY(m.count(screen == QLatin1String("WinUserPendingOrders") ? "orderList"
                            : screen == QLatin1String("WinMemberHistories") ? "historyList"
                            : screen == QLatin1String("WinScoreLogs")       ? "logList"
                                                                             : "giftList")
                    > 0);
        } else if (road == QLatin1String("review")) {
            QVERIFY(ui.tap(control));
            QVERIFY(sendAgainIfAsked(mode));
            QVERIFY(ui.waitForAlert());
            // In the slow row the first review was stored, so the repeat is refused as a
            // duplicate; in the other rows it is the first to arrive.
            QCOMPARE(ui.alertText(), slow ? QStringLiteral("该次入住已点评过") : QStringLiteral("点评成功"));
            QVERIFY(ui.pressAlertOk());
        } else if (road == QLatin1String("apply")) {
            QVERIFY(ui.tap(control));
            QVERIFY(sendAgainIfAsked(mode));
            QVERIFY(ui.waitForAlert());
            // The same success text holds for slow rows too: a second application for the gift is
            // accepted, unlike a second review.
            QCOMPARE(ui.alertText(), QStringLiteral("您的申请已经提交给酒店\n请等待酒店的审核！"));
            QVERIFY(ui.pressAlertOk());
        } else if (road == QLatin1String("cancel")) {
            // Unlike review and apply, a repeated cancellation is expected to go out without the
            // confirming question.
            QVERIFY(ui.tap(control));
            if (slow) {
                // Already cancelled by the first, late answer.
                QVERIFY(ui.waitForAlert());
                QCOMPARE(ui.alertText(), QStringLiteral("只能取消待处理的礼品申请"));
                QVERIFY(ui.pressAlertOk());
            } else {
                QVERIFY(ui.waitFor([&] { return ui.text("status") == QStringLiteral("已取消"); }));
            }
        }
        // Leaves no request running that could reach into the next row.
        QVERIFY(m.idle());
    }
};

QTEST_MAIN(TestRoadMemberFaults)
#include "tst_road_member_faults.moc"
