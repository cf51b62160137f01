// Every gateway road of the app against the stand-in server's faults: a slow
// answer, a time-out, an empty body, an HTML body, HTTP 500, a closed connection
// and a server-reported failure. For each: no crash, an alert with the server's
// text only where nobody takes the failure, silence for transport failures
// (createOrder gets them through its failure callback), and the road works again
// once the fault is gone.
#include "AppConfig.h"
#include "GatewayProcess.h"
#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Order.h"
#include "model/RecordList.h"
#include "ServiceControl.h"
#include "model/Question.h"
#include "service/BookingManager.h"
#include "service/HotelManager.h"
#include "service/JsonService.h"
#include "service/UserManager.h"
#include "util/SysUtil.h"

#include "service/GatewayService.h"

#include <QtTest>
#include <functional>

namespace {
const QString kBusy = QStringLiteral("服务器繁忙，请稍后再试");
const QString kCard = QStringLiteral("8800002");
const QString kPassword = QStringLiteral("gold2027");

// What a road reports back to the test.
struct Seen
{
    int results = 0;
    int faults = 0;
    Answer answer;
    QString faultText;
};

// One road: the gateway method it uses, and how it is started. start() returns
// a check that the road's result did arrive when the server behaved.
struct Road
{
    QString method;
    bool hasFaultCallback = false;
    std::function<void(Seen *)> start;
    std::function<bool(const Seen &)> succeeded;
};
} // namespace

class TestRoadFaults : public QObject
{
    Q_OBJECT

    GatewayProcess gateway;
    QStringList alerts;
    QPointer<QObject> cacheWatch;
    QHash<QString, Road> roads;

    static void startApp()
    {
        ModelLocator::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModelLocator::i();
    }

    // Waits until no request is in flight and the credential store has answered
    // (the silent sign-in goes out only then), then a moment for late callbacks.
    static bool settle(int timeoutMs = 8000)
    {
        const auto busy = [] { return NetworkActivity::instance()->pending() > 0 || SysUtil::credentialBusy(); };
        QElapsedTimer t;
        t.start();
        while (busy() && t.elapsed() < timeoutMs)
            QTest::qWait(10);
        QTest::qWait(30);
        return !busy();
    }

