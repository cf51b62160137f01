// The member hub, the card detail, the profile form, the password reset and the
// log-out on their real screens against the stand-in.
#include "tst_member_steps.h"

#include "manager/FileManager.h"
#include "model/Gift.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWheelEvent>

namespace {
const QString kCard = QStringLiteral("8800001");
const QString kPassword = QStringLiteral("lanting123");
// Both store keys are made once from the Latin-1 constants of ViewControl, so the tests look in
// the places the app's own constants name and follow a renamed key without an edit here.
const QString cardKey = QString::fromLatin1(ViewControl::SAVED_CARD_NO);
const QString passwordKey = QString::fromLatin1(ViewControl::SAVED_PASSWORD);
} // namespace

class TestUiUserCenter : public QObject
{
    Q_OBJECT
    MemberScreens m;
    // This must stay below m. Members are initialised in the order of their declaration, and the
    // reference is bound to a part of m.
    ScreenDriver &ui = m.ui;

    // The credential store works in the background, so a read right after a login or log-out could
    // see the state before it. Tests wait here first; the result is false when the store is still
    // busy after 12 seconds.
    bool credentialsSettled() { return ui.waitFor([] { return !SysUtil::credentialBusy(); }, 12000); }
    QString storedPassword()
    {
        // The starting value tells a callback that never came from a password that is not stored.
        // Tests that expect nothing stored compare with an empty string, and "<no answer>" fails
        // that comparison.
        QString value = QStringLiteral("<no answer>");
        bool done = false;
        // The callback may come later from the event loop, so its result goes into the two locals
        // and the wait below keeps the loop turning until done is set.
        SysUtil::readCookie(passwordKey, QString(), [&](const QString &v) {
            value = v;
            done = true;
        });
        (void)ui.waitFor([&] { return done; }, 12000);
        // The result of the wait is dropped on purpose: after a timeout the marker text is still
        // in value, and the caller's comparison reports it.
        return value;
    }
    // The last text the stand-in "sent" to a phone.
    QString sms(const QString &mobile)
    {
        QNetworkAccessManager nam;
        // get() returns before the answer is in. The wait runs the event loop, without which the
        // reply would never finish.
        QNetworkReply *r = nam.get(QNetworkRequest(QUrl(m.server.url() + QStringLiteral("/__test/sms?mobile=") + mobile)));
        (void)ui.waitFor([&] { return r->isFinished(); });
        // An answer that is not JSON, or has no "text", gives an empty string here. Callers look
        // for six digits in it and check the length, so a failed request shows up there as a
        // length of 0.
        const QString text = QJsonDocument::fromJson(r->readAll()).object().value(QStringLiteral("text")).toString();
        r->deleteLater();
        return text;
    }

private slots:
    // When this check fails QTest runs none of the tests, so a server that did not start is
    // reported once and not as a failure of each row.
    void initTestCase() { QVERIFY(m.start()); }
    void cleanupTestCase() { m.stop(); }
    void init() { QVERIFY(m.clean()); }

