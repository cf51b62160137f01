// The order form, the login, the order lookup and the order detail on their real
// screens against the stand-in server's faults: a slow answer past the time-out,
// an HTML body, HTTP 500, a closed connection, a server-reported failure (and an
// empty body for the lookup). For each: no crash, the alert the screen owes (the
// order form's own failure alert for a refusal, an outcome not known where a
// change may have been made, the server's text, or nothing), the screen still
// usable with everything typed, and the same press works once the fault is gone.
#include "tst_road_steps.h"
#include "TestOrders.h"

#include "ServiceControl.h"
#include "service/BookingManager.h"
#include "util/SysUtil.h"

namespace {
const QString kBusy = QStringLiteral("服务器繁忙，请稍后再试");
const QString kFailed = QStringLiteral("订单提交失败，请重试\n原因：");
const QString kUnknownOrder = QStringLiteral("订单提交结果未知");
const QString kMobile = QStringLiteral("13900139000");
const int kShortTimeoutMs = 1000;
} // namespace

class TestRoadScreenFaults : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    std::unique_ptr<StandInOrders> stored;
    ScreenDriver ui;

    static bool idle(int timeoutMs = 8000)
    {
        const bool ok = QTest::qWaitFor([] { return NetworkActivity::instance()->pending() == 0; }, timeoutMs);
        QTest::qWait(50);
        return ok;
    }

    // Visible items of the window by name (list rows live outside their screen's children).
    int shown(const char *name)
    {
        int n = 0;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *it) {
            if (!it->isVisible())
                return;
            n += it->objectName() == QLatin1String(name);
            for (QQuickItem *c : it->childItems())
                walk(c);
        };
        walk(ui.win->contentItem());
        return n;
    }

    // A fresh order in the stand-in, through the facade, for the lookup and the cancellation.
    QString bookedOrder()
    {
        ModelLocator::i()->setCurrentHotelId(QStringLiteral("1202"));
        ModelLocator::i()->resetOrder();
        Order *o = ModelLocator::i()->order();
        o->set_room_type_id(12022);
        o->set_contacter(QStringLiteral("王小明"));
        o->set_mobile(kMobile);
        QString number;
        BookingManager::createOrder(
            o, [&](const Answer &a) { number = a.text(QStringLiteral("room_order_id")); },
            [](const QString &) {});
        (void)QTest::qWaitFor([&] { return !number.isEmpty(); }, 5000);
        ModelLocator::i()->setOrder(nullptr);
        return number;
    }

    // The question after an unknown outcome, and the guest's "再次提交".
    bool sendAgainWhenAsked()
    {
        return ui.waitForAlert() && ui.text(QStringLiteral("panelTitle")) == QStringLiteral("确认")
               && ui.alertText().contains(QStringLiteral("结果未知")) && ui.tap(QStringLiteral("okBtn"));
    }

