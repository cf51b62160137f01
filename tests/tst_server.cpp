// The gateway stand-in, driven over real loopback HTTP as the app drives it.
#include "DemoChains.h"
#include "GatewayProcess.h"

#include <QDate>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// What is kept of one HTTP exchange once its QNetworkReply is gone. send() fills it by position,
// so the order of the four fields must match the initializer there.
struct Reply
{
    // Stays 0 when no HTTP answer arrived at all, as faults() expects after a dropped connection.
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentType;
    QByteArray body;
    // A body that is not JSON, or is an array, gives an empty object. Lookups in it then read as
    // 0, false or an empty string instead of failing.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

using Query = QList<QPair<QString, QString>>;

QString day(int offset)
{
    return QDate::currentDate().addDays(offset).toString(Qt::ISODate);
}

// Builds a query string from name and value pairs in their given order, keeping repeated names.
// Both sides are encoded, so {"a", "x y"}, {"b", "1&2"} becomes a=x%20y&b=1%262 and a quote,
// bracket or ampersand in a test value cannot split the query.
QByteArray encode(const Query &q)
{
    QByteArray out;
    for (const auto &[k, v] : q) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(k) + '=' + QUrl::toPercentEncoding(v);
    }
    return out;
}

// The account that raw() puts in front of a test's own parameters. Calls for another chain switch
// it off and bring the result of chainAccount() instead.
const Query kAccount = {{QStringLiteral("sob.sob_code"), QStringLiteral("LANTING")},
                        {QStringLiteral("sob.password"), QStringLiteral("20271101")},
                        {QStringLiteral("sob.hotelgroup_id"), QStringLiteral("120")},
                        {QStringLiteral("locale"), QStringLiteral("zh_CN")}};

} // namespace

class TestServer : public QObject
{
    Q_OBJECT

public:
    // Run as its own child by standInEndsWithAbortedTest: starts a stand-in, says
    // its process id and aborts, as a failing test does, with no destructor run.
    static void initMain()
    {
        // Qt Test calls initMain() before it creates the application object, in every run of this
        // program. Without the variable it must return at once, or the normal tests would never
        // start.
        if (!qEnvironmentVariableIsSet("TST_SERVER_ABORT_WITH_STAND_IN"))
            return;
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // both are locals that outlast it here.
        int argc = 1;
        char name[] = "tst_server";
        char *argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        auto *gateway = new GatewayProcess;
        if (!gateway->start())
            ::_exit(3);
        std::printf("%lld\n", gateway->processId());
        // Standard output is a pipe here and therefore buffered, and abort() need not flush it.
        // Without this the parent might never read the process id.
        std::fflush(stdout);
        std::abort();
    }

private:
    GatewayProcess m_gateway;
    QNetworkAccessManager m_nam;

    // Sends one request and blocks until it is over, running a local event loop so that the tests
    // read as plain sequences. HTTP errors and broken connections come back in the Reply and are
    // not reported here, since many tests expect them. The query must already be percent-encoded.
    Reply send(const QString &path, const QByteArray &query = {}, const QByteArray &postBody = {},
               const QByteArray &contentType = {}, bool post = false)
    {
        QUrl url(m_gateway.url() + path);
        // StrictMode takes the text as it was encoded and does not repair it. The path tests rely
        // on this: "..%2Fgateway.db" must arrive with its escape as written.
        if (!query.isEmpty())
            url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
        QNetworkRequest req(url);
        // Aborts a request that makes no progress for 30 seconds. An abort also emits finished(),
        // so the loop below cannot hang on a silent server.
        req.setTransferTimeout(30000);
        if (!contentType.isEmpty())
            req.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        // The method follows the flag and not the body, because a POST may be empty:
        // returningGuest() posts with its parameter in the URL and no body.
        QNetworkReply *r = post ? m_nam.post(req, postBody) : m_nam.get(req);
        QEventLoop loop;
        connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The reply is finished from the event loop, so the connection made just before cannot
        // miss the signal. It comes after failures too.
        loop.exec();
        Reply out{r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), r->error(),
                  r->header(QNetworkRequest::ContentTypeHeader).toByteArray(), r->readAll()};
        // The network manager owns its replies and would keep this one until the end of the run.
        // Everything needed has been copied into out by now.
        r->deleteLater();
        return out;
    }

    // Adds the account and the method path, and judges nothing. Tests that look at the status, an
    // empty body or a network error use this instead of call(). Parameters are appended and do not
    // replace account entries of the same name.
    Reply raw(const QString &method, const Query &params, bool account = true)
    {
        Query q = account ? kAccount : Query{};
        q += params;
        return send(QStringLiteral("/gateway/") + method, encode(q));
    }

    // One gateway call that must answer HTTP 200 with a JSON object.
    QJsonObject call(const QString &method, const Query &params = {}, bool account = true)
    {
        const Reply r = raw(method, params, account);
        // Only a warning, with the first 300 bytes, so the log shows what came back. The caller
        // gets an empty object and its own checks decide the result.
        if (r.status != 200 || !QJsonDocument::fromJson(r.body).isObject())
            qWarning() << method << r.status << r.body.left(300);
        return r.json();
    }

    // Refusals arrive as HTTP 200 with this key, so the status says nothing about them. An empty
    // object has no such key and gives false; call() has warned by then if the body was not an
    // object.
    static bool failed(const QJsonObject &o) { return o.contains(QStringLiteral("exception_code")); }

    // The account parameters a demo chain's app sends (its config.xml).
    static Query chainAccount(const QString &chain)
    {
        Query q;
        // Chains differ in which of these they set, and one without a value is left out rather
        // than sent empty. A chain with a hotel_id but no hotelgroup_id thus asks as a single
        // hotel, the case everyChainsContent() treats separately.
        for (const char *key : {"sob_code", "password", "hotel_id", "hotelgroup_id"}) {
            const QString v = DemoChains::value(chain, QLatin1String(key));
            if (!v.isEmpty())
                q.append({QStringLiteral("sob.") + QLatin1String(key), v});
        }
        q.append({QStringLiteral("locale"), QStringLiteral("zh_CN")});
        return q;
    }

    // A refused login is an ordinary answer and not an exception: login_result is "0" with a card
    // object on success, "1" for a wrong password, "2" for an unknown card and "3" for an inactive
    // one.
    QJsonObject login(const QString &cardNo, const QString &password)
    {
        return call(QStringLiteral("card_login"), {{QStringLiteral("card_no"), cardNo}, {QStringLiteral("password"), password}});
    }

    // Searches with the given filters for a stay of two nights unless told otherwise, from day(3)
    // to day(5). A refused search is recorded as a test failure, so tests that expect a refusal
    // must use call() directly.
    QJsonArray search(Query extra, int in = 3, int out = 5)
    {
        extra += {{QStringLiteral("condition.check_in_date"), day(in)}, {QStringLiteral("condition.check_out_date"), day(out)}};
        const QJsonObject a = call(QStringLiteral("search_hotel_rates"), extra);
        // QVERIFY2 leaves its function with a bare return, which does not compile in one that
        // returns an array. Inside the lambda it only ends the lambda: the failure is recorded and
        // search() goes on to return an empty array.
        [&] { QVERIFY2(!failed(a), qPrintable(QJsonDocument(a).toJson())); }();
        return a.value(QStringLiteral("room_avail_records")).toArray();
    }

    // Picks one room type out of a search limited to one hotel and one rate. The tests use it to
    // take the quantities and prices before and after an order.
    QJsonObject roomType(const QString &hotelId, int roomTypeId, int in, int out, const QString &rate = QStringLiteral("WEB"))
    {
        const QJsonArray r = search({{QStringLiteral("condition.hotel_id"), hotelId}, {QStringLiteral("condition.rate_codes"), rate}}, in, out);
        for (const QJsonValue &h : r)
            for (const QJsonValue &t : h[QStringLiteral("room_type_statuses")].toArray())
                if (t[QStringLiteral("room_type_id")].toInt() == roomTypeId)
                    return t.toObject();
        // Reached when the hotel or the room type is not in the answer. Quantities and prices read
        // from this empty object come out as 0.
        return {};
    }

    // Places an order that is valid as it stands, apart from what extra changes, so each test
    // names only the point it is about. The result is the raw answer, refused or not.
    QJsonObject order(const QString &hotelId, int roomTypeId, int in, int out, Query extra = {})
    {
        Query q = {{QStringLiteral("order.hotel_id"), hotelId},
                   {QStringLiteral("order.room_type_id"), QString::number(roomTypeId)},
                   {QStringLiteral("order.room_quantity"), QStringLiteral("1")},
                   {QStringLiteral("order.check_in_date"), day(in)},
                   {QStringLiteral("order.check_out_date"), day(out)},
                   {QStringLiteral("order.rate_code"), QStringLiteral("WEB")},
                   {QStringLiteral("order.contacter"), QStringLiteral("赵客人")},
                   {QStringLiteral("order.mobile"), QStringLiteral("13512345678")},
                   {QStringLiteral("order.email"), QStringLiteral("guest@example.com")},
                   {QStringLiteral("order.payment_mode_id"), QStringLiteral("0")},
                   {QStringLiteral("order.earliest_arrive"), QStringLiteral("1200")},
                   {QStringLiteral("order.latest_arrive"), QStringLiteral("1800")},
                   {QStringLiteral("order.biz_source_id"), QStringLiteral("12")},
                   {QStringLiteral("order.note"), QStringLiteral("高楼层")}};
        for (const auto &[k, v] : extra) {
            // The default is taken out before the new value goes in, so a name is sent once:
            // {"order.room_quantity", "2"} replaces "1". A null QString() removes the parameter
            // altogether, while an empty but non-null string would be sent as an empty value.
            // Names without a default, such as order.card_no, are simply added.
            q.removeIf([&](const QPair<QString, QString> &e) { return e.first == k; });
            if (!v.isNull())
                q.append({k, v});
        }
        return call(QStringLiteral("create_order"), q);
    }