    void buildRoads()
    {
        auto keep = [](Seen *s) {
            return [s](const Answer &a) {
                ++s->results;
                s->answer = a;
            };
        };
        auto has = [](const char *key) {
            return [key](const Seen &s) { return s.results == 1 && s.answer.has(QLatin1String(key)); };
        };

        // Start-up: the group's hotel list, sent by the app state itself.
        roads["startup_hotels"] = {"get_sub_hotel_list", false, [](Seen *) { startApp(); },
                                   [](const Seen &) { return ModelLocator::i()->hotelList()->count() > 0; }};
        // Start-up with a saved password: the silent sign-in (no result is shown).
        roads["startup_signin"] = {"card_login", false,
                                   [](Seen *) {
                                       SysUtil::setCookie(ViewControl::SAVED_CARD_NO, kCard);
                                       SysUtil::setCookie(ViewControl::SAVED_PASSWORD, kPassword);
                                       startApp();
                                   },
                                   [](const Seen &) { return ModelLocator::i()->hotelList()->count() > 0; }};
        roads["search"] = {"search_hotel_rates", false, [=](Seen *s) { BookingManager::searchHotelRates(keep(s)); },
                           has("room_avail_records")};
        roads["hotel_detail"] = {"search_hotel_rates", false,
                                 [=](Seen *s) { BookingManager::searchHotelRates(keep(s), QStringLiteral("1201")); },
                                 has("room_avail_records")};
        roads["order"] = {"create_order", true,
                          [=](Seen *s) {
                              ModelLocator::i()->resetOrder();
                              Order *o = ModelLocator::i()->order();
                              o->set_hotel_id(QStringLiteral("1202"));
                              o->set_room_type_id(12022);
                              o->set_contacter(QStringLiteral("王小明"));
                              o->set_mobile(QStringLiteral("13900139000"));
                              BookingManager::createOrder(o, keep(s), [s](const QString &text) {
                                  ++s->faults;
                                  s->faultText = text;
                              });
                          },
                          has("room_order_id")};
        roads["lookup"] = {"get_order_detail", false,
                           [=](Seen *s) {
                               BookingManager::getOrderDetail(QStringLiteral("none"), QStringLiteral("13900139000"),
                                                              keep(s));
                           },
                           // The stand-in answers an unknown order with a failure:
                           // the road works when that alert comes back.
                           [this](const Seen &) { return alerts.size() == 1 && alerts[0] != kBusy; }};
        roads["cancel"] = {"cancel_order", false,
                           [=](Seen *s) {
                               BookingManager::cancelOrder(QStringLiteral("none"), QStringLiteral("13900139000"),
                                                           QStringLiteral("行程有变"), keep(s));
                           },
                           [this](const Seen &) { return alerts.size() == 1 && alerts[0] != kBusy; }};
        roads["login"] = {"card_login", false, [=](Seen *s) { UserManager::signIn(kCard, kPassword, keep(s)); },
                          has("card")};
        // The promotions cache: a result is the cache being filled.
        roads["promotions"] = {"get_promotion_rate_types", false,
                               [this](Seen *s) {
                                   delete cacheWatch;
                                   cacheWatch = new QObject(this);
                                   ServiceControl *sc = ServiceControl::i();
                                   sc->set_cache_promotions(nullptr);
                                   connect(sc, &ServiceControl::cache_promotionsChanged, cacheWatch, [s] { ++s->results; });
                                   sc->getPromotions();
                               },
                               [](const Seen &s) {
                                   RecordList *p = ServiceControl::i()->cache_promotions();
                                   return s.results == 1 && p && p->count() > 0;
                               }};
        roads["type_news"] = {"list_news", false,
                              [=](Seen *s) { HotelManager::getTypeNewsList(QStringLiteral("优惠促销"), keep(s)); },
                              has("news_list")};
        // The question form takes failures itself, as the order form does.
        roads["question"] = {"add_question", true,
                             [=](Seen *s) {
                                 Question q;
                                 q.asker_name = QStringLiteral("陈一");
                                 q.asker_mobile = QStringLiteral("13900139000");
                                 q.content = QStringLiteral("请问可以开发票吗？");
                                 HotelManager::addQuestion(q, keep(s), [s](const QString &text) {
                                     ++s->faults;
                                     s->faultText = text;
                                 });
                             },
                             has("question_id")};
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(gateway.start(), qPrintable(gateway.errorString()));
        AppConfig::i()->set_host(gateway.url());
        AppConfig::i()->set_locale(QStringLiteral("zh_CN"));
        JsonService::setAlertHandler([this](const QString &text) { alerts.append(text); });
        buildRoads();
    }

    void init()
    {
        QVERIFY(gateway.reset());
        JsonService::setTimeoutMs(2000);
        SysUtil::deleteCookie(ViewControl::SAVED_PASSWORD);
        SysUtil::deleteCookie(ViewControl::SAVED_CARD_NO);
        // A quiet app state for the roads that need one.
        startApp();
        QVERIFY(settle());
        alerts.clear();
    }

