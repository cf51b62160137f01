// The member lists (pending orders, stays, points log, vouchers) and the stay
// review with its score picker, on their real screens against the stand-in.
#include "tst_member_steps.h"

#include "model/MemberHistory.h"
#include "views/usercenter/ScoreChoice.h"
#include "views/usercenter/WinAddReview.h"
#include "views/usercenter/WinVouchers.h"

#include <QImage>
#include <cmath>

namespace {
const QString kCard = QStringLiteral("8800001");
const QString kPassword = QStringLiteral("lanting123");
} // namespace

// The cases sign a member in, walk the real screens by tapping named controls, and compare what is
// shown with the requests counted on m.gw. Cancelling an order or sending a review changes what
// later fetches return, so init() calls m.clean() before each case to keep the expected row counts
// valid. One group of helpers opens screens and reads captions and states; the other, from
// luminance() to read(), measures the contrast of text as it is drawn.
class TestUiMemberLists : public QObject
{
    Q_OBJECT
    MemberScreens m;
    // Has to stay declared after m: members are initialised in declaration order, and this
    // reference binds to a part of m.
    ScreenDriver &ui = m.ui;

    // The chain stops at the first step that fails and returns false. m.idle() comes last, so a
    // case starts on the rows after loading has ended.
    bool openStays()
    {
        return m.hub(kCard, kPassword) && ui.tap(QStringLiteral("memberHistories"))
               && ui.waitForScreen(QStringLiteral("WinMemberHistories")) && m.idle();
    }
    // Index 0 holds the caption of type 1, so a score picked for type 4 shows up at index 3.
    QStringList captions()
    {
        QStringList out;
        for (int t = 1; t <= 6; ++t)
            out << ui.text(QStringLiteral("reviewButton%1").arg(t));
        return out;
    }
    // The review state shown by the stays row at index.
    QString stateOf(int row)
    {
        // A missing row or label gives "<no row>", which equals no real state, so the comparison
        // fails with a readable text instead of reading through a null pointer.
        QQuickItem *r = m.row("history", row);
        QQuickItem *state = r ? ScreenDriver::find(QStringLiteral("reviewState"), r) : nullptr;
        return state ? state->property("text").toString() : QStringLiteral("<no row>");
    }
    // Makes the whole round trip from the form to the picker and back. Tapping a score is enough
    // to return; there is no separate step to confirm it.
    bool pickScore(int type, int score)
    {
        return ui.tap(QStringLiteral("reviewButton%1").arg(type)) && ui.waitForScreen(QStringLiteral("WinChooseReviewScore"))
               && ui.tap(QStringLiteral("score_%1").arg(score)) && ui.waitForScreen(QStringLiteral("WinAddReview"));
    }

