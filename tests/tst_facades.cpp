/*
 * Calls the static methods of BookingManager, HotelManager and UserManager and compares the
 * requests that reach a local FakeGateway with the expected method and query. Where an answer
 * matters, a test scripts it with reply() or release() and waits for the callback. The calls draw
 * on shared state in AppConfig and ModelLocator, so initTestCase() points the host at the fake
 * server first and init() resets member, search condition and recorded requests before each test.
 * Within a test, server.forget() must separate two checked calls, because only() accepts exactly
 * one request per method.
 */
#include "AccountParams.h"
#include "AppConfig.h"
#include "ModelLocator.h"
#include "FakeGateway.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/GiftApplication.h"
#include "model/Order.h"
#include "model/Question.h"
#include "model/SearchCondition.h"
#include "service/BookingManager.h"
#include "service/HotelManager.h"
#include "service/UserManager.h"
#include "util/SysUtil.h"

#include <QtTest>

using Query = QMap<QString, QString>;

// One server serves the whole run. Scripted answers are not reset in init(), so a test that
// scripts a reply puts "{}" back at its end.
class TestFacades : public QObject
{
    Q_OBJECT

    FakeGateway server;

    // The one request sent for a gateway method since the last clear.
    FakeGateway::Request only(const QString &method)
    {
        // On failure the QVERIFY and QCOMPARE macros run a plain return, which does not compile in
        // a function that returns a value. Inside a lambda they leave only the lambda, so the
        // failure is recorded and the function goes on.
        [&] { QVERIFY2(server.waitForRequests(1), qPrintable(method)); }();
        // Gives an unwanted second request time to arrive, so that the size check below can catch
        // it.
        QTest::qWait(20);
        const auto list = server.requests(method);
        [&] { QCOMPARE(list.size(), 1); }();
        // value(0) gives a default Request when the list is empty, where at(0) would assert. After
        // a failed check the caller thus still gets an object to compare.
        return list.value(0);
    }

    // own lists just the parameters particular to the call; withAccountParams() adds the common
    // ones. The whole query is compared, so an extra parameter fails the test as surely as a
    // missing one.
    void expectSent(const QString &method, const Query &own)
    {
        const FakeGateway::Request r = only(method);
        QCOMPARE(r.httpMethod, QByteArray("GET"));
        QCOMPARE(r.path, QStringLiteral("/gateway/") + method);
        QCOMPARE(r.query, withAccountParams(own));
        // The query is keyed by name, so "a=1&a=2" would leave one entry there but two in items.
        QCOMPARE(r.items.size(), r.query.size()); // no name twice
    }

    void expectNothingSent()
    {
        // Nothing signals that a request will not come, so this waits a fixed time and then counts
        // requests of every method.
        QTest::qWait(100);
        QCOMPARE(server.requests().size(), 0);
    }

    // Signs in by setting the user directly, without a card_login call. A null rateCode leaves the
    // card's rate code unset; an empty but non-null string would still be set.
    Card *signInMember(const QString &rateCode = QStringLiteral("MEM"))
    {
        auto *c = new Card;
        c->set_card_no(QStringLiteral("8800123"));
        c->set_card_type_id(QStringLiteral("GOLD"));
        if (!rateCode.isNull())
            c->set_rate_code(rateCode);
        ModelLocator::i()->setUser(c);
        return c;
    }

private slots:
    void initTestCase()
    {
        // Turns the QStandardPaths locations to test directories, so it comes before the
        // singletons are first used.
        QStandardPaths::setTestModeEnabled(true);
        // The host has to be set before ModelLocator is created below, or its start-up request
        // would not reach this server.
        AppConfig::i()->set_host(server.host());
        AppConfig::i()->set_locale(QStringLiteral("zh_CN"));
        JsonService::setAlertHandler([](const QString &) {});
        ModelLocator::i(); // its start-up request goes before the tests
        // Waits for the start-up request to be recorded, so that the forget() in init() drops it
        // and no test counts it.
        QVERIFY(server.waitForRequests(1));
    }

