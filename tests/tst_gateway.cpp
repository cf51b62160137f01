/*
 * Sends real HTTP requests from the gateway client to a fake server on loopback and checks both
 * ends: what arrived there, and which callback ran with what. A test sets an answer or a fault on
 * the fake, sends through a GatewayService wrapper or doRemote, waits until NetworkActivity's
 * pending count has dropped back, and then looks at a Call record and at the fake's log of
 * requests. Configuration, time-out and alert handler are shared by the whole process, so init()
 * sets the fake, the alerts, the configuration and the time-out anew before each test. Log
 * messages are kept for the whole run instead, because one test searches them for passwords.
 */
#include "AppConfig.h"
#include "FakeGateway.h"
#include "service/GatewayService.h"
#include "service/BoundedBody.h"
#include "service/JsonService.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QtTest>
#include <memory>

namespace {
// The two passwords differ from each other and look like no other text in the tests, so a plain
// contains() is enough to find one that leaked into a message.
const QString accountPassword = QStringLiteral("acct-pw-5521");
const QString memberPassword = QStringLiteral("member-pw-9931");

// A Qt message handler is a plain function without a context pointer, so its record has to live
// outside the test object. The function-local static is built on first use, whenever the first
// message comes.
QStringList &loggedMessages()
{
    static QStringList m;
    return m;
}
// What qInstallMessageHandler() returned. Passing messages on to it keeps them in the normal test
// output as well as in the record.
QtMessageHandler previousHandler = nullptr;
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    loggedMessages().append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

using Wrapper = void (*)(QVariantMap, GatewayResult, GatewayFault);

// What the callbacks of one request saw. These are counters and not flags, so a callback that runs
// twice shows as 2. kind starts as Fault::Unknown, so a comparison with that value means something
// only together with a check of faults.
struct Call
{
    int results = 0;
    int faults = 0;
    Answer answer;
    QString message;
    Fault::Kind kind = Fault::Unknown;
    // 1 is a request answered through exactly one callback; 0 is a failure nobody was told about,
    // as expected when no failure callback is given.
    int done() const { return results + faults; }
};
} // namespace

Q_DECLARE_METATYPE(Wrapper)

// The gateway client against a real HTTP server on loopback.
class TestGateway : public QObject
{
    Q_OBJECT

    FakeGateway *gw = nullptr;
    // Filled by the handler that initTestCase() installs, emptied by init(). A test that expects
    // silence checks that it is still empty.
    QStringList alerts;

    // Loads an account into the shared AppConfig. ids goes into the XML as it is, so it must be
    // well-formed elements. Only a null host stands for the fake's address. A QVERIFY that fails
    // in here leaves just this helper: the test is marked as failed but runs on.
    void configure(const QByteArray &ids = "<hotel_id></hotel_id><hotelgroup_id>120</hotelgroup_id>",
                   const QString &host = QString())
    {
        const QByteArray xml = "<data><host>" + (host.isNull() ? gw->host() : host).toUtf8() + "</host>"
                               "<sob_code>SOB1</sob_code><password>" + accountPassword.toUtf8() + "</password>"
                               + ids + "<locale>zh_CN</locale></data>";
        QVERIFY(AppConfig::i()->readXml(xml, QStringLiteral("test.xml")));
        // The XML says zh_CN and the setter then says en, so the "en" that the tests find in
        // requests is the value set last, not the one from the file.
        AppConfig::i()->set_locale(QStringLiteral("en"));
    }

    // Sends and waits until the request is over (the count of requests in flight is
    // back where it was); the callbacks run before that.
    std::shared_ptr<Call> send(Wrapper wrapper, const QVariantMap &params, bool withFault = true,
                               int timeoutMs = 5000)
    {
        // Shared with the callbacks, so the record is still there if the wait below gives up and
        // an answer comes later.
        auto call = std::make_shared<Call>();
        // The count before sending is the mark to come back to, so a request already in flight
        // from elsewhere does not keep the wait from ending.
        const int before = NetworkActivity::instance()->pending();
        GatewayResult onResult = [call](const Answer &answer) {
            ++call->results;
            call->answer = answer;
        };
        // Left empty when withFault is false: this is how the client is told that there is no
        // failure callback.
        GatewayFault onFault;
        if (withFault)
            onFault = [call](const Fault &fault) {
                ++call->faults;
                call->message = fault.message();
                call->kind = fault.kind();
            };
        wrapper(params, onResult, onFault);
        QElapsedTimer t;
        t.start();
        // Polls, with qWait() running the event loop that the network needs. Running out of
        // timeoutMs fails nothing here; the record is returned with the counts it has, and the
        // caller's checks must notice.
        while (NetworkActivity::instance()->pending() > before && t.elapsed() < timeoutMs)
            QTest::qWait(2);
        QTest::qWait(5); // anything stray would show now
        return call;
    }

    // The usual request for tests that do not care about the method: init() gives it an answer
    // with an empty hotel list, so it succeeds without further setup.
    std::shared_ptr<Call> sendSubHotelList(const QVariantMap &params = {}, bool withFault = true)
    {
        return send(&GatewayService::getSubHotelList, params, withFault);
    }

private slots:
    void initTestCase()
    {
        // Comes before anything else, so that standard paths asked for later lead to Qt's test
        // locations and not to the user's own settings and data.
        QStandardPaths::setTestModeEnabled(true);
        previousHandler = qInstallMessageHandler(recordMessage);
        // Needed before configure(), which reads the fake's address from it. The test object is
        // its parent and deletes it.
        gw = new FakeGateway(this);
        JsonService::setAlertHandler([this](const QString &m) { alerts.append(m); });
        configure();
    }

    // Qt Test calls this before each test function and each data row, so a test may leave faults,
    // a short time-out or another host behind. The bound on answer size is not reset here; the
    // test that changes it restores it itself.
    void init()
    {
        gw->clear();
        // The answer has to hold the list: for a list method, an object without it would count as
        // a failure.
        gw->reply("get_sub_hotel_list", R"({"hotels":[]})");
        alerts.clear();
        configure();
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
    }

