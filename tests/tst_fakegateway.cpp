// The loopback fake against the stand-in: a method broken on the fake must fail
// the way the same fault of the stand-in does, or a screen test passes on the
// fake and the app still breaks on the real thing. And in front of the stand-in
// the fake passes on what it does not answer, as it came.
#include "FakeGateway.h"
#include "GatewayProcess.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

namespace {
// One finished GET as plain values, so that two answers can be compared after their network
// replies are gone. Without an HTTP response the status attribute is missing and status stays 0.
struct Reply
{
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentType;
    QByteArray body;
    qint64 ms = 0;
};
} // namespace

class TestFakeGateway : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    QNetworkAccessManager nam;

    // Turns the asynchronous request into a blocking one with a nested event loop. The wait has no
    // limit of its own: a reply that never finishes would hang here.
    Reply get(const QString &url)
    {
        QElapsedTimer t;
        t.start();
        QNetworkRequest request{QUrl(url)};
        QNetworkReply *reply = nam.get(request);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        Reply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.error = reply->error();
        r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        r.body = reply->readAll();
        // Read after the body, so the time covers the whole exchange, the delay of a "slow" fault
        // included.
        r.ms = t.elapsed();
        reply->deleteLater();
        return r;
    }

private slots:
    void initTestCase() { QVERIFY2(server.start(), qPrintable(server.errorString())); }

    void faultsAsTheStandIn_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("locale");
        QTest::newRow("slow") << "slow" << "zh_CN";
        QTest::newRow("empty") << "empty" << "zh_CN";
        QTest::newRow("html") << "html" << "zh_CN";
        QTest::newRow("http500") << "http500" << "zh_CN";
        QTest::newRow("server failure") << "server_failure" << "zh_CN";
        // The same fault in a second locale, so that the body comparison also covers a failure
        // text that depends on the language.
        QTest::newRow("server failure, English") << "server_failure" << "en";
        QTest::newRow("close") << "close" << "zh_CN";
    }
    void faultsAsTheStandIn()
    {
        QFETCH(QString, mode);
        QFETCH(QString, locale);
        FakeGateway fake;
        const QString path = QStringLiteral("/gateway/list_gifts?locale=") + locale;
        // Both sides get the same mode and the same 300. For "slow" that is a delay in
        // milliseconds, and the checks below accept 290 to leave room for timer rounding.
        QVERIFY(server.setFault(QStringLiteral("list_gifts"), mode, 300));
        QVERIFY(fake.setFault(QStringLiteral("list_gifts"), mode, 300));
        const Reply real = get(server.url() + path);
        const Reply faked = get(fake.host() + path);
        QVERIFY(server.clearFault(QStringLiteral("list_gifts")));
        QCOMPARE(faked.error, real.error);
        QCOMPARE(faked.status, real.status);
        QCOMPARE(faked.contentType, real.contentType);
        if (mode != QLatin1String("slow")) // the stand-in's own answer there, the table's here
            QCOMPARE(faked.body, real.body);
        if (mode == QLatin1String("slow")) {
            QVERIFY2(real.ms >= 290, QByteArray::number(real.ms));
            QVERIFY2(faked.ms >= 290, QByteArray::number(faked.ms));
        }
        QVERIFY(fake.count(QStringLiteral("list_gifts")) >= 1); // the network layer may retry a dropped GET
        QCOMPARE(fake.last(QStringLiteral("list_gifts")).value(QStringLiteral("locale")), locale);
    }

    void everyMethodAtOnce()
    {
        FakeGateway fake;
        fake.reply(QStringLiteral("card_login"), R"({"login_result":"0"})");
        // The table already holds an answer for card_login, so the 500 shows that a fault on "*"
        // goes before the table, and the body after clearing shows that the table entry outlived
        // it.
        QVERIFY(fake.setFault(QStringLiteral("*"), QStringLiteral("http500")));
        QCOMPARE(get(fake.host() + QStringLiteral("/gateway/card_login")).status, 500);
        QVERIFY(fake.clearFault(QStringLiteral("*")));
        QCOMPARE(get(fake.host() + QStringLiteral("/gateway/card_login")).body, QByteArray(R"({"login_result":"0"})"));
        // An unknown mode is reported by the return value, so a misspelt fault cannot pass for a
        // working one.
        QVERIFY(!fake.setFault(QStringLiteral("card_login"), QStringLiteral("sometimes")));
    }

    // "none" for "*" mends every method, those broken one by one too, on both.
    void mendingEveryMethodMendsSingleOnes()
    {
        FakeGateway fake;
        fake.forwardTo(server.url());
        const QString account = QStringLiteral("?sob.sob_code=LANTING&sob.password=20271101&sob.hotelgroup_id=120&locale=zh_CN");
        for (const bool real : {true, false}) {
            const auto set = [&](const QString &method, const QString &mode) {
                return real ? server.setFault(method, mode) : fake.setFault(method, mode);
            };
            const QString base = (real ? server.url() : fake.host()) + QStringLiteral("/gateway/");
            QVERIFY(set(QStringLiteral("list_gifts"), QStringLiteral("http500")));
            QVERIFY(set(QStringLiteral("*"), QStringLiteral("empty")));
            QCOMPARE(get(base + QStringLiteral("list_gifts") + account).status, 500); // its own fault wins over "*"
            QVERIFY(get(base + QStringLiteral("list_news") + account).body.isEmpty());
            QVERIFY(set(QStringLiteral("*"), QStringLiteral("none")));
            const Reply gifts = get(base + QStringLiteral("list_gifts") + account);
            QCOMPARE(gifts.status, 200);
            QVERIFY2(gifts.body.contains("\"gifts\""), gifts.body.constData());
            QVERIFY(get(base + QStringLiteral("list_news") + account).body.contains("news_list"));
        }
    }

    void inFrontOfTheStandIn()
    {
        FakeGateway fake;
        fake.forwardTo(server.url());
        fake.reply(QStringLiteral("list_gifts"), R"({"gifts":[]})");
        const QString hotels = QStringLiteral("/gateway/get_sub_hotel_list?sob.sob_code=LANTING&sob.password=20271101&locale=zh_CN");
        const Reply direct = get(server.url() + hotels);
        const Reply passed = get(fake.host() + hotels);
        // Checked against a fixed 200 first; otherwise two equal failures would satisfy the
        // comparisons that follow.
        QCOMPARE(direct.status, 200);
        QCOMPARE(passed.status, direct.status);
        QCOMPARE(passed.contentType, direct.contentType);
        QCOMPARE(passed.body, direct.body);
        QVERIFY(passed.body.contains("hotel_id"));
        // The table and faults still win over the stand-in.
        QCOMPARE(get(fake.host() + QStringLiteral("/gateway/list_gifts")).body, QByteArray(R"({"gifts":[]})"));
        QVERIFY(fake.setFault(QStringLiteral("get_sub_hotel_list"), QStringLiteral("close")));
        QCOMPARE(get(fake.host() + hotels).error, QNetworkReply::RemoteHostClosedError);
        // The stand-in closing on the fake closes on the app as well.
        QVERIFY(fake.clearFault(QStringLiteral("get_sub_hotel_list")));
        // Now the fault sits behind the fake, which has none of its own left. The direct request
        // supplies the expected error, so no error code is written down here.
        QVERIFY(server.setFault(QStringLiteral("get_sub_hotel_list"), QStringLiteral("close")));
        const Reply closed = get(fake.host() + hotels);
        const Reply closedDirect = get(server.url() + hotels);
        QVERIFY(server.clearFault(QStringLiteral("get_sub_hotel_list")));
        QCOMPARE(closed.error, closedDirect.error);
        QVERIFY(fake.count(QStringLiteral("get_sub_hotel_list")) >= 3); // the network layer may retry a dropped GET
        QCOMPARE(fake.last(QStringLiteral("get_sub_hotel_list")).value(QStringLiteral("sob.sob_code")), QStringLiteral("LANTING"));
    }
};

QTEST_GUILESS_MAIN(TestFakeGateway)
#include "tst_fakegateway.moc"
