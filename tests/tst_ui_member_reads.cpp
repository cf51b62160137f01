// Member lists whose read brings nothing, against the stand-in (the fake in front
// breaks single methods): the member is told the list could not be fetched, never
// "you have none", and can ask again; and the review types a member rates are the
// ones the stand-in names in the hotel's reviews.
#include "tst_member_steps.h"

#include "model/MemberHistory.h"
#include "model/RecordList.h"
#include "service/GatewayService.h"
#include "views/usercenter/WinAddReview.h"

#include <QJsonArray>
#include <QJsonObject>

// Breaks one gateway method at a time so that its answer comes back empty, checks what the member
// then reads, and repeats the same move with the fault cleared. The tests share one MemberScreens
// object: it signs in or opens the hub, and its gateway front holds the faults and the call
// counts. The last test instead submits a review through the form and reads it back through
// GatewayService. `ui` is a reference into `m`, so `m` has to stay declared before it.
class TestUiMemberReads : public QObject
{
    Q_OBJECT
    MemberScreens m;
    ScreenDriver &ui = m.ui;

private slots:
    void initTestCase() { QVERIFY(m.start()); }
    void cleanupTestCase() { m.stop(); }
    void init() { QVERIFY(m.clean()); }

    // The hub's fetch-then-open moves: an empty answer is a failure the member
    // reads (not the empty-list message), the hub stays usable, and the next tap
    // opens the list.
    void hubMoveWithAnEmptyAnswer_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("list");
        // How many rows the second, successful tap must show, so a list that opens empty or half
        // filled fails as well.
        QTest::addColumn<int>("rows");
        QTest::newRow("pending orders") << "8800002" << "gold2027" << "pendingOrder" << "get_card_orders" << "待入住订单"
                                        << "WinUserPendingOrders" << "orderList" << 2;
        QTest::newRow("vouchers") << "8800001" << "lanting123" << "vouchers" << "get_card_vouchers" << "电子劵"
                                  << "WinVouchers" << "giftList" << 2;
        QTest::newRow("stays") << "8800001" << "lanting123" << "memberHistories" << "list_card_check_records" << "入住历史"
                               << "WinMemberHistories" << "historyList" << 3;
        QTest::newRow("points log") << "8800001" << "lanting123" << "scoreLogs" << "list_card_score_logs" << "积分日志"
                                    << "WinScoreLogs" << "logList" << 4;
    }
    void hubMoveWithAnEmptyAnswer()
    {
        QFETCH(QString, card);
        QFETCH(QString, password);
        QFETCH(QString, control);
        QFETCH(QString, method);
        QFETCH(QString, what);
        QFETCH(QString, screen);
        QFETCH(QString, list);
        QFETCH(int, rows);
        QVERIFY(m.hub(card, password));
        // Set only once the hub is open, so the tap below is the move that meets the empty answer.
        QVERIFY(m.gw.setFault(method, QStringLiteral("empty")));
        QVERIFY(ui.tap(control));
        QVERIFY(ui.waitForAlert());
        // The row's `what` goes in the middle: for vouchers the whole text is
        // 未能取得电子劵（服务器没有返回数据），请稍后再试。
        QCOMPARE(ui.alertText(), QStringLiteral("未能取得") + what + QStringLiteral("（服务器没有返回数据），请稍后再试。"));
        // No list level was pushed for the failed fetch: the hub is still on top of the home.
        QCOMPARE(m.levelNames(), (QStringList{"TestHome", "WinUserCenter"}));
        QVERIFY(ui.pressAlertOk());

        m.gw.clearFault(method);
        QVERIFY(ui.tap(control));
        QVERIFY(ui.waitForScreen(screen));
        QVERIFY(m.idle());
        QCOMPARE(m.count(list.toLatin1().constData()), rows);
        // One call for the failed tap and one for the repeated tap. A third, such as the opened
        // screen fetching the list again, fails here.
        QCOMPARE(m.gw.count(method), 2);
        QCOMPARE(ui.dialogCount(), 0);
    }

    // A list screen that fetches its own list: an empty answer shows why in place
    // of the list, with a tap to ask again, and no empty-list message.
    void ownFetchWithAnEmptyAnswer_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("list");
        QTest::newRow("pending orders") << "8800002" << "gold2027" << "WinUserPendingOrders" << "get_card_orders"
                                        << "待入住订单" << "orderList";
        QTest::newRow("vouchers") << "8800001" << "lanting123" << "WinVouchers" << "get_card_vouchers" << "电子劵"
                                  << "giftList";
        QTest::newRow("stays") << "8800001" << "lanting123" << "WinMemberHistories" << "list_card_check_records"
                               << "入住历史" << "historyList";
        QTest::newRow("gift applications") << "8800002" << "gold2027" << "WinGiftApplications"
                                           << "list_gift_applications" << "奖品申请列表" << "applyList";
        QTest::newRow("gifts") << "8800002" << "gold2027" << "WinGifts" << "list_gifts" << "奖品列表" << "giftList";
    }
    void ownFetchWithAnEmptyAnswer()
    {
        QFETCH(QString, card);
        QFETCH(QString, password);
        QFETCH(QString, screen);
        QFETCH(QString, method);
        QFETCH(QString, what);
        QFETCH(QString, list);
        // Signs in without going through the hub, so the screen opened below is handed no list and
        // has to fetch its own.
        QVERIFY(m.signIn(card, password));
        QVERIFY(m.gw.setFault(method, QStringLiteral("empty")));
        QVERIFY(ui.open(MemberScreens::screenUrl(screen.toLatin1().constData())));
        // Waits for the request itself first; otherwise idle() could be asked before the fetch has
        // started.
        QVERIFY(m.gw.waitFor(method));
        QVERIFY(m.idle());
        QCOMPARE(ui.text(QStringLiteral("readFailure")),
                 QStringLiteral("未能取得") + what + QStringLiteral("（服务器没有返回数据）\n点此重试"));
        QVERIFY(ui.visible(QStringLiteral("readFailure")));
        QVERIFY(!ui.visible(QStringLiteral("emptyText"))); // no "您还没有申请过奖品"
        QCOMPARE(m.count(list.toLatin1().constData()), 0);
        QCOMPARE(ui.dialogCount(), 0);
        if (screen == QLatin1String("WinGiftApplications"))
            ui.shoot(QStringLiteral("WinGiftApplications_readFailed"));
        // Leaves time for a retry that nobody asked for; the count has to stay at one until the
        // member taps.
        QTest::qWait(200);
        QCOMPARE(m.gw.count(method), 1);

        m.gw.clearFault(method);
        // The failure text is itself the control that asks again, and one tap on it must lead to
        // exactly one more request.
        QVERIFY(ui.tap(QStringLiteral("readFailure")));
        QVERIFY(m.gw.waitFor(method, 2));
        QVERIFY(m.idle());
        QVERIFY(m.count(list.toLatin1().constData()) > 0);
        QVERIFY(!ui.visible(QStringLiteral("readFailure")));
        QCOMPARE(m.gw.count(method), 2);
    }

    // The member rates 服务 4 (the second type of the form) and reads the hotel's
    // reviews: each rated type comes back under the form's own caption.
    void reviewTypesAreOneSet()
    {
        QVERIFY(m.hub(QStringLiteral("8800001"), QStringLiteral("lanting123")));
        QVERIFY(ui.tap(QStringLiteral("memberHistories")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinMemberHistories")));
        QVERIFY(m.idle());
        // Read through the property system, as the screen's own type is not needed here. A missing
        // property or another type gives null, which the next check catches.
        auto *stays = qobject_cast<RecordList *>(ui.top()->property("histories").value<QObject *>());
        QVERIFY(stays);
        // Finds the first stay without a review, which is one whose review id is zero or less. If
        // each stay has one, row stays -1 and the check below stops the test before the list is
        // indexed.
        int row = -1;
        for (int i = 0; i < stays->count() && row < 0; ++i)
            if (stays->at<MemberHistory>(i)->mms_review_id() <= 0)
                row = i;
        QVERIFY(row >= 0);
        const QString hotelId = stays->at<MemberHistory>(row)->hotel_id();
        QVERIFY(ui.tap(m.row("history", row)));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
        QCOMPARE(WinAddReview::reviewTypeName(2), QStringLiteral("服务"));
        QVERIFY(ui.tap(QStringLiteral("reviewButton2")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinChooseReviewScore")));
        // Only type 2 is given a score; the other types of the form are left as they are, which
        // the last check relies on.
        QVERIFY(ui.tap(QStringLiteral("score_4")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
        // The time in milliseconds makes the text unique to this run, so the review can be told
        // from those of earlier runs when it is read back.
        const QString content = QStringLiteral("服务很好，评分核对 %1").arg(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(ui.type(QStringLiteral("content"), content));
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("点评成功"));
        QVERIFY(ui.pressAlertOk());

        QJsonArray reviews;
        // Set last in the callback, so the wait below ends only when `reviews` has been filled.
        bool came = false;
        GatewayService::getHotelReviews({{QStringLiteral("hotel_id"), hotelId}, {QStringLiteral("page"), 1},
                                         {QStringLiteral("per_page"), 100}},
                                        [&](const Answer &a) {
                                            reviews = a.value()[QLatin1String("reviews")].toArray();
                                            came = true;
                                        });
        QVERIFY(ui.waitFor([&] { return came; }));
        // Stays empty when no review carries this run's text, so the size check below also proves
        // that the review was found.
        QJsonArray rates;
        for (const QJsonValue &r : std::as_const(reviews))
            if (r[QLatin1String("content")].toString() == content)
                rates = r[QLatin1String("mms_review_rates")].toArray();
        // One type was tapped, yet the review comes back with six rates: the untouched ones are
        // submitted too.
        QCOMPARE(rates.size(), 6);
        for (const QJsonValue &rate : std::as_const(rates)) {
            const int type = rate[QLatin1String("review_type_id")].toInt();
            QCOMPARE(rate[QLatin1String("review_type_name")].toString(), WinAddReview::reviewTypeName(type));
            // Type 2 carries the tapped 4, and the other five come back as 5.
            QCOMPARE(rate[QLatin1String("rate")].toInt(), type == 2 ? 4 : 5);
        }
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestUiMemberReads)
#include "tst_ui_member_reads.moc"