    void everyWrapperHitsItsMethod()
    {
        // The order is the order of GatewayService::methodNames(), since the two are matched by
        // index. A new wrapper goes at the same place in both, and both counts below change with
        // it.
        const QList<Wrapper> wrappers = {
            &GatewayService::cardLogin, &GatewayService::registerCard, &GatewayService::modifyCardProfile,
            &GatewayService::resetCardPassword, &GatewayService::searchHotelRates,
            &GatewayService::getSubHotelList, &GatewayService::getPromotionRateTypes,
            &GatewayService::createOrder, &GatewayService::createCrsOrder, &GatewayService::getOrderDetail,
            &GatewayService::getCrsOrderDetail, &GatewayService::cancelOrder, &GatewayService::cancelCrsOrder,
            &GatewayService::getCardOrders, &GatewayService::getCardCheckRecords,
            &GatewayService::getCardScoreLogs, &GatewayService::getGifts, &GatewayService::getCardVouchers,
            &GatewayService::getGiftApplications, &GatewayService::getNewsList,
            &GatewayService::getNewsDetail, &GatewayService::getHotelPhotos,
            &GatewayService::getHotelReviews, &GatewayService::addReview, &GatewayService::addQuestion,
            &GatewayService::applyGift, &GatewayService::cancelGiftApplication, &GatewayService::sellVoucher};
        const QStringList names = GatewayService::methodNames();
        // The sizes are checked before the loop, so names[i] cannot run past the end when a name
        // is missing.
        QCOMPARE(wrappers.size(), 28);
        QCOMPARE(names.size(), 28);
        // An answer that confirms every state-changing method and holds every list.
        FakeGateway::Answer confirming;
        confirming.body = R"({"card_no":"8800009","room_order_id":"R1","voucher":{"voucher_no":"V1"},)"
                          R"("room_avail_records":[],"hotels":[],"rate_types":[],"orders":[],"histories":[],"logs":[],)"
                          R"("gifts":[],"vouchers":[],"applications":[],"news_list":[],"photos":[],"reviews":[]})";
        gw->setDefaultAnswer(confirming);
        for (int i = 0; i < wrappers.size(); ++i) {
            // The index travels as the parameter k, which ties the request found on the fake to
            // this very call and not to the one before.
            auto call = send(wrappers[i], {{"k", i}});
            QCOMPARE(call->results, 1);
            const auto r = gw->lastRequest();
            QCOMPARE(r.httpMethod, QByteArray("GET"));
            QCOMPARE(r.path, QStringLiteral("/gateway/") + names[i]);
            QCOMPARE(r.query.value("k"), QString::number(i));
        }
    }

    // Which of the two ids goes out depends on what is left after trimming: an id of three blanks
    // counts as not set, and " 2001 " is sent as "2001". A null QString in the expected columns
    // means that the parameter must be missing altogether, not present with an empty value.
    void accountParams_data()
    {
        QTest::addColumn<QByteArray>("ids");
        QTest::addColumn<QString>("hotelId");   // null: not sent
        QTest::addColumn<QString>("groupId");
        QTest::newRow("blank hotel beside group 120") << QByteArray("<hotel_id>   </hotel_id><hotelgroup_id>120</hotelgroup_id>")
                                                      << QString() << "120";
        QTest::newRow("both set") << QByteArray("<hotel_id>2001</hotel_id><hotelgroup_id>120</hotelgroup_id>") << "2001" << "120";
        QTest::newRow("hotel only") << QByteArray("<hotel_id> 2001 </hotel_id>") << "2001" << QString();
        QTest::newRow("neither") << QByteArray("<hotel_id/><hotelgroup_id></hotelgroup_id>") << QString() << QString();
    }
    void accountParams()
    {
        QFETCH(QByteArray, ids);
        QFETCH(QString, hotelId);
        QFETCH(QString, groupId);
        // Replaces the account that init() has just loaded.
        configure(ids);
        QVERIFY(sendSubHotelList()->results == 1);
        const auto q = gw->lastQuery("get_sub_hotel_list");
        QCOMPARE(q.value("sob.sob_code"), QStringLiteral("SOB1"));
        QCOMPARE(q.value("sob.password"), accountPassword);
        QCOMPARE(q.value("locale"), QStringLiteral("en"));
        // Presence is compared on its own, because value() gives an empty text both for a missing
        // parameter and for one sent empty.
        QCOMPARE(q.contains("sob.hotel_id"), !hotelId.isNull());
        QCOMPARE(q.contains("sob.hotelgroup_id"), !groupId.isNull());
        if (!hotelId.isNull())
            QCOMPARE(q.value("sob.hotel_id"), hotelId);
        if (!groupId.isNull())
            QCOMPARE(q.value("sob.hotelgroup_id"), groupId);
    }

    void callerLocaleIsReplaced()
    {
        sendSubHotelList({{"locale", "fr"}, {"page", 1}});
        const auto r = gw->lastRequest();
        QCOMPARE(r.query.value("locale"), QStringLiteral("en"));
        int locales = 0;
        // Counted in the list of items, where a repeated name stays visible. The lookup by name
        // above gives one value and would not show that locale was sent twice.
        for (const auto &item : r.items)
            locales += item.first == QLatin1String("locale");
        QCOMPARE(locales, 1);
    }

