// A gateway over https whose certificate fails the check (self-signed, expired,
// issued for another host) is a transport failure that carries the network's own
// message; the request, with its password, never reaches the server. The same
// server with a certificate the client trusts answers as usual.
//
// The keys and certificates are test-only, made by fixtures/tls/make-certs.sh; the
// test authority that signed some of them is trusted for this run only.
#include "AppConfig.h"
#include "model/Hotel.h"
#include "service/GatewayService.h"
#include "service/JsonService.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QtTest>

namespace {
QString fixture(const QString &name)
{
    return QStringLiteral(SOLVANE_SOURCE_DIR "/tests/fixtures/tls/") + name;
}

QByteArray readFixture(const QString &name)
{
    QFile f(fixture(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Answers every request it can read with a small gateway answer, and records the
// request lines it got.
class TlsGateway : public QSslServer
{
public:
    QList<QByteArray> requests;

    QList<QByteArray> protocols; // what each connection agreed on

    bool start(const QString &name, const QList<QByteArray> &offered = {})
    {
        const QList<QSslCertificate> certs = QSslCertificate::fromData(readFixture(name + QLatin1String(".pem")));
        const QSslKey key(readFixture(name + QLatin1String(".key")), QSsl::Ec);
        if (certs.isEmpty() || key.isNull())
            return false;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(certs.first());
        conf.setPrivateKey(key);
        conf.setPeerVerifyMode(QSslSocket::VerifyNone); // no client certificate asked for
        if (!offered.isEmpty())
            conf.setAllowedNextProtocols(offered);
        setSslConfiguration(conf);
        connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    *buffer += s->readAll();
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    requests << buffer->left(buffer->indexOf("\r\n"));
                    if (auto *tls = qobject_cast<QSslSocket *>(s))
                        protocols << tls->sslConfiguration().nextNegotiatedProtocol();
                    const QByteArray body = R"({"hotels":[{"hotel_id":"11"}]})";
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                             + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
        return listen(QHostAddress::LocalHost);
    }
    QString host() const { return QStringLiteral("https://127.0.0.1:%1").arg(serverPort()); }
};

class TestGatewayTls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QSslSocket::supportsSsl());
        const QList<QSslCertificate> authority = QSslCertificate::fromData(readFixture(QStringLiteral("ca.pem")));
        QCOMPARE(authority.size(), 1);
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.addCaCertificates(authority);
        QSslConfiguration::setDefaultConfiguration(conf);
        QVERIFY(AppConfig::i()->readXml("<data><sob_code>SOB1</sob_code><password>20271101</password>"
                                        "<hotelgroup_id>120</hotelgroup_id></data>",
                                        QStringLiteral("test.xml")));
    }

    void certificateChecked_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<int>("sslError"); // QSslError::NoError: the call succeeds
        QTest::newRow("trusted, for this host") << "good" << int(QSslError::NoError);
        QTest::newRow("self-signed") << "selfsigned" << int(QSslError::SelfSignedCertificate);
        QTest::newRow("expired") << "expired" << int(QSslError::CertificateExpired);
        QTest::newRow("issued for another host") << "wronghost" << int(QSslError::HostNameMismatch);
    }
    void certificateChecked()
    {
        QFETCH(QString, certificate);
        QFETCH(int, sslError);
        TlsGateway server;
        QVERIFY(server.start(certificate));
        AppConfig::i()->set_host(server.host());

        int results = 0;
        QList<Fault> faults;
        Answer answer;
        GatewayService::getSubHotelList({}, [&](const Answer &a) { ++results; answer = a; },
                                        [&](const Fault &fault) { faults << fault; });
        QTRY_VERIFY(results + faults.size() > 0);
        QTest::qWait(50); // nothing more comes
        if (sslError == QSslError::NoError) {
            QCOMPARE(results, 1);
            QVERIFY(faults.isEmpty());
            QObject owner;
            QCOMPARE(answer.records<Hotel>(QStringLiteral("hotels"), &owner).size(), 1);
            QCOMPARE(server.requests.size(), 1);
            QVERIFY(server.requests.at(0).startsWith("GET /gateway/get_sub_hotel_list?"));
            return;
        }
        QCOMPARE(results, 0);
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults.at(0).kind(), Fault::NotSent);
        // The network's own words name the fault of the certificate.
        const QString why = QSslError(QSslError::SslError(sslError)).errorString();
        QVERIFY2(faults.at(0).message().contains(why), qPrintable(faults.at(0).message() + QLatin1String(" / expected: ") + why));
        QVERIFY(server.requests.isEmpty()); // the password never left
    }

    // A server that prefers HTTP/2 still gets HTTP/1.1: the client sends every call
    // once on the channel whose re-sending it knows.
    void http11EvenWhenTheServerOffersHttp2()
    {
        TlsGateway server;
        QVERIFY(server.start(QStringLiteral("good"), {QByteArrayLiteral("h2"), QByteArrayLiteral("http/1.1")}));
        AppConfig::i()->set_host(server.host());
        int results = 0;
        QList<Fault> faults;
        GatewayService::getSubHotelList({}, [&](const Answer &) { ++results; }, [&](const Fault &fault) { faults << fault; });
        QTRY_VERIFY(results + faults.size() > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.value(0).message()));
        QCOMPARE(results, 1);
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(server.requests.at(0).startsWith("GET /gateway/get_sub_hotel_list?"));
        QVERIFY(server.requests.at(0).endsWith(" HTTP/1.1"));
        QCOMPARE(server.protocols.size(), 1);
        QVERIFY2(server.protocols.at(0) != "h2", server.protocols.at(0).constData());
    }
};

QTEST_GUILESS_MAIN(TestGatewayTls)
#include "tst_gateway_tls.moc"