    void init()
    {
        AppConfig::i()->set_only_crs(false);
        ModelLocator::i()->setUser(nullptr);
        SearchCondition *c = ModelLocator::i()->condition();
        // The condition holds times as well, but the requests carry the date alone: 10:00 on 1 May
        // goes out as "2025-05-01".
        c->set_check_in_date(QDateTime(QDate(2025, 5, 1), QTime(10, 0)));
        c->set_check_out_date(QDateTime(QDate(2025, 5, 3), QTime(10, 0)));
        c->set_rate_codes(QStringLiteral("PROMO"));
        c->set_brand(QString());
        // Lets late requests from the previous test arrive before forget() drops them; in the
        // other order they would count against the next test.
        QTest::qWait(20);
        // overlappingSignInsKeepTheirCallbacks() leaves the hold on, and without this line later
        // tests would get no answers.
        server.setHold(false);
        server.forget();
    }

    void searchHotelRatesSendsConditionAndPaging()
    {
        BookingManager::searchHotelRates({});
        // Brand is empty and no hotel is given, and neither may appear, since the full query is
        // compared. Without a member the rate code is the condition's own, PROMO.
        expectSent("search_hotel_rates", {{"condition.hotelgroup_id", "120"},
                                          {"condition.check_in_date", "2025-05-01"},
                                          {"condition.check_out_date", "2025-05-03"},
                                          {"condition.rate_codes", "PROMO"},
                                          {"condition.room_quantity", "1"},
                                          {"condition.city_name", AppConfig::i()->city()},
                                          {"condition.biz_source_id", "12"},
                                          {"condition.payment_mode_id", "0"},
                                          {"condition.page_size", "100"}});
    }

    void searchHotelRatesMemberAndHotel()
    {
        signInMember("MEM");
        BookingManager::searchHotelRates({}, QStringLiteral("H9"));
        const auto r = only("search_hotel_rates");
        // The condition still says PROMO, so this shows that the member's rate code takes its
        // place.
        QCOMPARE(r.query.value("condition.rate_codes"), QStringLiteral("MEM"));
        QCOMPARE(r.query.value("condition.hotel_id"), QStringLiteral("H9"));

        // A member without a rate code sends none at all.
        server.forget();
        signInMember(QString());
        BookingManager::searchHotelRates({});
        const auto r2 = only("search_hotel_rates");
        // PROMO is still set in the condition here, so the missing key shows that it is not used
        // as a fallback for a member.
        QVERIFY(!r2.query.contains("condition.rate_codes"));
        QVERIFY(!r2.query.contains("condition.hotel_id"));
    }

    void ordersPickCrsVariants_data()
    {
        QTest::addColumn<bool>("crs");
        QTest::newRow("normal") << false;
        QTest::newRow("crs") << true;
    }

    void ordersPickCrsVariants()
    {
        QFETCH(bool, crs);
        AppConfig::i()->set_only_crs(crs);
        BookingManager::getOrderDetail("R1", "a@b.c", {});
        expectSent(crs ? "get_crs_order_detail" : "get_order_detail",
                   {{"room_order_id", "R1"}, {"mobile_or_email", "a@b.c"}});
        server.forget();
        // An empty reason is still sent, as cancel_reason with no value, unlike the empty news
        // type in hotelManager(), which is left out.
        BookingManager::cancelOrder("R1", "13800000000", QStringLiteral(""), {});
        expectSent(crs ? "cancel_crs_order" : "cancel_order",
                   {{"room_order_id", "R1"}, {"mobile_or_email", "13800000000"}, {"cancel_reason", ""}});
        server.forget();
        Order o;
        o.set_hotel_id("H1");
        o.set_total_order_money(600);
        // The ampersand and the spaces must arrive unchanged. Sent unescaped, the ampersand would
        // end the value and start a new parameter.
        o.set_note("n & m");
        BookingManager::createOrder(&o, {}, {});
        const auto r = only(crs ? "create_crs_order" : "create_order");
        QCOMPARE(r.query.value("order.hotel_id"), QStringLiteral("H1"));
        QCOMPARE(r.query.value("order.total_order_money"), QStringLiteral("600"));
        QCOMPARE(r.query.value("order.note"), QStringLiteral("n & m"));
        // Never set on this order, so 1200 is what goes out by default, while the unset contacter
        // is not sent at all.
        QCOMPARE(r.query.value("order.earliest_arrive"), QStringLiteral("1200"));
        QVERIFY(!r.query.contains("order.contacter"));
    }

