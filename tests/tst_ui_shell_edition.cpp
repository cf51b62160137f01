// A home style that needs the editions' settings file does not start without a
// usable one: the message names the file and the fault; nothing is shown.
#include "AppConfig.h"
#include "DemoChains.h"
#include "EditionConfig.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "service/CloudServer.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

class TestUiShellEdition : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
private slots:
    void missingEditionFileStopsStartUp()
    {
        QStandardPaths::setTestModeEnabled(true);
        Solvane::setSplashMinimumMs(0);
        QFile packaged(QStringLiteral(":/vendor/config.xml"));
        QVERIFY(packaged.open(QIODevice::ReadOnly));
        QByteArray xml = packaged.readAll();
        xml.replace("<home_style>g3</home_style>", "<home_style>tovu9</home_style>");
        xml.replace("http://127.0.0.1:8960", "http://127.0.0.1:9"); // nothing answers
        const QString path = dir.filePath(QStringLiteral("config.xml"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(xml);
        f.close();
        AppConfig::setConfigPath(path);
        const QString missing = dir.filePath(QStringLiteral("vendor/edition.xml"));
        EditionConfig::setConfigPath(missing);

        QQmlApplicationEngine engine;
        QString error;
        QVERIFY(!Solvane::i()->startUp(&engine, &error));
        QVERIFY2(error.startsWith(missing + QLatin1String(": cannot be read")), qPrintable(error));
        QVERIFY(engine.rootObjects().isEmpty());
        QCOMPARE(Solvane::run(0, nullptr), 2);

        // With the file of the tovu9 chain the same configuration starts on its edition's home.
        QVERIFY(EditionConfig::i()->readFile(DemoChains::file(QStringLiteral("tovu9"), QStringLiteral("edition.xml"))));
        QQmlApplicationEngine engine2;
        QVERIFY2(Solvane::i()->startUp(&engine2, &error), qPrintable(error));
        QCOMPARE(ViewControl::i()->currentUrl(), Solvane::homeScreenUrl(QStringLiteral("tovu9")));
    }

    // The shake game sends the store's upload token and the member's card number:
    // a home that leads to it does not start unless its cloud.xml is there, well
    // formed and every address of it follows the host rule; the message names the
    // file and the key, as for config.xml.
    void shakeGameNeedsSoundCloudSettings_data()
    {
        QTest::addColumn<QByteArray>("cloudXml"); // empty: the packaged file (this chain has none)
        QTest::addColumn<QString>("fault");       // empty: starts
        QTest::newRow("none packaged") << QByteArray() << ":/vendor/cloud.xml: cannot be read";
        QTest::newRow("malformed") << QByteArray("<cloud><uploadHost>") << "cloud.xml: line 1, column";
        QTest::newRow("http upload host elsewhere")
            << QByteArray("<cloud><uploadHost>http://10.0.0.5:8960/cloud/upload/</uploadHost>"
                          "<fileHost>https://files.example/</fileHost><fileToken>t</fileToken></cloud>")
            << "cloud.xml: uploadHost is a plain http address of another machine: \"http://10.0.0.5:8960/cloud/upload/\"";
        QTest::newRow("http file host elsewhere")
            << QByteArray("<cloud><uploadHost>https://upload.example/</uploadHost>"
                          "<fileHost>http://files.example/</fileHost><fileToken>t</fileToken></cloud>")
            << "cloud.xml: fileHost is a plain http address of another machine";
        QTest::newRow("the tiskel chain's own (loopback)") << QByteArray("tiskel") << "";
    }
    void shakeGameNeedsSoundCloudSettings()
    {
        QFETCH(QByteArray, cloudXml);
        QFETCH(QString, fault);
        QStandardPaths::setTestModeEnabled(true);
        Solvane::setSplashMinimumMs(0);
        QFile packaged(QStringLiteral(":/vendor/config.xml"));
        QVERIFY(packaged.open(QIODevice::ReadOnly));
        QByteArray xml = packaged.readAll();
        xml.replace("<home_style>g3</home_style>", "<home_style>tiskel</home_style>");
        xml.replace("http://127.0.0.1:8960", "http://127.0.0.1:9"); // nothing answers
        const QString config = dir.filePath(QStringLiteral("config.xml"));
        QFile f(config);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(xml);
        f.close();
        AppConfig::setConfigPath(config);
        QVERIFY(AppConfig::i()->readFile(config)); // read once per run: the earlier test's is read already
        QVERIFY(EditionConfig::i()->readFile(DemoChains::file(QStringLiteral("tiskel"), QStringLiteral("edition.xml"))));
        const QString cloud = dir.filePath(QStringLiteral("cloud.xml"));
        if (cloudXml == "tiskel") {
            CloudServer::setSettingsFile(DemoChains::file(QStringLiteral("tiskel"), QStringLiteral("cloud.xml")));
        } else if (!cloudXml.isEmpty()) {
            QFile c(cloud);
            QVERIFY(c.open(QIODevice::WriteOnly | QIODevice::Truncate));
            c.write(cloudXml);
            c.close();
            CloudServer::setSettingsFile(cloud);
        } else {
            CloudServer::setSettingsFile({});
        }

        QQmlApplicationEngine engine;
        QString error;
        const bool started = Solvane::i()->startUp(&engine, &error);
        if (fault.isEmpty()) {
            QVERIFY2(started, qPrintable(error));
            QCOMPARE(ViewControl::i()->currentUrl(), Solvane::homeScreenUrl(QStringLiteral("tiskel")));
            return;
        }
        QVERIFY(!started);
        QVERIFY2(error.contains(fault), qPrintable(error));
        QVERIFY2(error.endsWith(QLatin1String("(needed by the shake game of the home style \"tiskel\")")), qPrintable(error));
        QVERIFY(engine.rootObjects().isEmpty()); // no window, no first screen
    }
};

QTEST_MAIN(TestUiShellEdition)
#include "tst_ui_shell_edition.moc"