private slots:
    void initTestCase()
    {
        QDir(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/screen-faults")).removeRecursively();
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        stored = std::make_unique<StandInOrders>(server.dataDir());
        QVERIFY(Road::startApp(ui, server.url()));
        QVERIFY(ui.waitForScreen("GroupHome3View"));
    }
    void cleanupTestCase()
    {
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        ui.stop();
        server.stop();
    }
    void init()
    {
        QVERIFY(server.reset());
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        Road r(ui, QString());
        QVERIFY(r.home());
    }

    void faults_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("ms");
        for (const char *road : {"order", "login", "lookup", "cancel"}) {
            auto row = [&](const char *mode, int ms) {
                QTest::addRow("%s/%s", road, mode) << QString::fromLatin1(road) << QString::fromLatin1(mode) << ms;
            };
            row("slow", kShortTimeoutMs + 1500);
            row("html", 0);
            row("http500", 0);
            row("close", 0);
            row("server_failure", 0);
            if (QByteArray(road) == "lookup")
                row("empty", 0); // no order in the answer: the form stays, nothing shown
        }
    }

    void faults()
    {
        QFETCH(QString, road);
        QFETCH(QString, mode);
        QFETCH(int, ms);
        const bool serverFailure = mode == QLatin1String("server_failure");
        Road r(ui, QString());

        // The screen with the guest's inputs, its control, the method and the inputs to keep.
        QString method;
        const char *control = nullptr;
        bool onRelease = false; // the control acts when the finger lifts
        QList<QPair<const char *, QString>> inputs;
        QString number;
        if (road == QLatin1String("order")) {
            method = QStringLiteral("create_order");
            control = "confirmBtn";
            Order *o = startTestOrder(QStringLiteral("1202"));
            o->set_room_type_id(roomTypeId(QStringLiteral("1202"), kTwin));
            o->set_room_type_name(kTwin);
            ViewControl::i()->showOrderForm();
            QVERIFY(ui.waitForScreen("WinCreateOrder"));
            inputs = {{"contacter", QStringLiteral("林晓澜")},
                      {"mobile", kMobile},
                      {"email", QStringLiteral("xiaolan.lin@example.com")},
                      {"note", QStringLiteral("高层安静房间")}};
        } else if (road == QLatin1String("login")) {
            method = QStringLiteral("card_login");
            control = "loginBtn";
            SysUtil::deleteCookie(ViewControl::SAVED_PASSWORD);
            ViewControl::i()->push(QUrl(QString::fromLatin1(ViewControl::WIN_USER_LOGIN)));
            QVERIFY(ui.waitForScreen("WinUserLogin"));
            inputs = {{"cardNo", QStringLiteral("8800002")}, {"password", QStringLiteral("gold2027")}};
        } else if (road == QLatin1String("lookup")) {
            method = QStringLiteral("get_order_detail");
            control = "searchBtn";
            number = bookedOrder();
            QVERIFY(!number.isEmpty());
            ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/order/WinOrderSearch.qml")));
            QVERIFY(ui.waitForScreen("WinOrderSearch"));
            inputs = {{"roomOrderId", number}, {"mobileOrEmail", kMobile}};
        } else {
            method = QStringLiteral("cancel_order");
            control = "cancelBtn";
            onRelease = true;
            number = bookedOrder();
            QVERIFY(!number.isEmpty());
            auto *order = new Order;
            order->set_room_order_id(number);
            order->set_mobile(kMobile);
            ViewControl::i()->showOrderDetail(order);
            QVERIFY(ui.waitForScreen("WinOrderDetail"));
        }
        const QString screen = QFileInfo(ViewControl::i()->currentUrl().path()).baseName();
        for (const auto &[name, typed] : inputs)
            QVERIFY2(ui.type(name, typed), name);
        const QStringList before = stored->ids();

        if (mode == QLatin1String("slow"))
            JsonService::setTimeoutMs(kShortTimeoutMs);
        QVERIFY(server.setFault(method, mode, ms));
        QVERIFY(onRelease ? ui.tap(control) : ui.press(control));
        QVERIFY(idle());
        if (road == QLatin1String("order")) {
            // The form's own alert: the server's refusal with its text; for every
            // transport fault the order may be booked, so the outcome is not known,
            // and the guest is not asked to try again.
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.dialogCount(), 1);
            const QString alert = ui.alertText();
            if (serverFailure) {
                QCOMPARE(alert, kFailed + kBusy);
            } else {
                QVERIFY2(alert.startsWith(kUnknownOrder), qPrintable(alert));
                QVERIFY2(!alert.contains(QStringLiteral("请重试")), qPrintable(alert));
            }
            ui.shoot(QStringLiteral("screen-faults/%1_%2").arg(road, mode));
            QVERIFY(ui.pressAlertOk());
            QVERIFY(ui.find("form")->isVisible());
            QVERIFY(ModelLocator::i()->order());
        } else if (serverFailure) {
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.dialogCount(), 1);
            QCOMPARE(ui.alertText(), kBusy);
            ui.shoot(QStringLiteral("screen-faults/%1_%2").arg(road, mode));
            QVERIFY(ui.pressAlertOk());
        } else if (road == QLatin1String("login")) {
            // No login result came: the member is told why (a login changes
            // nothing, so trying again is safe).
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.dialogCount(), 1);
            QVERIFY2(ui.alertText().startsWith(QStringLiteral("登录失败（")), qPrintable(ui.alertText()));
            ui.shoot(QStringLiteral("screen-faults/%1_%2").arg(road, mode));
            QVERIFY(ui.pressAlertOk());
        } else if (road == QLatin1String("lookup") && mode != QLatin1String("empty")) {
            // A lookup that brought nothing says why, and may be pressed again.
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.dialogCount(), 1);
            QVERIFY2(ui.alertText().startsWith(QStringLiteral("订单查询失败，请稍后再试\n原因：")), qPrintable(ui.alertText()));
            ui.shoot(QStringLiteral("screen-faults/%1_%2").arg(road, mode));
            QVERIFY(ui.pressAlertOk());
        } else if (road == QLatin1String("cancel")) {
            // The cancellation may have been carried out: not known, and how to check.
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.dialogCount(), 1);
            QVERIFY2(ui.alertText().startsWith(QStringLiteral("取消订单结果未知")), qPrintable(ui.alertText()));
            ui.shoot(QStringLiteral("screen-faults/%1_%2").arg(road, mode));
            QVERIFY(ui.pressAlertOk());
        } else {
            QTest::qWait(100);
            QCOMPARE(ui.dialogCount(), 0);
            ui.shoot(QStringLiteral("screen-faults/%1_%2").arg(road, mode));
        }
        ui.settle();
        QCOMPARE(ViewControl::i()->currentUrl().path().section('/', -1).section('.', 0, 0), screen);
        QCOMPARE(ui.dialogCount(), 0);
        QVERIFY(ui.find(control)->isEnabled());
        for (const auto &[name, typed] : inputs) {
            // The note input shows the order's note, which carries the platform note from the first press on.
            if (QByteArray(name) == "note")
                QCOMPARE(ui.text(name), typed + kAndroidNote);
            else
                QCOMPARE(ui.text(name), typed);
            QVERIFY2(ui.find(name)->isEnabled(), name);
        }
        if (road == QLatin1String("login")) {
            // Nobody signed in and nothing stored.
            QCOMPARE(ModelLocator::i()->user(), nullptr);
            QCOMPARE(SysUtil::getCookieString(ViewControl::SAVED_PASSWORD), QString());
        }

        // The server is well again: the same press goes through, after an unknown
        // outcome of a change once the guest has said to send it again.
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        QVERIFY(server.clearFault(method));
        if (road == QLatin1String("cancel") && mode == QLatin1String("slow")) {
            // The stand-in cancelled it: the detail asked for the order again and
            // says so, with no second cancellation to offer.
            QTRY_COMPARE(ui.text("statusDesc"), QStringLiteral("已取消"));
            QVERIFY(!ui.visible(control));
            QCOMPARE(stored->order(number).value("order_status").toInt(), 3);
            QVERIFY(idle());
            return;
        }
        QVERIFY(onRelease ? ui.tap(control) : ui.press(control));
        if (road == QLatin1String("order") && !serverFailure)
            QVERIFY(sendAgainWhenAsked());
        if (road == QLatin1String("order")) {
            QTRY_VERIFY_WITH_TIMEOUT(!r.successNumber().isEmpty(), 10000);
            QStringList added = stored->ids();
            for (const QString &id : before)
                added.removeOne(id);
            QVERIFY2(added.contains(r.successNumber()), qPrintable(added.join(',')));
            // The stand-in stores an order it answered too late as well: only then two.
            QCOMPARE(added.size(), mode == QLatin1String("slow") ? 2 : 1);
            const QVariantMap o = stored->order(r.successNumber());
            QCOMPARE(o.value("note").toString(), inputs.last().second + kAndroidNote);
            QCOMPARE(o.value("contacter").toString(), inputs.first().second);
        } else if (road == QLatin1String("login")) {
            QTRY_VERIFY_WITH_TIMEOUT(ModelLocator::i()->user() != nullptr, 10000);
            QCOMPARE(ModelLocator::i()->user()->property("card_no").toString(), QStringLiteral("8800002"));
        } else if (road == QLatin1String("lookup")) {
            QVERIFY(ui.waitForScreen("WinOrderDetail"));
            QTRY_COMPARE(ui.text("roomOrderId"), number);
        } else {
            QVERIFY(ui.waitForAlert());
            // A cancellation answered too late was still carried out by the stand-in.
            QCOMPARE(ui.alertText(), mode == QLatin1String("slow") ? QStringLiteral("该订单已取消") : QStringLiteral("取消成功"));
            QVERIFY(ui.pressAlertOk());
            QCOMPARE(stored->order(number).value("order_status").toInt(), 3);
        }
        QVERIFY(idle());
    }

    // The promotions list, the news list and the question form against the same
    // faults. The lists owe the server's text for a server failure and nothing
    // else; the question form takes every failure itself and says it, keeping
    // what was typed.
    void contentFaults_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("ms");
        for (const char *road : {"promotions", "news", "question"}) {
            auto row = [&](const char *mode, int ms) {
                QTest::addRow("%s/%s", road, mode) << QString::fromLatin1(road) << QString::fromLatin1(mode) << ms;
            };
            row("slow", kShortTimeoutMs + 1500);
            row("html", 0);
            row("http500", 0);
            row("close", 0);
            row("server_failure", 0);
            row("empty", 0);
        }
    }
    void contentFaults()
    {
        QFETCH(QString, road);
        QFETCH(QString, mode);
        QFETCH(int, ms);
        const bool serverFailure = mode == QLatin1String("server_failure");
        ServiceControl *sc = ServiceControl::i();
        sc->set_cache_promotions(nullptr);
        sc->set_cache_news(nullptr);
        sc->set_cache_news_page(1);
        const QString question = QStringLiteral("请问周末有亲子活动吗？(%1)").arg(mode);
        auto storedQuestions = [&] {
            return stored->count(QStringLiteral("SELECT COUNT(*) FROM questions WHERE content = ?"), {question});
        };
        const QString method = road == QLatin1String("promotions") ? QStringLiteral("get_promotion_rate_types")
                               : road == QLatin1String("news")     ? QStringLiteral("list_news")
                                                                   : QStringLiteral("add_question");
        if (mode == QLatin1String("slow"))
            JsonService::setTimeoutMs(kShortTimeoutMs);
        QVERIFY(server.setFault(method, mode, ms));

        const char *rowName = road == QLatin1String("promotions") ? "promotionName" : "newsTitle";
        if (road == QLatin1String("question")) {
            ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/hotel/WinContactUs.qml")));
            QVERIFY(ui.waitForScreen("WinContactUs"));
            QVERIFY(ui.type("user_name", QStringLiteral("陈一")));
            QVERIFY(ui.type("mobile", kMobile));
            QVERIFY(ui.type("content", question));
            QVERIFY(ui.tap("submitBtn"));
        } else {
            ViewControl::i()->push(QUrl(road == QLatin1String("promotions")
                                            ? QStringLiteral("qrc:/Solvane/views/booking/WinPromotionRateList.qml")
                                            : QStringLiteral("qrc:/Solvane/views/hotel/WinNewsList.qml")));
            QVERIFY(ui.waitForScreen(road == QLatin1String("promotions") ? "WinPromotionRateList" : "WinNewsList"));
        }
        QVERIFY(idle());
        ui.settle();
        ui.shoot(QStringLiteral("screen-faults/%1_%2").arg(road, mode));

        if (road == QLatin1String("question")) {
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.dialogCount(), 1);
            // An empty answer does not confirm the question: no success is shown.
            QVERIFY(ui.alertText() != QStringLiteral("留言成功"));
            // The server's refusal; otherwise the question may have been stored.
            if (serverFailure)
                QCOMPARE(ui.alertText(), kBusy);
            else
                QVERIFY2(ui.alertText().startsWith(QStringLiteral("留言提交结果未知")), qPrintable(ui.alertText()));
            QVERIFY(ui.pressAlertOk());
            ui.settle();
            QCOMPARE(ui.dialogCount(), 0);
            QVERIFY(ui.find("submitBtn")->isEnabled());
            QCOMPARE(ui.text("user_name"), QStringLiteral("陈一"));
            QCOMPARE(ui.text("content"), question);
        } else {
            if (serverFailure) {
                QVERIFY(ui.waitForAlert());
                QCOMPARE(ui.alertText(), kBusy);
                QVERIFY(ui.pressAlertOk());
            } else {
                QTest::qWait(100);
                QCOMPARE(ui.dialogCount(), 0);
            }
            QCOMPARE(shown(rowName), 0);
        }

        // The server is well again.
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        QVERIFY(server.clearFault(method));
        if (road == QLatin1String("question")) {
            QVERIFY(ui.tap("submitBtn"));
            if (!serverFailure)
                QVERIFY(sendAgainWhenAsked());
            QVERIFY(ui.waitForAlert());
            QCOMPARE(ui.alertText(), QStringLiteral("留言成功"));
            QVERIFY(ui.pressAlertOk());
            QVERIFY(ui.waitForScreen("GroupHome3View"));
            // The stand-in also stored the question it answered too late.
            QCOMPARE(storedQuestions(), mode == QLatin1String("slow") ? 2 : 1);
        } else if (road == QLatin1String("promotions")) {
            Road(ui, QString()).home();
            ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinPromotionRateList.qml")));
            QVERIFY(ui.waitForScreen("WinPromotionRateList"));
            // An empty answer fills no cache either: the next visit asks again.
            QTRY_COMPARE(shown(rowName), 3);
        } else {
            // A failed page leaves no list behind: the next visit asks for it again,
            // at once, not when the home drops the cache hours later.
            QVERIFY(!sc->cache_news());
            Road(ui, QString()).home();
            ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/hotel/WinNewsList.qml")));
            QVERIFY(ui.waitForScreen("WinNewsList"));
            QTRY_VERIFY(shown(rowName) > 0);
            QCOMPARE(sc->cache_news()->count(), 15);
            QCOMPARE(sc->cache_news_page(), 1);
        }
        QVERIFY(idle());
    }
};

QTEST_MAIN(TestRoadScreenFaults)
#include "tst_road_screen_faults.moc"