    void createOrderFailureReachesItsCallback()
    {
        server.reply("create_order", R"({"exception_code":"E1","exception_description":"房量不足"})");
        QString fault;
        bool result = false;
        Order o;
        // The first callback takes the answer, the second the fault text. The reply carries an
        // exception_code, so only the second may run.
        BookingManager::createOrder(&o, [&](const Answer &) { result = true; }, [&](const QString &m) { fault = m; });
        QTRY_COMPARE(fault, QStringLiteral("房量不足"));
        QVERIFY(!result);
        // A total that was never set (not a number) is not sent as "nan".
        const auto sent = only("create_order");
        QVERIFY(!sent.query.contains("order.total_order_money"));
        for (const QString &v : sent.query)
            QVERIFY(!v.contains(QLatin1String("nan"), Qt::CaseInsensitive));
        server.reply("create_order", "{}");
    }

    void hotelManager()
    {
        HotelManager::getSubHotelList({});
        expectSent("get_sub_hotel_list", {});
        server.forget();
        // An empty type means all news: news_type_name is left out instead of being sent without a
        // value.
        HotelManager::getTypeNewsList(QStringLiteral(""), {});
        expectSent("list_news", {{"only_mobile", "true"}, {"page", "1"}, {"per_page", "1000"}});
        server.forget();
        HotelManager::getTypeNewsList(QStringLiteral("促销"), {});
        expectSent("list_news", {{"only_mobile", "true"}, {"page", "1"}, {"per_page", "1000"},
                                 {"news_type_name", "促销"}});
        server.forget();
        HotelManager::getNewsDetail(42, {});
        expectSent("get_news_detail", {{"news_id", "42"}});
        server.forget();
        Question q;
        q.asker_name = "王五";
        q.asker_mobile = "13900000000";
        q.asker_email = "w@x.y";
        // Holds both characters that structure a query, so it comes back whole only if it was
        // escaped. is_private is never set and must go out as "false".
        q.content = "a=b&c";
        HotelManager::addQuestion(q, {});
        expectSent("add_question", {{"question.asker_name", "王五"}, {"question.asker_mobile", "13900000000"},
                                    {"question.asker_email", "w@x.y"}, {"question.content", "a=b&c"},
                                    {"question.is_private", "false"}});
    }

    void signInSetsOrClearsTheMember()
    {
        server.reply("card_login", R"({"login_result":"0","card":{"card_no":"8800123","rate_code":"MEM"}})");
        Answer got;
        UserManager::signIn("8800123", "pw&1", [&](const Answer &a) { got = a; });
        // got starts as none, so this waits until the callback has run. By then the member has to
        // be set too.
        QTRY_VERIFY(!got.isNone());
        expectSent("card_login", {{"card_no", "8800123"}, {"password", "pw&1"}});
        QVERIFY(ModelLocator::i()->user());
        QCOMPARE(ModelLocator::i()->user()->rate_code(), QStringLiteral("MEM"));
        QCOMPARE(got.text("login_result"), QStringLiteral("0"));

        // A failed login signs the member out.
        server.reply("card_login", R"({"login_result":"2"})");
        // Without this reset the wait below would be met at once by the first login's answer, and
        // the member would be checked too early.
        got = Answer();
        UserManager::signIn("8800123", "bad", [&](const Answer &a) { got = a; });
        QTRY_VERIFY(!got.isNone());
        QVERIFY(!ModelLocator::i()->user());
        server.reply("card_login", "{}");
    }

