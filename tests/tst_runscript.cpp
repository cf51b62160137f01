// scripts/run starts the app only once the gateway stand-in says it is
// listening, and says clearly when it never does. Played with stand-ins for the
// stand-in and the app, so nothing is built or installed.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestRunScript : public QObject
{
    Q_OBJECT

    static bool writeScript(const QString &path, const QByteArray &body)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("#!/usr/bin/env bash\n" + body);
        f.close();
        return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:
    void waitsForListening_data()
    {
        QTest::addColumn<QByteArray>("gateway");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("appSaw");  // what the app found when it started
        QTest::addColumn<QString>("message"); // on standard error
        QTest::addColumn<QString>("waitS");
        // Slower than the one second the script used to sleep.
        QTest::newRow("slow start") << QByteArray("sleep 1.6; touch \"$DIR/ready\"\n"
                                                  "echo 'listening on http://127.0.0.1:8960'; exec sleep 20\n")
                                    << 0 << "ready" << "" << "6";
        QTest::newRow("log lines first") << QByteArray("echo 'seeding demo data'; sleep 0.3; touch \"$DIR/ready\"\n"
                                                       "echo 'listening on http://127.0.0.1:8960'; exec sleep 20\n")
                                         << 0 << "ready" << "" << "6";
        QTest::newRow("never listens") << QByteArray("echo 'still seeding'; exec sleep 20\n") << 1 << "<not started>"
                                       << "did not report 'listening on' within 2 s" << "2";
        QTest::newRow("ends at once") << QByteArray("echo 'solvane-gateway: port 8960 in use' >&2; exit 3\n") << 1
                                      << "<not started>" << "ended before it was listening" << "6";
    }
    void waitsForListening()
    {
        QFETCH(QByteArray, gateway);
        QFETCH(int, exitCode);
        QFETCH(QString, appSaw);
        QFETCH(QString, message);
        QFETCH(QString, waitS);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString gw = dir.filePath("gateway"), app = dir.filePath("app");
        QVERIFY(writeScript(gw, gateway));
        QVERIFY(writeScript(app, "if [ -e \"$DIR/ready\" ]; then echo ready; else echo early; fi > \"$DIR/app-saw\"\n"
                                 "echo \"$@\" > \"$DIR/app-args\"\n"));

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DIR", dir.path());
        env.insert("SOLVANE_RUN_NO_BUILD", "1");
        env.insert("SOLVANE_GATEWAY_BIN", gw);
        env.insert("SOLVANE_APP_BIN", app);
        env.insert("SOLVANE_GATEWAY_WAIT", waitS);
        env.insert("SOLVANE_DATA", dir.filePath("data"));
        run.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        run.start("bash", {QStringLiteral(SOLVANE_SOURCE_DIR "/scripts/run"), "--app-arg"});
        QVERIFY(run.waitForFinished(15000));
        const QString err = QString::fromUtf8(run.readAllStandardError());
        QCOMPARE(run.exitCode(), exitCode);
        QVERIFY2(t.elapsed() < 10000, "the stand-in is not left running past the app");

        QFile saw(dir.filePath("app-saw"));
        QCOMPARE(saw.open(QIODevice::ReadOnly) ? QString::fromUtf8(saw.readAll()).trimmed() : "<not started>", appSaw);
        if (exitCode == 0) {
            QFile args(dir.filePath("app-args"));
            QVERIFY(args.open(QIODevice::ReadOnly));
            QCOMPARE(args.readAll().trimmed(), QByteArray("--app-arg"));
        } else {
            QVERIFY2(err.contains(message), qPrintable(err));
            // The stand-in's own words are shown with the failure.
            const QString own = gateway.contains("in use") ? "port 8960 in use" : "still seeding";
            QVERIFY2(err.contains(own), qPrintable(err));
        }
    }

    // A first argument that is not an option names the demo chain: it is not handed
    // to the app; an unknown one stops before anything starts, listing the chains.
    void chainArgument_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("appArgs"); // what the app got; "<not started>" when it did not start
        QTest::addColumn<QString>("message");
        QTest::newRow("a chain") << QStringList{"merrin"} << 0 << "" << "";
        QTest::newRow("a chain and app arguments") << QStringList{"zel", "--app-arg"} << 0 << "--app-arg" << "";
        QTest::newRow("app arguments only") << QStringList{"--app-arg", "merrin"} << 0 << "--app-arg merrin" << "";
        QTest::newRow("no such chain") << QStringList{"merin"} << 1 << "<not started>"
                                       << "no demo chain 'merin' (a folder under chains/): dostra fenwa";
        QTest::newRow("not a folder name") << QStringList{"../chains/merrin"} << 1 << "<not started>" << "no demo chain";
    }
    void chainArgument()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, appArgs);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString gw = dir.filePath("gateway"), app = dir.filePath("app");
        QVERIFY(writeScript(gw, "echo 'listening on http://127.0.0.1:8960'; exec sleep 20\n"));
        QVERIFY(writeScript(app, "echo \"$@\" > \"$DIR/app-args\"\n"));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DIR", dir.path());
        env.insert("SOLVANE_RUN_NO_BUILD", "1");
        env.insert("SOLVANE_GATEWAY_BIN", gw);
        env.insert("SOLVANE_APP_BIN", app);
        env.insert("SOLVANE_DATA", dir.filePath("data"));
        run.setProcessEnvironment(env);
        run.start("bash", QStringList{QStringLiteral(SOLVANE_SOURCE_DIR "/scripts/run")} + args);
        QVERIFY(run.waitForFinished(15000));
        QCOMPARE(run.exitCode(), exitCode);
        QFile got(dir.filePath("app-args"));
        QCOMPARE(got.open(QIODevice::ReadOnly) ? QString::fromUtf8(got.readAll()).trimmed() : "<not started>", appArgs);
        const QString err = QString::fromUtf8(run.readAllStandardError());
        QVERIFY2(err.contains(message), qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