    // WCAG relative luminance and contrast ratio.
    static double luminance(const QColor &c)
    {
        // Turns a gamma-coded sRGB channel into linear light: a straight division for very dark
        // values, a power curve above. A channel of 0.5 becomes (0.555 / 1.055) to the power 2.4,
        // about 0.214.
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    }
    static double contrast(const QColor &a, const QColor &b)
    {
        const double la = luminance(a), lb = luminance(b);
        // The lighter colour goes on top, so the order of the arguments does not matter. The
        // result runs from 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
    // The text as drawn: its colour faded by its own and its parents' opacity
    // over what lies behind it, read from the window's picture as the commonest
    // colour of a ring just outside the text.
    struct Reading
    {
        QString text;
        QColor fore, back;
        // Stays 0 when no text is found, which is below any real ratio, so a label without text is
        // reported as unreadable instead of passing unseen.
        double ratio = 0;
    };
    Reading read(QQuickItem *label, const QImage &picture)
    {
        // The label may be the text itself or an item that contains one. In the second case the
        // first QQuickText among its visual items is taken and later ones are ignored.
        QQuickItem *text = label->inherits("QQuickText") ? label : nullptr;
        for (QQuickItem *it : ui.visualItems(label))
            if (!text && it->inherits("QQuickText"))
                text = it;
        Reading r;
        if (!text)
            return r;
        r.text = text->property("text").toString();
        const qreal dpr = picture.devicePixelRatio();
        // toAlignedRect() rounds outwards to whole units before the box grows by 2 on each side,
        // so a fractional position cannot pull the sampled ring into the text.
        const QRect box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect().adjusted(-2, -2, 2, 2);
        QHash<QRgb, int> counts;
        auto count = [&](int x, int y) {
            // Item positions are in logical units, the picture is in device pixels. At a ratio of
            // 2 the point (10, 20) is pixel (20, 40).
            const QPoint p(qRound(x * dpr), qRound(y * dpr));
            // Parts of the ring beyond the edge of the picture are skipped. Setting the alpha byte
            // to opaque puts equal colours under one key.
            if (picture.rect().contains(p))
                ++counts[picture.pixel(p) | 0xff000000];
        };
        for (int x = box.left(); x <= box.right(); ++x) {
            count(x, box.top());
            count(x, box.bottom());
        }
        for (int y = box.top(); y <= box.bottom(); ++y) {
            count(box.left(), y);
            count(box.right(), y);
        }
        QRgb back = 0;
        // Starting at -1 lets the first colour in; on a tie the one met first stays. If no point
        // of the ring lies in the picture, back stays 0, which QColor reads as black.
        int best = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > best) {
                best = it.value();
                back = it.key();
            }
        r.back = QColor(back);
        QColor c = text->property("color").value<QColor>();
        double alpha = c.alphaF();
        // Opacity multiplies along the parent chain, beginning with the text itself: an opaque
        // colour on a text at 0.5 inside a parent at 0.8 is drawn with 0.4. Reading the colour
        // property alone would miss such fading.
        for (QQuickItem *it = text; it; it = it->parentItem())
            alpha *= it->opacity();
        // Blends the text over its background as the screen does. Black at 0.4 on white gives 0 *
        // 0.4 + 1 * 0.6 = 0.6 in each channel, and that grey on white reaches a ratio of only
        // about 2.85, where solid black would reach 21.
        r.fore = QColor::fromRgbF(c.redF() * alpha + r.back.redF() * (1 - alpha),
                                  c.greenF() * alpha + r.back.greenF() * (1 - alpha),
                                  c.blueF() * alpha + r.back.blueF() * (1 - alpha));
        r.ratio = contrast(r.fore, r.back);
        return r;
    }

private slots:
    void initTestCase() { QVERIFY(m.start()); }
    void cleanupTestCase() { m.stop(); }
    void init() { QVERIFY(m.clean()); }