    void hubEntries_data()
    {
        // Columns are declared before the first row, and their names and types must match the
        // QFETCH lines of the test. The screen name serves twice, for the wait and for the
        // expected stack of levels.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("screen");
        QTest::newRow("card detail") << "userDetail" << "WinUserDetail";
        QTest::newRow("pending orders") << "pendingOrder" << "WinUserPendingOrders";
        QTest::newRow("stays") << "memberHistories" << "WinMemberHistories";
        QTest::newRow("points log") << "scoreLogs" << "WinScoreLogs";
        QTest::newRow("gifts") << "btnGifts" << "WinGifts";
        QTest::newRow("gift applications") << "btnApplyGifts" << "WinGiftApplications";
        QTest::newRow("vouchers") << "vouchers" << "WinVouchers";
    }
    void hubEntries()
    {
        QFETCH(QString, control);
        QFETCH(QString, screen);
        QVERIFY(m.hub(kCard, kPassword));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("会员后台"));
        // The gift list asked for on the way to the hub brings the gift controls.
        QVERIFY(ui.waitFor([&] { return ui.visible(QStringLiteral("btnGifts")); }));
        QVERIFY(ui.visible(QStringLiteral("btnApplyGifts")));
        // All seven rows start from the same hub, so one picture is enough. currentDataTag() gives
        // a plain char pointer, and the QByteArray on the other side makes this a comparison of
        // text and not of addresses.
        if (QTest::currentDataTag() == QByteArray("card detail"))
            ui.shoot(QStringLiteral("WinUserCenter"));
        QVERIFY(ui.tap(control));
        QVERIFY(ui.waitForScreen(screen));
        // The whole stack is compared, from the bottom up, so a screen opened twice or a level
        // left behind fails too. The extra parentheses keep the commas inside the braces from
        // splitting the macro's arguments.
        QCOMPARE(m.levelNames(), (QStringList{"TestHome", "WinUserCenter", screen}));
        QCOMPARE(ui.dialogCount(), 0);
        // Back on the hub it is made again and tests its controls again.
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        // No wait this time: the gift controls were seen before the move, so the hub made again
        // has to show them at once.
        QVERIFY(ui.visible(QStringLiteral("btnGifts")));
        QVERIFY(ui.press(QStringLiteral("homeBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
        // Going home leaves the member signed in, unlike the log-out tested further down.
        QVERIFY(ModelLocator::i()->user());
    }

    void hubControls_data()
    {
        QTest::addColumn<bool>("ios");
        // The gift count has three cases, as a cache that was never filled and a cache with an
        // empty list are different states that must look the same on the hub.
        QTest::addColumn<int>("gifts"); // -1: no gift cache
        QTest::newRow("android, no cache") << false << -1;
        QTest::newRow("android, empty cache") << false << 0;
        QTest::newRow("ios, one gift") << true << 1;
        QTest::newRow("ios, no cache") << true << -1;
    }
    void hubControls()
    {
        QFETCH(bool, ios);
        QFETCH(int, gifts);
        // The member is signed in directly and not by way of m.hub(), because that way asks for
        // the gift list. Here the cache is set by hand, and the test ends by counting no gift
        // request at all.
        QVERIFY(m.signIn(kCard, kPassword));
        // The platform flag and the cache are both set before the hub is pushed, so the screen is
        // built with them in place.
        AppConfig::i()->set_isIOS(ios);
        if (gifts >= 0) {
            // With 0 gifts the loop adds nothing and an empty list is still cached; with -1 this
            // block is skipped and the cache stays as it was after clean().
            auto *list = new RecordList(ServiceControl::i());
            for (int i = 0; i < gifts; ++i)
                list->append(new Gift);
            ServiceControl::i()->set_cache_gifts(list);
        }
        ui.home();
        ViewControl::i()->push(QUrl(MemberScreens::screenUrl("WinUserCenter")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QCOMPARE(ui.visible(QStringLiteral("lblStatement")), ios);
        // Both gift controls need at least one gift: 1 > 0 shows them, while 0 and -1 both hide
        // them. The platform plays no part, as the iOS row without a cache shows.
        QCOMPARE(ui.visible(QStringLiteral("btnGifts")), gifts > 0);
        QCOMPARE(ui.visible(QStringLiteral("btnApplyGifts")), gifts > 0);
        // The hub itself asks for nothing.
        QTest::qWait(100);
        // The wait above gives a request started while the screen was built the time to be
        // counted.
        QCOMPARE(m.gw.count(QStringLiteral("list_gifts")), 0);
        if (ios && gifts > 0)
            ui.shoot(QStringLiteral("WinUserCenter_ios"));
        // A hidden control takes no room: the controls close up.
        if (gifts <= 0)
            QVERIFY(ui.item(QStringLiteral("vouchers"))->mapToScene({0, 0}).y()
                    < ui.item(QStringLiteral("scoreLogs"))->mapToScene({0, 0}).y() + 100);
    }

    // A name of any length from the server: the greeting keeps to two lines, the
    // card number stays whole, and the last control of the hub is in reach within
    // a few scroll steps of the mouse wheel.
    void longMemberNameLeavesTheControlsInReach()
    {
        QVERIFY(m.signIn(kCard, kPassword));
        // The name is changed on the signed-in record before the hub is made, so the greeting is
        // laid out with the long text from the start.
        ModelLocator::i()->user()->set_user_name(QString(200000, QChar(0x6F9C))); // 澜 × 200,000
        auto *list = new RecordList(ServiceControl::i());
        list->append(new Gift);
        ServiceControl::i()->set_cache_gifts(list); // every control shown
        ui.home();
        ViewControl::i()->push(QUrl(MemberScreens::screenUrl("WinUserCenter")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QQuickItem *greeting = ui.item(QStringLiteral("greeting"));
        QVERIFY(greeting);
        // The limit is two lines of 24, so 48 in all. On a failure the measured height is printed,
        // which a bare check would not show.
        QVERIFY2(greeting->height() <= 2 * 24, qPrintable(QString::number(greeting->height())));
        QCOMPARE(ui.text("greetingCardNo"), QStringLiteral("卡号 ") + kCard);
        ui.shoot(QStringLiteral("WinUserCenter_longname"));
        QQuickItem *logout = ui.item(QStringLiteral("logout"));
        QVERIFY(logout);
        // The position is worked out afresh on each call, since scrolling moves the control inside
        // the scene. It counts as reached once its lower edge is no further down than the window's
        // height.
        auto inView = [&] {
            const QRectF r = logout->mapRectToScene(QRectF(0, 0, logout->width(), logout->height()));
            return r.bottom() <= ui.win->height();
        };
        int steps = 0;
        // The view is tested before each step, so a hub that already fits takes no step at all.
        // Ten steps is the most allowed; after that the check below fails and prints the number
        // taken.
        for (; !inView() && steps < 10; ++steps) {
            const QPointF at(ui.win->width() / 2.0, ui.win->height() / 2.0);
            // One event stands for one notch of a wheel: angle deltas count eighths of a degree,
            // so 120 is 15 degrees, and the minus sign scrolls down. The position is the middle of
            // the window, over the content that has to scroll.
            QWheelEvent wheel(at, ui.win->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // sendEvent() delivers before it returns, so the event can live on the stack. The wait
            // after it lets the scrolling finish before the position is read again.
            QCoreApplication::sendEvent(ui.win, &wheel);
            QTest::qWait(100);
        }
        QVERIFY2(inView(), qPrintable(QStringLiteral("not in view after %1 steps").arg(steps)));
        // Being in view is not taken as proof of being usable: the control is tapped, and the
        // member has to be gone afterwards.
        QVERIFY(ui.tap(QStringLiteral("logout")));
        QVERIFY(ui.waitFor([] { return ModelLocator::i()->user() == nullptr; }));
    }

    void logoutLeavesOnlyTheCardNumber()
    {
        // The login goes through the real screen and not through signIn(), because the choice to
        // save the password is made there, and the test needs a stored password that the log-out
        // can remove.
        ViewControl::i()->push(QUrl(QString::fromLatin1(ViewControl::WIN_USER_LOGIN)));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        QVERIFY(ui.type(QStringLiteral("cardNo"), kCard));
        QVERIFY(ui.type(QStringLiteral("password"), kPassword));
        QVERIFY(ui.tap(QStringLiteral("savePassword")));
        QVERIFY(ui.press(QStringLiteral("loginBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        QVERIFY(credentialsSettled());
        // This proves the password was in the store. Without it, the empty answer after the
        // log-out could also mean that nothing had ever been saved.
        QCOMPARE(storedPassword(), kPassword);
        // Lists seen before leaving put member data in memory and pictures in the cache.
        QVERIFY(ui.waitFor([&] { return ui.visible(QStringLiteral("btnGifts")); }));
        QVERIFY(ui.tap(QStringLiteral("btnGifts")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinGifts")));
        // The list and what it loads must have come in before the screen is left, so that the
        // later search through the files covers them.
        QVERIFY(m.idle());
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));

        QVERIFY(ui.tap(QStringLiteral("logout")));
        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
        QCOMPARE(m.levelNames(), QStringList{"TestHome"});
        QCOMPARE(ui.dialogCount(), 0);
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        // The log-out changes the stores in the background as well, so they are read only after
        // that work is done.
        QVERIFY(credentialsSettled());

        // The stores hold the card number and nothing else of the member.
        SysUtil::resetForTest();
        QCOMPARE(storedPassword(), QString());
        QCOMPARE(SysUtil::getCookieString(cardKey), kCard);
        // The file is read as raw bytes, which also finds member data under keys this test does
        // not know of. It must open, because the card number has just been read back as stored.
        QFile settings(SysUtil::settingsFileName());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray settingsBytes = settings.readAll();
        // These are the bytes to search for, with the Chinese name in UTF-8. The card number is
        // left out, since it is the one thing meant to stay.
        const QList<QByteArray> memberData = {kPassword.toUtf8(), QStringLiteral("王晓澜").toUtf8(), "13800138001",
                                              "xiaolan.wang@example.com", "310101199003071234"};
        for (const QByteArray &d : memberData)
            QVERIFY2(!settingsBytes.contains(d), d.constData());
        // The loop has no step of its own: it.next() in the body moves the iterator on and must be
        // called once in each pass. Subdirectories are included, and a cache without files gives
        // no passes.
        for (QDirIterator it(FileManager::root(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            for (const QByteArray &d : memberData)
                QVERIFY2(!bytes.contains(d), qPrintable(f.fileName()));
        }

        // The next start signs nobody in; the login screen offers the card number.
        m.gw.forget();
        // The request log was emptied just before this, so the count of card_login below covers
        // the new start alone and not the login at the top of the test.
        ModelLocator::resetForTests();
        // Objects marked with deleteLater() would otherwise live until control is back in the
        // event loop. With no receiver named, this deletes all that are waiting, so the old state
        // is gone before a new one is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The call is made for its effect: asking for the instance builds the new app state, so a
        // sign-in it might begin by itself falls within the waits that follow.
        ModelLocator::i();
        QVERIFY(m.idle());
        QVERIFY(credentialsSettled());
        QTest::qWait(200);
        QCOMPARE(m.gw.count(QStringLiteral("card_login")), 0);
        QCOMPARE(ModelLocator::i()->user(), nullptr);
        // With nobody signed in, the way to the member's home ends at the login screen, where the
        // card number is filled in and the password is blank.
        ViewControl::i()->toUserHome();
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        QCOMPARE(ui.text("cardNo"), kCard);
        QCOMPARE(ui.text("password"), QString());
    }

    // A list control whose fetch is on its way does nothing: two slow taps, one
    // request and one list screen.
    void secondTapWhileFetching_data()
    {
        QTest::addColumn<QString>("control");
        // The handler is the function of the hub screen that the control calls. It has the same
        // name as the control in these four rows, but it is looked up on the screen and not among
        // the items.
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("screen");
        QTest::newRow("pending orders") << "pendingOrder" << "pendingOrder" << "get_card_orders" << "WinUserPendingOrders";
        QTest::newRow("stays") << "memberHistories" << "memberHistories" << "list_card_check_records" << "WinMemberHistories";
        QTest::newRow("points log") << "scoreLogs" << "scoreLogs" << "list_card_score_logs" << "WinScoreLogs";
        QTest::newRow("vouchers") << "vouchers" << "vouchers" << "get_card_vouchers" << "WinVouchers";
    }
    void secondTapWhileFetching()
    {
        QFETCH(QString, control);
        QFETCH(QString, handler);
        QFETCH(QString, method);
        QFETCH(QString, screen);
        QVERIFY(m.hub(kCard, kPassword));
        QVERIFY(m.idle());
        // The delay has to outlast all that follows before the list opens: the 150 ms pause, the
        // second tap and the direct call. A much shorter one would let the answer in first, and
        // the second tap would meet the list screen.
        QVERIFY(m.gw.setFault(method, QStringLiteral("slow"), 1200));
        QVERIFY(ui.tap(control));
        QVERIFY(m.gw.waitFor(method));
        QTest::qWait(150);
        QVERIFY(!ui.item(control)->isEnabled());
        // The control is disabled here and tap() is still expected to return true: its result
        // speaks of the click and not of any effect.
        QVERIFY(ui.tap(control));
        // The hub's own handler too, as another way in would call it.
        QVERIFY(QMetaObject::invokeMethod(ui.top(), handler.toLatin1().constData()));
        QVERIFY(ui.waitForScreen(screen));
        QVERIFY(m.idle());
        // A second request or a second list screen, if one had been set off, gets time to appear
        // before the counts are taken.
        QTest::qWait(300);
        QCOMPARE(m.gw.count(method), 1);
        QCOMPARE(m.levelNames(), (QStringList{"TestHome", "WinUserCenter", screen}));
        QCOMPARE(ui.dialogCount(), 0);
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserCenter")));
        // The block lasts only as long as the fetch; a control left disabled would shut the member
        // out of the list until the hub was made again.
        QVERIFY(ui.item(control)->isEnabled());
    }

    // Log-out, or another member signing in, while a list is on its way: the old
    // member's list opens for nobody; the next member's own tap is not held up.
    void memberChangeDropsTheMove_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("screen");
        // True signs the member out during the fetch; false signs in card 8800002 over the first
        // member while the hub stays open.
        QTest::addColumn<bool>("logout");
        QTest::newRow("pending orders, log-out") << "pendingOrder" << "get_card_orders" << "WinUserPendingOrders" << true;
        QTest::newRow("stays, log-out") << "memberHistories" << "list_card_check_records" << "WinMemberHistories" << true;
        QTest::newRow("pending orders, another member") << "pendingOrder" << "get_card_orders" << "WinUserPendingOrders"
                                                       << false;
        QTest::newRow("vouchers, another member") << "vouchers" << "get_card_vouchers" << "WinVouchers" << false;
    }
    void memberChangeDropsTheMove()
    {
        QFETCH(QString, control);
        QFETCH(QString, method);
        QFETCH(QString, screen);
        QFETCH(bool, logout);
        QVERIFY(m.hub(kCard, kPassword));
        QVERIFY(m.idle());
        QVERIFY(m.gw.setFault(method, QStringLiteral("slow"), 1000));
        QVERIFY(ui.tap(control));
        QVERIFY(m.gw.waitFor(method));
        if (logout) {
            QVERIFY(ui.tap(QStringLiteral("logout")));
            QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
            QCOMPARE(ModelLocator::i()->user(), nullptr);
        } else {
            // There is no log-out before this sign-in, so the hub is not closed, and the late
            // answer meets a live screen that now belongs to someone else.
            QVERIFY(m.signIn(QStringLiteral("8800002"), QStringLiteral("gold2027")));
        }
        // The old member's answer comes and goes.
        QVERIFY(m.idle());
        QTest::qWait(300);
        QCOMPARE(m.gw.count(method), 1);
        // After a log-out only the home level is left. After a change of member the hub is still
        // on top, with no list above it.
        QCOMPARE(m.levelNames(), logout ? QStringList{"TestHome"} : (QStringList{"TestHome", "WinUserCenter"}));
        QCOMPARE(ui.dialogCount(), 0);
        if (logout)
            return;
        QCOMPARE(ModelLocator::i()->user()->card_no(), QStringLiteral("8800002"));
        // The slow answer is switched off so the new member's fetch runs at normal speed. Counts
        // go on from before, hence 2 below: one request for each member.
        QVERIFY(m.gw.clearFault(method));
        QVERIFY(ui.item(control)->isEnabled());
        QVERIFY(ui.tap(control));
        QVERIFY(ui.waitForScreen(screen));
        QCOMPARE(m.gw.count(method), 2);
        const auto q = m.gw.lastQuery(method);
        // The methods do not agree on the key: the card number is sent either as card_no or as
        // condition.card_no. The one present is read; if neither is, the value is empty and the
        // comparison fails.
        QCOMPARE(q.value(q.contains("card_no") ? "card_no" : "condition.card_no"), QStringLiteral("8800002"));
        QCOMPARE(m.levelNames(), (QStringList{"TestHome", "WinUserCenter", screen}));
    }

    void cardDetail()
    {
        QVERIFY(m.hub(kCard, kPassword));
        QVERIFY(ui.tap(QStringLiteral("userDetail")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserDetail")));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("我的资料"));
        // Each pair holds the object name of an item on the screen and the text it must show. A
        // new field on the card needs one more pair and no further code.
        const QList<QPair<const char *, QString>> shown = {
            {"cardNo", kCard}, {"userName", QStringLiteral("王晓澜")}, {"gender", QStringLiteral("女")},
            {"idCardType", QStringLiteral("身份证")}, {"idCardNo", QStringLiteral("310101199003071234")},
            {"mobile", QStringLiteral("13800138001")}, {"email", QStringLiteral("xiaolan.wang@example.com")},
            {"cardScore", QStringLiteral("3200")}};
        // A plain QCOMPARE would report the same line for all the fields; this message carries the
        // item's name and the text found.
        for (const auto &[name, value] : shown)
            QVERIFY2(ui.text(QString::fromLatin1(name)) == value, qPrintable(QString::fromLatin1(name) + ": " + ui.text(QString::fromLatin1(name))));
        ui.shoot(QStringLiteral("WinUserDetail"));
        QVERIFY(ui.tap(QStringLiteral("modify")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinModifyProfile")));
        // The form opens with the record's present values, so a member who changes one field sends
        // the others as they were.
        QCOMPARE(ui.text("mobile"), QStringLiteral("13800138001"));
        QCOMPARE(ui.text("email"), QStringLiteral("xiaolan.wang@example.com"));
    }

    void profileChecks_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("marryDay");
        QTest::addColumn<QString>("alert"); // empty: sent
        const QString day = QStringLiteral("您输入的结婚纪念日格式不正确，必须是2000-01-01这样的格式");
        // The rows from here to the bad e-mail also fix the order of the checks, as each has more
        // than one fault. Here blanks count as empty and the date has slashes, yet the text about
        // mobile or e-mail is the one expected.
        QTest::newRow("both cleared, any anniversary") << "  " << "" << "2000/01/01" << "请输入您的手机或邮箱";
        // All three fields are wrong and the mobile is named, so it is checked before the e-mail;
        // the next row shows the e-mail checked before the anniversary.
        QTest::newRow("bad mobile") << "1380013800" << "bad" << "x" << "您输入的手机格式不正确";
        QTest::newRow("bad e-mail") << "" << "wang@@example.com" << "x" << "您输入的邮箱格式不正确";
        QTest::newRow("anniversary with slashes") << "13800138001" << "" << "2000/01/01" << day;
        // The form of the date is right, but 2001 is no leap year, so the day has to exist as
        // well.
        QTest::newRow("no such day") << "13800138001" << "" << "2001-02-29" << day;
        // The alert text asks for the form 2000-01-01, yet single digits for month and day are
        // accepted. Keep this row in mind when tightening the check.
        QTest::newRow("short anniversary passes") << "13800138001" << "" << "2000-1-1" << "";
        QTest::newRow("empty anniversary passes") << "" << "wang@example.com" << "" << "";
        QTest::newRow("anniversary with blanks, sent trimmed") << "13800138001" << "" << " 2000-01-01 " << "";
    }
    void profileChecks()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(QString, marryDay);
        QFETCH(QString, alert);
        QVERIFY(m.signIn(kCard, kPassword));
        QVERIFY(ui.open(MemberScreens::screenUrl("WinUserDetail")));
        QVERIFY(ui.tap(QStringLiteral("modify")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinModifyProfile")));
        QVERIFY(ui.type(QStringLiteral("mobile"), mobile));
        QVERIFY(ui.type(QStringLiteral("email"), email));
        QVERIFY(ui.type(QStringLiteral("marryDay"), marryDay));
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        // A refused form must leave both sides alone: no request goes out, and the record in
        // memory keeps its old mobile.
        if (!alert.isEmpty()) {
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.alertText(), alert);
            QTest::qWait(100);
            QCOMPARE(m.gw.count(QStringLiteral("modify_card_profile")), 0);
            QCOMPARE(ModelLocator::i()->user()->mobile(), QStringLiteral("13800138001"));
            return;
        }
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserDetail")));
        const auto q = m.gw.lastQuery(QStringLiteral("modify_card_profile"));
        QCOMPARE(q.value("card.card_no"), kCard);
        QCOMPARE(q.value("card.card_type_id"), QStringLiteral("1"));
        QCOMPARE(q.value("card.mobile"), mobile);
        QCOMPARE(q.value("card.email"), email);
        // The anniversary is trimmed before it is sent: " 2000-01-01 " arrives as "2000-01-01",
        // and the local record takes the trimmed text too.
        QCOMPARE(q.value("card.marry_day"), marryDay.trimmed());
        QCOMPARE(ModelLocator::i()->user()->marry_day(), marryDay.trimmed());
    }

    void profileChangeKeptByTheStandIn()
    {
        QVERIFY(m.hub(kCard, kPassword));
        QVERIFY(ui.tap(QStringLiteral("userDetail")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserDetail")));
        QVERIFY(ui.tap(QStringLiteral("modify")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinModifyProfile")));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("修改资料"));
        QVERIFY(ui.type(QStringLiteral("mobile"), QStringLiteral("13512345678")));
        QVERIFY(ui.type(QStringLiteral("email"), QStringLiteral("wang.new@example.com")));
        // The date is typed without leading zeros and is expected back in just that form, on the
        // screen and after a new sign-in; it is nowhere padded to 2018-05-20.
        QVERIFY(ui.type(QStringLiteral("marryDay"), QStringLiteral("2018-5-20")));
        ui.shoot(QStringLiteral("WinModifyProfile"));
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserDetail")));
        // The detail screen shows the new values right after the save, with no new sign-in
        // between.
        QCOMPARE(ui.text("mobile"), QStringLiteral("13512345678"));
        QCOMPARE(ui.text("email"), QStringLiteral("wang.new@example.com"));
        QCOMPARE(ui.text("marryDay"), QStringLiteral("2018-5-20"));

        // A new app state, signed in again: the stand-in kept the change.
        ui.home();
        // The screens were closed first, since they show data of the state that is dropped here.
        ModelLocator::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m.signIn(kCard, kPassword));
        // The record is fetched after the new sign-in; a pointer from before the reset would refer
        // to the old app state.
        Card *again = ModelLocator::i()->user();
        QCOMPARE(again->mobile(), QStringLiteral("13512345678"));
        QCOMPARE(again->email(), QStringLiteral("wang.new@example.com"));
        QCOMPARE(again->marry_day(), QStringLiteral("2018-5-20"));
        QVERIFY(ui.open(MemberScreens::screenUrl("WinUserDetail")));
        QCOMPARE(ui.text("mobile"), QStringLiteral("13512345678"));
    }

    void profileRefusedKeepsTheRecord()
    {
        QVERIFY(m.signIn(kCard, kPassword));
        QVERIFY(ui.open(MemberScreens::screenUrl("WinUserDetail")));
        QVERIFY(ui.tap(QStringLiteral("modify")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinModifyProfile")));
        QVERIFY(ui.type(QStringLiteral("mobile"), QStringLiteral("13900139002"))); // 8800002's
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("该手机号码已被其他会员使用"));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen(QStringLiteral("WinModifyProfile")));
        // The refused number stays in the form for the member to correct, while the record still
        // holds the old one. The record may change only once the server has agreed.
        QCOMPARE(ui.text("mobile"), QStringLiteral("13900139002"));
        QCOMPARE(ModelLocator::i()->user()->mobile(), QStringLiteral("13800138001"));
        // Mended, the same control sends again.
        QVERIFY(ui.type(QStringLiteral("mobile"), QStringLiteral("13800138009")));
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserDetail")));
        QCOMPARE(ModelLocator::i()->user()->mobile(), QStringLiteral("13800138009"));
    }

    // The save lands after the member left the form: the record takes it, whatever
    // screen is up, and the member is told once; after a log-out it belongs to
    // nobody and nothing shows.
    void profileAnswerAfterLeaving_data()
    {
        QTest::addColumn<bool>("logout");
        QTest::newRow("back on the card") << false;
        QTest::newRow("logged out") << true;
    }
    void profileAnswerAfterLeaving()
    {
        QFETCH(bool, logout);
        QVERIFY(m.signIn(kCard, kPassword));
        QVERIFY(ui.open(MemberScreens::screenUrl("WinUserDetail")));
        QVERIFY(ui.tap(QStringLiteral("modify")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinModifyProfile")));
        QVERIFY(ui.type(QStringLiteral("marryDay"), QStringLiteral("2020-8-8")));
        // The delay must cover the second tap and the way back to the detail screen, where the old
        // anniversary has to be seen before the answer comes.
        QVERIFY(m.gw.setFault(QStringLiteral("modify_card_profile"), QStringLiteral("slow"), 1200));
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        QVERIFY(m.gw.waitFor(QStringLiteral("modify_card_profile")));
        // The fields are locked along with the button, so what is on the form cannot drift from
        // what was sent.
        for (const char *name : {"submitBtn", "mobile", "email", "marryDay"})
            QVERIFY2(!ui.item(QLatin1String(name))->isEnabled(), name);
        QVERIFY(ui.tap(QStringLiteral("submitBtn")));
        if (logout) {
            // The log-out is called directly, because the form is the screen on top and the hub
            // with its control is not open.
            UserManager::logout();
            QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
        } else {
            QVERIFY(ui.back());
            QVERIFY(ui.waitForScreen(QStringLiteral("WinUserDetail")));
            // This shows the answer is still out; if it had already come, the rest would not test
            // a late save.
            QVERIFY(ui.text("marryDay") != QStringLiteral("2020-8-8"));
        }
        QVERIFY(m.idle());
        QTest::qWait(200);
        QCOMPARE(m.gw.count(QStringLiteral("modify_card_profile")), 1);
        if (logout) {
            QCOMPARE(ui.dialogCount(), 0);
            QCOMPARE(m.levelNames(), QStringList{"TestHome"});
            return;
        }
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("您的资料已修改。"));
        QCOMPARE(ui.dialogCount(), 1);
        QVERIFY(ui.onScreen(QStringLiteral("WinUserDetail")));
        // This detail screen was on show before the save landed, so it has to follow the record's
        // change by itself.
        QCOMPARE(ui.text("marryDay"), QStringLiteral("2020-8-8"));
        QCOMPARE(ModelLocator::i()->user()->marry_day(), QStringLiteral("2020-8-8"));
    }

    // The reset lands after the guest went back to the login: one reset (a second
    // would spoil the texted password), also from a reset screen made again, and
    // the guest is told there.
    void resetAnswerAfterLeaving()
    {
        QVERIFY(ui.open(ViewControl::WIN_USER_LOGIN));
        QVERIFY(ui.tap(QStringLiteral("forgetPass")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinResetPassword")));
        QVERIFY(ui.type(QStringLiteral("idCardNo"), QStringLiteral("310101199003071234")));
        QVERIFY(ui.type(QStringLiteral("mobile"), QStringLiteral("13800138001")));
        // The answer has to stay away while the test goes back, opens a second reset screen, tries
        // it and returns to the login, hence the longer delay.
        QVERIFY(m.gw.setFault(QStringLiteral("reset_card_password"), QStringLiteral("slow"), 1500));
        QVERIFY(ui.press(QStringLiteral("resetBtn")));
        QVERIFY(m.gw.waitFor(QStringLiteral("reset_card_password")));
        QVERIFY(!ui.item(QStringLiteral("resetBtn"))->isEnabled());
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        QVERIFY(ui.tap(QStringLiteral("forgetPass")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinResetPassword")));
        // This screen is a new one and still comes up locked, so the knowledge of a running reset
        // must live outside the screen.
        QVERIFY(!ui.item(QStringLiteral("resetBtn"))->isEnabled());
        QVERIFY(!ui.item(QStringLiteral("idCardNo"))->isEnabled());
        QVERIFY(ui.press(QStringLiteral("resetBtn")));
        // The direct call passes by the disabled button, so the function itself has to refuse
        // while a reset is running. The argument types given here must fit its two parameters.
        QVERIFY(QMetaObject::invokeMethod(ui.top(), "reset", Q_ARG(QString, QStringLiteral("310101199003071234")),
                                          Q_ARG(QString, QStringLiteral("13800138001"))));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));

        QVERIFY(ui.waitForAlert(5000));
        QCOMPARE(ui.alertText(), QStringLiteral("密码已重置，新密码已通过短信发送到您的手机。"));
        QCOMPARE(ui.dialogCount(), 1);
        QVERIFY(m.idle());
        QCOMPARE(m.gw.count(QStringLiteral("reset_card_password")), 1);
        QVERIFY(ui.onScreen(QStringLiteral("WinUserLogin")));
        // The pattern takes the six digits right after the words for "has been reset to": a text
        // with 已重置为123456 gives 123456. Without a match the capture is empty and the length check
        // below fails.
        const QString fresh = QRegularExpression(QStringLiteral("已重置为(\\d{6})")).match(sms(QStringLiteral("13800138001"))).captured(1);
        QCOMPARE(fresh.size(), 6);
        // Signing in with the texted password proves that it is the one in force.
        QVERIFY(m.signIn(kCard, fresh));
    }

    void resetChecks_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("alert");
        QTest::newRow("blank ID number") << "   " << "13800138001" << "证件号不能为空";
        // With both fields blank the ID number is the one named, so it is checked first.
        QTest::newRow("both blank") << "" << "" << "证件号不能为空";
        QTest::newRow("blank mobile") << "310101199003071234" << "  " << "手机不能为空";
    }
    void resetChecks()
    {
        QFETCH(QString, id);
        QFETCH(QString, mobile);
        QFETCH(QString, alert);
        QVERIFY(ui.open(ViewControl::WIN_USER_LOGIN));
        QVERIFY(ui.tap(QStringLiteral("forgetPass")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinResetPassword")));
        QVERIFY(ui.type(QStringLiteral("idCardNo"), id));
        QVERIFY(ui.type(QStringLiteral("mobile"), mobile));
        QVERIFY(ui.press(QStringLiteral("resetBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), alert);
        QTest::qWait(100);
        QCOMPARE(m.gw.count(QStringLiteral("reset_card_password")), 0);
    }

    void resetByTheStandIn()
    {
        QVERIFY(ui.open(ViewControl::WIN_USER_LOGIN));
        QVERIFY(ui.tap(QStringLiteral("forgetPass")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinResetPassword")));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("重置密码"));
        // A pairing the stand-in does not know: its text, the screen stays.
        QVERIFY(ui.type(QStringLiteral("idCardNo"), QStringLiteral("310101199003071234")));
        QVERIFY(ui.type(QStringLiteral("mobile"), QStringLiteral("1390000")));
        ui.shoot(QStringLiteral("WinResetPassword"));
        QVERIFY(ui.press(QStringLiteral("resetBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("证件号码与手机号码不匹配任何会员"));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen(QStringLiteral("WinResetPassword")));
        QCOMPARE(m.gw.lastQuery(QStringLiteral("reset_card_password")).value("mobile"), QStringLiteral("1390000"));

        // The member's own: back to the login without a message; the new password
        // went to the phone and nothing to the device.
        QVERIFY(ui.type(QStringLiteral("mobile"), QStringLiteral("13800138001")));
        QVERIFY(ui.press(QStringLiteral("resetBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        // A reset that ends while its screen is still open says nothing. The message is kept for a
        // guest who has left, as in resetAnswerAfterLeaving().
        QCOMPARE(ui.dialogCount(), 0);
        const QString text = sms(QStringLiteral("13800138001"));
        const QString fresh = QRegularExpression(QStringLiteral("已重置为(\\d{6})")).match(text).captured(1);
        QCOMPARE(fresh.size(), 6);
        QVERIFY(credentialsSettled());
        QCOMPARE(SysUtil::getCookieString(cardKey), QString());
        QCOMPARE(storedPassword(), QString());
        QFile settings(SysUtil::settingsFileName());
        // Nothing needs to have been saved in this test, so the file may not exist, and that is
        // accepted. After a log-out the same file must open.
        if (settings.open(QIODevice::ReadOnly))
            QVERIFY(!settings.readAll().contains(fresh.toLatin1()));
        QVERIFY(m.signIn(kCard, fresh));
    }
};

// The screens need a GUI application object, which this macro creates. The include below it is
// needed because a class with Q_OBJECT declared in a .cpp file gets its meta-object code from the
// .moc file.
QTEST_MAIN(TestUiUserCenter)
#include "tst_ui_usercenter.moc"
