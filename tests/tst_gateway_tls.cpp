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
#include "util/I18nUtil.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslKey>
#include <QSslServer>
#include <QScopeGuard>
#include <QTemporaryDir>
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

    // Qt's words for a refused certificate follow the app's language: Qt's own
    // translations under zh_CN, the app's own words where none are to be had.
    void certificateTextInTheAppsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("packaged"); // false: the translations are not to be had
        QTest::addColumn<QString>("expected");
        QTest::newRow("zh_CN") << "zh_CN" << true << "";
        QTest::newRow("zh_CN, no translations") << "zh_CN" << false << "安全连接失败：服务器的安全证书未通过验证";
        QTest::newRow("en") << "en" << true << "安全连接失败：SSL handshake failed: The certificate has expired";
    }
    void certificateTextInTheAppsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(bool, packaged);
        QFETCH(QString, expected);
        QTemporaryDir nowhere;
        QCOMPARE(I18nUtil::loadQtTranslations(locale, packaged ? QStringLiteral(":/i18n") : nowhere.path()), packaged);
        auto restore = qScopeGuard([] { I18nUtil::loadQtTranslations(QStringLiteral("en")); });
        TlsGateway server;
        QVERIFY(server.start(QStringLiteral("expired")));
        AppConfig::i()->set_host(server.host());
        QList<Fault> faults;
        GatewayService::getSubHotelList({}, {}, [&](const Fault &fault) { faults << fault; });
        QTRY_COMPARE(faults.size(), 1);
        const QString text = faults.at(0).message();
        if (!expected.isEmpty()) {
            QCOMPARE(text, expected);
            return;
        }
        // Qt's own Chinese words, the certificate's fault among them; no English left.
        QVERIFY2(text.startsWith(QStringLiteral("安全连接失败：")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("握手失败")) && text.contains(QStringLiteral("证书已过期")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("handshake")) && !text.contains(QLatin1String("certificate")), qPrintable(text));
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