    // A new member: a message on the hub instead of an empty screen.
    void emptyListsShowAMessage_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("message");
        QTest::newRow("pending orders") << "pendingOrder" << "get_card_orders" << "您当前没有待入住的订单";
        QTest::newRow("stays") << "memberHistories" << "list_card_check_records" << "您当前没有入住成功的记录";
        QTest::newRow("points log") << "scoreLogs" << "list_card_score_logs" << "您还没有积分的操作记录";
        QTest::newRow("vouchers") << "vouchers" << "get_card_vouchers" << "您还没有获得优惠劵";
    }
    // The member used here has nothing in any of the four lists. The hub fetches the list itself,
    // finds it empty and shows the message without pushing the list screen, so one request is
    // counted and the stack still ends at the hub.
    void emptyListsShowAMessage()
    {
        QFETCH(QString, control);
        QFETCH(QString, method);
        QFETCH(QString, message);
        QVERIFY(m.hub(QStringLiteral("8800004"), QStringLiteral("newbie2027")));
        QVERIFY(ui.tap(control));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), message);
        QCOMPARE(m.gw.count(method), 1);
        QCOMPARE(m.levelNames(), (QStringList{"TestHome", "WinUserCenter"}));
        if (QTest::currentDataTag() == QByteArray("stays"))
            ui.shoot(QStringLiteral("WinUserCenter_empty"));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen(QStringLiteral("WinUserCenter")));
    }

    void fullLists_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstRowText");
        QTest::newRow("pending orders") << "pendingOrder" << "WinUserPendingOrders" << "待入住订单" << "orderList" << "order" << 1
                                        << "澜庭精选";
        QTest::newRow("stays") << "memberHistories" << "WinMemberHistories" << "入住历史" << "historyList" << "history" << 3
                               << "去点评";
        QTest::newRow("points log") << "scoreLogs" << "WinScoreLogs" << "积分日志" << "logList" << "log" << 4 << "增加";
        QTest::newRow("vouchers") << "vouchers" << "WinVouchers" << "电子劵列表" << "giftList" << "voucher" << 2 << "910034567";
    }
    void fullLists()
    {
        QFETCH(QString, control);
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QFETCH(QString, list);
        QFETCH(QString, row);
        QFETCH(int, rows);
        QFETCH(QString, firstRowText);
        QVERIFY(m.hub(kCard, kPassword));
        QVERIFY(ui.tap(control));
        QVERIFY(ui.waitForScreen(screen));
        QCOMPARE(ui.dialogCount(), 0);
        QCOMPARE(ui.text("titleLabel"), title);
        // The temporary byte array lives until the end of the full expression, so the pointer is
        // valid during the call. Kept in a variable of its own for later use, it would dangle.
        QCOMPARE(m.count(list.toLatin1().constData()), rows);
        // What the first row shows, read from its labels.
        QStringList shown;
        // Button captions are gathered along with plain texts, so the expected piece is found
        // whichever of the two the row uses for it.
        for (QQuickItem *it : ui.visualItems(m.row(row.toLatin1().constData(), 0)))
            if (it->inherits("QQuickText") || it->inherits("QQuickAbstractButton"))
                shown << it->property("text").toString();
        // The joined texts double as the failure message, which then shows the complete row.
        QVERIFY2(shown.join('|').contains(firstRowText), qPrintable(shown.join('|')));
        ui.shoot(screen);
    }

    void homeControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("onPress");
        QTest::newRow("pending orders") << "pendingOrder" << "WinUserPendingOrders" << true;
        QTest::newRow("stays") << "memberHistories" << "WinMemberHistories" << true;
        QTest::newRow("points log") << "scoreLogs" << "WinScoreLogs" << false;
    }
    // onPress decides between ui.press() and ui.tap() for the home control; of the three screens
    // here, the points log is the one that is tapped.
    void homeControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, screen);
        QFETCH(bool, onPress);
        QVERIFY(m.hub(kCard, kPassword));
        QVERIFY(ui.tap(control));
        QVERIFY(ui.waitForScreen(screen));
        QVERIFY(onPress ? ui.press(QStringLiteral("homeBtn")) : ui.tap(QStringLiteral("homeBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
        // Home drops the hub along with the list, whereas the back control would stop at the hub.
        QCOMPARE(m.levelNames(), QStringList{"TestHome"});
    }

    void pendingOrderDetailAndCancellation()
    {
        QVERIFY(m.hub(kCard, kPassword));
        QVERIFY(ui.tap(QStringLiteral("pendingOrder")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserPendingOrders")));
        QVERIFY(m.idle());
        QVERIFY(ui.tap(m.row("order", 0)));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinOrderDetail")));
        const QString number = ui.text("roomOrderId");
        // Without this check, an empty label and a missing room_order_id in the request would
        // compare as equal further down.
        QVERIFY(!number.isEmpty());
        QVERIFY(ui.tap(QStringLiteral("cancelBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("取消成功"));
        QCOMPARE(m.gw.lastQuery(QStringLiteral("cancel_order")).value("room_order_id"), number);
        QVERIFY(ui.pressAlertOk());
        // Back on the same list, without asking again.
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserPendingOrders")));
        // The list keeps its one row, since it is not fetched again. The selection is back to
        // none, -1, so nothing is left marked from the visit to the detail.
        QCOMPARE(m.count("orderList"), 1);
        QCOMPARE(m.selectedRow("orderList"), -1);
        QCOMPARE(m.gw.count(QStringLiteral("get_card_orders")), 1);
        // The stand-in has it cancelled: the hub's next fetch finds nothing waiting.
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(ui.tap(QStringLiteral("pendingOrder")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("您当前没有待入住的订单"));
    }

    void reviewedStayOpensNothing()
    {
        QVERIFY(openStays());
        // Newest first: the oldest stay (row 2) has its review.
        QCOMPARE(ui.text("reviewState"), QStringLiteral("去点评"));
        QVERIFY(ui.tap(m.row("history", 2)));
        // Gives a form pushed by mistake time to appear before the screen is checked.
        QTest::qWait(200);
        QVERIFY(ui.onScreen(QStringLiteral("WinMemberHistories")));
        // The tap does reach the row and selects it; what a reviewed stay holds back is the form.
        QCOMPARE(m.selectedRow("historyList"), 2);
        // Another stay still opens the form.
        QVERIFY(ui.tap(m.row("history", 1)));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
    }

    // Follows one review from the first tap to the reviewed stay. expected is updated beside each
    // pick, so every comparison covers all six captions and would also catch a score that landed
    // on the wrong type.
    void reviewSentOnceThenTheStayIsReviewed()
    {
        QVERIFY(openStays());
        QVERIFY(ui.tap(m.row("history", 0)));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("发表点评"));
        QCOMPARE(captions(), QStringList(6, QStringLiteral("非常满意")));
        // The six buttons line up: one left edge a column, one width for all.
        QList<QRectF> buttons;
        for (int type = 1; type <= 6; ++type) {
            QQuickItem *b = ui.item(QStringLiteral("reviewButton%1").arg(type));
            QVERIFY(b);
            buttons << b->mapRectToScene(QRectF(0, 0, b->width(), b->height()));
        }
        // The buttons stand in two columns, and n % 2 picks the column: index 4 is held against
        // index 0, index 5 against index 1. The loop starts at 2 because the first two are the
        // references.
        for (int n = 2; n < 6; ++n)
            QCOMPARE(buttons.at(n).left(), buttons.at(n % 2).left());
        for (const QRectF &b : buttons)
            QCOMPARE(b.width(), buttons.first().width());

        QVERIFY(ui.type(QStringLiteral("content"), QStringLiteral("房间安静，早餐丰富。")));
        QVERIFY(ui.tap(QStringLiteral("reviewButton4")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinChooseReviewScore")));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("评分"));
        ui.shoot(QStringLiteral("WinChooseReviewScore"));
        QVERIFY(ui.tap(QStringLiteral("score_3")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
        QStringList expected(6, QStringLiteral("非常满意"));
        // Type 4 sits at index 3. Score 3 reads 一般, score 2 further down reads 较差, and a type
        // nobody touched keeps the caption of score 5.
        expected[3] = QStringLiteral("一般");
        QCOMPARE(captions(), expected);
        // The text typed before the visit is still there.
        QCOMPARE(ui.text("content"), QStringLiteral("房间安静，早餐丰富。"));

        // The same type twice keeps the last score; the back key keeps what was there.
        QVERIFY(pickScore(1, 4));
        // The second pick has to replace the 4 chosen just before, not add another rate for the
        // same type.
        QVERIFY(pickScore(1, 2));
        expected[0] = QStringLiteral("较差");
        QCOMPARE(captions(), expected);
        QVERIFY(ui.tap(QStringLiteral("reviewButton6")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinChooseReviewScore")));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
        QCOMPARE(captions(), expected);
        ui.shoot(QStringLiteral("WinAddReview"));

        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("点评成功"));
        const auto q = m.gw.lastQuery(QStringLiteral("add_review"));
        QCOMPARE(q.value("card_no"), kCard);
        QCOMPARE(q.value("card_type_id"), QStringLiteral("1"));
        QCOMPARE(q.value("content"), QStringLiteral("房间安静，早餐丰富。"));
        // The scores by type after all the visits: type 1 went to 4 and then 2, type 4 went to 3,
        // and type 6 was left with the back key, so it stays at 5 like types 2, 3 and 5.
        const QList<int> rates{2, 5, 5, 3, 5, 5};
        for (int i = 0; i < 6; ++i) {
            // The index in the request starts at 0 and the type at 1, so review_rates[3] carries
            // type 4 with rate 3. Types left at their starting score are sent too.
            QCOMPARE(q.value(QStringLiteral("review_rates[%1].review_type_id").arg(i)), QString::number(i + 1));
            QCOMPARE(q.value(QStringLiteral("review_rates[%1].rate").arg(i)), QString::number(rates.at(i)));
        }
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinMemberHistories")));

        // Without a new request, the stay shows its review and opens no form again.
        QCOMPARE(m.gw.count(QStringLiteral("list_card_check_records")), 1);
        QCOMPARE(stateOf(0), QStringLiteral("已点评"));
        QVERIFY(ui.tap(m.row("history", 0)));
        QTest::qWait(200);
        QVERIFY(ui.onScreen(QStringLiteral("WinMemberHistories")));
        QCOMPARE(m.gw.count(QStringLiteral("add_review")), 1);

        // Fetched again from the hub, the stay shows its review.
        ui.home();
        ViewControl::i()->toUserHome();
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(ui.tap(QStringLiteral("memberHistories")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinMemberHistories")));
        QVERIFY(m.idle());
        // The newest stay comes first, so the first state label belongs to the stay reviewed
        // above.
        QCOMPARE(ui.items(QStringLiteral("reviewState")).value(0)->property("text").toString(), QStringLiteral("已点评"));
    }

    // The review's answer lands wherever the member is: the stay is marked
    // reviewed, "点评成功" is said once (by the stay's form when it is on top, else
    // by the app), and no form comes back open with a score that was not sent.
    void reviewAnswerLandsWhereTheMemberIs_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("under the score picker") << "picker";
        QTest::newRow("back on the stays list") << "stays";
        QTest::newRow("on the stay's form opened again") << "form";
    }
    void reviewAnswerLandsWhereTheMemberIs()
    {
        QFETCH(QString, where);
        QVERIFY(openStays());
        QVERIFY(ui.tap(m.row("history", 0)));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
        // The fault has to be set before the submit tap. It holds the answer back long enough for
        // the member to move elsewhere while the review is on its way.
        QVERIFY(m.gw.setFault(QStringLiteral("add_review"), QStringLiteral("slow"), 1500));
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        QVERIFY(m.gw.waitFor(QStringLiteral("add_review")));
        // On its way: the rating buttons, the text and the submit control do nothing.
        QVERIFY(!ui.find(QStringLiteral("submitBtn"))->isEnabled());
        QVERIFY(!ui.find(QStringLiteral("reviewButton2"))->isEnabled());
        QVERIFY(ui.find(QStringLiteral("content"))->property("readOnly").toBool());
        // Goes past the disabled buttons and calls the form directly: setScore() itself must do
        // nothing during a send, otherwise a call already under way could still open the picker.
        ui.screen<WinAddReview>()->setScore(2);
        QTest::qWait(100);
        QVERIFY(ui.onScreen(QStringLiteral("WinAddReview")));

        // With its buttons shut, the form offers no way to the picker, so this branch pushes it
        // directly.
        if (where == QLatin1String("picker")) {
            // The picker came up as the review went (its push already on its way).
            ViewControl::i()->push(WinAddReview::WIN_CHOOSE_REVIEW_SCORE, QVariant::fromValue<QObject *>(new ScoreChoice(2)));
            QVERIFY(ui.waitForScreen(QStringLiteral("WinChooseReviewScore")));
        } else {
            QVERIFY(ui.back());
            QVERIFY(ui.waitForScreen(QStringLiteral("WinMemberHistories")));
            if (where == QLatin1String("form")) {
                // Not reviewed yet: the stay opens its form again, which comes up shut.
                QVERIFY(ui.tap(m.row("history", 0)));
                QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
                // This form has sent nothing itself and is shut all the same, so the pending
                // review must be known outside the form that started it. Otherwise leaving and
                // coming back would allow a second send.
                QVERIFY(!ui.find(QStringLiteral("submitBtn"))->isEnabled());
                QVERIFY(!ui.find(QStringLiteral("reviewButton1"))->isEnabled());
            }
        }
        // The limit has to stay above the delay of 1500 set on the answer.
        QVERIFY(ui.waitForAlert(4000));
        QCOMPARE(ui.alertText(), QStringLiteral("点评成功"));
        QCOMPARE(ui.dialogCount(), 1);
        QCOMPARE(m.gw.count(QStringLiteral("add_review")), 1);
        QVERIFY(ui.pressAlertOk());
        // Were both the form and the app to announce the result, the second message would come up
        // in this time.
        QTest::qWait(200);
        QCOMPARE(ui.dialogCount(), 0);

        if (where == QLatin1String("picker")) {
            // A score picked now comes back to a form that is done: not applied, no send.
            QVERIFY(ui.onScreen(QStringLiteral("WinChooseReviewScore")));
            QVERIFY(ui.tap(QStringLiteral("score_1")));
            QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
            QCOMPARE(captions(), QStringList(6, QStringLiteral("非常满意")));
            // The form is finished for good, not just waiting: the submit control stays disabled
            // and its own caption now says that the stay is reviewed.
            QVERIFY(!ui.find(QStringLiteral("submitBtn"))->isEnabled());
            QCOMPARE(ui.text("submitBtn"), QStringLiteral("已点评"));
            ui.shoot(QStringLiteral("WinAddReview_reviewed"));
            QVERIFY(ui.back());
        }
        // The form's own alert pops it; every way ends on the stays list, the stay reviewed.
        QVERIFY(ui.waitForScreen(QStringLiteral("WinMemberHistories")));
        QCOMPARE(stateOf(0), QStringLiteral("已点评"));
        QCOMPARE(m.gw.count(QStringLiteral("list_card_check_records")), 1);
        QCOMPARE(ui.dialogCount(), 0);
        QCOMPARE(m.gw.count(QStringLiteral("add_review")), 1);
    }

    // After a refusal or a send whose outcome is not known, the form is usable
    // again and says why; the same tap then goes through.
    void reviewFormUsableAfterAFailure_data()
    {
        // said is only a part of the alert, so it is matched with contains(). The two modes differ
        // in what is known afterwards: a refusal means that the review was not taken, a closed
        // connection leaves that open.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("said");
        QTest::newRow("refused") << "server_failure" << "服务器繁忙，请稍后再试";
        QTest::newRow("connection closed") << "close" << "结果未知";
    }
    void reviewFormUsableAfterAFailure()
    {
        QFETCH(QString, mode);
        QFETCH(QString, said);
        QVERIFY(openStays());
        QVERIFY(ui.tap(m.row("history", 1)));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAddReview")));
        QVERIFY(ui.type(QStringLiteral("content"), QStringLiteral("安静")));
        QVERIFY(m.gw.setFault(QStringLiteral("add_review"), mode));
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        QVERIFY(ui.waitForAlert());
        QVERIFY2(ui.alertText().contains(said), qPrintable(ui.alertText()));
        // The alert must not urge the member to try again, since after a closed connection the
        // review may already have been taken.
        QVERIFY(!ui.alertText().contains(QStringLiteral("请重试")));
        if (mode == QLatin1String("close"))
            ui.shoot(QStringLiteral("WinAddReview_unknown"));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen(QStringLiteral("WinAddReview")));
        QVERIFY(ui.find(QStringLiteral("submitBtn"))->isEnabled());
        QVERIFY(ui.find(QStringLiteral("reviewButton3"))->isEnabled());
        QCOMPARE(ui.text("content"), QStringLiteral("安静"));
        // Picking a score shows that the form is live again and marks the second request: type 3
        // must arrive with rate 4 at review_rates[2].
        QVERIFY(pickScore(3, 4));
        // Lifted only now, after the first send has met the fault, so that the second one can
        // succeed.
        QVERIFY(m.gw.clearFault(QStringLiteral("add_review")));
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        // Only an unknown outcome leads to a question before sending again, and while it is open
        // the count must still be 1. After a refusal the second tap sends straight away.
        if (mode == QLatin1String("close")) {
            // The first may have been taken: sent again only on the guest's word.
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.text(QStringLiteral("panelTitle")), QStringLiteral("确认"));
            QCOMPARE(m.gw.count(QStringLiteral("add_review")), 1);
            QVERIFY(ui.tap(QStringLiteral("okBtn")));
        }
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("点评成功"));
        // One failed send and one that went through. A third would mean that the form had repeated
        // a review without being asked.
        QCOMPARE(m.gw.count(QStringLiteral("add_review")), 2);
        QCOMPARE(m.gw.lastQuery(QStringLiteral("add_review")).value("review_rates[2].rate"), QStringLiteral("4"));
    }

    // Opened without a list (as the prize page does), the voucher list fetches its own.
    // A stays row at 360 wide: the hotel, the room number with the room type and
    // the dates each on lines of their own, nothing of the room cut for names of
    // the usual length, and server texts of any length kept to two lines.
    void staysRowsShowTheWholeRoom()
    {
        QVERIFY(openStays());
        QQuickItem *first = m.row("history", 0);
        QQuickItem *room = ScreenDriver::find(QStringLiteral("room"), first);
        QVERIFY(room);
        QVERIFY(room->property("text").toString().contains(QStringLiteral("房 · ")));
        QVERIFY(!room->property("truncated").toBool());
        QVERIFY(!ScreenDriver::find(QStringLiteral("hotel"), first)->property("truncated").toBool());
        QVERIFY(!ScreenDriver::find(QStringLiteral("stay"), first)->property("truncated").toBool());
        ui.shoot(QStringLiteral("WinMemberHistories"));

        // Handing a list built here to the screen puts texts of a chosen length in the row: 200000
        // characters for the hotel and 300 for the room type, far more than two lines can hold at
        // this width.
        auto *stay = new MemberHistory;
        stay->set_hotel_name(QString(200000, QChar(0x6F9C)));
        stay->set_room_type_name(QString(300, QChar(0x623F)));
        stay->set_room_no(QStringLiteral("1208"));
        stay->set_check_in_date(QStringLiteral("2026-12-20"));
        stay->set_check_out_date(QStringLiteral("2026-12-23"));
        auto *list = new RecordList;
        list->append(stay);
        QVERIFY(ui.open(MemberScreens::screenUrl("WinMemberHistories"), QVariant::fromValue<QObject *>(list)));
        // The row is created some time after the screen opens, so it is waited for before its
        // height is read.
        QTRY_VERIFY(m.row("history", 0));
        QQuickItem *row = m.row("history", 0);
        // The line counts below catch a text that runs on; this limit catches a row that grows for
        // any other reason. The measured height is printed on failure.
        QVERIFY2(row->height() < 200, qPrintable(QString::number(row->height())));
        for (const char *name : {"hotel", "room"})
            QVERIFY2(ScreenDriver::find(QLatin1String(name), row)->property("lineCount").toInt() <= 2, name);
        // The room number comes first, so it stays readable when the long type name after it is
        // cut.
        QVERIFY(ScreenDriver::find(QStringLiteral("room"), row)->property("text").toString().startsWith(QStringLiteral("1208房")));
        // The dates may not be shortened even here, where the two other texts are.
        QVERIFY(!ScreenDriver::find(QStringLiteral("stay"), row)->property("truncated").toBool());
        ui.shoot(QStringLiteral("WinMemberHistories_longtexts"));
    }

    // Every status the member reads in the lists stands out from what lies behind
    // it by at least 4.5:1, and none is drawn as a (disabled) control.
    void statusLabelsAreReadable_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("statuses");
        QTest::newRow("pending orders") << kCard << kPassword << "WinUserPendingOrders" << "status"
                                        << QStringList{"待入住"};
        QTest::newRow("stays") << kCard << kPassword << "WinMemberHistories" << "reviewState"
                               << QStringList{"去点评", "去点评", "已点评"};
        QTest::newRow("gift applications") << "8800002" << "gold2027" << "WinGiftApplications" << "status"
                                           << QStringList{"待审核 · 点击取消", "已批准", "已领取", "未通过", "已取消"};
    }
    void statusLabelsAreReadable()
    {
        QFETCH(QString, card);
        QFETCH(QString, password);
        QFETCH(QString, screen);
        QFETCH(QString, label);
        QFETCH(QStringList, statuses);
        QVERIFY(m.signIn(card, password));
        if (screen == QLatin1String("WinUserPendingOrders"))
            ViewControl::i()->showCardPendingOrders();
        else if (screen == QLatin1String("WinMemberHistories"))
            ViewControl::i()->showMemberHistories();
        else
            QVERIFY(ui.open(MemberScreens::screenUrl("WinGiftApplications")));
        QVERIFY(ui.waitForScreen(screen));
        QVERIFY(m.idle());
        // Guards the loops below: with no labels found, they would run zero times and the case
        // would pass without having looked at anything.
        QTRY_COMPARE(ui.items(label).size(), statuses.size());
        // The picture and the item properties are read one after the other, so the screen has to
        // be at rest; a fade still running would make the two disagree.
        ui.settle();
        // One picture serves all the labels, so they are judged from the same moment.
        const QImage picture = ui.win->grabWindow();
        QStringList shown;
        QStringList unreadable;
        for (QQuickItem *item : ui.items(label)) {
            const Reading r = read(item, picture);
            shown << r.text;
            // Failing labels are collected instead of ending the case at the first, so one run
            // names each of them with both colours and its ratio. Exactly 4.5 passes.
            if (r.ratio < 4.5)
                unreadable << QStringLiteral("%1: %2 on %3 is %4:1").arg(r.text, r.fore.name(), r.back.name()).arg(r.ratio, 0, 'f', 2);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        for (QQuickItem *item : ui.items(label))
            QVERIFY2(!item->inherits("QQuickAbstractButton"), qPrintable(label));
        // value(n) gives an empty text for an index that is missing, so a short list fails in the
        // comparison with the texts printed instead of stopping on an out-of-range access.
        for (int n = 0; n < statuses.size(); ++n)
            QVERIFY2(shown.value(n).contains(statuses.at(n)), qPrintable(shown.join('|')));
    }

    void vouchersWithoutAList_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("rows");
        QTest::newRow("member with vouchers") << kCard << kPassword << 2;
        QTest::newRow("new member") << "8800004" << "newbie2027" << 0;
    }
    // No list is handed over, so the screen asks for one itself: a single request that carries the
    // signed-in card. For the new member the answer is empty and the screen stays open with no
    // rows and no alert, unlike the hub, which answers an empty list with a message and stays
    // where it is.
    void vouchersWithoutAList()
    {
        QFETCH(QString, card);
        QFETCH(QString, password);
        QFETCH(int, rows);
        QVERIFY(m.signIn(card, password));
        QVERIFY(ui.open(QString::fromLatin1(ViewControl::WIN_VOUCHERS)));
        QVERIFY(m.idle());
        QCOMPARE(m.gw.count(QStringLiteral("get_card_vouchers")), 1);
        QCOMPARE(m.gw.lastQuery(QStringLiteral("get_card_vouchers")).value("card_no"), card);
        QCOMPARE(m.count("giftList"), rows);
        QCOMPARE(ui.dialogCount(), 0);
    }
};

QTEST_MAIN(TestUiMemberLists)
#include "tst_ui_member_lists.moc"