private slots:
    void initTestCase()
    {
        // Has to come before the start, so that standard folders looked up from here on are the
        // test locations and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // A failure in initTestCase() makes Qt Test skip all the tests, which is right here: none
        // of them can run without the server.
        QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
    }

    void cleanupTestCase() { m_gateway.stop(); }

    void failuresAreJsonAnswers_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong account password") << "list_gifts" << "sob.sob_code=LANTING&sob.password=wrong&locale=zh_CN" << 1001 << "接入账户验证失败";
        QTest::newRow("no account") << "list_gifts" << "locale=zh_CN" << 1001 << "接入账户验证失败";
        // Neither this row nor the ones below it that leave out locale name a language, and all of
        // them expect the Chinese text.
        QTest::newRow("wrong account code") << "list_gifts" << "sob.sob_code=OTHER&sob.password=20271101" << 1001 << "接入账户验证失败";
        QTest::newRow("english") << "list_gifts" << "sob.sob_code=LANTING&sob.password=x&locale=en" << 1001 << "Account verification failed";
        QTest::newRow("unknown method") << "drop_tables" << "sob.sob_code=LANTING&sob.password=20271101" << 1003 << "未知的接口方法：drop_tables";
        QTest::newRow("missing parameter") << "get_news_detail" << "sob.sob_code=LANTING&sob.password=20271101" << 1002 << "缺少参数：news_id";
        // Decodes to "1 OR 1=1". The value must be refused as a whole and not read as the number 1
        // at its start.
        QTest::newRow("bad number") << "get_news_detail" << "sob.sob_code=LANTING&sob.password=20271101&news_id=1%20OR%201=1" << 1004 << "参数无效：news_id";
    }
    void failuresAreJsonAnswers()
    {
        QFETCH(QString, method);
        QFETCH(QString, query);
        QFETCH(int, code);
        QFETCH(QString, text);
        const Reply r = send(QStringLiteral("/gateway/") + method, query.toLatin1());
        // A refusal is still HTTP 200 with a JSON body; the reason is carried by exception_code
        // and a text in the caller's language.
        QCOMPARE(r.status, 200);
        QVERIFY(r.contentType.startsWith("application/json"));
        QCOMPARE(r.json().value(QStringLiteral("exception_code")).toInt(), code);
        QCOMPARE(r.json().value(QStringLiteral("exception_description")).toString(), text);
    }

    // Every method answers under the keys the app reads.
    void everyMethodAnswersItsKeys_data()
    {
        QTest::addColumn<QString>("method");
        // Query is a list of string pairs, a type Qt can register by itself, so a column can hold
        // whole parameter sets.
        QTest::addColumn<Query>("params");
        QTest::addColumn<QString>("key");
        // The interface names the card in two ways, plain and with a "condition." prefix, so there
        // are two versions of the same member.
        const Query member = {{"card_no", "8800002"}, {"card_type_id", "2"}};
        const Query condition = {{"condition.card_no", "8800002"}, {"condition.card_type_id", "2"}};
        // The first and the get_news_detail row name keys that are no lists, so for them the test
        // checks just that the key is there.
        QTest::newRow("card_login") << "card_login" << Query{{"card_no", "8800001"}, {"password", "lanting123"}} << "card";
        QTest::newRow("get_sub_hotel_list") << "get_sub_hotel_list" << Query{} << "hotels";
        QTest::newRow("get_promotion_rate_types") << "get_promotion_rate_types" << Query{} << "rate_types";
        QTest::newRow("search_hotel_rates") << "search_hotel_rates"
                                            << Query{{"condition.check_in_date", day(1)}, {"condition.check_out_date", day(2)}}
                                            << "room_avail_records";
        QTest::newRow("get_card_orders") << "get_card_orders" << (member + Query{{"order_status", "0"}}) << "orders";
        QTest::newRow("list_card_check_records") << "list_card_check_records" << condition << "histories";
        QTest::newRow("list_card_score_logs") << "list_card_score_logs" << condition << "logs";
        QTest::newRow("list_gifts") << "list_gifts" << Query{} << "gifts";
        QTest::newRow("get_card_vouchers") << "get_card_vouchers" << member << "vouchers";
        QTest::newRow("list_gift_applications") << "list_gift_applications" << member << "applications";
        QTest::newRow("list_news") << "list_news" << Query{{"only_mobile", "true"}, {"page", "1"}, {"per_page", "15"}} << "news_list";
        QTest::newRow("get_news_detail") << "get_news_detail" << Query{{"news_id", "1"}} << "title";
        QTest::newRow("list_hotel_photos") << "list_hotel_photos" << Query{{"hotel_id", "1201"}} << "photos";
        QTest::newRow("get_hotel_reviews") << "get_hotel_reviews" << Query{{"hotel_id", "1201"}, {"page", "1"}, {"per_page", "15"}} << "reviews";
    }
    void everyMethodAnswersItsKeys()
    {
        QFETCH(QString, method);
        QFETCH(Query, params);
        QFETCH(QString, key);
        const QJsonObject a = call(method, params);
        QVERIFY2(!failed(a), qPrintable(QJsonDocument(a).toJson()));
        QVERIFY2(a.contains(key), qPrintable(QJsonDocument(a).toJson().left(400)));
        const QJsonValue v = a.value(key);
        // An empty list would satisfy the check for the key, so lists must hold something as well.
        // This makes demo entries a requirement for each list method in the table.
        if (v.isArray())
            QVERIFY2(!v.toArray().isEmpty(), "the demo data has entries for every list");
    }

    void recordsCarryTheirFields()
    {
        const QJsonArray hotels = call(QStringLiteral("get_sub_hotel_list")).value(QStringLiteral("hotels")).toArray();
        QVERIFY(hotels.size() >= 10);
        // Counts hotels that do not take bookings without a card. The later check wants some but
        // not all of them, since membersOnlyHotel() needs one and the ordinary order tests need
        // the others.
        int anonymousRefused = 0;
        QSet<QString> cities, brands;
        for (const QJsonValue &h : hotels) {
            for (const char *f : {"hotel_id", "name", "brand", "phone", "city_code", "address", "traffic_guide", "brief_intro",
                                  "detail_intro", "logo", "star", "latitude", "longitude", "allow_anonymous"})
                QVERIFY2(h.toObject().contains(QLatin1String(f)), f);
            // Hotel ids are compared as strings throughout, and toString() on a JSON number would
            // give an empty string.
            QVERIFY(h[QStringLiteral("hotel_id")].isString());
            anonymousRefused += h[QStringLiteral("allow_anonymous")].toBool() ? 0 : 1;
            cities << h[QStringLiteral("city_code")].toString();
            brands << h[QStringLiteral("brand")].toString();
        }
        QVERIFY(anonymousRefused > 0 && anonymousRefused < hotels.size());
        QVERIFY(cities.contains(QStringLiteral("310100")) && cities.size() >= 5);
        QVERIFY(brands.size() >= 2);

        const QJsonObject rt = call(QStringLiteral("get_promotion_rate_types")).value(QStringLiteral("rate_types")).toArray().first().toObject();
        for (const char *f : {"rate_code", "name", "desc", "min_days", "advance_day"})
            QVERIFY2(rt.contains(QLatin1String(f)), f);

        const QJsonObject review = call(QStringLiteral("get_hotel_reviews"), {{"hotel_id", "1201"}})
                                       .value(QStringLiteral("reviews")).toArray().first().toObject();
        for (const char *f : {"id", "user_name", "review_hotel_id", "content", "score", "average_rate", "created_at", "mms_review_rates"})
            QVERIFY2(review.contains(QLatin1String(f)), f);
        // Reviews can be read without logging in, so the reviewer's card number must not travel
        // with them.
        QVERIFY(!review.contains(QStringLiteral("card_no")));

        const QJsonObject news = call(QStringLiteral("get_news_detail"), {{"news_id", "1"}});
        for (const char *f : {"id", "title", "content", "logo", "news_type_name", "show_date", "created_at"})
            QVERIFY2(news.contains(QLatin1String(f)), f);
    }

    void rateSearch()
    {
        // An empty city name means no filter, so this is the full list that the filtered results
        // are measured against.
        const QJsonArray all = search({{"condition.hotelgroup_id", "120"}, {"condition.city_name", ""}});
        QVERIFY(all.size() >= 10);
        const QJsonObject first = all.first().toObject();
        for (const char *f : {"hotel_id", "hotel_name", "star", "logo", "hotel_phone", "hotel_intro", "hotel_address", "latitude",
                              "longitude", "traffic_guide", "review_rate", "review_count", "check_in_date", "check_out_date"})
            QVERIFY2(first.contains(QLatin1String(f)), f);
        QCOMPARE(first[QStringLiteral("check_in_date")].toString(), day(3));
        const QJsonObject rt = first[QStringLiteral("room_type_statuses")].toArray().first().toObject();
        for (const char *f : {"room_type_id", "room_type_name", "room_type_desc", "logo", "nights", "room_quantity", "prices",
                              "breakfasts", "quantities", "quantity_status", "disabled_payment_ids"})
            QVERIFY2(rt.contains(QLatin1String(f)), f);
        // From day(3) to day(5) is two nights; the day of departure is not charged. The list of
        // prices therefore has two entries as well.
        QCOMPARE(rt[QStringLiteral("nights")].toInt(), 2);
        const QJsonObject prices = rt[QStringLiteral("prices")].toObject();
        // Without condition.rate_codes the answer holds the WEB rate alone.
        QCOMPARE(prices.keys(), QStringList{QStringLiteral("WEB")});
        QCOMPARE(prices.value(QStringLiteral("WEB")).toArray().size(), 2);

        // quantity_status follows the fewest rooms left over the stay.
        for (const QJsonValue &h : all) {
            for (const QJsonValue &t : h[QStringLiteral("room_type_statuses")].toArray()) {
                int left = INT_MAX;
                for (const QJsonValue &q : t[QStringLiteral("quantities")].toArray())
                    left = std::min(left, q.toInt());
                // The scarcest night decides: quantities 5 and 2 give left = 2 and status 1, while
                // 4 and 3 give status 2. A single full night makes the whole stay 0.
                const int expected = left >= 3 ? 2 : left >= 1 ? 1 : 0;
                QCOMPARE(t[QStringLiteral("quantity_status")].toInt(), expected);
            }
        }

        // Filters.
        const QJsonArray shanghai = search({{"condition.city_name", "上海市"}});
        QVERIFY(!shanghai.isEmpty());
        // The city is found with or without the ending for "city", so both spellings must return
        // the same number of hotels.
        QCOMPARE(search({{"condition.city_name", "上海"}}).size(), shanghai.size());
        for (const QJsonValue &h : shanghai)
            QVERIFY(h[QStringLiteral("hotel_address")].toString().startsWith(QStringLiteral("上海市")));
        const QJsonArray one = search({{"condition.hotel_id", "1206"}});
        QCOMPARE(one.size(), 1);
        QCOMPARE(one.first()[QStringLiteral("hotel_id")].toString(), QStringLiteral("1206"));
        const QJsonArray brand = search({{"condition.brand", "栖澜"}});
        // Must be smaller than the full list, or a filter that is ignored would pass.
        QVERIFY(!brand.isEmpty() && brand.size() < all.size());
        for (const QJsonValue &h : brand)
            QVERIFY(h[QStringLiteral("hotel_name")].toString().startsWith(QStringLiteral("栖澜")));
        QCOMPARE(search({{"condition.page_size", "3"}}).size(), 3);
        // An unknown group is an empty result and not a refusal; search() would have reported a
        // refusal.
        QVERIFY(search({{"condition.hotelgroup_id", "999"}}).isEmpty());

        // Near a position: nearest first (a point near Suzhou's Pingjiang Road).
        const QJsonArray near = search({{"condition.latitude", "31.315"}, {"condition.longitude", "120.632"}});
        // The position is sent without any city, so the order of the first two hotels can only
        // come from the distance.
        QCOMPARE(near.first()[QStringLiteral("hotel_id")].toString(), QStringLiteral("1208"));
        QCOMPARE(near.at(1)[QStringLiteral("hotel_id")].toString(), QStringLiteral("1209"));
    }

    void memberRatesAreCheaper()
    {
        // The same room type and the same night three times, so that the rate code is the only
        // difference between the prices.
        const QJsonObject web = roomType(QStringLiteral("1201"), 12012, 3, 4, QStringLiteral("WEB"));
        const QJsonObject mem = roomType(QStringLiteral("1201"), 12012, 3, 4, QStringLiteral("MEM"));
        const QJsonObject gold = roomType(QStringLiteral("1201"), 12012, 3, 4, QStringLiteral("GOLD"));
        const double w = web[QStringLiteral("prices")][QStringLiteral("WEB")][0].toDouble();
        const double m = mem[QStringLiteral("prices")][QStringLiteral("MEM")][0].toDouble();
        const double g = gold[QStringLiteral("prices")][QStringLiteral("GOLD")][0].toDouble();
        // A price that is missing reads as 0, so this shows that there is a web price before the
        // others are compared with it.
        QVERIFY(w > 0);
        QVERIFY(m < w);
        QVERIFY(g < m);
        // A promotion booked too late or too short is not offered: no prices.
        QVERIFY(roomType(QStringLiteral("1201"), 12012, 3, 4, QStringLiteral("ADV7"))[QStringLiteral("prices")].toObject().isEmpty());
        // The same promotion, asked for ten days ahead instead of three, does have prices.
        // Together the two lines show that the date makes the difference and not an unknown rate
        // code.
        QVERIFY(!roomType(QStringLiteral("1201"), 12012, 10, 11, QStringLiteral("ADV7"))[QStringLiteral("prices")].toObject().isEmpty());
        // Two nights, from day(3) to day(5), are too short for this rate.
        QVERIFY(roomType(QStringLiteral("1201"), 12012, 3, 5, QStringLiteral("STAY3"))[QStringLiteral("prices")].toObject().isEmpty());
        QVERIFY(roomType(QStringLiteral("1201"), 12012, 3, 4, QStringLiteral("NOPE"))[QStringLiteral("prices")].toObject().isEmpty());
    }

    void searchRefusesBadStays_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("past") << day(-1) << day(1);
        QTest::newRow("reversed") << day(3) << day(2);
        QTest::newRow("same day") << day(3) << day(3);
        QTest::newRow("too long") << day(1) << day(60);
        // A well-formed date that is not in the calendar: February has no 30th.
        QTest::newRow("not a date") << "2027-02-30" << day(2);
        QTest::newRow("missing") << "" << day(2);
    }
    void searchRefusesBadStays()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        // Uses call() because search() would record the expected refusal as a failure.
        QVERIFY(failed(call(QStringLiteral("search_hotel_rates"),
                            {{"condition.check_in_date", in}, {"condition.check_out_date", out}})));
    }

    void loginResults_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("result");
        QTest::newRow("ok") << "8800001" << "lanting123" << "0";
        QTest::newRow("wrong password") << "8800001" << "lanting124" << "1";
        QTest::newRow("unknown card") << "1234567" << "lanting123" << "2";
        QTest::newRow("inactive card") << "8800003" << "sleep2027" << "3";
        // Taken as SQL, the condition would match every card. As plain text it matches none, hence
        // "2" for unknown and not "0".
        QTest::newRow("sql in card") << "8800001' OR '1'='1" << "x" << "2";
        // The card exists here, so the lookup gets as far as the password and the quoted text is
        // simply a wrong one.
        QTest::newRow("sql in password") << "8800001" << "' OR '1'='1" << "1";
    }
    void loginResults()
    {
        QFETCH(QString, card);
        QFETCH(QString, password);
        QFETCH(QString, result);
        const QJsonObject a = login(card, password);
        QCOMPARE(a.value(QStringLiteral("login_result")).toString(), result);
        // The card data may appear only with a successful login; for the other results its mere
        // presence would be a leak.
        QCOMPARE(a.contains(QStringLiteral("card")), result == QStringLiteral("0"));
        if (result == QStringLiteral("0")) {
            const QJsonObject c = a.value(QStringLiteral("card")).toObject();
            QCOMPARE(c.value(QStringLiteral("card_no")).toString(), card);
            QCOMPARE(c.value(QStringLiteral("rate_code")).toString(), QStringLiteral("MEM"));
            QCOMPARE(c.value(QStringLiteral("card_score")).toDouble(), 3200.0);
            QVERIFY(c.value(QStringLiteral("is_actived")).toBool());
            // Looks at the names of the fields, so that neither a password nor a value derived
            // from it under such a name is sent back with the card.
            for (const QString &k : c.keys())
                QVERIFY2(!k.contains(QStringLiteral("password")), qPrintable(k));
        }
    }

    // Follows one new member from registration through a profile change to a password reset. The
    // steps build on each other: the reset uses the mobile number that the profile change has set.
    void registrationAndPasswords()
    {
        const QJsonObject reg = call(QStringLiteral("register_card"),
                                     {{"card.password", "secret88"}, {"card.user_name", "周新人"}, {"card.gender", "0"},
                                      {"card.id_card_type_id", "11"}, {"card.id_card_no", "320102199501011234"},
                                      {"card.email", "new.member@example.com"}, {"card.mobile", "13311112222"},
                                      {"card.is_actived", "true"}});
        QVERIFY2(!failed(reg), qPrintable(QJsonDocument(reg).toJson()));
        const QString cardNo = reg.value(QStringLiteral("card_no")).toString();
        QVERIFY(!cardNo.isEmpty());
        QCOMPARE(reg.value(QStringLiteral("card_type_id")).toString(), QStringLiteral("1"));
        QCOMPARE(reg.value(QStringLiteral("rate_code")).toString(), QStringLiteral("MEM"));
        QCOMPARE(login(cardNo, QStringLiteral("secret88")).value(QStringLiteral("login_result")).toString(), QStringLiteral("0"));

        // The same mobile cannot register twice; bad input is refused.
        QVERIFY(failed(call(QStringLiteral("register_card"), {{"card.password", "secret88"}, {"card.user_name", "重复"},
                                                               {"card.id_card_no", "320102199501015678"}, {"card.mobile", "13311112222"}})));
        // Number and identity document are both new here, so the three-character password is left
        // as the reason to refuse.
        QVERIFY(failed(call(QStringLiteral("register_card"), {{"card.password", "123"}, {"card.user_name", "短密码"},
                                                               {"card.id_card_no", "320102199501019999"}, {"card.mobile", "13311113333"}})));

        // Profile change.
        const QJsonObject mod = call(QStringLiteral("modify_card_profile"),
                                     {{"card.card_no", cardNo}, {"card.card_type_id", "1"}, {"card.email", "changed@example.com"},
                                      {"card.mobile", "13311114444"}, {"card.marry_day", "2020-5-20"}});
        QVERIFY2(!failed(mod), qPrintable(QJsonDocument(mod).toJson()));
        const QJsonObject card = login(cardNo, QStringLiteral("secret88")).value(QStringLiteral("card")).toObject();
        QCOMPARE(card.value(QStringLiteral("email")).toString(), QStringLiteral("changed@example.com"));
        // The date comes back as it was sent, without padding the month to two digits.
        QCOMPARE(card.value(QStringLiteral("marry_day")).toString(), QStringLiteral("2020-5-20"));
        QVERIFY(failed(call(QStringLiteral("modify_card_profile"), {{"card.card_no", cardNo}, {"card.marry_day", "2020-13-40"}})));

        // Reset: a wrong pairing is refused; the right one sets a new password sent to the phone.
        QVERIFY(failed(call(QStringLiteral("reset_card_password"), {{"id_card_no", "320102199501011234"}, {"mobile", "13900000000"}})));
        // The document number is the one from registration, but the mobile must be the changed
        // one, 13311114444.
        QVERIFY(!failed(call(QStringLiteral("reset_card_password"), {{"id_card_no", "320102199501011234"}, {"mobile", "13311114444"}})));
        // The old password stops working at once. "1" also shows that the card itself is still
        // known.
        QCOMPARE(login(cardNo, QStringLiteral("secret88")).value(QStringLiteral("login_result")).toString(), QStringLiteral("1"));
        // The new password is not part of the answer to the reset, only of the text message. This
        // test address returns that message for a number.
        const QString sms = QString::fromUtf8(send(QStringLiteral("/__test/sms"), "mobile=13311114444").body);
        // The capture takes the six digits after the words for "has been reset to". No match gives
        // an empty string, which the length check below catches.
        const QString newPassword = QRegularExpression(QStringLiteral("已重置为(\\d{6})")).match(QJsonDocument::fromJson(sms.toUtf8())
                                        .object().value(QStringLiteral("text")).toString()).captured(1);
        QCOMPARE(newPassword.size(), 6);
        QCOMPARE(login(cardNo, newPassword).value(QStringLiteral("login_result")).toString(), QStringLiteral("0"));

        // No password is stored in clear.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(m_gateway.dataDir() + QStringLiteral("/gateway.db"));
            // The server still has this database open, so the test only reads it.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT * FROM cards")));
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i) {
                    // Every column of every card is searched as raw bytes, so a clear password is
                    // found under whatever column name it sits. The three values cover a
                    // registered, a seeded and a reset password.
                    const QByteArray v = q.value(i).toByteArray();
                    QVERIFY(!v.contains("secret88") && !v.contains("lanting123") && !v.contains(newPassword.toLatin1()));
                }
            QCOMPARE(q.record().indexOf(QStringLiteral("password")), -1);
        }
        // The connection may be removed only after the QSqlDatabase and QSqlQuery objects that use
        // it are gone. That is why they live in a block of their own.
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    }

    void orderLifecycle()
    {
        // Taken before the order, to compare the quantities with during the stay of the order and
        // after its cancellation.
        const QJsonObject before = roomType(QStringLiteral("1202"), 12022, 6, 8);
        const QJsonObject created = order(QStringLiteral("1202"), 12022, 6, 8);
        QVERIFY2(!failed(created), qPrintable(QJsonDocument(created).toJson()));
        const QString id = created.value(QStringLiteral("room_order_id")).toString();
        QVERIFY(!id.isEmpty());
        const QJsonObject during = roomType(QStringLiteral("1202"), 12022, 6, 8);
        for (int n = 0; n < 2; ++n)
            QCOMPARE(during[QStringLiteral("quantities")][n].toInt(), before[QStringLiteral("quantities")][n].toInt() - 1);
        // The server prices the order itself.
        const double expected = before[QStringLiteral("prices")][QStringLiteral("WEB")][0].toDouble()
            + before[QStringLiteral("prices")][QStringLiteral("WEB")][1].toDouble();
        // No price is sent with the order. One room for two nights costs the sum of the two
        // nightly WEB prices seen before.
        QCOMPARE(created.value(QStringLiteral("total_order_money")).toDouble(), expected);

        for (const QString &method : {QStringLiteral("get_order_detail"), QStringLiteral("get_crs_order_detail")}) {
            for (const QString &contact : {QStringLiteral("13512345678"), QStringLiteral("GUEST@example.com")}) {
                const QJsonObject detail = call(method, {{"room_order_id", id}, {"mobile_or_email", contact}});
                QVERIFY2(!failed(detail), qPrintable(QJsonDocument(detail).toJson()));
                const QJsonObject o = detail.value(QStringLiteral("order")).toObject();
                QCOMPARE(o.value(QStringLiteral("room_order_id")).toString(), id);
                QCOMPARE(o.value(QStringLiteral("check_in_date")).toString(), day(6));
                QCOMPARE(o.value(QStringLiteral("contacter")).toString(), QStringLiteral("赵客人"));
                QCOMPARE(o.value(QStringLiteral("order_status")).toInt(), 0);
                QCOMPARE(o.value(QStringLiteral("note")).toString(), QStringLiteral("高楼层"));
                QCOMPARE(o.value(QStringLiteral("status_desc")).toString(), QStringLiteral("待入住"));
            }
        }
        QVERIFY(failed(call(QStringLiteral("get_order_detail"), {{"room_order_id", id}, {"mobile_or_email", "13500000000"}})));
        QVERIFY(failed(call(QStringLiteral("cancel_order"), {{"room_order_id", id}, {"mobile_or_email", "x@example.com"}})));
        // An order without one of its contacts must not be opened by leaving the contact empty.
        QVERIFY(failed(call(QStringLiteral("get_order_detail"), {{"room_order_id", id}, {"mobile_or_email", ""}})));

        const QJsonObject cancelled = call(QStringLiteral("cancel_order"), {{"room_order_id", id}, {"mobile_or_email", "13512345678"}, {"cancel_reason", ""}});
        QVERIFY2(!failed(cancelled), qPrintable(QJsonDocument(cancelled).toJson()));
        // The second cancellation goes through the other method, which shows that both work on the
        // same orders. It is refused, so the rooms cannot be given back twice.
        const QJsonObject again = call(QStringLiteral("cancel_crs_order"), {{"room_order_id", id}, {"mobile_or_email", "13512345678"}});
        QCOMPARE(again.value(QStringLiteral("exception_description")).toString(), QStringLiteral("该订单已取消"));
        // Both nights are back at their quantities from before the order.
        QCOMPARE(roomType(QStringLiteral("1202"), 12022, 6, 8)[QStringLiteral("quantities")], before[QStringLiteral("quantities")]);
        QCOMPARE(call(QStringLiteral("get_order_detail"), {{"room_order_id", id}, {"mobile_or_email", "13512345678"}})
                     [QStringLiteral("order")][QStringLiteral("order_status")].toInt(), 3);
    }

    void ordersTakeRoomsUntilFull()
    {
        // Suites keep two rooms a night.
        QCOMPARE(roomType(QStringLiteral("1204"), 12044, 9, 10)[QStringLiteral("quantities")][0].toInt(), 2);
        QVERIFY(!failed(order(QStringLiteral("1204"), 12044, 9, 10, {{"order.room_quantity", "2"}})));
        const QJsonObject full = roomType(QStringLiteral("1204"), 12044, 9, 10);
        // Two rooms ordered out of two leave none, which is status 0 by the rule checked in
        // rateSearch().
        QCOMPARE(full[QStringLiteral("quantity_status")].toInt(), 0);
        const QJsonObject refused = order(QStringLiteral("1204"), 12044, 9, 10);
        QVERIFY(failed(refused));
        QVERIFY(refused.value(QStringLiteral("exception_description")).toString().contains(QStringLiteral("满房")));
        // The CRS method draws on the same rooms, so it cannot be used to book past a full night.
        const QJsonObject crs = call(QStringLiteral("create_crs_order"), {{"order.hotel_id", "1204"}, {"order.room_type_id", "12044"},
                                                                          {"order.check_in_date", day(9)}, {"order.check_out_date", day(10)},
                                                                          {"order.contacter", "钱"}, {"order.mobile", "13500001111"}});
        QVERIFY(failed(crs));
    }

    void orderRules_data()
    {
        // Handed to order() as its extra parameters: a null value takes the default away, any
        // other value replaces or adds one.
        QTest::addColumn<Query>("change");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << Query{} << true;
        // Both contacts have to go, since one of them is enough; membersOnlyHotel() books with an
        // e-mail alone.
        QTest::newRow("no contact") << Query{{"order.mobile", QString()}, {"order.email", QString()}} << false;
        QTest::newRow("no name") << Query{{"order.contacter", QString()}} << false;
        // The test orders at hotel 1201, and this room type belongs elsewhere. The pair has to be
        // checked, not just that each id exists.
        QTest::newRow("room type of another hotel") << Query{{"order.room_type_id", "12021"}} << false;
        QTest::newRow("unknown rate") << Query{{"order.rate_code", "FREE"}} << false;
        QTest::newRow("member rate without card") << Query{{"order.rate_code", "MEM"}} << false;
        QTest::newRow("member rate with card") << Query{{"order.rate_code", "MEM"}, {"order.card_no", "8800001"}, {"order.card_type_id", "1"}} << true;
        // The card is valid and active, but the rate belongs to a higher type of card. Holding any
        // card is not enough.
        QTest::newRow("gold rate with a plain card") << Query{{"order.rate_code", "GOLD"}, {"order.card_no", "8800001"}} << false;
        QTest::newRow("unknown card") << Query{{"order.card_no", "99999"}} << false;
        QTest::newRow("inactive card") << Query{{"order.card_no", "8800003"}} << false;
        QTest::newRow("too many rooms") << Query{{"order.room_quantity", "50"}} << false;
        QTest::newRow("arrival window reversed") << Query{{"order.earliest_arrive", "1800"}, {"order.latest_arrive", "1200"}} << false;
    }
    void orderRules()
    {
        QFETCH(Query, change);
        QFETCH(bool, ok);
        // Accepted rows leave a real order behind on the night of day(4), so that room type has
        // fewer rooms there for the tests that follow.
        const QJsonObject a = order(QStringLiteral("1201"), 12012, 4, 5, change);
        QCOMPARE(!failed(a), ok);
    }

    void membersOnlyHotel()
    {
        // 1203 does not take anonymous bookings through the ordinary road.
        QVERIFY(failed(order(QStringLiteral("1203"), 12032, 4, 5)));
        // In CRS mode guests book without logging in.
        const QJsonObject crs = call(QStringLiteral("create_crs_order"), {{"order.hotel_id", "1203"}, {"order.room_type_id", "12032"},
                                                                          {"order.check_in_date", day(4)}, {"order.check_out_date", day(5)},
                                                                          {"order.contacter", "钱"}, {"order.email", "qian@example.com"}});
        QVERIFY2(!failed(crs), qPrintable(QJsonDocument(crs).toJson()));
        // The order id with the matching contact, the pair that the detail and cancel methods ask
        // for in place of a login.
        const Query crsKey = {{"room_order_id", crs.value(QStringLiteral("room_order_id")).toString()}, {"mobile_or_email", "qian@example.com"}};
        QCOMPARE(call(QStringLiteral("get_crs_order_detail"), crsKey)[QStringLiteral("order")][QStringLiteral("hotel_id")].toString(), QStringLiteral("1203"));
        QVERIFY(!failed(call(QStringLiteral("cancel_crs_order"), crsKey + Query{{"cancel_reason", "行程变更"}})));
        QCOMPARE(call(QStringLiteral("get_crs_order_detail"), crsKey)[QStringLiteral("order")][QStringLiteral("cancel_reason")].toString(), QStringLiteral("行程变更"));
        // The same hotel, room type and night that was refused at the start. The card is what
        // makes the difference.
        QVERIFY(!failed(order(QStringLiteral("1203"), 12032, 4, 5, {{"order.card_no", "8800001"}, {"order.card_type_id", "1"}})));
        const QJsonObject orders = call(QStringLiteral("get_card_orders"), {{"card_no", "8800001"}, {"card_type_id", "1"}, {"order_status", "0"}});
        bool found = false;
        for (const QJsonValue &o : orders.value(QStringLiteral("orders")).toArray()) {
            QCOMPARE(o[QStringLiteral("order_status")].toInt(), 0);
            QCOMPARE(o[QStringLiteral("card_no")].toString(), QStringLiteral("8800001"));
            // Remembers a hit in any of the orders, since other orders of this member may be
            // listed before it.
            found = found || o[QStringLiteral("hotel_id")].toString() == QStringLiteral("1203");
        }
        QVERIFY(found);
        // The CRS order cancelled above was placed without a card, so it must not show up among
        // this member's cancelled orders.
        QVERIFY(call(QStringLiteral("get_card_orders"), {{"card_no", "8800001"}, {"order_status", "3"}})
                    .value(QStringLiteral("orders")).toArray().isEmpty());
    }

    void giftsAndPoints()
    {
        // Logs in anew for each reading, so the points come from the server's current data and not
        // from an earlier answer.
        auto points = [&](const QString &card, const QString &pw) {
            return login(card, pw)[QStringLiteral("card")][QStringLiteral("card_score")].toDouble();
        };
        const double start = points(QStringLiteral("8800001"), QStringLiteral("lanting123"));
        // Fails first if an earlier test has changed this member's points, before the sums below
        // become confusing.
        QCOMPARE(start, 3200.0);
        // Above the member's points: refused, nothing taken.
        const QJsonObject tooMuch = call(QStringLiteral("apply_gift"), {{"apply.gift_id", "6"}, {"apply.gift_quantity", "1"},
                                                                         {"apply.card_no", "8800001"}, {"apply.card_type_id", "1"}});
        QVERIFY(failed(tooMuch));
        QCOMPARE(points(QStringLiteral("8800001"), QStringLiteral("lanting123")), start);
        // Gift 1 costs 800 points, as the order of two for 1600 below shows. Five would take 4000,
        // more than the 3200 there are, so the quantity must count in the check.
        QVERIFY(failed(call(QStringLiteral("apply_gift"), {{"apply.gift_id", "1"}, {"apply.gift_quantity", "5"}, {"apply.card_no", "8800001"}})));

        const QJsonObject ok = call(QStringLiteral("apply_gift"), {{"apply.gift_id", "1"}, {"apply.gift_quantity", "2"},
                                                                    {"apply.card_no", "8800001"}, {"apply.card_type_id", "1"}});
        QVERIFY2(!failed(ok), qPrintable(QJsonDocument(ok).toJson()));
        // 3200 less two gifts at 800 leaves 1600. The points go when the gift is applied for, not
        // when it is handed out.
        QCOMPARE(points(QStringLiteral("8800001"), QStringLiteral("lanting123")), start - 1600);
        const QJsonArray apps = call(QStringLiteral("list_gift_applications"), {{"card_no", "8800001"}, {"card_type_id", "1"}})
                                    .value(QStringLiteral("applications")).toArray();
        QCOMPARE(apps.size(), 1);
        QCOMPARE(apps.first()[QStringLiteral("apply_status")].toInt(), 0);
        QCOMPARE(apps.first()[QStringLiteral("gift_quantity")].toInt(), 2);
        QCOMPARE(apps.first()[QStringLiteral("score")].toDouble(), 1600.0);
        const QJsonArray logs = call(QStringLiteral("list_card_score_logs"), {{"condition.card_no", "8800001"}})
                                    .value(QStringLiteral("logs")).toArray();
        // The newest entry comes first, and points that were spent are negative.
        QCOMPARE(logs.first()[QStringLiteral("score")].toDouble(), -1600.0);

        const QString appId = QString::number(apps.first()[QStringLiteral("id")].toInt());
        // Someone else's application cannot be cancelled.
        QVERIFY(failed(call(QStringLiteral("cancel_gift_application"), {{"gift_application_id", appId}, {"card_no", "8800002"}})));
        QVERIFY(!failed(call(QStringLiteral("cancel_gift_application"), {{"gift_application_id", appId}, {"cancel_reason", ""},
                                                                          {"card_no", "8800001"}, {"card_type_id", "1"}})));
        // Cancelling gives back the full 1600, so the balance is 3200 again.
        QCOMPARE(points(QStringLiteral("8800001"), QStringLiteral("lanting123")), start);
        QCOMPARE(call(QStringLiteral("cancel_gift_application"), {{"gift_application_id", appId}, {"card_no", "8800001"}})
                     .value(QStringLiteral("exception_code")).toInt(), 1006);

        // The gold member has applications in every status; only the pending one can be cancelled.
        QSet<int> statuses;
        for (const QJsonValue &a : call(QStringLiteral("list_gift_applications"), {{"card_no", "8800002"}})
                                       .value(QStringLiteral("applications")).toArray()) {
            statuses << a[QStringLiteral("apply_status")].toInt();
            // Tries to cancel each application, whatever its status. The list was fetched before
            // the loop, so the status compared below is the one from before the attempt.
            const bool cancelled = !failed(call(QStringLiteral("cancel_gift_application"),
                                                {{"gift_application_id", QString::number(a[QStringLiteral("id")].toInt())}, {"card_no", "8800002"}}));
            QCOMPARE(cancelled, a[QStringLiteral("apply_status")].toInt() == 0);
        }
        // Makes sure that the loop has met each of the five statuses; without this, a shorter list
        // would pass unnoticed.
        QCOMPARE(statuses, (QSet<int>{0, 1, 2, 3, 4}));
    }

    void reviewsOncePerStay()
    {
        const QJsonArray stays = call(QStringLiteral("list_card_check_records"), {{"condition.card_no", "8800001"}, {"condition.card_type_id", "1"}})
                                     .value(QStringLiteral("histories")).toArray();
        QJsonObject open, done;
        for (const QJsonValue &s : stays)
            (s[QStringLiteral("mms_review_id")].toInt() > 0 ? done : open) = s.toObject();
        QVERIFY(!open.isEmpty() && !done.isEmpty());
        const QString hotel = open.value(QStringLiteral("hotel_id")).toString();
        // The page is made large enough to hold all reviews, so the sizes before and after can be
        // compared.
        const int before = call(QStringLiteral("get_hotel_reviews"), {{"hotel_id", hotel}, {"per_page", "1000"}})
                               .value(QStringLiteral("reviews")).toArray().size();
        // The indexes jump from 0 to 2, as when one question is left unanswered. Both rates must
        // still be stored, which the check for two entries below confirms. The content holds
        // quotes and markup that must come back unchanged.
        const Query review = {{"history_id", QString::number(open.value(QStringLiteral("id")).toInt())}, {"card_no", "8800001"},
                              {"card_type_id", "1"}, {"content", "很满意 <b>'quoted'</b>"},
                              {"review_rates[0].review_type_id", "1"}, {"review_rates[0].rate", "5"},
                              {"review_rates[2].review_type_id", "3"}, {"review_rates[2].rate", "4"}};
        QVERIFY2(!failed(call(QStringLiteral("add_review"), review)), "first review");
        // The stay now has its review, so the same request is refused for its state.
        QCOMPARE(call(QStringLiteral("add_review"), review).value(QStringLiteral("exception_code")).toInt(), 1006);
        QVERIFY(failed(call(QStringLiteral("add_review"), Query{{"history_id", QString::number(done.value(QStringLiteral("id")).toInt())},
                                                               {"card_no", "8800001"}, {"review_rates[0].review_type_id", "1"},
                                                               {"review_rates[0].rate", "5"}})));
        // Another member's stay is not theirs to review.
        QVERIFY(failed(call(QStringLiteral("add_review"), Query{{"history_id", QString::number(open.value(QStringLiteral("id")).toInt())},
                                                               {"card_no", "8800002"}, {"review_rates[0].review_type_id", "1"},
                                                               {"review_rates[0].rate", "5"}})));
        const QJsonArray after = call(QStringLiteral("get_hotel_reviews"), {{"hotel_id", hotel}, {"per_page", "1000"}})
                                     .value(QStringLiteral("reviews")).toArray();
        // Exactly one more, although four reviews were sent: the three refused ones left nothing
        // behind.
        QCOMPARE(after.size(), before + 1);
        // The newest review is listed first, with its text exactly as sent.
        QCOMPARE(after.first()[QStringLiteral("content")].toString(), QStringLiteral("很满意 <b>'quoted'</b>"));
        QCOMPARE(after.first()[QStringLiteral("mms_review_rates")].toArray().size(), 2);
        for (const QJsonValue &s : call(QStringLiteral("list_card_check_records"), {{"condition.card_no", "8800001"}})
                                       .value(QStringLiteral("histories")).toArray())
            if (s[QStringLiteral("id")] == open.value(QStringLiteral("id")))
                QVERIFY(s[QStringLiteral("mms_review_id")].toInt() > 0);
    }

    // Starts from a card with no stays, has a test address give it a past, and checks that stays,
    // points, orders and vouchers agree with each other. It ends with a reset, because the later
    // tests count on the seeded state of this card.
    void returningGuest()
    {
        // Test mode gives a card the history of a returning guest.
        const Query card{{"card_no", "8800004"}, {"card_type_id", "1"}};
        const Query cond{{"condition.card_no", "8800004"}, {"condition.card_type_id", "1"}};
        QCOMPARE(call(QStringLiteral("list_card_check_records"), cond).value(QStringLiteral("histories")).toArray().size(), 0);
        // The parameter goes in the URL, so the body is empty and the last argument has to ask for
        // a POST.
        QCOMPARE(send(QStringLiteral("/__test/returning_guest"), "card_no=8800004", {}, {}, true).status, 200);
        // An unknown card is answered with 404 and not with a JSON refusal, as this address is not
        // a gateway method.
        QCOMPARE(send(QStringLiteral("/__test/returning_guest"), "card_no=7777777", {}, {}, true).status, 404);

        const QJsonArray stays = call(QStringLiteral("list_card_check_records"), cond).value(QStringLiteral("histories")).toArray();
        QCOMPARE(stays.size(), 2);
        double stayPoints = 0;
        for (const QJsonValue &s : stays) {
            // Not yet reviewed, which the review at the end of the test needs.
            QCOMPARE(s[QStringLiteral("mms_review_id")].toInt(), 0);
            QVERIFY(s[QStringLiteral("points")].toDouble() > 0);
            stayPoints += s[QStringLiteral("points")].toDouble();
        }
        const QJsonArray logs = call(QStringLiteral("list_card_score_logs"), cond).value(QStringLiteral("logs")).toArray();
        QCOMPARE(logs.size(), 3);
        const QJsonObject member = login(QStringLiteral("8800004"), QStringLiteral("newbie2027")).value(QStringLiteral("card")).toObject();
        // The card starts with 1000 points and must have gained exactly what its two stays list,
        // so the balance and the history cannot drift apart.
        QCOMPARE(member.value(QStringLiteral("card_score")).toDouble(), 1000 + stayPoints);
        QCOMPARE(member.value(QStringLiteral("total_checks")).toInt(), 2);
        const QJsonArray orders = call(QStringLiteral("get_card_orders"), card + Query{{"order_status", "0"}})
                                      .value(QStringLiteral("orders")).toArray();
        QCOMPARE(orders.size(), 1);
        QCOMPARE(orders[0][QStringLiteral("hotel_id")].toString(), QStringLiteral("1202"));
        QCOMPARE(orders[0][QStringLiteral("card_no")].toString(), QStringLiteral("8800004"));
        QCOMPARE(call(QStringLiteral("get_card_vouchers"), card).value(QStringLiteral("vouchers")).toArray().size(), 1);

        // The stays are the card's own: they can be reviewed.
        const QJsonObject review = call(QStringLiteral("add_review"), card + Query{{"history_id", QString::number(stays[0][QStringLiteral("id")].toInt())},
                                                                                 {"content", ""}, {"review_rates[0].review_type_id", "1"},
                                                                                 {"review_rates[0].rate", "4"}});
        QVERIFY2(!failed(review), qPrintable(QJsonDocument(review).toJson()));
        // Without this the extra voucher stays on the card, and the count of three in
        // sellVoucherKeepsTheGameHonest() would be off. The reset takes back what the earlier
        // tests have changed as well.
        QVERIFY(m_gateway.reset());
    }

    void pagedContent()
    {
        // More than fifteen reviews: two pages, no overlap.
        const QJsonArray p1 = call(QStringLiteral("get_hotel_reviews"), {{"hotel_id", "1208"}, {"page", "1"}, {"per_page", "15"}}).value(QStringLiteral("reviews")).toArray();
        const QJsonArray p2 = call(QStringLiteral("get_hotel_reviews"), {{"hotel_id", "1208"}, {"page", "2"}, {"per_page", "15"}}).value(QStringLiteral("reviews")).toArray();
        const QJsonArray p3 = call(QStringLiteral("get_hotel_reviews"), {{"hotel_id", "1208"}, {"page", "3"}, {"per_page", "15"}}).value(QStringLiteral("reviews")).toArray();
        QCOMPARE(p1.size(), 15);
        QCOMPARE(p2.size(), 15);
        // Two full pages and a partly filled third put the number of reviews for this hotel
        // between 31 and 44. Demo data outside that range fails here.
        QVERIFY(p3.size() >= 1 && p3.size() < 15);
        // The pages must not share an entry where they meet.
        QVERIFY(p1.last()[QStringLiteral("id")] != p2.first()[QStringLiteral("id")]);

        const QJsonArray n1 = call(QStringLiteral("list_news"), {{"page", "1"}, {"per_page", "15"}, {"only_mobile", "true"}}).value(QStringLiteral("news_list")).toArray();
        const QJsonArray n2 = call(QStringLiteral("list_news"), {{"page", "2"}, {"per_page", "15"}, {"only_mobile", "true"}}).value(QStringLiteral("news_list")).toArray();
        QCOMPARE(n1.size(), 15);
        QVERIFY(n2.size() > 0 && n2.size() < 15);
        const QJsonArray promos = call(QStringLiteral("list_news"), {{"page", "1"}, {"per_page", "1000"}, {"only_mobile", "true"},
                                                                     {"news_type_name", "优惠促销"}}).value(QStringLiteral("news_list")).toArray();
        QVERIFY(promos.size() >= 3);
        for (const QJsonValue &n : promos)
            QCOMPARE(n[QStringLiteral("news_type_name")].toString(), QStringLiteral("优惠促销"));
        // The quoted text is compared as a name, matches no type and gives an empty list. Run as
        // SQL it would have returned every item.
        QVERIFY(call(QStringLiteral("list_news"), {{"news_type_name", "' OR 1=1 --"}}).value(QStringLiteral("news_list")).toArray().isEmpty());
        // Pages are counted from 1, and 0 is refused rather than taken as the first.
        QVERIFY(failed(call(QStringLiteral("list_news"), {{"page", "0"}})));
        QCOMPARE(call(QStringLiteral("list_hotel_photos"), {{"hotel_id", "1201"}}).value(QStringLiteral("photos")).toArray().size(), 6);
        QVERIFY(failed(call(QStringLiteral("list_hotel_photos"), {{"hotel_id", "nope"}})));
        QVERIFY(failed(call(QStringLiteral("get_news_detail"), {{"news_id", "9999"}})));
    }

    void vouchersAndQuestions()
    {
        const QString soldOut = QStringLiteral("2027110100000000001LTSV");
        const QString open = QStringLiteral("2027110100000000004LTSV");
        const Query base = {{"voucher.voucher_no", "912345678"}, {"voucher.card_type_id", "1"}, {"voucher.card_no", "8800001"}};
        // The refused sale must not use up the number, because the next call sells the same number
        // under another type.
        QVERIFY(failed(call(QStringLiteral("sell_voucher"), base + Query{{"voucher.voucher_type_id", soldOut}})));
        const QJsonObject sold = call(QStringLiteral("sell_voucher"), base + Query{{"voucher.voucher_type_id", open}});
        QVERIFY2(!failed(sold), qPrintable(QJsonDocument(sold).toJson()));
        const QJsonObject v = sold.value(QStringLiteral("voucher")).toObject();
        QCOMPARE(v.value(QStringLiteral("voucher_no")).toString(), QStringLiteral("912345678"));
        QCOMPARE(v.value(QStringLiteral("effective_date")).toString(), day(0));
        // ISO dates sort as text in calendar order, so comparing the strings is enough.
        QVERIFY(v.value(QStringLiteral("expire_date")).toString() > day(0));
        // The number is what is refused here, as this type of voucher could still be sold a moment
        // ago.
        QVERIFY(failed(call(QStringLiteral("sell_voucher"), base + Query{{"voucher.voucher_type_id", open}}))); // number taken
        bool listed = false;
        for (const QJsonValue &x : call(QStringLiteral("get_card_vouchers"), {{"card_type_id", "1"}, {"card_no", "8800001"}})
                                       .value(QStringLiteral("vouchers")).toArray())
            listed = listed || x[QStringLiteral("voucher_no")].toString() == QStringLiteral("912345678");
        QVERIFY(listed);

        QVERIFY(!failed(call(QStringLiteral("add_question"), {{"question.asker_name", "孙"}, {"question.asker_mobile", "13512340000"},
                                                               {"question.content", "请问可以带宠物吗？"}, {"question.is_private", "false"}})));
        QVERIFY(failed(call(QStringLiteral("add_question"), {{"question.asker_name", "孙"}})));
    }

    // Whatever a device sends, one card gets at most three vouchers a day, and a number
    // once sold is never sold again (to that card or another).
    void sellVoucherKeepsTheGameHonest()
    {
        // The last digit selects the type: 4 gives 2027110100000000004LTSV. Only single digits
        // keep the length of the id.
        const auto sell = [&](const QString &cardNo, const QString &cardType, const QString &number, int type) {
            return call(QStringLiteral("sell_voucher"),
                        {{"voucher.voucher_type_id", QStringLiteral("202711010000000000%1LTSV").arg(type)},
                         {"voucher.voucher_no", number}, {"voucher.card_type_id", cardType}, {"voucher.card_no", cardNo}});
        };
        // Goes through QVariant so that a code sent as a number or as a string is read alike. An
        // answer without a code gives 0.
        const auto code = [](const QJsonObject &o) { return o.value(QStringLiteral("exception_code")).toVariant().toInt(); };
        // A sold-out type does not count towards the day.
        QVERIFY(failed(sell("8800004", "1", "930000001", 1)));
        // Uses a new number and a new type each time, 930000010 to 930000012 with types 4 to 6, so
        // that nothing but the daily limit can stop the next sale.
        for (int i = 0; i < 3; ++i) {
            const QJsonObject a = sell("8800004", "1", QStringLiteral("93000001%1").arg(i), 4 + i);
            QVERIFY2(!failed(a), qPrintable(QJsonDocument(a).toJson()));
        }
        // The fourth: another type, another fresh number, still refused.
        const QJsonObject fourth = sell("8800004", "1", "930000020", 8);
        QCOMPARE(code(fourth), 1006);
        // Neither the sold-out attempt nor the refused fourth one has left a voucher on the card.
        // The count needs a card that held none at the start.
        QCOMPARE(call(QStringLiteral("get_card_vouchers"), {{"card_type_id", "1"}, {"card_no", "8800004"}})
                     .value(QStringLiteral("vouchers")).toArray().size(), 3);
        // Another card has its own three; the vouchers sold on earlier days do not count.
        QVERIFY(!failed(sell("8800001", "1", "930000030", 4)));
        // A number already sold, to another card or to the same one: refused.
        QCOMPARE(code(sell("8800002", "2", "930000010", 5)), 1006);
        // This card has been sold two vouchers today, the one here and the one in
        // vouchersAndQuestions(), so the limit is not reached and the used number is the reason.
        QCOMPARE(code(sell("8800001", "1", "930000030", 5)), 1006);
        // The card that was just refused succeeds with a fresh number and the same type, which
        // settles that the number was the cause.
        QVERIFY(!failed(sell("8800002", "2", "930000040", 5)));
    }

    // Questions are stored as sent (bound, so quotes are text); one that is too long
    // or holds control characters is refused with its own message and not stored.
    void questionsStoredWhole_data()
    {
        // A row with an empty refusal expects the text to be stored; otherwise the refusal is the
        // exact message.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("refusal");
        // The line break and the tab belong to ordinary text and must be let through, unlike the
        // control characters in the last two rows.
        QTest::newRow("quotes and markup") << QStringLiteral("它'); DELETE FROM questions; -- <b>粗</b>\n第二行\t完") << QString();
        // Exactly at the limit. The character takes three bytes in UTF-8, so 6000 bytes pass and
        // the limit counts characters, not bytes.
        QTest::newRow("2000 characters") << QString(2000, QChar(0x95EE)) << QString();
        QTest::newRow("10,000 characters") << QString(10000, QChar(0x95EE)).left(10000) << QStringLiteral("留言内容过长，请不超过2000字");
        QTest::newRow("escape character") << QStringLiteral("你好\x1b[2J") << QStringLiteral("留言中含有无法识别的字符，请修改后再提交");
        QTest::newRow("NUL") << QStringLiteral("你好") + QChar(0) + QStringLiteral("再见") << QStringLiteral("留言中含有无法识别的字符，请修改后再提交");
    }
    void questionsStoredWhole()
    {
        QFETCH(QString, content);
        QFETCH(QString, refusal);
        // Reads the server's database directly, so that the test sees what was stored and not what
        // the answer claims. The text is bound and compared whole, so a shortened or altered
        // question is not counted. A database that cannot be read gives -1.
        auto count = [this](const QString &text) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("questions"));
            db.setDatabaseName(m_gateway.dataDir() + QStringLiteral("/gateway.db"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            int n = -1;
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT COUNT(*) FROM questions WHERE content = ?"));
                q.addBindValue(text);
                if (q.exec() && q.next())
                    n = q.value(0).toInt();
            }
            db.close();
            return n;
        };
        // Counted first, because the same text may be there already and the check is for one more.
        const int before = count(content);
        const Reply r = raw(QStringLiteral("add_question"), {{"question.asker_name", "周"}, {"question.asker_email", "zhou@example.com"},
                                                             {"question.content", content}});
        // count() adds its connection under the same name each time. It is removed here, once no
        // object uses it, so that the second count opens a new one.
        QSqlDatabase::removeDatabase(QStringLiteral("questions"));
        QCOMPARE(r.status, 200);
        const QJsonObject answer = r.json();
        if (refusal.isEmpty()) {
            QVERIFY2(!failed(answer), qPrintable(QJsonDocument(answer).toJson()));
            QCOMPARE(count(content), before + 1);
        } else {
            QCOMPARE(answer.value(QStringLiteral("exception_code")).toInt(), 1004);
            QCOMPARE(answer.value(QStringLiteral("exception_description")).toString(), refusal);
            // Not stored in part either would need another search; this shows that the full text
            // was not kept.
            QCOMPARE(count(content), 0);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("questions"));
        // The first row carries a DELETE statement in its text. After it the server must still
        // answer and list its twelve hotels.
        QCOMPARE(call(QStringLiteral("get_sub_hotel_list")).value(QStringLiteral("hotels")).toArray().size(), 12);
    }

    void oneNewsItemHasNoPicture()
    {
        int bare = 0;
        for (const QJsonValue &n : call(QStringLiteral("list_news"), {{"page", "1"}, {"per_page", "1000"}, {"only_mobile", "true"}})
                                       .value(QStringLiteral("news_list")).toArray()) {
            const QJsonValue logo = n[QStringLiteral("logo")];
            // A missing field, a null and an empty string all count as having no picture.
            if (logo.isNull() || logo.isUndefined() || logo.toString().isEmpty())
                ++bare;
            else
                QCOMPARE(send(QStringLiteral("/crs_images/"), "path=" + logo.toString().toUtf8()).status, 200);
        }
        QCOMPARE(bare, 1);
    }

    void hostileParametersChangeNothing()
    {
        // Kept to compare with at the end, after all the attempts.
        const int hotels = call(QStringLiteral("get_sub_hotel_list")).value(QStringLiteral("hotels")).toArray().size();
        const QString attacks[] = {QStringLiteral("'; DROP TABLE hotels; --"), QStringLiteral("\" OR \"\"=\""),
                                   QStringLiteral("1201' OR '1'='1"), QStringLiteral("../../etc/passwd"), QStringLiteral("%00\\x")};
        for (const QString &a : attacks) {
            QVERIFY(search({{"condition.city_name", a}}).isEmpty());
            // A text that begins with a valid id, like 1201' OR '1'='1, must not find hotel 1201.
            // search() also makes sure that this is an empty result and not a refusal.
            QVERIFY(search({{"condition.hotel_id", a}}).isEmpty());
            QVERIFY(search({{"condition.brand", a}, {"condition.name_or_address", a}}).isEmpty());
            QVERIFY(failed(call(QStringLiteral("list_card_check_records"), {{"condition.card_no", a}})));
            QVERIFY(failed(call(QStringLiteral("get_order_detail"), {{"room_order_id", a}, {"mobile_or_email", a}})));
            // Unknown card, the same answer as for any other text that is no card number.
            QCOMPARE(login(a, a).value(QStringLiteral("login_result")).toString(), QStringLiteral("2"));
        }
        // Very long values are refused with a message, not a crash.
        const QString huge(50000, QLatin1Char('x'));
        // Sent as part of the URL, so the server also has to cope with a request line of more than
        // 50,000 characters.
        const Reply r = raw(QStringLiteral("add_question"), {{"question.content", huge}});
        QCOMPARE(r.status, 200);
        QCOMPARE(r.json().value(QStringLiteral("exception_code")).toInt(), 1004);
        QCOMPARE(call(QStringLiteral("get_sub_hotel_list")).value(QStringLiteral("hotels")).toArray().size(), hotels);
        // A normal login still works, so the cards and the server have come through unharmed.
        QCOMPARE(login(QStringLiteral("8800002"), QStringLiteral("gold2027")).value(QStringLiteral("login_result")).toString(), QStringLiteral("0"));
    }

    void images()
    {
        const Reply full = send(QStringLiteral("/crs_images/"), "path=hotels/1201/logo.png");
        QCOMPARE(full.status, 200);
        QCOMPARE(full.contentType, QByteArray("image/png"));
        QImage img;
        // Decoding the picture shows that the body really is one, beyond the content type it
        // claims.
        QVERIFY(img.loadFromData(full.body));
        QCOMPARE(img.width(), 240);
        const Reply scaled = send(QStringLiteral("/crs_images/"), "path=hotels/1201/logo.png&width=80");
        QVERIFY(img.loadFromData(scaled.body));
        // The width parameter scales the 240 pixel original down to 80.
        QCOMPARE(img.width(), 80);
        const Reply photo = send(QStringLiteral("/crs_images/"), "path=hotels/1206/photos/1.jpg&width=320");
        QCOMPARE(photo.contentType, QByteArray("image/jpeg"));
        QVERIFY(img.loadFromData(photo.body));
        QCOMPARE(img.width(), 320);
        for (const char *p : {"news/1.jpg", "gifts/1.png", "rooms/100_SK.jpg"})
            QCOMPARE(send(QStringLiteral("/crs_images/"), QByteArray("path=") + p).status, 200);

        // Encoded parent steps, an absolute path, backslashes and an empty path are all answered
        // like a file that does not exist. The last two and the one with backslashes are other
        // spellings of the logo fetched above, so they are refused for their form.
        for (const char *bad : {"path=nope.png", "path=..%2Fgateway.db", "path=hotels/..%2F..%2Fgateway.db", "path=%2Fetc%2Fpasswd",
                                "path=hotels%5C1201%5Clogo.png", "path=", "path=hotels//1201/logo.png", "path=./hotels/1201/logo.png"})
            QCOMPARE(send(QStringLiteral("/crs_images/"), bad).status, 404);
    }

    void clientSites()
    {
        // The banners a client edition downloads: five distinct GIF pictures.
        QSet<QByteArray> seen;
        for (int n = 1; n <= 5; ++n) {
            const Reply r = send(QStringLiteral("/client/tovu9/banner%1.gif").arg(n), QByteArray());
            QCOMPARE(r.status, 200);
            QCOMPARE(r.contentType, QByteArray("image/gif"));
            QImage img;
            // Naming the format makes the check strict: the data must be a GIF and not just any
            // picture that Qt can read.
            QVERIFY(img.loadFromData(r.body, "GIF"));
            QCOMPARE(img.size(), QSize(640, 260));
            seen << r.body;
        }
        // The set holds whole bodies, so the same picture under two names would leave fewer than
        // five.
        QCOMPARE(seen.size(), 5);
        // The client pages are plain pages; nothing else under the client paths.
        for (const char *page : {"/client/tovu9/m/", "/client/tovu9/rooms.html"}) {
            const Reply r = send(QLatin1String(page), QByteArray());
            QCOMPARE(r.status, 200);
            QVERIFY(r.contentType.startsWith("text/html"));
            QVERIFY(r.body.contains("途悠9"));
        }
        // The numbers just outside 1 to 5, a step up to the database, a file used as a folder, the
        // bare folder and a client without a site.
        for (const char *bad : {"/client/tovu9/banner6.gif", "/client/tovu9/banner0.gif", "/client/tovu9/../gateway.db",
                                "/client/tovu9/banner1.gif/x", "/client/", "/client/zel/banner1.gif"})
            QCOMPARE(send(QLatin1String(bad), QByteArray()).status, 404);
        // The news types a client edition's home filters on, under its own group only.
        const Query nolvek = chainAccount(QStringLiteral("nolvek"));
        for (const char *type : {"Nolvek产品", "Nolvek快讯", "最新优惠"}) {
            const Query q = {{"page", "1"}, {"per_page", "1000"}, {"only_mobile", "true"}, {"news_type_name", QString::fromUtf8(type)}};
            // The account comes with the nolvek parameters, so call() must not add its own in
            // front.
            const QJsonArray list = call(QStringLiteral("list_news"), nolvek + q, false).value(QStringLiteral("news_list")).toArray();
            QCOMPARE(list.size(), 2);
            for (const QJsonValue &n : list)
                QCOMPARE(n[QStringLiteral("news_type_name")].toString(), QString::fromUtf8(type));
            // The same filter under the default account finds nothing, which shows that news is
            // kept apart by group.
            QVERIFY(call(QStringLiteral("list_news"), q).value(QStringLiteral("news_list")).toArray().isEmpty());
        }
    }

    // Every demo chain finds its own on the stand-in: its hotels (and no other
    // chain's), the news its home lists, the typed lists its controls open, and the
    // client pages and introduction of its edition.
    void everyChainsContent_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QStringList>("types"); // "" is the general list
        // The expected lists go by home_style and not by the name of the chain, as the style
        // decides which news a home page asks for.
        const QHash<QString, QStringList> types{
            {"g3", {""}}, {"g1", {""}}, {"g2", {""}}, {"crs_g1", {"优惠促销"}}, {"crs_h1", {""}},
            {"dostra", {"", "优惠促销"}}, {"kalvo", {""}}, {"nolvek", {"Nolvek产品", "Nolvek快讯", "最新优惠"}},
            {"tovu9", {""}}, {"merrin", {"新闻资讯", "优惠促销"}}, {"fenwa", {"优惠活动"}},
            {"tiskel", {"优惠促销", "Tiskel动态"}}, {"zel", {"会员特权", "合作加盟", "优惠活动"}}};
        for (const QString &chain : DemoChains::names()) {
            const QString style = DemoChains::value(chain, QStringLiteral("home_style"));
            // A chain with a style missing from the table fails here, so a new style needs an
            // entry before its content can be checked.
            QVERIFY2(types.contains(style), qPrintable(style));
            QTest::newRow(qPrintable(chain)) << chain << types.value(style);
        }
    }
    void everyChainsContent()
    {
        QFETCH(QString, chain);
        QFETCH(QStringList, types);
        const Query account = chainAccount(chain);
        const QString group = DemoChains::value(chain, QStringLiteral("hotelgroup_id"));
        const QString hotel = DemoChains::value(chain, QStringLiteral("hotel_id"));
        const QJsonArray hotels = call(QStringLiteral("get_sub_hotel_list"), account, false).value(QStringLiteral("hotels")).toArray();
        QVERIFY(!hotels.isEmpty());
        // Static because each chain is a row of its own: the test function runs once per chain,
        // and this map has to remember the hotels from the earlier rows.
        static QHash<QString, QString> chainOf; // hotel id: the chain that listed it
        // Each hotel's e-mail is at its own chain's domain, the one the chain's address has.
        const QString domain = DemoChains::value(chain, QStringLiteral("email")).section(QLatin1Char('@'), 1);
        QVERIFY(!domain.isEmpty());
        for (const QJsonValue &h : hotels) {
            const QString id = h[QStringLiteral("hotel_id")].toString();
            // A hotel seen for the first time yields the current chain as the default and passes.
            // If an earlier chain has listed it, that chain's name comes back and the comparison
            // fails.
            QCOMPARE(chainOf.value(id, chain), chain);
            chainOf.insert(id, chain);
            // The address is built from the hotel's id and the part after the @ in the chain's own
            // address.
            QCOMPARE(h[QStringLiteral("email")].toString(), QStringLiteral("h%1@%2").arg(id, domain));
            if (group.isEmpty())
                QCOMPARE(id, hotel);
        }
        for (const QString &type : types) {
            Query q = account + Query{{"page", "1"}, {"per_page", "1000"}, {"only_mobile", "true"}};
            // The general list is asked for by leaving the filter out.
            if (!type.isEmpty())
                q.append({QStringLiteral("news_type_name"), type});
            const QJsonArray news = call(QStringLiteral("list_news"), q, false).value(QStringLiteral("news_list")).toArray();
            QVERIFY2(news.size() >= 2, qPrintable(type));
            for (const QJsonValue &n : news) {
                if (!type.isEmpty())
                    QCOMPARE(n[QStringLiteral("news_type_name")].toString(), type);
                if (!group.isEmpty())
                    QCOMPARE(n[QStringLiteral("hotelgroup_id")].toString(), group);
                const QString logo = n[QStringLiteral("logo")].toString();
                if (!logo.isEmpty()) // 澜庭酒店 keeps one item without a picture
                    QCOMPARE(send(QStringLiteral("/crs_images/"), "path=" + logo.toUtf8()).status, 200);
            }
        }
        // The edition's own pages on this stand-in.
        QFile edition(DemoChains::file(chain, QStringLiteral("edition.xml")));
        // A chain without this file has no edition pages to check, and the step is passed over.
        if (edition.open(QIODevice::ReadOnly)) {
            // Captures the path alone. The edition files name a fixed port, while send() puts the
            // path behind the address at which this test's own server runs.
            static const QRegularExpression address(QStringLiteral("http://127\\.0\\.0\\.1:8960(/[^<\\s]*)"));
            const QString text = QString::fromUtf8(edition.readAll());
            int pages = 0;
            // The counter goes up once per address found, so the check below can tell that the
            // pattern matched something at all.
            for (auto it = address.globalMatch(text); it.hasNext(); ++pages)
                QCOMPARE(send(it.next().captured(1), QByteArray()).status, 200);
            QVERIFY(pages > 0 || chain == QLatin1String("tiskel"));
        }
        if (chain == QLatin1String("merrin")) {
            const QJsonObject intro = call(QStringLiteral("get_news_detail"), account + Query{{"news_id", "6101"}}, false);
            QCOMPARE(intro[QStringLiteral("hotelgroup_id")].toString(), group);
            QVERIFY(intro[QStringLiteral("content")].toString().contains(QStringLiteral("美林")));
        }
    }

    // Uploads files in the multipart form the app writes, then reads them back by their key. It
    // then tries a wrong token, keys that point out of the store and a body that is no form; each
    // must be refused.
    void objectStore()
    {
        const QByteArray token =
            "SOLVANEDEMOACCESSKEY00000000000000000000:8GwBpJMIKvDKJVNTusYX3DmMdA8=:eyJzY29wZSI6InNvbHZhbmVmaWxlIiwiZGVhZGxpbmUiOjQxMDI0NDQ4MDB9";
        QCOMPARE(token.size(), 130);
        const QByteArray b = "abcdefghijklmnopqrstuvwxyabcdefg";
        // The body exactly as the app writes it.
        auto body = [&](const QByteArray &tok, const QByteArray &key, const QByteArray &content) {
            QByteArray out;
            // The key is sent twice, as "key" and again as "Filename". Both are the same in each
            // request here.
            for (const auto &[name, value] : {std::pair{QByteArray("token"), tok}, {QByteArray("key"), key}, {QByteArray("Filename"), key}})
                out += "--" + b + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
            // Two line breaks follow the content. The second belongs to the boundary that comes
            // next, so the first counts as part of the file, which is why the stored file is
            // compared with the content plus one line break.
            out += "--" + b + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + key
                + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + content + "\r\n\r\n";
            out += "--" + b + "\r\nContent-Disposition: form-data; name=\"Upload\"\r\n\r\nSubmit Query\r\n";
            // The form ends with the closing dashes and no line break after them, which the server
            // must accept.
            out += "--" + b + "--";
            return out;
        };
        const QByteArray type = "multipart/form-data; boundary=" + b;
        const QByteArray key = "shake/8800001_" + day(0).toLatin1() + "_1.txt";
        const QString fileUrl = QStringLiteral("/cloud/files/") + QString::fromLatin1(key);

        // Not there before the upload, so the 200 further down is the work of this upload.
        QCOMPARE(send(fileUrl).status, 404);
        // The content is empty, so the upload marks an event by its key alone and must still
        // create a file.
        const Reply up = send(QStringLiteral("/cloud/upload/"), {}, body(token, key, {}), type, true);
        QCOMPARE(up.status, 200);
        QCOMPARE(up.json().value(QStringLiteral("key")).toString(), QString::fromLatin1(key));
        QCOMPARE(send(fileUrl).status, 200);
        static const char raw[] = "marker \r\n--not-a-boundary\r\n\x01\x00end";
        // The size is given explicitly and leaves out the terminator that the compiler adds. The
        // line beginning with two dashes looks like a boundary but is not one, and must stay in
        // the file.
        const QByteArray content(raw, sizeof raw - 1);
        QCOMPARE(send(QStringLiteral("/cloud/upload/"), {}, body(token, "notes/a.txt", content), type, true).status, 200);
        QCOMPARE(send(QStringLiteral("/cloud/files/notes/a.txt")).body, content + "\r\n");

        QCOMPARE(send(QStringLiteral("/cloud/upload/"), {}, body("wrong-token", "shake/x.txt", {}), type, true).status, 401);
        // The check of the token must come before anything is written.
        QCOMPARE(send(QStringLiteral("/cloud/files/shake/x.txt")).status, 404);
        // Parent steps, an absolute path, a backslash, an empty key and an empty path segment. The
        // token is valid here, so the answer is 400 for the key and not 401.
        for (const QByteArray &bad : {QByteArray("../escape.txt"), QByteArray("/abs.txt"), QByteArray("a\\b.txt"),
                                      QByteArray("shake/../../gateway.db"), QByteArray(""), QByteArray("a//b")})
            QCOMPARE(send(QStringLiteral("/cloud/upload/"), {}, body(token, bad, "x"), type, true).status, 400);
        // Looks in the data folder itself, where a key with one step up might have put the file.
        QVERIFY(!QFile::exists(m_gateway.dataDir() + QStringLiteral("/escape.txt")));
        QCOMPARE(send(QStringLiteral("/cloud/upload/"), {}, "garbage", type, true).status, 400);
        QCOMPARE(send(QStringLiteral("/cloud/files/..%2Fgateway.db")).status, 404);
    }

    void mapPages()
    {
        // The same name is repeated for each hotel, so the server has to collect all the values
        // and not keep just one.
        const Reply list = send(QStringLiteral("/gateway/hotel_list_map"),
                                "hotel_ids=1201&hotel_ids=1202&locale=zh_CN&lat=31.23&lng=121.47");
        QCOMPARE(list.status, 200);
        QVERIFY(list.contentType.startsWith("text/html"));
        const QString html = QString::fromUtf8(list.body);
        QVERIFY(html.contains(QStringLiteral("澜庭酒店(上海静安寺店)")));
        QVERIFY(html.contains(QStringLiteral("澜庭精选(上海外滩店)")));
        QVERIFY(html.contains(QStringLiteral("<svg")));
        QVERIFY(html.contains(QStringLiteral("您的位置")));
        // The page draws its map in SVG by itself. No src attribute and no https address means
        // that it loads nothing from elsewhere.
        QVERIFY(!html.contains(QStringLiteral("src=")));
        QVERIFY(!html.contains(QStringLiteral("https://")));
        // Without a position (the app sends NaN before a fix) there is no guest marker.
        const QString noFix = QString::fromUtf8(send(QStringLiteral("/gateway/hotel_list_map"), "hotel_ids=1201&locale=zh_CN&lat=NaN&lng=NaN").body);
        QVERIFY(noFix.contains(QStringLiteral("上海静安寺店")));
        // NaN must be understood as no position. The hotels are still drawn, just without the mark
        // for "your position".
        QVERIFY(!noFix.contains(QStringLiteral("您的位置")));

        const Reply one = send(QStringLiteral("/gateway/hotel_map"), "hotel_id=1206&locale=zh_CN");
        QCOMPARE(one.status, 200);
        QVERIFY(QString::fromUtf8(one.body).contains(QStringLiteral("南山路188号")));
        const Reply hostile = send(QStringLiteral("/gateway/hotel_map"), "hotel_id=%3Cscript%3Ealert(1)%3C%2Fscript%3E");
        QCOMPARE(hostile.status, 404);
        // The refusal must not repeat the markup from the request, or it would run in the page.
        QVERIFY(!hostile.body.contains("<script"));
        // Here a valid id comes along, so a page may be made, but the bad value must not appear in
        // it unescaped.
        QVERIFY(!send(QStringLiteral("/gateway/hotel_list_map"), "hotel_ids=%22%3E%3Cimg%3E&hotel_ids=1201").body.contains("\"><img>"));
    }

    // Puts one fault after another on a single method and checks how each looks to a client. Every
    // setFault() takes the place of the one before, and clearFault() brings the normal answer
    // back.
    void faults()
    {
        const Query gifts;
        QVERIFY(m_gateway.setFault(QStringLiteral("list_gifts"), QStringLiteral("empty")));
        Reply r = raw(QStringLiteral("list_gifts"), gifts);
        QCOMPARE(r.status, 200);
        QVERIFY(r.body.isEmpty());
        QVERIFY(!call(QStringLiteral("list_news")).isEmpty()); // other methods unaffected

        QVERIFY(m_gateway.setFault(QStringLiteral("list_gifts"), QStringLiteral("html")));
        r = raw(QStringLiteral("list_gifts"), gifts);
        QVERIFY(r.body.startsWith("<!DOCTYPE html>"));

        QVERIFY(m_gateway.setFault(QStringLiteral("list_gifts"), QStringLiteral("http500")));
        QCOMPARE(raw(QStringLiteral("list_gifts"), gifts).status, 500);

        QVERIFY(m_gateway.setFault(QStringLiteral("list_gifts"), QStringLiteral("server_failure")));
        QVERIFY(failed(call(QStringLiteral("list_gifts"))));

        QVERIFY(m_gateway.setFault(QStringLiteral("list_gifts"), QStringLiteral("close")));
        r = raw(QStringLiteral("list_gifts"), gifts);
        // A dropped connection leaves no HTTP status, so it shows up as a network error together
        // with status 0.
        QVERIFY(r.error != QNetworkReply::NoError);
        QCOMPARE(r.status, 0);

        QVERIFY(m_gateway.setFault(QStringLiteral("list_gifts"), QStringLiteral("slow"), 600));
        QElapsedTimer t;
        t.start();
        QVERIFY(call(QStringLiteral("list_gifts")).contains(QStringLiteral("gifts")));
        // The delay is 600 ms, and the limit is set 50 ms lower to allow for timers that are not
        // exact. The answer itself is the normal one, only late.
        QVERIFY(t.elapsed() >= 550);

        QVERIFY(m_gateway.clearFault(QStringLiteral("list_gifts")));
        QVERIFY(call(QStringLiteral("list_gifts")).contains(QStringLiteral("gifts")));
        // An unknown kind of fault has to be reported as false, or a misspelt name in a test would
        // quietly test nothing.
        QVERIFY(!m_gateway.setFault(QStringLiteral("list_gifts"), QStringLiteral("explode")));
    }

    // Orders, members and markers live in the data folder and survive a restart; reset restores the seed.
    void persistenceAndReset()
    {
        const QJsonObject created = order(QStringLiteral("1210"), 12102, 12, 13);
        const QString id = created.value(QStringLiteral("room_order_id")).toString();
        QVERIFY(!id.isEmpty());
        const QString cardNo = call(QStringLiteral("register_card"), {{"card.password", "persist1"}, {"card.user_name", "吴久"},
                                                                      {"card.id_card_no", "320102199001011111"}, {"card.mobile", "13322223333"}})
                                   .value(QStringLiteral("card_no")).toString();
        QVERIFY(!cardNo.isEmpty());
        // The server process is replaced while its data folder stays, so whatever is found
        // afterwards was read back from disk.
        QVERIFY(m_gateway.restart());
        QVERIFY(!failed(call(QStringLiteral("get_order_detail"), {{"room_order_id", id}, {"mobile_or_email", "13512345678"}})));
        QCOMPARE(login(cardNo, QStringLiteral("persist1")).value(QStringLiteral("login_result")).toString(), QStringLiteral("0"));
        const QJsonObject second = order(QStringLiteral("1210"), 12102, 12, 13);
        // Numbering must go on after the restart. If it began again, the new order could take the
        // id of a stored one.
        QVERIFY(second.value(QStringLiteral("room_order_id")).toString() != id);

        QVERIFY(m_gateway.reset());
        QVERIFY(failed(call(QStringLiteral("get_order_detail"), {{"room_order_id", id}, {"mobile_or_email", "13512345678"}})));
        // "2" and not "1": the card itself is gone, not just its password.
        QCOMPARE(login(cardNo, QStringLiteral("persist1")).value(QStringLiteral("login_result")).toString(), QStringLiteral("2"));
        // The seeded member is back at the starting points whatever the earlier tests have spent.
        QCOMPARE(login(QStringLiteral("8800001"), QStringLiteral("lanting123"))[QStringLiteral("card")][QStringLiteral("card_score")].toDouble(), 3200.0);
    }

    void standInEndsWithAbortedTest()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TST_SERVER_ABORT_WITH_STAND_IN"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        // Tells the intended abort from the early _exit(3), which counts as a normal exit.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        bool ok = false;
        const qint64 pid = child.readAllStandardOutput().trimmed().toLongLong(&ok);
        QVERIFY2(ok && pid > 0, "the child did not start its stand-in");
        // Ended means gone, or a zombie waiting for a reaper that is not its test.
        const auto running = [pid] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray line = stat.readAll();
            // The line reads like "4711 (name) Z 1 ...". The name may itself hold spaces and
            // brackets, so the search is for the last closing bracket; two places after it stands
            // the state letter.
            const qsizetype close = line.lastIndexOf(')');
            // A line without a bracket could not be read properly and counts as still running, so
            // the check is simply repeated.
            return close < 0 || line.mid(close + 2, 1) != "Z";
        };
        QTRY_VERIFY_WITH_TIMEOUT(!running(), 10000);
    }

    void testEndpointsNeedTestMode()
    {
        // A second server with its own process, next to the shared one, which keeps its test mode.
        GatewayProcess plain;
        GatewayProcess::Options o;
        o.testMode = false;
        QVERIFY2(plain.start(o), qPrintable(plain.errorString()));
        // With test mode off, faults and resets must have no effect, so the calls report false.
        // The other tests depend on the same calls working on the shared server.
        QVERIFY(!plain.setFault(QStringLiteral("list_gifts"), QStringLiteral("empty")));
        QVERIFY(!plain.reset());
    }
};

// Runs initMain() before it creates the application, the order on which the aborting child
// depends.
QTEST_MAIN(TestServer)
#include "tst_server.moc"