    void cleanupTestCase()
    {
        JsonService::setTimeoutMs(0);
        JsonService::setAlertHandler({});
        SysUtil::deleteCookie(ViewControl::SAVED_PASSWORD);
        SysUtil::deleteCookie(ViewControl::SAVED_CARD_NO);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("ms");
        // Outcome for a caller without a failure callback: "answer" (the result
        // comes), "none" (the result comes as none), "alert" (the server's text),
        // "silent" (nothing at all).
        QTest::addColumn<QString>("outcome");

        const QStringList names = {"startup_hotels", "startup_signin", "search", "hotel_detail", "order",
                                   "lookup", "cancel", "login", "promotions", "type_news", "question"};
        for (const QString &road : names) {
            auto row = [&](const char *mode, int ms, const char *outcome) {
                QTest::addRow("%s/%s", qPrintable(road), mode) << road << QString::fromLatin1(mode) << ms
                                                               << QString::fromLatin1(outcome);
            };
            row("slow", 600, "answer");
            row("slow", 4000, "silent"); // beyond the time-out
            // An empty body is none for a read of one record; a change it does not
            // confirm, and a list read it brings no list to, get no result at all
            // (a failure of unknown outcome for a failure callback).
            const QString method = roads.value(road).method;
            row("empty", 0,
                GatewayService::changesState(method) || !GatewayService::listKey(method).isEmpty() ? "silent" : "none");
            row("html", 0, "silent");
            row("http500", 0, "silent");
            row("close", 0, "silent");
            row("server_failure", 0, "alert");
        }
    }

    void faults()
    {
        QFETCH(QString, road);
        QFETCH(QString, mode);
        QFETCH(int, ms);
        QFETCH(QString, outcome);
        const Road r = roads.value(road);
        QVERIFY(r.start);

        QVERIFY(gateway.setFault(r.method, mode, ms));
        Seen seen;
        r.start(&seen);
        QVERIFY(settle());

        const bool isStartup = road.startsWith(QLatin1String("startup"));
        const bool lookupLike = road == QLatin1String("lookup") || road == QLatin1String("cancel");
        if (outcome == QLatin1String("alert")) {
            if (r.hasFaultCallback) {
                // The order form takes the failure itself: its callback, no alert.
                QCOMPARE(seen.faults, 1);
                QCOMPARE(seen.faultText, kBusy);
                QVERIFY(alerts.isEmpty());
            } else {
                QCOMPARE(alerts, QStringList{kBusy});
            }
            QCOMPARE(seen.results, 0);
        } else if (outcome == QLatin1String("silent")) {
            QCOMPARE(seen.results, 0);
            QVERIFY2(alerts.isEmpty(), qPrintable(alerts.join('|')));
            // Transport failures reach only a failure callback, with a text.
            QCOMPARE(seen.faults, r.hasFaultCallback ? 1 : 0);
            if (r.hasFaultCallback)
                QVERIFY(!seen.faultText.isEmpty());
        } else if (outcome == QLatin1String("none")) {
            QVERIFY(alerts.isEmpty());
            QCOMPARE(seen.faults, 0);
            if (!isStartup) {
                QCOMPARE(seen.results, 1);
                QVERIFY(seen.answer.isNone());
            } else {
                // An empty hotel list loads nothing; the sign-in's fault leaves the list alone.
                QCOMPARE(ModelLocator::i()->hotelList()->count() > 0, road == QLatin1String("startup_signin"));
            }
        } else { // answer, only later
            QCOMPARE(seen.faults, 0);
            QVERIFY2(r.succeeded(seen), qPrintable(alerts.join('|')));
            if (!lookupLike)
                QVERIFY(alerts.isEmpty());
        }
        if (isStartup) {
            // A failed silent sign-in keeps the saved password for the next start.
            if (road == QLatin1String("startup_signin"))
                QCOMPARE(SysUtil::getCookieString(ViewControl::SAVED_PASSWORD), kPassword);
            if (outcome != QLatin1String("answer"))
                QCOMPARE(ModelLocator::i()->user(), nullptr);
        }

        // The app is usable afterwards: the same road works once the server is well.
        QVERIFY(gateway.clearFault(r.method));
        alerts.clear();
        Seen again;
        r.start(&again);
        QVERIFY(settle());
        QVERIFY2(r.succeeded(again), qPrintable(QStringLiteral("%1 after %2: %3").arg(road, mode, alerts.join('|'))));
    }
};

QTEST_MAIN(TestRoadFaults)
#include "tst_road_faults.moc"
