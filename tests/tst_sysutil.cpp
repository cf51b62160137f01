#include "ViewControl.h"
#include "util/SysUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <QtTest>

// Runs in the private keyring of scripts/with-keyring: the credential store is the
// real Secret Service, the settings file lives under the test-mode config folder.
class TestSysUtil : public QObject
{
    Q_OBJECT

    static QString cardKey() { return QLatin1String(ViewControl::SAVED_CARD_NO); }
    static QString passwordKey() { return QLatin1String(ViewControl::SAVED_PASSWORD); }

    static QByteArray settingsBytes()
    {
        QFile f(SysUtil::settingsFileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(SysUtil::settingsFileName());
        SysUtil::resetForTest();
        SysUtil::deleteCookie(passwordKey());
        SysUtil::resetForTest();
    }

    void storeIsNamedVorqCookie()
    {
        QCOMPARE(QFileInfo(SysUtil::settingsFileName()).completeBaseName(), QStringLiteral("VorqCookie"));
        // Test mode keeps the file away from the user's own settings.
        QVERIFY2(SysUtil::settingsFileName().contains(QLatin1String("qttest")), qPrintable(SysUtil::settingsFileName()));
    }

    void nothingStoredGivesDefault()
    {
        QCOMPARE(SysUtil::getCookieString(cardKey()), QStringLiteral(""));
        QVERIFY(!SysUtil::getCookieString(cardKey()).isNull());
        QCOMPARE(SysUtil::getCookieString(cardKey(), "x"), QStringLiteral("x"));
        QCOMPARE(SysUtil::getCookieString(passwordKey()), QStringLiteral(""));
        QCOMPARE(SysUtil::getCookieString(passwordKey(), "none"), QStringLiteral("none"));
    }

    void valuesSurviveRestart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("card number") << cardKey() << "8001234567";
        QTest::newRow("password") << passwordKey() << "s3cret&=+ 密码";
        QTest::newRow("other key") << "LastCity" << "上海市";
        QTest::newRow("empty text") << "EmptyOne" << "";
    }
    void valuesSurviveRestart()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        SysUtil::setCookie(key, value);
        QCOMPARE(SysUtil::getCookieString(key, "default"), value);
        QVERIFY(!SysUtil::lastCredentialError());

        SysUtil::resetForTest(); // a new run
        QCOMPARE(SysUtil::getCookieString(key, "default"), value);

        SysUtil::deleteCookie(key);
        QCOMPARE(SysUtil::getCookieString(key, "default"), QStringLiteral("default"));
        SysUtil::resetForTest();
        QCOMPARE(SysUtil::getCookieString(key, "default"), QStringLiteral("default"));
        // Deleting again changes nothing.
        SysUtil::deleteCookie(key);
        QVERIFY(!SysUtil::lastCredentialError());
    }

    void writesGoThroughAtOnce()
    {
        SysUtil::setCookie(cardKey(), "8009");
        // Without any reset the file already holds it.
        QVERIFY(settingsBytes().contains("8009"));
        SysUtil::deleteCookie(cardKey());
        QVERIFY(!settingsBytes().contains("8009"));
    }

    void passwordNeverInSettingsFile()
    {
        const QString secret = QStringLiteral("pw-7781-unique");
        SysUtil::setCookie(cardKey(), "8001");
        SysUtil::setCookie(passwordKey(), secret);
        SysUtil::resetForTest();
        QCOMPARE(SysUtil::getCookieString(passwordKey()), secret);
        const QByteArray bytes = settingsBytes();
        QVERIFY(bytes.contains("8001"));
        QVERIFY(!bytes.contains(secret.toUtf8()));
        QVERIFY(!bytes.contains("SavedPassword"));
        // Logout forgets the password; the card number stays.
        SysUtil::deleteCookie(passwordKey());
        SysUtil::resetForTest();
        QCOMPARE(SysUtil::getCookieString(passwordKey()), QStringLiteral(""));
        QCOMPARE(SysUtil::getCookieString(cardKey()), QStringLiteral("8001"));
        SysUtil::deleteCookie(cardKey());
    }

    void failingCredentialStoreKeepsRunCopyOnly()
    {
        // A run without a reachable Secret Service (a child process on a dead bus):
        // the write fails, the run keeps its copy, and nothing reaches the settings file.
        const QString secret = QStringLiteral("offline-secret-4410");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--offline-run", secret});
        QVERIFY(child.waitForFinished(30000));
        const QByteArray out = child.readAllStandardOutput();
        QVERIFY2(child.exitCode() == 0, out + child.readAllStandardError());
        QVERIFY2(out.contains("credential error: 1"), out);
        QVERIFY2(out.contains("run copy kept: 1"), out);
        QVERIFY(!settingsBytes().contains(secret.toUtf8()));
        SysUtil::resetForTest();
        QVERIFY(SysUtil::getCookieString(passwordKey()) != secret);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--offline-run")) {
        const QString key = QLatin1String(ViewControl::SAVED_PASSWORD);
        SysUtil::setCookie(key, args[2]);
        const bool failed = SysUtil::lastCredentialError();
        std::printf("credential error: %d\nrun copy kept: %d\n", int(failed),
                    int(SysUtil::getCookieString(key) == args[2]));
        return 0;
    }
    TestSysUtil t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_sysutil.moc"