    void overlappingSignInsKeepTheirCallbacks()
    {
        server.setHold(true);
        QString first, second;
        UserManager::signIn("A", "1", [&](const Answer &a) { first = a.text("who"); });
        UserManager::signIn("B", "2", [&](const Answer &a) { second = a.text("who"); });
        // release() picks a held request by its position, so both must have arrived before either
        // is answered.
        QVERIFY(server.waitForRequests(2));
        QCOMPARE(server.requests().at(0).query.value("card_no"), QStringLiteral("A"));
        // Answers the second request first. Its callback alone may run, so first must still be
        // empty afterwards.
        server.release(1, R"({"who":"B","card":{"card_no":"B"}})");
        QTRY_COMPARE(second, QStringLiteral("B"));
        QVERIFY(first.isEmpty());
        // This answer carries no card, so it also removes the member that B's answer had set.
        server.release(0, R"({"who":"A"})");
        QTRY_COMPARE(first, QStringLiteral("A"));
        QCOMPARE(second, QStringLiteral("B"));
        QVERIFY(!ModelLocator::i()->user()); // the answer that arrives last decides
    }

    void memberOperationsNeedAMember()
    {
        UserManager::getCardOrders(0, {});
        UserManager::getCardCheckRecords({});
        UserManager::getCardScoreLogs({});
        UserManager::getGiftApplications({});
        UserManager::getVouchersApplications({});
        UserManager::cancelGiftApplication(5, "", {});
        // The rating itself is valid, so only the missing member can hold the request back.
        UserManager::addReview(1, "好", {QVariantMap{{"review_type_id", 1}, {"rate", 5}}}, {});
        expectNothingSent();
    }

    void memberOperationsSendTheMember()
    {
        signInMember();
        UserManager::getCardOrders(0, {});
        expectSent("get_card_orders", {{"card_no", "8800123"}, {"card_type_id", "GOLD"}, {"order_status", "0"}});
        server.forget();
        UserManager::getCardCheckRecords({});
        // The same two member fields go out under different names: bare for orders, gifts and
        // vouchers, but with the prefix "condition." for the check records and score logs.
        expectSent("list_card_check_records", {{"condition.card_no", "8800123"}, {"condition.card_type_id", "GOLD"}});
        server.forget();
        UserManager::getCardScoreLogs({});
        expectSent("list_card_score_logs", {{"condition.card_no", "8800123"}, {"condition.card_type_id", "GOLD"}});
        server.forget();
        UserManager::getGiftApplications({});
        expectSent("list_gift_applications", {{"card_no", "8800123"}, {"card_type_id", "GOLD"}});
        server.forget();
        UserManager::getVouchersApplications({});
        expectSent("get_card_vouchers", {{"card_no", "8800123"}, {"card_type_id", "GOLD"}});
        server.forget();
        UserManager::cancelGiftApplication(5, "", {});
        expectSent("cancel_gift_application", {{"gift_application_id", "5"}, {"cancel_reason", ""},
                                               {"card_no", "8800123"}, {"card_type_id", "GOLD"}});
        server.forget();
        GiftApplication app;
        app.set_gift_id(3);
        app.set_gift_quantity(2);
        app.set_card_no("8800123");
        app.set_card_type_id("GOLD");
        UserManager::applyGift(&app, {});
        expectSent("apply_gift", {{"apply.gift_id", "3"}, {"apply.gift_quantity", "2"},
                                  {"apply.card_no", "8800123"}, {"apply.card_type_id", "GOLD"}});
    }