    // How a QVariant becomes parameter text. sent says whether the parameter appears at all; where
    // it is false, text is not looked at.
    void valueTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << QVariant(42) << true << "42";
        QTest::newRow("negative number") << QVariant(-7) << true << "-7";
        // This is 2^53 + 1, which a double cannot hold: a detour through double would send
        // 9007199254740992.
        QTest::newRow("64-bit number") << QVariant(qint64(9007199254740993)) << true << "9007199254740993";
        QTest::newRow("real with fraction") << QVariant(187.5) << true << "187.5";
        QTest::newRow("whole real") << QVariant(198.0) << true << "198";
        QTest::newRow("short real") << QVariant(0.1) << true << "0.1";
        // The float tail of arithmetic goes: 15 significant digits at most.
        QTest::newRow("real from arithmetic") << QVariant(0.1 + 0.2) << true << "0.3";
        // Plain decimals on the wire, never the exponent form.
        QTest::newRow("real 100000") << QVariant(100000.0) << true << "100000";
        // Qt's default number format would give 2.5e+06 here.
        QTest::newRow("real 2.5e6") << QVariant(2.5e6) << true << "2500000";
        QTest::newRow("real 1e-7") << QVariant(1e-7) << true << "0.0000001";
        // Eight significant digits. The six that QString::number() keeps by default would round
        // this to 123457.
        QTest::newRow("real 123456.75") << QVariant(123456.75) << true << "123456.75";
        QTest::newRow("negative real -0.000025") << QVariant(-0.000025) << true << "-0.000025";
        // The digits 123 move behind the leading zeros: 1.23 shifted by five places gives
        // 0.0000123, with the sign kept in front.
        QTest::newRow("real -1.23e-05") << QVariant(-1.23e-05) << true << "-0.0000123";
        // A whole number keeps every digit (a card number sent as a number).
        QTest::newRow("whole real of 16 digits") << QVariant(6225880112345678.0) << true << "6225880112345678";
        // The number lies below 2^53, so the double holds it exactly. Under the limit of 15
        // significant digits it would become 6225880112345680, another card number.
        QTest::newRow("flag true") << QVariant(true) << true << "true";
        QTest::newRow("flag false") << QVariant(false) << true << "false";
        QTest::newRow("empty text") << QVariant(QStringLiteral("")) << true << "";
        QTest::newRow("chinese text") << QVariant(QStringLiteral("上海市")) << true << "上海市";
        // Each of these signs means something in a query: & starts a new parameter, = ends a name,
        // + reads as a blank and # ends the query. Sent unescaped, the value would arrive as "a".
        QTest::newRow("hostile text") << QVariant(QStringLiteral("a&b=c+d#e")) << true << "a&b=c+d#e";
        QTest::newRow("blanks and percent") << QVariant(QStringLiteral(" 100% sure ")) << true << " 100% sure ";
        // Uses the names of two parameters that the client adds itself, to show that text typed by
        // a user cannot replace the account's password or the locale.
        QTest::newRow("query-looking text") << QVariant(QStringLiteral("x?sob.password=1&locale=fr")) << true
                                            << "x?sob.password=1&locale=fr";
        QTest::newRow("newline") << QVariant(QStringLiteral("line1\nline2")) << true << "line1\nline2";
        QTest::newRow("none") << QVariant() << false << QString();
        // A null QString counts as no value and is left out, while the empty but non-null text
        // further up is sent.
        QTest::newRow("null text") << QVariant(QString()) << false << QString();
        QTest::newRow("json null") << QVariant::fromValue(nullptr) << false << QString();
        // NaN has no decimal form, so the parameter is left out like a missing one.
        QTest::newRow("not-a-number real") << QVariant(qQNaN()) << false << QString();
    }
    void valueTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, sent);
        QFETCH(QString, text);
        sendSubHotelList({{"condition.value", value}, {"condition.after", "z"}});
        const auto r = gw->lastRequest();
        QCOMPARE(r.query.contains("condition.value"), sent);
        if (sent)
            QCOMPARE(r.query.value("condition.value"), text);
        // Nothing leaks out of the value into other parameters.
        QCOMPARE(r.query.value("condition.after"), QStringLiteral("z"));
        QCOMPARE(r.query.value("locale"), QStringLiteral("en"));
        QCOMPARE(r.query.value("sob.password"), accountPassword);
        // The blank hotel id of the default configuration is not sent, otherwise there would be
        // one more. The exact count catches a value that was split into extra parameters under
        // names nobody asked for.
        QCOMPARE(r.items.size(), 5 + (sent ? 1 : 0)); // sob_code, password, group id, locale, after
        QVERIFY(!r.rawQuery.contains('#'));
    }

    // Names are escaped like values: the brackets and the dot must arrive unchanged, and "a&b"
    // must stay one name and not turn into "a" and "b".
    void hostileNames()
    {
        sendSubHotelList({{"review_rates[0].rate", 5}, {"a&b", "1"}});
        const auto q = gw->lastQuery("get_sub_hotel_list");
        QCOMPARE(q.value("review_rates[0].rate"), QStringLiteral("5"));
        QCOMPARE(q.value("a&b"), QStringLiteral("1"));
    }

    // One row for each kind of answer body. "result" reaches the result callback, "server" is a
    // failure the server reports in exception_code, "transport" is an answer that cannot be used.
    // The message is compared for "server" rows only; a "transport" row just needs some text.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind"); // result, server, transport
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty body") << QByteArray() << 200 << "result" << QVariant() << QString();
        QTest::newRow("blank body") << QByteArray(" \r\n") << 200 << "result" << QVariant() << QString();
        QTest::newRow("json null") << QByteArray("null") << 200 << "result" << QVariant() << QString();
        QTest::newRow("object") << QByteArray(R"({"hotels":[{"hotel_id":"7"}]})") << 200 << "result"
                                << QVariant(QVariantMap{{"hotels", QVariantList{QVariantMap{{"hotel_id", "7"}}}}}) << QString();
        // A null exception_code is no failure. The rows that follow show that any other value of
        // it is, even 0 or an empty text, so the test is for null and not for truth.
        QTest::newRow("exception_code null") << QByteArray(R"({"exception_code":null,"room_order_id":"R1"})") << 200
                                             << "result" << QVariant() << QString();
        QTest::newRow("exception_code 0") << QByteArray(R"({"exception_code":0,"exception_description":"房间已满"})") << 200
                                          << "server" << QVariant() << "房间已满";
        QTest::newRow("exception_code \"0\"") << QByteArray(R"({"exception_code":"0","exception_description":"bad"})") << 200
                                              << "server" << QVariant() << "bad";
        QTest::newRow("exception_code empty text") << QByteArray(R"({"exception_code":"","exception_description":"e"})") << 200
                                                   << "server" << QVariant() << "e";
        // A failure without a description is still reported, with an empty text.
        QTest::newRow("no description") << QByteArray(R"({"exception_code":"E1"})") << 200 << "server" << QVariant() << "";
        QTest::newRow("html") << QByteArray("<html><body>Bad gateway</body></html>") << 200 << "transport" << QVariant() << QString();
        QTest::newRow("truncated json") << QByteArray(R"({"hotels":[)") << 200 << "transport" << QVariant() << QString();
        QTest::newRow("json then garbage") << QByteArray(R"({"a":1} x)") << 200 << "transport" << QVariant() << QString();
        // Starts with a complete JSON value. It has to be refused for what follows and not read as
        // 1.
        QTest::newRow("two values") << QByteArray("1,2") << 200 << "transport" << QVariant() << QString();
        // The body alone would be a good answer; the HTTP status decides before it is looked at as
        // a result.
        QTest::newRow("http 500 with json") << QByteArray(R"({"hotels":[]})") << 500 << "transport" << QVariant() << QString();
        QTest::newRow("http 404") << QByteArray("not found") << 404 << "transport" << QVariant() << QString();
    }
    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, kind);
        QFETCH(QVariant, answer);
        QFETCH(QString, message);
        // card_login suits these rows because it takes an empty body or null as a result. A list
        // method or a state-changing one would turn the same bodies into failures.
        gw->reply("card_login", body, status);
        const QVariantMap params{{"card_no", "8001"}, {"password", memberPassword}};

        // With a failure callback.
        auto call = send(&GatewayService::cardLogin, params, true);
        QCOMPARE(call->done(), 1);
        if (kind == QLatin1String("result")) {
            QCOMPARE(call->results, 1);
            // A row with a valid answer compares the whole tree. Among the others, a result whose
            // body mentions exception_code is the row with the null code, known by its order
            // number; the rest must be no answer at all.
            if (answer.isValid())
                QCOMPARE(call->answer.value().toVariant(), answer);
            else if (body.contains("exception_code"))
                QCOMPARE(call->answer.text("room_order_id"), QStringLiteral("R1"));
            else
                QVERIFY(call->answer.isNone());
        } else {
            QCOMPARE(call->faults, 1);
            if (kind == QLatin1String("server"))
                QCOMPARE(call->message, message);
            else
                QVERIFY(!call->message.isEmpty());
            QVERIFY(!call->message.contains(accountPassword));
            QVERIFY(!call->message.contains(memberPassword));
        }
        // Holds for "server" rows too: once the caller takes the failure, the client does not show
        // it a second time as an alert.
        QVERIFY(alerts.isEmpty());

        // Without a failure callback: a server failure alerts, a transport failure is silent.
        call = send(&GatewayService::cardLogin, params, false);
        if (kind == QLatin1String("result")) {
            QCOMPARE(call->results, 1);
            QVERIFY(alerts.isEmpty());
        } else if (kind == QLatin1String("server")) {
            QCOMPARE(call->done(), 0);
            QCOMPARE(alerts, QStringList{message});
            // QString treats null and empty as equal in comparisons, so the list compared above
            // does not tell them apart. For the row without a description the alert must be an
            // empty text and not a null one.
            QVERIFY(!alerts.first().isNull());
        } else {
            QCOMPARE(call->done(), 0);
            QVERIFY(alerts.isEmpty());
        }
        // One request for each of the two sends, so a failure is not followed by a silent retry.
        QCOMPARE(gw->count("card_login"), 2);
    }

    // An answer longer than any real one is cut off where it passes the bound: a
    // failure with its own text, and the rest of the body is never read (the
    // fake makes the body as it is sent, so nothing holds the 300 MB).
    void oversizedAnswerIsCutOff_data()
    {
        // head opens a JSON string that the filler then continues, so a reader that looks for the
        // end of the text has to go through the whole body.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("announced"); // Content-Length given
        QTest::addColumn<bool>("withFault");
        QTest::newRow("300 MB hotel name") << QByteArray("{\"hotels\":[{\"hotel_id\":\"1\",\"name\":\"") << false << true;
        QTest::newRow("300 MB under an unknown key, announced") << QByteArray("{\"hotels\":[],\"x\":\"") << true << true;
        // Read far enough, this body is a failure reported by the server, which would raise an
        // alert. Cut off at the bound it must count as a transport failure and stay silent.
        QTest::newRow("300 MB failure text, no failure callback")
            << QByteArray("{\"exception_code\":\"E1\",\"exception_description\":\"") << false << false;
    }
    void oversizedAnswerIsCutOff()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, announced);
        QFETCH(bool, withFault);
        // A bound of 8 MiB in place of the shipped 32 MiB keeps the sanitizer run short.
        JsonService::setMaxAnswerBytes(8 * 1024 * 1024);
        // Runs on every way out of the function, a failing check included. init() does not restore
        // the bound, so later tests would otherwise run with 8 MiB.
        auto shipped = qScopeGuard([] { JsonService::setMaxAnswerBytes(0); });
        const qint64 total = 300LL * 1024 * 1024;
        FakeGateway::Answer big;
        big.stream = FakeGateway::streamOf(head, 'A', total, "\"}]}");
        // The announced length is the full 300 MiB, so in that row the client can see from the
        // header alone that the answer is too long; -1 leaves the length out.
        big.announced = announced ? total : -1;
        gw->setAnswer("get_sub_hotel_list", big);

        // What reached the client's reply, read at its side.
        qint64 pulled = 0;
        // Replies are children of the network manager, and finished ones can still wait there for
        // deletion. The set taken before the call lets the new reply be told from them.
        const QSet<QNetworkReply *> before = [] {
            const auto l = JsonService::network()->findChildren<QNetworkReply *>();
            return QSet<QNetworkReply *>(l.begin(), l.end());
        }();
        auto call = std::make_shared<Call>();
        // Called directly and not through send(), which would run the event loop before the
        // progress signal below is connected.
        GatewayService::getSubHotelList({}, [call](const Answer &) { ++call->results; },
                                        withFault ? GatewayFault([call](const Fault &f) {
                                            ++call->faults;
                                            call->message = f.message();
                                            call->kind = f.kind();
                                        })
                                                  : GatewayFault());
        // The reply already exists when the call returns, and no event loop has run since, so no
        // progress is missed.
        for (QNetworkReply *r : JsonService::network()->findChildren<QNetworkReply *>())
            if (!before.contains(r))
                connect(r, &QNetworkReply::downloadProgress, this, [&pulled](qint64 received, qint64) {
                    // The signal comes many times; the highest value is how much the client took
                    // in all.
                    pulled = std::max(pulled, received);
                });
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::instance()->pending(), 0, 20000);
        QTest::qWait(20);
        QCOMPARE(call->results, 0);
        QCOMPARE(call->faults, withFault ? 1 : 0);
        if (withFault) {
            QCOMPARE(call->message, JsonService::tooLargeText());
            QCOMPARE(call->kind, Fault::Unknown);
        }
        QVERIFY(alerts.isEmpty()); // a transport failure, never an alert of a cut text
        const qint64 bound = JsonService::maxAnswerBytes();
        // The client may hold one read-ahead more than the bound when it notices, so the limit is
        // 8 MiB plus BoundedBody::readAheadBytes.
        QVERIFY2(pulled <= bound + BoundedBody::readAheadBytes, qPrintable(QString::number(pulled)));
        // With the length announced there is no need to read up to the bound, so less than one
        // read-ahead may have come in.
        if (announced)
            QVERIFY2(pulled < BoundedBody::readAheadBytes, qPrintable(QString::number(pulled)));
        // The server got rid of little more: the client stopped taking.
        QVERIFY2(gw->streamedBytes() < bound + 16LL * 1024 * 1024, qPrintable(QString::number(gw->streamedBytes())));

        // The client is sound after it: the next call gets its answer.
        gw->reply("get_sub_hotel_list", "{\"hotels\":[{\"hotel_id\":\"7\"}]}");
        auto next = sendSubHotelList();
        QCOMPARE(next->results, 1);
        QCOMPARE(next->answer.text("hotels"), QString()); // a list, read as no text
    }

    // The bound leaves room: the largest real answer, the 10,000-hotel list, is
    // read whole, with room to spare.
    void tenThousandHotelsFitWellWithinTheBound()
    {
        // One hotel without its opening brace and id, which the loop puts in front. Turned into
        // UTF-8 once, because the bound counts bytes and a Chinese character takes three of them.
        const QByteArray hotel = QStringLiteral(
            "\"name\":\"澜庭酒店上海静安寺分店\",\"address\":\"上海市静安区南京西路1600号\",\"brand\":\"澜庭\","
            "\"city_name\":\"上海市\",\"detail_intro\":\"坐落于静安寺商圈核心，步行可达久光百货与静安公园，闹中取静，"
            "适合商务与休闲出行。\",\"logo\":\"hotel/logo.jpg\",\"phone\":\"021-62880000\",\"star\":4,"
            "\"latitude\":31.2231,\"longitude\":121.4456}").toUtf8();
        QByteArray body = "{\"hotels\":[";
        // Ids run from 1000 to 10999, and the first entry goes without the leading comma.
        for (int i = 0; i < 10000; ++i)
            body += (i ? ",{\"hotel_id\":\"" : "{\"hotel_id\":\"") + QByteArray::number(1000 + i) + "\"," + hotel;
        body += "]}";
        // Four times this list must still fit under the shipped bound, so a longer description or
        // a few more fields do not bring a real answer close to it.
        QVERIFY(body.size() * 4 < JsonService::defaultMaxAnswerBytes);
        gw->reply("get_sub_hotel_list", body);
        auto call = sendSubHotelList();
        QCOMPARE(call->results, 1);
        QCOMPARE(call->answer.value().toObject().value("hotels").toArray().size(), 10000);
    }

    void closedConnection()
    {
        // The same fault serves both sends: the first has a failure callback and gets a text, the
        // second has none and must leave no trace, not even an alert.
        gw->closeOn("get_sub_hotel_list");
        auto call = sendSubHotelList({}, true);
        QCOMPARE(call->faults, 1);
        QCOMPARE(call->results, 0);
        QVERIFY(!call->message.isEmpty());
        call = sendSubHotelList({}, false);
        QCOMPARE(call->done(), 0);
        QVERIFY(alerts.isEmpty());
    }

    void connectionRefused()
    {
        // The system picks a free port for the probe, and the inner block closes the probe again
        // before the port is used. With nobody listening there, the connection is refused at once.
        quint16 port;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        configure("<hotelgroup_id>120</hotelgroup_id>", QStringLiteral("http://127.0.0.1:%1").arg(port));
        auto call = sendSubHotelList({}, true);
        QCOMPARE(call->faults, 1);
        QVERIFY(!call->message.isEmpty());
        call = sendSubHotelList({}, false);
        QCOMPARE(call->done(), 0);
        QVERIFY(alerts.isEmpty());
    }

    // Covers a silent server, with and without a failure callback, then an answer that is slow but
    // in time, and last the way back to the default limit.
    void timeOut()
    {
        JsonService::setTimeoutMs(300);
        gw->silenceOn("get_sub_hotel_list");
        QElapsedTimer t;
        t.start();
        auto call = sendSubHotelList({}, true);
        QCOMPARE(call->faults, 1);
        // The lower limit shows that the failure was the time-out of 300 ms and not an earlier
        // error. The upper one stays below the 5000 ms of send(), so it was the client that ended
        // the request and not the waiting loop.
        QVERIFY2(t.elapsed() >= 250 && t.elapsed() < 4000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!call->message.isEmpty());
        call = sendSubHotelList({}, false);
        QCOMPARE(call->done(), 0);
        QVERIFY(alerts.isEmpty());
        // A slow answer inside the limit is still a result.
        gw->reply("get_sub_hotel_list", R"({"hotels":[]})", 200, 100);
        call = sendSubHotelList({}, true);
        QCOMPARE(call->results, 1);
        QCOMPARE(JsonService::timeoutMs(), 300);
        // 0 does not mean "no limit": it puts the default back, as the next line checks.
        JsonService::setTimeoutMs(0);
        QCOMPARE(JsonService::timeoutMs(), JsonService::defaultTimeoutMs);
    }

    // The limit holds for the whole request, not only for a silent one: an answer
    // that trickles in a byte at a time is cut off too.
    void timeOutCoversATricklingAnswer()
    {
        FakeGateway::Answer dripping;
        // 200 bytes with 50 ms for each take about 10 seconds, far beyond the 300 ms limit. A
        // limit on silence alone would start again with each byte and never strike.
        dripping.body = "{" + QByteArray(199, ' ');
        dripping.trickleMs = 50;
        gw->setAnswer("get_sub_hotel_list", dripping);
        configure("<hotelgroup_id>120</hotelgroup_id>");
        JsonService::setTimeoutMs(300);
        QElapsedTimer t;
        t.start();
        auto call = sendSubHotelList({}, true);
        QCOMPARE(call->faults, 1);
        QCOMPARE(call->results, 0);
        QVERIFY2(t.elapsed() >= 250 && t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!call->message.isEmpty());
    }

    void overlappingRequestsEachGetTheirOwnAnswer()
    {
        gw->reply("get_gifts_slow", "{}"); // unused method: the default stays
        // Sent first but answered 300 ms later, so the second request overtakes it. Mixing up the
        // two callbacks would show in the ids "slow" and "fast".
        gw->reply("list_gifts", R"({"gifts":[{"gift_id":"slow"}]})", 200, 300);
        gw->reply("list_news", R"({"news_list":[{"news_id":"fast"}]})", 200, 0);
        auto slow = std::make_shared<Call>();
        auto fast = std::make_shared<Call>();
        QStringList order;
        const int before = NetworkActivity::instance()->pending();
        // Set up before the first call, because the count changes inside the call itself.
        QSignalSpy activity(NetworkActivity::instance(), &NetworkActivity::pendingChanged);
        GatewayService::getGifts({}, [slow, &order](const Answer &a) {
            ++slow->results;
            slow->answer = a;
            order << "gifts";
        });
        GatewayService::getNewsList({{"page", 1}}, [fast, &order](const Answer &a) {
            ++fast->results;
            fast->answer = a;
            order << "news";
        });
        // No event loop has run yet: a request counts as in flight from the moment the wrapper
        // returns.
        QCOMPARE(NetworkActivity::instance()->pending(), before + 2);
        QVERIFY(NetworkActivity::instance()->busy());
        QTRY_COMPARE_WITH_TIMEOUT(slow->results + fast->results, 2, 5000);
        QCOMPARE(NetworkActivity::instance()->pending(), before);
        // Two requests give four changes, one up and one down for each.
        QCOMPARE(activity.count(), 4);
        QCOMPARE(order, (QStringList{"news", "gifts"}));
        QCOMPARE(slow->answer.value()["gifts"][0]["gift_id"].toString(), QStringLiteral("slow"));
        QCOMPARE(fast->answer.value()["news_list"][0]["news_id"].toString(), QStringLiteral("fast"));
    }

    void activityCountsFailuresToo()
    {
        // Three kinds of failure at once, with no callbacks at all: a closed connection, a body
        // that is not JSON and an HTTP 500. If one of them did not lower the count, the
        // application would look busy for good.
        const int before = NetworkActivity::instance()->pending();
        gw->closeOn("list_gifts");
        gw->reply("list_news", "<html/>");
        gw->reply("get_hotel_reviews", "{}", 500);
        GatewayService::getGifts({});
        GatewayService::getNewsList({});
        GatewayService::getHotelReviews({});
        QCOMPARE(NetworkActivity::instance()->pending(), before + 3);
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::instance()->pending(), before, 5000);
        QVERIFY(!NetworkActivity::instance()->busy() || before > 0);
    }

    // The account password and the member's password both travel in the query, and Qt's own
    // network error texts can quote the full address. The test goes through five ways to fail:
    // HTML, an HTTP 500, a closed connection, a time-out and a refused connection.
    void secretsStayOutOfFaultsAndLogs()
    {
        const QVariantMap params{{"card_no", "8001"}, {"password", memberPassword}};
        QStringList faults;
        // Requires a failure each time, so a case that unexpectedly succeeds cannot pass for one
        // that merely kept quiet.
        auto collect = [&](Wrapper w) {
            auto call = send(w, params, true);
            QCOMPARE(call->faults, 1);
            faults << call->message;
        };
        gw->reply("card_login", "<html>oops</html>");
        collect(&GatewayService::cardLogin);
        gw->reply("card_login", "{}", 500);
        collect(&GatewayService::cardLogin);
        gw->closeOn("card_login");
        collect(&GatewayService::cardLogin);
        JsonService::setTimeoutMs(200);
        gw->silenceOn("card_login");
        collect(&GatewayService::cardLogin);
        // Back to the default before the last case, so that the refused connection is not reported
        // as a time-out.
        JsonService::setTimeoutMs(0);
        configure("<hotelgroup_id>120</hotelgroup_id>", QStringLiteral("http://127.0.0.1:1"));
        collect(&GatewayService::cardLogin);
        // The log record reaches back to initTestCase(), so in a full run this also searches what
        // the tests before this one logged.
        for (const QString &text : faults + loggedMessages()) {
            QVERIFY2(!text.contains(accountPassword), qPrintable(text));
            QVERIFY2(!text.contains(memberPassword), qPrintable(text));
        }
    }

    // Every call goes out once, whatever happens to its connection: a booking or a
    // registration must never be sent again behind the guest's back.
    void sentOnceWhenTheConnectionCloses_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("closeAfterWork");
        // Taken from the client's own list of names, so a new method is covered without a change
        // here. The 28 methods give 56 rows.
        for (const QString &m : GatewayService::methodNames()) {
            QTest::newRow(qPrintable(m + " closed")) << m << false;
            QTest::newRow(qPrintable(m + " dropped")) << m << true;
        }
    }
    void sentOnceWhenTheConnectionCloses()
    {
        QFETCH(QString, method);
        QFETCH(bool, closeAfterWork);
        // Each row on a connection of its own: Qt's own re-send shows on a fresh one.
        JsonService::network()->clearConnectionCache();
        if (closeAfterWork)
            QVERIFY(gw->setFault(method, QStringLiteral("drop"), 20));
        else
            gw->closeOn(method);
        const QVariantMap params{{"card_no", "8001"}};
        auto call = std::make_shared<Call>();
        const int before = NetworkActivity::instance()->pending();
        // doRemote() takes the method by name, so the rows need no table of wrappers.
        GatewayService::doRemote(params, method, [call](const Answer &) { ++call->results; },
                                 [call](const Fault &f) {
                                     ++call->faults;
                                     call->kind = f.kind();
                                     call->message = f.message();
                                 });
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::instance()->pending(), before, 5000);
        QTest::qWait(150); // a second send would arrive now
        // Exactly 1 and not "at least 1": the fake counts the requests that arrive, and a repeat
        // below the client's own code counts as well.
        QCOMPARE(gw->count(method), 1);
        QCOMPARE(call->faults, 1);
        QCOMPARE(call->results, 0);
        // The request had gone out, so the client cannot say whether the server acted on it.
        // Reporting NotSent would invite the guest to book twice.
        QCOMPARE(call->kind, Fault::Unknown);
    }

    // What each failure tells a form: the server's refusal, a send that never
    // reached it, or an outcome nobody knows.
    void faultKinds_data()
    {
        // Most values are fault modes of the fake. "timeout" and "refused" are not: the test
        // builds those two itself.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("kind");
        QTest::newRow("refused by the server") << "server_failure" << int(Fault::Refused);
        QTest::newRow("closed") << "close" << int(Fault::Unknown);
        QTest::newRow("html") << "html" << int(Fault::Unknown);
        QTest::newRow("http 500") << "http500" << int(Fault::Unknown);
        QTest::newRow("time-out") << "timeout" << int(Fault::Unknown);
        // The one row where the client knows that the server got nothing, because no connection
        // came about.
        QTest::newRow("connection refused") << "refused" << int(Fault::NotSent);
    }
    void faultKinds()
    {
        QFETCH(QString, fault);
        QFETCH(int, kind);
        if (fault == QLatin1String("timeout")) {
            JsonService::setTimeoutMs(200);
            gw->silenceOn("add_question");
        } else if (fault == QLatin1String("refused")) {
            quint16 port;
            {
                QTcpServer probe;
                QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
                port = probe.serverPort();
            }
            // Points the client at the port the probe has just given up, so the connection is
            // refused. init() restores the fake's address before the next row.
            configure("<hotelgroup_id>120</hotelgroup_id>", QStringLiteral("http://127.0.0.1:%1").arg(port));
        } else {
            QVERIFY(gw->setFault("add_question", fault));
        }
        auto call = send(&GatewayService::addQuestion, {});
        QCOMPARE(call->faults, 1);
        QCOMPARE(int(call->kind), kind);
        QVERIFY(!call->message.isEmpty());
        // configure() left the locale at en, so the English text is expected although the
        // account's XML says zh_CN.
        if (kind == Fault::Refused) // the server's own text
            QCOMPARE(call->message, QStringLiteral("The server is busy, please try again later"));
    }

    // A change counts as done only on the server's word; a read keeps taking an
    // empty answer as none.
    void stateChangesNeedTheServersWord_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("done");
        // For each state-changing method, a body that confirms it. An empty object is enough for
        // several of them; the rows further down show that an order number, a card number or a
        // voucher object is required where the method hands one out.
        const QList<QPair<QString, QByteArray>> confirmed{
            {"register_card", R"({"card_no":"8800009","card_type_id":"1"})"},
            {"modify_card_profile", "{}"},
            {"reset_card_password", "{}"},
            {"create_order", R"({"room_order_id":"R5"})"},
            {"create_crs_order", R"({"room_order_id":5})"},
            {"cancel_order", "{}"},
            {"cancel_crs_order", "{}"},
            {"add_review", R"({"review_id":3})"},
            {"add_question", "{}"},
            {"apply_gift", "{}"},
            {"cancel_gift_application", "{}"},
            {"sell_voucher", R"({"voucher":{"voucher_no":"V1"}})"},
        };
        for (const auto &c : confirmed) {
            // Each method gets four rows: its confirming body, and three bodies that are not even
            // an object. 12 methods make 48 rows, followed by the special cases.
            QTest::newRow(qPrintable(c.first + " confirmed")) << c.first << c.second << true;
            QTest::newRow(qPrintable(c.first + " empty body")) << c.first << QByteArray() << false;
            QTest::newRow(qPrintable(c.first + " null")) << c.first << QByteArray("null") << false;
            QTest::newRow(qPrintable(c.first + " a list")) << c.first << QByteArray("[]") << false;
        }
        QTest::newRow("create_order without its number") << "create_order" << QByteArray("{}") << false;
        // The key is there but holds nothing a guest could quote, so it counts like a missing one.
        // A number such as 5 is accepted as well as a text, as the create_crs_order row shows.
        QTest::newRow("create_order with an empty number") << "create_order" << QByteArray(R"({"room_order_id":""})") << false;
        QTest::newRow("register_card without a card number") << "register_card" << QByteArray(R"({"rate_code":"MEM"})") << false;
        QTest::newRow("sell_voucher without a voucher") << "sell_voucher" << QByteArray("{}") << false;
        // The voucher has to be an object; a bare number given as text does not confirm the sale.
        QTest::newRow("sell_voucher with a text voucher") << "sell_voucher" << QByteArray(R"({"voucher":"V1"})") << false;
        // The same bodies that fail a state-changing method are results for these two reads, which
        // have no list to require.
        QTest::newRow("a read: empty body") << "get_order_detail" << QByteArray() << true;
        QTest::newRow("a read: null") << "get_news_detail" << QByteArray("null") << true;
    }
    void stateChangesNeedTheServersWord()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, body);
        QFETCH(bool, done);
        gw->reply(method, body);
        auto call = std::make_shared<Call>();
        const int before = NetworkActivity::instance()->pending();
        GatewayService::doRemote({}, method, [call](const Answer &) { ++call->results; },
                                 [call](const Fault &f) {
                                     ++call->faults;
                                     call->kind = f.kind();
                                 });
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::instance()->pending(), before, 5000);
        QCOMPARE(call->results, done ? 1 : 0);
        QCOMPARE(call->faults, done ? 0 : 1);
        // Something came back, but nothing that tells whether the change was made, so the outcome
        // is unknown and not refused.
        if (!done)
            QCOMPARE(call->kind, Fault::Unknown);
        // The prefixes tell reads from changes only among the methods of these rows. card_login
        // has neither prefix, yet it takes an empty body as a result, so do not work out the
        // answer from the name elsewhere.
        QCOMPARE(GatewayService::changesState(method), !method.startsWith("list_") && !method.startsWith("get_"));
        // Without a failure callback nothing at all happens, as for a transport failure.
        call = std::make_shared<Call>();
        // The second send uses a fresh record, so its counts start at 0, and an empty failure
        // callback.
        GatewayService::doRemote({}, method, [call](const Answer &) { ++call->results; }, {});
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::instance()->pending(), before, 5000);
        QCOMPARE(call->results, done ? 1 : 0);
        QVERIFY(alerts.isEmpty());
    }

    // A list read counts only when the answer holds its list, empty or not:
    // nothing heard (or an answer without the list) is a failure, never "none".
    void listReadsNeedTheirList_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure"); // empty: a result
        // Each list method with the key its list must stand under. The test also asks
        // GatewayService::listKey() about each of them and wants a key that is not empty.
        const QList<QPair<QString, QString>> lists{
            {"search_hotel_rates", "room_avail_records"}, {"get_sub_hotel_list", "hotels"},
            {"get_promotion_rate_types", "rate_types"},   {"get_card_orders", "orders"},
            {"list_card_check_records", "histories"},     {"list_card_score_logs", "logs"},
            {"list_gifts", "gifts"},                       {"get_card_vouchers", "vouchers"},
            {"list_gift_applications", "applications"},   {"list_news", "news_list"},
            {"list_hotel_photos", "photos"},               {"get_hotel_reviews", "reviews"},
        };
        for (const auto &l : lists) {
            QTest::newRow(qPrintable(l.first + " empty list"))
                << l.first << QByteArray("{\"" + l.second.toLatin1() + "\":[]}") << QString();
            // Two texts keep two cases apart: this one for an answer that says nothing, the other
            // for an answer without a usable list. Both are expected in Chinese, although the
            // locale sent is en.
            QTest::newRow(qPrintable(l.first + " empty body")) << l.first << QByteArray() << "服务器没有返回数据";
        }
        QTest::newRow("null") << "get_card_orders" << QByteArray("null") << "服务器没有返回数据";
        QTest::newRow("an object without the list") << "get_card_vouchers" << QByteArray("{}") << "服务器返回的数据不完整";
        // The key alone is not enough: null or an object under it is refused like a missing list,
        // so a screen does not show "nothing found" for a broken answer.
        QTest::newRow("the list as null") << "list_gift_applications" << QByteArray(R"({"applications":null})")
                                          << "服务器返回的数据不完整";
        QTest::newRow("the list as an object") << "list_hotel_photos" << QByteArray(R"({"photos":{"id":1}})")
                                               << "服务器返回的数据不完整";
        // A list, but not under its key. The answer has to be an object.
        QTest::newRow("a bare list") << "search_hotel_rates" << QByteArray("[]") << "服务器返回的数据不完整";
    }
    void listReadsNeedTheirList()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        gw->reply(method, body);
        auto call = std::make_shared<Call>();
        const int before = NetworkActivity::instance()->pending();
        QString message;
        GatewayService::doRemote({}, method, [call](const Answer &) { ++call->results; },
                                 [call, &message](const Fault &f) {
                                     ++call->faults;
                                     call->kind = f.kind();
                                     message = f.message();
                                 });
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::instance()->pending(), before, 5000);
        // An empty list is a result, so "no orders" and "could not ask" reach the caller through
        // different callbacks.
        QCOMPARE(call->results, failure.isEmpty() ? 1 : 0);
        QCOMPARE(call->faults, failure.isEmpty() ? 0 : 1);
        if (!failure.isEmpty()) {
            QCOMPARE(call->kind, Fault::Unknown);
            QCOMPARE(message, failure);
        }
        QCOMPARE(GatewayService::listKey(method).isEmpty(), false);
        // Without a failure callback nothing at all happens, as for a transport failure.
        call = std::make_shared<Call>();
        // Sent again without a failure callback: the result count is the same as before, and a
        // refused answer vanishes without an alert.
        GatewayService::doRemote({}, method, [call](const Answer &) { ++call->results; }, {});
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::instance()->pending(), before, 5000);
        QCOMPARE(call->results, failure.isEmpty() ? 1 : 0);
        QVERIFY(alerts.isEmpty());
    }

    void unknownOutcomeTextSaysWhatToDo()
    {
        // The arguments are the action, the cause and the advice. The checks want the action and
        // the cause at the start, the advice at the end and a warning not to submit again in
        // between.
        const QString t = Fault::unknownOutcomeText(QStringLiteral("订单提交"), QStringLiteral("网络连接超时"),
                                                    QStringLiteral("请拨打预订电话查询。"));
        QVERIFY(t.startsWith(QStringLiteral("订单提交结果未知（网络连接超时）")));
        QVERIFY(t.contains(QStringLiteral("不要重复提交")));
        QVERIFY(t.endsWith(QStringLiteral("请拨打预订电话查询。")));
        // The text must not ask the guest to try again: the order may have gone through, and a
        // second try could book twice.
        QVERIFY(!t.contains(QStringLiteral("请重试")));
    }

    void encodeQueryIsFormEncoding()
    {
        // Three entries go in and two come out, because the one without a value is dropped.
        // Reading the result back with the fake's decoder shows that a blank, &, =, + and #
        // survive the trip, in names as well as in values.
        const QByteArray q = JsonService::encodeQuery({{"a b", "x y"}, {"c", "&=+#"}, {"d", QVariant()}});
        const auto items = FakeGateway::decodeQuery(q);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0], (QPair<QString, QString>("a b", "x y")));
        QCOMPARE(items[1], (QPair<QString, QString>("c", "&=+#")));
    }
};

// Runs the tests with a QCoreApplication, which gives the network its event loop without needing a
// display. The moc file is included below because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TestGateway)
#include "tst_gateway.moc"
