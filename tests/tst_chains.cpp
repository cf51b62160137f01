// The demo chains of the tree (chains/<name>/): one per home style, each folder
// holding exactly what its home names under vendor/, and the build option that
// packages one of them as the app's vendor/ folder.

#include "DemoChains.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class TestChains : public QObject
{
    Q_OBJECT

    static QString allStyles() { return QStringLiteral("g1 g2 g3 crs_g1 crs_h1 dostra kalvo nolvek tovu9 merrin fenwa tiskel zel"); }

    // The resource list a build generated: alias under the prefix -> source file.
    static QMap<QString, QString> resources(const QString &qrc, QString *prefix)
    {
        QMap<QString, QString> out;
        QFile f(qrc);
        if (!f.open(QIODevice::ReadOnly))
            return out;
        QXmlStreamReader r(&f);
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (r.name() == QLatin1String("qresource"))
                *prefix = r.attributes().value(QLatin1String("prefix")).toString();
            else if (r.name() == QLatin1String("file")) {
                const QString alias = r.attributes().value(QLatin1String("alias")).toString();
                out.insert(alias, r.readElementText());
            }
        }
        return out;
    }

    static int run(const QStringList &args, QString *output, int timeoutMs = 120000)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(SOLVANE_CMAKE), args);
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            *output = QStringLiteral("timed out");
            return -1;
        }
        *output = QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

private slots:
    void oneChainPerHomeStyle()
    {
        QStringList styles, names;
        for (const QString &chain : DemoChains::names()) {
            styles << DemoChains::value(chain, QStringLiteral("home_style"));
            names << DemoChains::value(chain, QStringLiteral("name"));
        }
        styles.sort();
        QStringList expected = allStyles().split(u' ');
        expected.sort();
        QCOMPARE(styles, expected);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // The shipped chain.
        QCOMPARE(DemoChains::value(QStringLiteral("lanting"), QStringLiteral("home_style")), QStringLiteral("g3"));
        QCOMPARE(DemoChains::value(QStringLiteral("lanting"), QStringLiteral("name")), QStringLiteral("澜庭酒店"));
    }

    // Everything the chain's home names is in its folder, and nothing lies at a path
    // no screen names.
    void everyFolderHoldsWhatItsHomeNames_data()
    {
        QTest::addColumn<QString>("chain");
        for (const QString &chain : DemoChains::names())
            QTest::newRow(qPrintable(chain)) << chain;
    }
    void everyFolderHoldsWhatItsHomeNames()
    {
        QFETCH(QString, chain);
        const QString style = DemoChains::value(chain, QStringLiteral("home_style"));
        const QStringList files = DemoChains::files(chain);
        for (const QString &path : DemoChains::packagedFor(style))
            QVERIFY2(files.contains(path), qPrintable(path));
        const QStringList any = DemoChains::packagedForAny();
        for (const QString &path : files)
            QVERIFY2(any.contains(path), qPrintable(path));
        // Against the stand-in, in a group (or, for one hotel, at a hotel) of its own.
        QCOMPARE(DemoChains::value(chain, QStringLiteral("host")), QStringLiteral("http://127.0.0.1:8960"));
        const bool oneHotel = style == QLatin1String("crs_h1");
        QCOMPARE(DemoChains::value(chain, QStringLiteral("hotelgroup_id")).isEmpty(), oneHotel);
        QCOMPARE(DemoChains::value(chain, QStringLiteral("hotel_id")).isEmpty(), !oneHotel);
    }

    // The app reads a chain's files only at the paths above: every vendor/ path the
    // sources name is one of them (or a folder of them).
    void sourcesNameOnlyThosePaths()
    {
        static const QRegularExpression path(QStringLiteral(":/vendor/([A-Za-z0-9_./-]*)"));
        const QStringList any = DemoChains::packagedForAny();
        QStringList folders;
        for (const QString &p : any)
            folders << p.section(u'/', 0, -2) + u'/';
        int named = 0;
        QDirIterator it(QStringLiteral(SOLVANE_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = path.globalMatch(text); m.hasNext(); ++named) {
                const QString p = m.next().captured(1);
                QVERIFY2(any.contains(p) || folders.contains(p) || p.isEmpty(), qPrintable(f.fileName() + u' ' + p));
            }
        }
        QVERIFY(named > 10);
    }

    // A build configured for another chain packages that chain's folder as vendor/,
    // file for file at the paths the screens read; an unknown chain stops the
    // configuration naming the chains there are. Only the package is built.
    void buildOptionPackagesTheChain()
    {
        const QString dir = QStringLiteral(SOLVANE_BINARY_DIR "/chain-option");
        QString out;
        QCOMPARE(run({QStringLiteral("-S"), QStringLiteral(SOLVANE_SOURCE_DIR), QStringLiteral("-B"), dir,
                      QStringLiteral("-G"), QStringLiteral(SOLVANE_GENERATOR),
                      QStringLiteral("-DCMAKE_MAKE_PROGRAM=" SOLVANE_MAKE_PROGRAM), QStringLiteral("-DCMAKE_BUILD_TYPE=Release"),
                      QStringLiteral("-DSOLVANE_BENCH=OFF"), QStringLiteral("-DSOLVANE_CHAIN=merrin")},
                     &out),
                 0);
        QCOMPARE(run({QStringLiteral("--build"), dir, QStringLiteral("--target"), QStringLiteral("solvane_vendor")}, &out), 0);
        QString prefix;
        const QMap<QString, QString> packaged = resources(dir + QStringLiteral("/vendor.qrc"), &prefix);
        QCOMPARE(prefix, QStringLiteral("/vendor"));
        QCOMPARE(packaged.keys(), DemoChains::files(QStringLiteral("merrin")));
        for (auto it = packaged.cbegin(); it != packaged.cend(); ++it)
            QCOMPARE(it.value(), DemoChains::file(QStringLiteral("merrin"), it.key()));
        for (const QString &path : DemoChains::packagedFor(QStringLiteral("merrin")))
            QVERIFY2(packaged.contains(path), qPrintable(path));
        QVERIFY(packaged.contains(QStringLiteral("assets/bar_banner.png")));
        QVERIFY(packaged.contains(QStringLiteral("images/booking.png")));

        QCOMPARE(run({QStringLiteral("-S"), QStringLiteral(SOLVANE_SOURCE_DIR), QStringLiteral("-B"), dir,
                      QStringLiteral("-DSOLVANE_CHAIN=nosuch")},
                     &out),
                 1);
        QVERIFY2(out.contains(QLatin1String("SOLVANE_CHAIN=nosuch: there is no chains/nosuch/config.xml")), qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("merrin")) && out.contains(QLatin1String("lanting")), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(TestChains)
#include "tst_chains.moc"