    void cardRequests()
    {
        Card c;
        c.set_card_no("N1");
        c.set_password("p");
        c.set_mobile("13700000000");
        UserManager::registerCard(&c, {});
        // Gender, id card type and is_actived were not set on the card, yet registration sends
        // values for them.
        expectSent("register_card", {{"card.card_no", "N1"}, {"card.password", "p"}, {"card.gender", "0"},
                                     {"card.id_card_type_id", "11"}, {"card.mobile", "13700000000"},
                                     {"card.is_actived", "true"}});
        server.forget();
        c.set_marry_day("2010-10-10");
        UserManager::modifyCardProfile(&c, {});
        // The same card, but the profile change must not carry the password, nor the gender, id
        // card type and is_actived that registration sent.
        expectSent("modify_card_profile", {{"card.card_no", "N1"}, {"card.mobile", "13700000000"},
                                           {"card.marry_day", "2010-10-10"}});
        server.forget();
        UserManager::resetCardPassword("310101199001011234", "13700000000", {});
        expectSent("reset_card_password", {{"id_card_no", "310101199001011234"}, {"mobile", "13700000000"}});
    }

    void addReviewRatings_data()
    {
        QTest::addColumn<QVariantList>("ratings");
        QTest::addColumn<QStringList>("indexes");
        QVariantList six;
        for (int i = 0; i < 6; ++i)
            six.append(QVariantMap{{"review_type_id", 10 + i}, {"rate", 5}});
        QTest::newRow("six of 5") << six << QStringList{"0", "1", "2", "3", "4", "5"};
        // Ratings of 0 and -1 are dropped, but the others keep their place in the list. Of the
        // four entries, the first and third go out as review_rates[0] and review_rates[2], not
        // renumbered to 0 and 1.
        QTest::newRow("gap kept") << QVariantList{QVariantMap{{"review_type_id", 10}, {"rate", 4}},
                                                  QVariantMap{{"review_type_id", 11}, {"rate", 0}},
                                                  QVariantMap{{"review_type_id", 12}, {"rate", 3}},
                                                  QVariantMap{{"review_type_id", 13}, {"rate", -1}}}
                                  << QStringList{"0", "2"};
    }

    void addReviewRatings()
    {
        QFETCH(QVariantList, ratings);
        QFETCH(QStringList, indexes);
        signInMember();
        UserManager::addReview(77, "很好", ratings, {});
        Query own{{"history_id", "77"}, {"card_no", "8800123"}, {"card_type_id", "GOLD"}, {"content", "很好"}};
        for (const QString &i : indexes) {
            // The index serves both as the position in the original list and as the number in the
            // parameter name: "2" picks type 12 with rate 3 in the second row.
            const QVariantMap e = ratings.at(i.toInt()).toMap();
            own.insert("review_rates[" + i + "].review_type_id", e.value("review_type_id").toString());
            own.insert("review_rates[" + i + "].rate", e.value("rate").toString());
        }
        expectSent("add_review", own);
    }

    void addReviewWithoutRatingsSendsNothing()
    {
        signInMember();
        bool called = false;
        // A member is signed in here, so it is the empty rating list that stops the request; the
        // callback is not called either.
        UserManager::addReview(77, "x", {}, [&](const Answer &) { called = true; });
        expectNothingSent();
        QVERIFY(!called);
    }

    void logoutForgetsPasswordAndMember()
    {
        SysUtil::setCookie(ViewControl::SAVED_PASSWORD, "secret");
        SysUtil::setCookie(ViewControl::SAVED_CARD_NO, "8800123");
        signInMember();
        UserManager::logout();
        QVERIFY(!ModelLocator::i()->user());
        // Logging out blanks the password but keeps the card number, and sends nothing to the
        // gateway.
        QCOMPARE(SysUtil::getCookieString(ViewControl::SAVED_PASSWORD), QStringLiteral(""));
        QCOMPARE(SysUtil::getCookieString(ViewControl::SAVED_CARD_NO), QStringLiteral("8800123"));
        expectNothingSent();
        // logout() leaves this cookie in place, so the test removes it itself.
        SysUtil::deleteCookie(ViewControl::SAVED_CARD_NO);
    }
};

QTEST_MAIN(TestFacades)
#include "tst_facades.moc"
