// Gifts for points: the gifts list with its pictures, the points checks, the
// application form, and the list of applications with the cancellation, on their
// real screens against the stand-in.
#include "tst_member_steps.h"

#include "views/usercenter/GiftItemRenderer.h"
#include "views/usercenter/WinApplyGift.h"

namespace {
const QString kNotEnough = QStringLiteral("您的积分不够申请此奖品");
} // namespace

class TestUiGifts : public QObject
{
    Q_OBJECT
    MemberScreens m;
    // A short name for the driver inside m. It must be declared after m, because members are
    // initialised in the order of their declaration.
    ScreenDriver &ui = m.ui;

    // Returns a bool instead of checking by itself: a QVERIFY in here would leave only this
    // helper, while the caller's QVERIFY ends the test. The && chain stops at the first step that
    // fails, so a later tap never acts on the wrong screen.
    bool openGifts(const QString &card = QStringLiteral("8800001"), const QString &password = QStringLiteral("lanting123"))
    {
        return m.hub(card, password) && ui.waitFor([&] { return ui.visible(QStringLiteral("btnGifts")); })
               && ui.tap(QStringLiteral("btnGifts")) && ui.waitForScreen(QStringLiteral("WinGifts")) && m.idle();
    }
    int imageRequests()
    {
        int n = 0;
        for (const auto &r : m.gw.requests())
            n += r.path.startsWith(QLatin1String("/crs_images"));
        return n;
    }

private slots:
    void initTestCase() { QVERIFY(m.start()); }
    void cleanupTestCase() { m.stop(); }
    void init() { QVERIFY(m.clean()); }

