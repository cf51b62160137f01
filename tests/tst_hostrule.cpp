// Every gateway call carries the account password, so the gateway's address must be
// https, or plain http to this machine only. A host that breaks the rule stops
// start-up before anything is sent, naming the file, the key and the fault; the
// addresses the app builds from host (map pages, pictures) follow the same rule.
//
// The application proxy is a trap: every request to another machine connects to it
// (Qt never sends loopback traffic through a proxy), so a test sees whether anything
// left for the outside at all.
#include "AppConfig.h"
#include "FakeGateway.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "manager/LoadManager.h"
#include "model/BaseEntity.h"
#include "model/Hotel.h"
#include "service/GatewayService.h"
#include "service/JsonService.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkProxy>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

class TestHostRule : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString configPath;
    QTcpServer trap;
    QList<QByteArray> trapped; // the first bytes of each connection to the trap

    void writeConfig(const QString &host)
    {
        QFile packaged(QStringLiteral(":/vendor/config.xml"));
        QVERIFY(packaged.open(QIODevice::ReadOnly));
        QString xml = QString::fromUtf8(packaged.readAll());
        // The host as the file would hold it, escaped for XML.
        QString escaped = host;
        escaped.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;"));
        xml.replace(QRegularExpression(QStringLiteral("<host>[^<]*</host>")),
                    QLatin1String("<host>") + escaped + QLatin1String("</host>"));
        QFile f(configPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(xml.toUtf8());
    }

    // Runs the event loop so that a request, had one been started, reaches the trap.
    void settle(int ms = 300) { QTest::qWait(ms); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Solvane::setSplashMinimumMs(0);
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("vendor")));
        configPath = dir.filePath(QStringLiteral("vendor/config.xml"));
        writeConfig(QStringLiteral("http://127.0.0.1:9"));
        AppConfig::setConfigPath(configPath);
        QVERIFY2(AppConfig::i()->loadError().isEmpty(), qPrintable(AppConfig::i()->loadError()));

        QVERIFY(trap.listen(QHostAddress::LocalHost));
        connect(&trap, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = trap.nextPendingConnection()) {
                trapped << QByteArray();
                const qsizetype n = trapped.size() - 1;
                // Never answered: the client waits, and sends nothing again.
                connect(s, &QTcpSocket::readyRead, s, [this, s, n] { trapped[n] += s->readAll(); });
            }
        });
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), trap.serverPort()));
    }

    void init()
    {
        trapped.clear();
    }

    void hostValues_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("fault"); // empty: allowed

        const QString clear = QStringLiteral("host is a plain http address of another machine");
        const QString notHttps = QStringLiteral("host is not an https address");
        QTest::newRow("https") << "https://gw.example" << "";
        QTest::newRow("https with port and path") << "https://gw.example:8443/crs" << "";
        QTest::newRow("https in capitals") << "HTTPS://GW.EXAMPLE" << "";
        QTest::newRow("https to this machine") << "https://127.0.0.1:8443" << "";
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8960" << "";
        QTest::newRow("http to localhost") << "http://localhost:8960" << "";
        QTest::newRow("http to LOCALHOST") << "http://LOCALHOST:8960" << "";
        QTest::newRow("http to ::1") << "http://[::1]:8960" << "";
        QTest::newRow("http to another machine") << "http://gw.example" << clear;
        QTest::newRow("http to another address") << "http://10.0.0.5:8960" << clear;
        QTest::newRow("http to a name that starts with localhost") << "http://localhost.gw.example" << clear;
        QTest::newRow("http to a name that starts with 127.0.0.1") << "http://127.0.0.1.gw.example" << clear;
        QTest::newRow("http with loopback as user name") << "http://127.0.0.1@gw.example" << clear;
        QTest::newRow("missing") << "" << "host is missing or empty";
        QTest::newRow("no scheme") << "gw.example" << notHttps;
        QTest::newRow("no scheme, with port") << "gw.example:8443" << notHttps;
        QTest::newRow("other scheme") << "ftp://gw.example" << notHttps;
        QTest::newRow("script") << "javascript:alert(1)" << notHttps;
        QTest::newRow("no host") << "https://" << notHttps;
        QTest::newRow("blank in the name") << "https://gw example" << notHttps;
        QTest::newRow("query") << "https://gw.example/?x=1" << notHttps;
        QTest::newRow("fragment") << "https://gw.example#top" << notHttps;
    }
    void hostValues()
    {
        QFETCH(QString, host);
        QFETCH(QString, fault);
        writeConfig(host);
        QString error;
        QVERIFY2(AppConfig::i()->readFile(configPath, &error), qPrintable(error));
        QCOMPARE(AppConfig::i()->host(), host);
        if (fault.isEmpty()) {
            QVERIFY2(AppConfig::i()->checkHost().isEmpty(), qPrintable(AppConfig::i()->checkHost()));
            return;
        }

        // Start-up stops with the file, the key and the fault, before any request.
        const int before = NetworkActivity::instance()->pending();
        QQmlApplicationEngine engine;
        QVERIFY(!Solvane::i()->startUp(&engine, &error));
        QVERIFY2(error.startsWith(configPath + QLatin1String(": ") + fault), qPrintable(error));
        QVERIFY(error.contains(QLatin1String("vendor/config.xml")));
        if (!host.isEmpty())
            QVERIFY2(error.contains(QLatin1Char('"') + host + QLatin1Char('"')), qPrintable(error));
        QVERIFY(engine.rootObjects().isEmpty());
        settle();
        QCOMPARE(NetworkActivity::instance()->pending(), before);
        QVERIFY2(trapped.isEmpty(), trapped.value(0).constData());
    }

    void refusedHostEndsTheProgram()
    {
        writeConfig(QStringLiteral("http://gw.example"));
        QVERIFY(AppConfig::i()->readFile(configPath));
        QCOMPARE(Solvane::run(0, nullptr), 2);
        settle();
        QVERIFY(trapped.isEmpty());
    }

    // The gateway client itself refuses a call in the clear to another machine,
    // whatever host holds at the time: nothing is sent and the caller hears of it.
    void gatewayCallsFollowTheRule()
    {
        AppConfig::i()->set_host(QStringLiteral("http://gw.example"));
        int results = 0;
        QList<Fault> faults;
        GatewayService::getSubHotelList({}, [&](const Answer &) { ++results; }, [&](const Fault &f) { faults << f; });
        QVERIFY(faults.isEmpty()); // told later, like any failure
        QTRY_COMPARE(faults.size(), 1);
        QCOMPARE(faults.at(0).kind(), Fault::NotSent);
        QVERIFY(!faults.at(0).message().isEmpty());
        GatewayService::getSubHotelList({}); // no failure callback: silent
        settle();
        QCOMPARE(results, 0);
        QCOMPARE(faults.size(), 1);
        QVERIFY2(trapped.isEmpty(), trapped.value(0).constData());

        // Over https it goes out (here into the trap, as a tunnel to port 443).
        AppConfig::i()->set_host(QStringLiteral("https://gw.example"));
        GatewayService::getSubHotelList({});
        QTRY_COMPARE(trapped.size(), 1);
        QTRY_VERIFY(trapped.at(0).startsWith("CONNECT gw.example:443 "));
        QVERIFY(!trapped.at(0).contains("20271101")); // the password is inside the tunnel, not before it
    }

    // The addresses built from host: the map pages are loaded and the pictures are
    // fetched only under the rule; the trap shows what left for the outside.
    void builtAddressesFollowTheRule()
    {
        FakeGateway gw;
        // The download cache keeps only bodies that are pictures.
        QByteArray png;
        {
            QImage img(2, 2, QImage::Format_RGB32);
            img.fill(Qt::blue);
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "PNG");
        }
        gw.reply(QStringLiteral("/crs_images/"), png);
        QObject webView;
        webView.setProperty("url", QUrl());
        Hotel hotel;
        hotel.set_hotel_id(QStringLiteral("11"));

        // Plain http to another machine: no page, no picture, nothing sent.
        AppConfig::i()->set_host(QStringLiteral("http://gw.example"));
        ViewControl::i()->loadHotelMap(&hotel, &webView);
        ViewControl::i()->loadMultiHotelMap({QStringLiteral("hotel_ids=11")}, &webView);
        QCOMPARE(webView.property("url").toUrl(), QUrl());
        const QString clearPicture = BaseEntity::getImageURL(QStringLiteral("h/1.jpg"));
        int answered = 0;
        LoadManager::instance()->load(clearPicture, nullptr, [&](const QByteArray &, const QVariantList &) { ++answered; });
        QVERIFY(!LoadManager::instance()->isLoading(clearPicture));
        settle();
        QVERIFY2(trapped.isEmpty(), trapped.value(0).constData());
        QCOMPARE(answered, 0);

        // https to another machine: the page is loaded and the picture goes out
        // (here into the trap, as a tunnel to port 443).
        // (Another name than the gateway test's, whose tunnel is still open.)
        AppConfig::i()->set_host(QStringLiteral("https://crs.example"));
        ViewControl::i()->loadHotelMap(&hotel, &webView);
        QCOMPARE(webView.property("url").toUrl(), QUrl(QStringLiteral("https://crs.example/gateway/hotel_map?hotel_id=11&locale=zh_CN")));
        const QString securePicture = BaseEntity::getImageURL(QStringLiteral("h/1.jpg"));
        LoadManager::instance()->load(securePicture, nullptr, {});
        QVERIFY(LoadManager::instance()->isLoading(securePicture));
        QTRY_COMPARE(trapped.size(), 1);
        QTRY_VERIFY(trapped.at(0).startsWith("CONNECT crs.example:443 "));

        // Plain http to this machine: the stand-in's case.
        AppConfig::i()->set_host(gw.host());
        ViewControl::i()->loadMultiHotelMap({QStringLiteral("hotel_ids=11")}, &webView);
        QVERIFY(webView.property("url").toString().startsWith(gw.host() + QLatin1String("/gateway/hotel_list_map?")));
        const QString localPicture = BaseEntity::getImageURL(QStringLiteral("h/1.jpg"));
        LoadManager::instance()->load(localPicture, nullptr, [&](const QByteArray &, const QVariantList &) { ++answered; });
        QTRY_COMPARE(answered, 1);
        QCOMPARE(trapped.size(), 1);
    }
};

QTEST_MAIN(TestHostRule)
#include "tst_hostrule.moc"
