// A configuration that cannot be read stops start-up with a message naming the
// file and the fault, and a non-zero exit code.
#include "AppConfig.h"
#include "Solvane.h"

#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QtTest>

class TestUiShellConfig : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
private slots:
    void malformedConfigurationStopsStartUp()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString path = dir.filePath(QStringLiteral("config.xml"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<data><host>http://127.0.0.1</host><name>澜庭</data>");
        f.close();
        AppConfig::setConfigPath(path);
        QQmlApplicationEngine engine;
        QString error;
        QVERIFY(!Solvane::i()->startUp(&engine, &error));
        QVERIFY2(error.contains(QStringLiteral("config.xml")), qPrintable(error));
        QVERIFY(engine.rootObjects().isEmpty()); // no window, no first screen
        QCOMPARE(Solvane::run(0, nullptr), 2);
    }
};

QTEST_MAIN(TestUiShellConfig)
#include "tst_ui_shell_config.moc"
