// scripts/run starts the app only once the gateway stand-in says it is
// listening, and says clearly when it never does. Played with stand-ins for the
// stand-in and the app, so nothing is built or installed.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Small bash scripts written into a fresh temporary folder play the gateway, the app and, where a
// build is expected, the build tools, and scripts/run is pointed at them through environment
// variables. Each test runs that script under bash and judges it from outside, by its exit code,
// its standard error and the marker files left in $DIR. A marker that is absent means the step did
// not happen, so every row needs its own empty folder. DIR must be in the environment because the
// small scripts expand it only when they run.
class TestRunScript : public QObject
{
    Q_OBJECT

    static bool writeScript(const QString &path, const QByteArray &body)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("#!/usr/bin/env bash\n" + body);
        // Closing flushes the buffered text and gives up the write handle. Linux refuses to
        // execute a file that is still open for writing.
        f.close();
        // The execute bit is what lets scripts/run and PATH lookup launch the file as a command.
        // Callers wrap the result in QVERIFY, so a file that cannot be written or marked ends the
        // test there.
        return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:
    void waitsForListening_data()
    {
        QTest::addColumn<QByteArray>("gateway");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("appSaw");  // what the app found when it started
        QTest::addColumn<QString>("message"); // on standard error
        // Seconds, passed on as text in SOLVANE_GATEWAY_WAIT. The "never listens" row gives 2 and
        // expects the same number back in "within 2 s".
        QTest::addColumn<QString>("waitS");
        // Slower than the one second the script used to sleep.
        QTest::newRow("slow start") << QByteArray("sleep 1.6; touch \"$DIR/ready\"\n"
                                                  "echo 'listening on http://127.0.0.1:8960'; exec sleep 20\n")
                                    << 0 << "ready" << "" << "6";
        // Output alone must not count as listening. An app started on the seeding line would run
        // before ready is touched and record "early".
        QTest::newRow("log lines first") << QByteArray("echo 'seeding demo data'; sleep 0.3; touch \"$DIR/ready\"\n"
                                                       "echo 'listening on http://127.0.0.1:8960'; exec sleep 20\n")
                                         << 0 << "ready" << "" << "6";
        QTest::newRow("never listens") << QByteArray("echo 'still seeding'; exec sleep 20\n") << 1 << "<not started>"
                                       << "did not report 'listening on' within 2 s" << "2";
        // The gateway's own exit code is 3, yet the script is expected to end with 1. The wait of
        // 6 seconds is not used up, because the message is about the early end and not about time.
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
        // The gateway bodies touch ready just before they print the listening line, so finding the
        // file shows that the app was started after that line. The arguments are noted as well, to
        // check that they are passed through.
        QVERIFY(writeScript(app, "if [ -e \"$DIR/ready\" ]; then echo ready; else echo early; fi > \"$DIR/app-saw\"\n"
                                 "echo \"$@\" > \"$DIR/app-args\"\n"));

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DIR", dir.path());
        env.insert("SOLVANE_RUN_NO_BUILD", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen"); // no display needed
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
        // A gateway body that listens goes on sleeping for 20 seconds. Finishing in under ten
        // shows that the script did not sit that out after the app ended.
        QVERIFY2(t.elapsed() < 10000, "the stand-in is not left running past the app");

        QFile saw(dir.filePath("app-saw"));
        // A file that cannot be opened is read as "<not started>", the same text the data rows
        // use, so one comparison covers both outcomes.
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

    // Without a display the app cannot start: the script says so before it
    // installs or builds anything. With one it builds the app and the stand-in only.
    void display_data()
    {
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, empty: unset
        QTest::addColumn<QString>("display");  // DISPLAY, empty: unset
        QTest::addColumn<bool>("builds");
        QTest::newRow("no display") << "" << "" << false;
        QTest::newRow("xcb, no display") << "xcb" << "" << false;
        QTest::newRow("display") << "" << ":99" << true;
        QTest::newRow("offscreen") << "offscreen" << "" << true;
    }
    void display()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(bool, builds);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Stand-ins for the installer and the build tools, which note that they ran.
        QDir().mkpath(dir.filePath("bin"));
        // Answers that the package is installed, so there is nothing to fetch. It also notes
        // itself, which lets the rows without a display show that not even this query was made.
        QVERIFY(writeScript(dir.filePath("bin/dpkg-query"), "echo \"dpkg-query\" >> \"$DIR/ran\"; printf 'install ok installed'\n"));
        QVERIFY(writeScript(dir.filePath("bin/apt-get"), "echo apt-get >> \"$DIR/ran\"; exit 1\n"));
        QVERIFY(writeScript(dir.filePath("bin/cmake"), "echo cmake >> \"$DIR/ran\"\n"));
        QVERIFY(writeScript(dir.filePath("bin/ninja"), "echo \"ninja $*\" >> \"$DIR/ran\"\n"));
        QVERIFY(writeScript(dir.filePath("gateway"), "echo 'listening on http://127.0.0.1:8960'; exec sleep 20\n"));
        QVERIFY(writeScript(dir.filePath("app"), "echo started > \"$DIR/app-saw\"\n"));

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A desktop running this test has its own display variables, and they would turn the "no
        // display" rows into the opposite case. They are cleared first, then set from the row.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SOLVANE_RUN_NO_BUILD"})
            env.remove(QString::fromLatin1(name));
        if (!platform.isEmpty())
            env.insert("QT_QPA_PLATFORM", platform);
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        env.insert("PATH", dir.filePath("bin") + ':' + env.value("PATH"));
        env.insert("DIR", dir.path());
        env.insert("SOLVANE_GATEWAY_BIN", dir.filePath("gateway"));
        env.insert("SOLVANE_APP_BIN", dir.filePath("app"));
        env.insert("SOLVANE_DATA", dir.filePath("data"));
        run.setProcessEnvironment(env);
        run.start("bash", {QStringLiteral(SOLVANE_SOURCE_DIR "/scripts/run")});
        QVERIFY(run.waitForFinished(15000));
        const QString err = QString::fromUtf8(run.readAllStandardError());
        QFile ran(dir.filePath("ran"));
        // Each tool appends one line per call, so the list keeps the order of the calls. No file
        // gives an empty list.
        const QStringList steps = ran.open(QIODevice::ReadOnly) ? QString::fromUtf8(ran.readAll()).split('\n', Qt::SkipEmptyParts)
                                                                : QStringList();
        if (builds) {
            QCOMPARE(run.exitCode(), 0);
            // Only the last call is examined: ninja, with exactly these two names at the end of
            // its arguments. The leading space keeps a longer name that merely ends in solvane_app
            // from matching.
            QVERIFY2(!steps.isEmpty() && steps.last().startsWith("ninja ") && steps.last().endsWith(" solvane_app solvane-gateway"),
                     qPrintable(steps.join(" | ")));
            QVERIFY(QFile::exists(dir.filePath("app-saw")));
        } else {
            QCOMPARE(run.exitCode(), 1);
            QVERIFY2(steps.isEmpty(), qPrintable(steps.join(" | ")));
            QVERIFY(!QFile::exists(dir.filePath("app-saw")));
            QCOMPARE(err.trimmed().count('\n'), 0); // one line
            QVERIFY2(err.contains("no display") && err.contains("xvfb-run"), qPrintable(err));
        }
    }

    // A first argument that is not an option names the demo chain: the build packages
    // it and the app does not get it; an unknown one stops before anything is built
    // or started, listing the chains.
    void chainArgument_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("chain");   // handed to the build; "" when nothing is built
        QTest::addColumn<QString>("appArgs"); // what the app got; "<not started>" when it did not start
        QTest::addColumn<QString>("message");
        QTest::newRow("none: the shipped chain") << QStringList{} << "lanting" << "" << "";
        QTest::newRow("a chain") << QStringList{"merrin"} << "merrin" << "" << "";
        QTest::newRow("a chain and app arguments") << QStringList{"zel", "--app-arg"} << "zel" << "--app-arg" << "";
        // The option comes first, so the chain name after it stays an ordinary app argument and
        // the default chain is built.
        QTest::newRow("app arguments only") << QStringList{"--app-arg", "merrin"} << "lanting" << "--app-arg merrin" << "";
        // The check is for contained text, so this needs to be just the start of the list of
        // chains.
        QTest::newRow("no such chain") << QStringList{"merin"} << "" << "<not started>"
                                       << "no demo chain 'merin' (a folder under chains/): dostra fenwa";
        // Seen from chains/, this path leads back to a folder that exists, and still it has to be
        // refused.
        QTest::newRow("not a folder name") << QStringList{"../chains/merrin"} << "" << "<not started>" << "no demo chain";
    }
    void chainArgument()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, chain);
        QFETCH(QString, appArgs);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Stand-ins for the installer and the build tools; cmake notes its arguments.
        QDir().mkpath(dir.filePath("bin"));
        QVERIFY(writeScript(dir.filePath("bin/dpkg-query"), "printf 'install ok installed'\n"));
        QVERIFY(writeScript(dir.filePath("bin/cmake"), "echo \"$*\" >> \"$DIR/cmake-args\"\n"));
        QVERIFY(writeScript(dir.filePath("bin/ninja"), "true\n"));
        QVERIFY(writeScript(dir.filePath("gateway"), "echo 'listening on http://127.0.0.1:8960'; exec sleep 20\n"));
        QVERIFY(writeScript(dir.filePath("app"), "echo \"$@\" > \"$DIR/app-args\"\n"));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("SOLVANE_RUN_NO_BUILD");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PATH", dir.filePath("bin") + ':' + env.value("PATH"));
        env.insert("DIR", dir.path());
        env.insert("SOLVANE_GATEWAY_BIN", dir.filePath("gateway"));
        env.insert("SOLVANE_APP_BIN", dir.filePath("app"));
        env.insert("SOLVANE_DATA", dir.filePath("data"));
        run.setProcessEnvironment(env);
        run.start("bash", QStringList{QStringLiteral(SOLVANE_SOURCE_DIR "/scripts/run")} + args);
        QVERIFY(run.waitForFinished(15000));
        // An empty chain in the row doubles as the mark of a refused call, which must exit with 1.
        QCOMPARE(run.exitCode(), chain.isEmpty() ? 1 : 0);
        QFile cmake(dir.filePath("cmake-args"));
        const QString configured = cmake.open(QIODevice::ReadOnly) ? QString::fromUtf8(cmake.readAll()) : QString();
        if (chain.isEmpty())
            QCOMPARE(configured, QString());
        else
            QVERIFY2(configured.contains(QStringLiteral("-DSOLVANE_CHAIN=") + chain + u'\n'), qPrintable(configured));
        QFile got(dir.filePath("app-args"));
        QCOMPARE(got.open(QIODevice::ReadOnly) ? QString::fromUtf8(got.readAll()).trimmed() : "<not started>", appArgs);
        const QString err = QString::fromUtf8(run.readAllStandardError());
        // Rows without a message pass here whatever was printed, since every string contains the
        // empty one.
        QVERIFY2(err.contains(message), qPrintable(err));
    }
};

// Uses a QCoreApplication, so the test program itself needs no display.
QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