    void giftsFromTheCache()
    {
        QVERIFY(openGifts());
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("奖品列表"));
        QCOMPARE(m.count("giftList"), 6);
        QCOMPARE(m.gw.count(QStringLiteral("list_gifts")), 1);
        // Each row's picture, loaded through the download cache.
        QVERIFY(ui.waitFor([&] {
            // The rows must be non-empty first, because std::all_of is true for an empty list and
            // the wait would end before a row exists.
            const auto rows = ui.all<GiftItemRenderer>();
            return !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), [](auto *r) { return !r->logoBytes().isEmpty(); });
        }));
        QCOMPARE(ui.text("name"), QStringLiteral("澜庭定制保温杯"));
        ui.shoot(QStringLiteral("WinGifts"));
        // A second visit shows the cache and asks nothing.
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(ui.tap(QStringLiteral("btnGifts")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGifts")));
        QCOMPARE(m.count("giftList"), 6);
        // The count runs on from the first visit, so 1 after two visits proves that the second one
        // sent no request.
        QCOMPARE(m.gw.count(QStringLiteral("list_gifts")), 1);
    }

    void giftWithoutALogo()
    {
        // The answer must be replaced before the gifts are opened, since the list is fetched on
        // the way in. This gift carries an id, a score and a name but no picture.
        m.gw.reply(QStringLiteral("list_gifts"), R"({"gifts":[{"id":9,"score":100,"name":"无图礼品"}]})");
        QVERIFY(openGifts());
        QCOMPARE(m.count("giftList"), 1);
        // There is no event to wait for when nothing should happen, so a fixed pause gives a stray
        // picture request time to show up in the count.
        QTest::qWait(200);
        QCOMPARE(imageRequests(), 0);
        QVERIFY(!ui.visible(QStringLiteral("img")));
    }

    // One piece must be covered by the points the member record holds.
    void pointsOnTap_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("opens");
        // The limit is inclusive: 3000 points against a price of 3000 open the form, 2999 do not.
        QTest::newRow("exactly the price") << 3000.0 << true;
        QTest::newRow("one point short") << 2999.0 << false;
    }
    void pointsOnTap()
    {
        QFETCH(double, points);
        QFETCH(bool, opens);
        QVERIFY(openGifts());
        // Changed after openGifts has signed the member in, so the tap below is judged by the
        // points of this data row.
        ModelLocator::i()->user()->set_card_score(points);
        QVERIFY(ui.tap(m.row("gift", 4))); // 免费房型升级券, 3000 points
        // The row that opens the form ends here; what follows checks the refusal.
        if (opens) {
            QVERIFY(ui.waitForScreen(QStringLiteral("WinApplyGift")));
            QCOMPARE(ui.text("giftName"), QStringLiteral("免费房型升级券"));
            return;
        }
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), kNotEnough);
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen(QStringLiteral("WinGifts")));
        // The refused row stays selected behind the alert, and the list stays on screen.
        QCOMPARE(m.selectedRow("giftList"), 4);
    }

    // Follows one application from the form to the list of applications. With 3200 points and a
    // price of 1500, three pieces cost 4500 and are refused, while two cost 3000 and are sent.
    void applyForAQuantity()
    {
        QVERIFY(openGifts());
        // Rows count from zero and are not gift ids: row 2 is sent below as gift id 3.
        QVERIFY(ui.tap(m.row("gift", 2))); // 双人自助早餐券, 1500 points; the member has 3200
        QVERIFY(ui.waitForScreen(QStringLiteral("WinApplyGift")));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("申请奖品"));
        QCOMPARE(ui.text("quantity"), QStringLiteral("1"));
        // Pressing minus at one piece changes nothing, as one is the lowest quantity.
        QVERIFY(ui.tap(QStringLiteral("minus")));
        QCOMPARE(ui.text("quantity"), QStringLiteral("1"));
        for (int i = 0; i < 2; ++i)
            QVERIFY(ui.tap(QStringLiteral("plus")));
        // Plus goes beyond what the points cover; the total is judged on submission.
        QCOMPARE(ui.text("quantity"), QStringLiteral("3"));
        // Three pieces are more than the points: refused at submission only.
        QVERIFY(ui.tap(QStringLiteral("btnSubmit")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), kNotEnough);
        QVERIFY(ui.pressAlertOk());
        QCOMPARE(m.gw.count(QStringLiteral("apply_gift")), 0);
        // Back from three pieces to two, which the points cover.
        QVERIFY(ui.tap(QStringLiteral("minus")));
        QVERIFY(ui.type(QStringLiteral("note"), QStringLiteral("周末来取")));
        ui.shoot(QStringLiteral("WinApplyGift"));
        QVERIFY(ui.tap(QStringLiteral("btnSubmit")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("您的申请已经提交给酒店\n请等待酒店的审核！"));
        const auto q = m.gw.lastQuery(QStringLiteral("apply_gift"));
        QCOMPARE(q.value("apply.gift_id"), QStringLiteral("3"));
        QCOMPARE(q.value("apply.gift_quantity"), QStringLiteral("2"));
        QCOMPARE(q.value("apply.card_no"), QStringLiteral("8800001"));
        QCOMPARE(q.value("apply.card_type_id"), QStringLiteral("1"));
        QVERIFY(!q.contains("apply.exchange_hotel_id"));
        // Looks in the raw query, where text is still percent-encoded, so the note is searched for
        // in its encoded form.
        QVERIFY(!m.gw.last(QStringLiteral("apply_gift")).rawQuery.contains("%E5%91%A8%E6%9C%AB")); // the note is not sent
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGifts")));
        // Coming back to the gifts after applying uses the list already held and fetches nothing.
        QCOMPARE(m.gw.count(QStringLiteral("list_gifts")), 1);
        // The member record keeps its points; the application is in the list.
        QCOMPARE(ModelLocator::i()->user()->card_score(), 3200.0);
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(ui.tap(QStringLiteral("btnApplyGifts")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGiftApplications")));
        QVERIFY(m.idle());
        QCOMPARE(m.count("applyList"), 1);
        // The quantity in the row is 2, the number sent, and not the 3 that was refused.
        QCOMPARE(ui.text("giftName"), QStringLiteral("双人自助早餐券 × 2"));
    }

    void standInRefusesAboveItsPoints()
    {
        QVERIFY(openGifts());
        // The record says more than the stand-in knows: the stand-in decides.
        ModelLocator::i()->user()->set_card_score(50000);
        // 50000 points on the record pass the app's own checks for a price of 12000, both on this
        // tap and on submission, so the request really goes out.
        QVERIFY(ui.tap(m.row("gift", 5))); // 免费住一晚, 12000 points
        QVERIFY(ui.waitForScreen(QStringLiteral("WinApplyGift")));
        QVERIFY(ui.tap(QStringLiteral("btnSubmit")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("您的积分不足，无法兑换该礼品"));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen(QStringLiteral("WinApplyGift")));
        // Told why, and the form is usable again.
        QVERIFY(ui.find(QStringLiteral("btnSubmit"))->isEnabled());
        QVERIFY(ui.tap(QStringLiteral("btnSubmit")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("您的积分不足，无法兑换该礼品"));
        QCOMPARE(m.gw.count(QStringLiteral("apply_gift")), 2);
    }

    // A member without applications reads so, not a blank screen; while the
    // list is still on its way nothing claims it is empty.
    void noApplicationsSaySo()
    {
        QVERIFY(m.signIn(QStringLiteral("8800004"), QStringLiteral("newbie2027")));
        // Held before the screen opens; otherwise the answer could arrive before the check that
        // nothing is said yet.
        m.gw.setHold(true);
        QVERIFY(ui.open(MemberScreens::screenUrl("WinGiftApplications")));
        // Waits until the request has arrived, so the next check looks at a list that is truly on
        // its way and not one that has not been asked for.
        QVERIFY(m.gw.waitFor(QStringLiteral("list_gift_applications")));
        QVERIFY(!ui.visible(QStringLiteral("emptyText")));
        m.gw.setHold(false);
        m.gw.releaseAll();
        QVERIFY(m.idle());
        // An empty list is checked together with the visible text, now that the answer is in.
        QCOMPARE(m.count("applyList"), 0);
        QVERIFY(ui.visible(QStringLiteral("emptyText")));
        QCOMPARE(ui.text("emptyText"), QStringLiteral("您还没有申请过奖品"));
        ui.shoot(QStringLiteral("WinGiftApplications_empty"));
    }

    // The application's answer lands wherever the member is, said once: by the
    // gift's form when it is on top (its OK back to the gifts), else by the app.
    // While on its way the form, also opened again, sends nothing and keeps its quantity.
    void applicationAnswerLandsWhereTheMemberIs_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::newRow("back on the gifts list") << false;
        QTest::newRow("on the gift's form opened again") << true;
    }
    void applicationAnswerLandsWhereTheMemberIs()
    {
        QFETCH(bool, reopened);
        QVERIFY(openGifts());
        QVERIFY(ui.tap(m.row("gift", 0)));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinApplyGift")));
        // The answer is slowed so that the extra submissions, the way back and the reopened form
        // all fall in the time before it lands.
        QVERIFY(m.gw.setFault(QStringLiteral("apply_gift"), QStringLiteral("slow"), 1500));
        QVERIFY(ui.tap(QStringLiteral("btnSubmit")));
        QVERIFY(m.gw.waitFor(QStringLiteral("apply_gift")));
        // Calls the screen's methods directly, because a tap on a disabled button would prove
        // nothing about them. The methods themselves must refuse while the request is out, so the
        // quantity stays 1 and no second request leaves.
        ui.screen<WinApplyGift>()->increase();
        ui.screen<WinApplyGift>()->submit();
        QCOMPARE(ui.text("quantity"), QStringLiteral("1"));
        QVERIFY(!ui.find(QStringLiteral("btnSubmit"))->isEnabled());
        QVERIFY(!ui.find(QStringLiteral("plus"))->isEnabled());
        // Leaves the form with the request still unanswered; the answer must survive that.
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGifts")));
        if (reopened) {
            QVERIFY(ui.tap(m.row("gift", 0)));
            QVERIFY(ui.waitForScreen(QStringLiteral("WinApplyGift")));
            // The form opened again must know of the outstanding request too, although the
            // submission was made from the earlier visit.
            QVERIFY(!ui.find(QStringLiteral("btnSubmit"))->isEnabled());
            ui.screen<WinApplyGift>()->submit();
        }
        // Allows 4000, well beyond the 1500 given to the slow answer.
        QVERIFY(ui.waitForAlert(4000));
        QCOMPARE(ui.alertText(), QStringLiteral("您的申请已经提交给酒店\n请等待酒店的审核！"));
        QCOMPARE(ui.dialogCount(), 1);
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGifts")));
        // Leaves time for a second alert to appear, so the zero below means the answer was said
        // once and not merely once so far.
        QTest::qWait(200);
        QCOMPARE(ui.dialogCount(), 0);
        // One tap and one or two direct calls of submit() add up to a single request, with the
        // quantity of the first.
        QCOMPARE(m.gw.count(QStringLiteral("apply_gift")), 1);
        QCOMPARE(m.gw.lastQuery(QStringLiteral("apply_gift")).value("apply.gift_quantity"), QStringLiteral("1"));
    }

    // Two taps on a pending application send one cancellation; its answer lands on
    // the list when it is up, else the app says it; the list shows it cancelled.
    void cancellationTappedTwiceAnsweredElsewhere()
    {
        QVERIFY(m.hub(QStringLiteral("8800002"), QStringLiteral("gold2027")));
        QVERIFY(ui.waitFor([&] { return ui.visible(QStringLiteral("btnApplyGifts")); }));
        QVERIFY(ui.tap(QStringLiteral("btnApplyGifts")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGiftApplications")));
        QVERIFY(m.idle());
        // Slowed so that the second tap and the return to the hub both come before the answer.
        QVERIFY(m.gw.setFault(QStringLiteral("cancel_gift_application"), QStringLiteral("slow"), 1500));
        QVERIFY(ui.tap(m.row("application", 0)));
        QVERIFY(m.gw.waitFor(QStringLiteral("cancel_gift_application")));
        // The row is still there to be tapped; the tap itself succeeds but must not send another
        // cancellation.
        QVERIFY(ui.tap(m.row("application", 0)));
        QTest::qWait(150);
        QCOMPARE(m.gw.count(QStringLiteral("cancel_gift_application")), 1);
        // Left for the hub, and opened again while it is on its way: still one.
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        // The list is not on screen now, so the answer appears as an alert over the hub. In
        // applicationsAndCancellation the list is up and no alert is shown.
        QVERIFY(ui.waitForAlert(4000));
        QCOMPARE(ui.alertText(), QStringLiteral("奖品申请已取消"));
        QCOMPARE(ui.dialogCount(), 1);
        QVERIFY(ui.pressAlertOk());
        QCOMPARE(m.gw.count(QStringLiteral("cancel_gift_application")), 1);
        QVERIFY(ui.tap(QStringLiteral("btnApplyGifts")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGiftApplications")));
        QVERIFY(m.idle());
        // Opening the list again shows the new state of the first row.
        QCOMPARE(ui.items(QStringLiteral("status")).value(0)->property("text").toString(), QStringLiteral("已取消"));
    }

    // A refused cancellation says why and leaves the row to be tapped again.
    void cancellationUsableAfterARefusal()
    {
        QVERIFY(m.hub(QStringLiteral("8800002"), QStringLiteral("gold2027")));
        QVERIFY(ui.waitFor([&] { return ui.visible(QStringLiteral("btnApplyGifts")); }));
        QVERIFY(ui.tap(QStringLiteral("btnApplyGifts")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGiftApplications")));
        QVERIFY(m.idle());
        QVERIFY(m.gw.setFault(QStringLiteral("cancel_gift_application"), QStringLiteral("server_failure")));
        QVERIFY(ui.tap(m.row("application", 0)));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("服务器繁忙，请稍后再试"));
        QVERIFY(ui.pressAlertOk());
        // Cleared before the retry, so that the second cancellation can succeed.
        QVERIFY(m.gw.clearFault(QStringLiteral("cancel_gift_application")));
        QVERIFY(ui.tap(m.row("application", 0)));
        QVERIFY(ui.waitFor([&] { return ui.items(QStringLiteral("status")).value(0)->property("text").toString() == QStringLiteral("已取消"); }));
        // One refused and one accepted: the refusal must not leave the row marked as being
        // cancelled, or the second tap would send nothing.
        QCOMPARE(m.gw.count(QStringLiteral("cancel_gift_application")), 2);
        QCOMPARE(ui.dialogCount(), 0);
    }

    void applicationsAndCancellation()
    {
        QVERIFY(m.hub(QStringLiteral("8800002"), QStringLiteral("gold2027")));
        ui.home();
        ViewControl::i()->toUserHome();
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(ui.waitFor([&] { return ui.visible(QStringLiteral("btnApplyGifts")); }));
        QVERIFY(ui.tap(QStringLiteral("btnApplyGifts")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGiftApplications")));
        QVERIFY(m.idle());
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("奖品申请列表"));
        QCOMPARE(m.count("applyList"), 5);
        QStringList statuses;
        for (QQuickItem *s : ui.items(QStringLiteral("status")))
            statuses << s->property("text").toString();
        // The order matters, as the rows are addressed by number below: row 0 is the pending one
        // and alone offers the cancellation.
        QCOMPARE(statuses, (QStringList{"待审核 · 点击取消", "已批准", "已领取", "未通过", "已取消"}));
        ui.shoot(QStringLiteral("WinGiftApplications"));

        // Approved, completed, declined or cancelled: nothing happens.
        for (int row = 1; row <= 4; ++row) {
            // The tap does select the row, which proves that it arrived; the counts after the loop
            // prove that it caused neither a request nor a dialog.
            QVERIFY(ui.tap(m.row("application", row)));
            QTest::qWait(100);
            QCOMPARE(m.selectedRow("applyList"), row);
        }
        QCOMPARE(m.gw.count(QStringLiteral("cancel_gift_application")), 0);
        QCOMPARE(ui.dialogCount(), 0);

        // A pending one is cancelled at once, and the list fetched again.
        QVERIFY(ui.tap(m.row("application", 0)));
        QVERIFY(m.gw.waitFor(QStringLiteral("cancel_gift_application")));
        const auto q = m.gw.lastQuery(QStringLiteral("cancel_gift_application"));
        QCOMPARE(q.value("gift_application_id"), QStringLiteral("301"));
        QCOMPARE(q.value("cancel_reason"), QString());
        QCOMPARE(q.value("card_no"), QStringLiteral("8800002"));
        QCOMPARE(q.value("card_type_id"), QStringLiteral("2"));
        // Waits for the second fetch: the first came from opening the screen, the second follows
        // the cancellation.
        QVERIFY(m.gw.waitFor(QStringLiteral("list_gift_applications"), 2));
        QVERIFY(m.idle());
        // The fresh list starts without a selection, although row 0 had just been tapped.
        QCOMPARE(m.selectedRow("applyList"), -1);
        QCOMPARE(ui.items(QStringLiteral("status")).value(0)->property("text").toString(), QStringLiteral("已取消"));
        QCOMPARE(ui.dialogCount(), 0);

        QVERIFY(ui.tap(QStringLiteral("homeBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
    }
};

QTEST_MAIN(TestUiGifts)
#include "tst_ui_gifts.moc"
