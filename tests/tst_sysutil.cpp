#include "SecretService.h"
#include "ViewControl.h"
#include "util/SysUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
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

    // What the stores hold for the key, as the app reads it: the answer comes
    // from the event loop.
    static QString stored(const QString &key, const QString &defaultValue = QStringLiteral(""))
    {
        QString value = QStringLiteral("<no answer>");
        bool answered = false;
        SysUtil::readCookie(key, defaultValue, [&](const QString &v) {
            value = v;
            answered = true;
        });
        QTest::qWaitFor([&] { return answered; }, 15000);
        return value;
    }
    static bool idle() { return QTest::qWaitFor([] { return !SysUtil::credentialBusy(); }, 15000); }

private slots:
    void initTestCase()
    {
        REQUIRE_SECRET_SERVICE();
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(SysUtil::settingsFileName());
        SysUtil::resetForTest();
        SysUtil::deleteCookie(passwordKey());
        QVERIFY(idle());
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
        QCOMPARE(stored(key, "default"), value);
        QVERIFY(!SysUtil::lastCredentialError());

        SysUtil::resetForTest(); // a new run
        QCOMPARE(stored(key, "default"), value);

        SysUtil::deleteCookie(key);
        QCOMPARE(SysUtil::getCookieString(key, "default"), QStringLiteral("default"));
        QVERIFY(idle());
        SysUtil::resetForTest();
        QCOMPARE(stored(key, "default"), QStringLiteral("default"));
        // Deleting again changes nothing.
        SysUtil::deleteCookie(key);
        QVERIFY(idle());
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
        QVERIFY(idle());
        SysUtil::resetForTest();
        QCOMPARE(stored(passwordKey()), secret);
        const QByteArray bytes = settingsBytes();
        QVERIFY(bytes.contains("8001"));
        QVERIFY(!bytes.contains(secret.toUtf8()));
        QVERIFY(!bytes.contains("SavedPassword"));
        // Logout forgets the password; the card number stays.
        SysUtil::deleteCookie(passwordKey());
        QVERIFY(idle());
        SysUtil::resetForTest();
        QCOMPARE(stored(passwordKey()), QStringLiteral(""));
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
        QVERIFY(stored(passwordKey()) != secret);
    }

    // Operations on the credential store run one after another in the order
    // asked: a read sees every write and delete asked before it, in this run and
    // in the next.
    void readsSeeEarlierWrites_data()
    {
        QTest::addColumn<QStringList>("steps"); // "w:<value>", "d", "restart", "r:<expected>"
        QTest::newRow("write, read") << QStringList{"w:a1", "r:a1"};
        QTest::newRow("write, restart, read") << QStringList{"w:a1", "restart", "r:a1"};
        QTest::newRow("two writes, restart, read") << QStringList{"w:a1", "w:b2", "restart", "r:b2"};
        QTest::newRow("write, delete, restart, read") << QStringList{"w:a1", "d", "restart", "r:<default>"};
        QTest::newRow("read, write, read: each in its turn")
            << QStringList{"w:a1", "restart", "r:a1", "w:b2", "r:b2", "restart", "r:b2"};
        QTest::newRow("delete, write, restart, read") << QStringList{"d", "w:c3", "restart", "r:c3"};
    }
    void readsSeeEarlierWrites()
    {
        QFETCH(QStringList, steps);
        SysUtil::deleteCookie(passwordKey());
        QVERIFY(idle());
        SysUtil::resetForTest();
        // Every step is asked at once, before any answer: the order alone decides.
        QStringList answers, expected;
        for (const QString &step : steps) {
            if (step.startsWith("w:")) {
                SysUtil::setCookie(passwordKey(), step.mid(2));
            } else if (step == "d") {
                SysUtil::deleteCookie(passwordKey());
            } else if (step == "restart") {
                QVERIFY(idle()); // a run ends with its writes done
                SysUtil::resetForTest();
            } else {
                expected << step.mid(2);
                SysUtil::readCookie(passwordKey(), "<default>", [&answers](const QString &v) { answers << v; });
            }
        }
        QVERIFY(idle());
        QTRY_COMPARE(answers, expected);
        QVERIFY(!SysUtil::lastCredentialError());
        SysUtil::deleteCookie(passwordKey());
        QVERIFY(idle());
    }

    // The callers never wait for the store: no event runs inside them, so no
    // answer or timer of the app can slip in between a caller's steps.
    void callersNeverWait()
    {
        int fired = 0;
        const auto probe = [&] { QTimer::singleShot(0, [&] { ++fired; }); };
        probe();
        SysUtil::setCookie(passwordKey(), "p1");
        QCOMPARE(fired, 0);
        SysUtil::resetForTest();
        probe();
        QString got;
        SysUtil::readCookie(passwordKey(), "", [&](const QString &v) { got = v; });
        QCOMPARE(fired, 0);
        QVERIFY(got.isEmpty()); // answered later, not inside
        probe();
        SysUtil::deleteCookie(passwordKey());
        QCOMPARE(fired, 0);
        QVERIFY(idle());
        QCOMPARE(fired, 3);
    }

    // A store that never answers freezes nothing: the app's events go on, each
    // operation is given up after the time-out, and the ones behind it run.
    void stalledStoreFreezesNothing()
    {
        // A bus that takes the connection and never says a word, for a child run.
        QTemporaryDir dir;
        QLocalServer bus;
        QVERIFY(bus.listen(dir.filePath("bus")));
        QList<QLocalSocket *> held;
        connect(&bus, &QLocalServer::newConnection, this, [&] {
            while (QLocalSocket *s = bus.nextPendingConnection())
                held << s;
        });
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.filePath("bus"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--stalled-run"});
        QVERIFY(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 30000));
        const QByteArray out = child.readAllStandardOutput();
        QVERIFY2(child.exitCode() == 0, out + child.readAllStandardError());
        QVERIFY2(out.contains("read answered: 1"), out);
        QVERIFY2(out.contains("run copy: stalled-secret"), out);
        QVERIFY2(out.contains("longest pause ok: 1"), out);
        QVERIFY2(out.contains("store busy at the end: 0"), out);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    if (args.size() == 2 && args[1] == QLatin1String("--stalled-run")) {
        // Write, then read; the store never answers. A 20 ms heartbeat measures
        // whether anything held the event loop.
        const QString key = QLatin1String(ViewControl::SAVED_PASSWORD);
        SysUtil::setCredentialTimeoutMs(300);
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, longest = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        beat.start(20);
        SysUtil::setCookie(key, QStringLiteral("stalled-secret"));
        bool answered = false;
        QString value;
        SysUtil::readCookie(key, QStringLiteral("<default>"), [&](const QString &v) {
            answered = true;
            value = v;
        });
        QTest::qWaitFor([&] { return answered && !SysUtil::credentialBusy(); }, 5000);
        std::printf("read answered: %d\nrun copy: %s\nlongest pause ok: %d\nstore busy at the end: %d\n",
                    int(answered), qPrintable(value), int(longest < 250), int(SysUtil::credentialBusy()));
        std::fflush(stdout);
        std::_Exit(0); // the stalled jobs are left behind with the process
    }
    if (args.size() == 3 && args[1] == QLatin1String("--offline-run")) {
        const QString key = QLatin1String(ViewControl::SAVED_PASSWORD);
        SysUtil::setCookie(key, args[2]);
        QTest::qWaitFor([] { return !SysUtil::credentialBusy(); }, 20000);
        const bool failed = SysUtil::lastCredentialError();
        std::printf("credential error: %d\nrun copy kept: %d\n", int(failed),
                    int(SysUtil::getCookieString(key) == args[2]));
        return 0;
    }
    TestSysUtil t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_sysutil.moc"
