// A home style that needs the editions' settings file does not start without a
// usable one: the message names the file and the fault; nothing is shown.
#include "AppConfig.h"
#include "DemoChains.h"
#include "EditionConfig.h"
#include "Solvane.h"
#include "ViewControl.h"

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
};

QTEST_MAIN(TestUiShellEdition)
#include "tst_ui_shell_edition.moc"
