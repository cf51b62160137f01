/*
 * Tests region lookups by code in a packaged SQLite database, and the small SQL wrapper beneath
 * them. InfoDAO normally reads a private copy of the packaged file, which it installs on first
 * use; useDatabaseFile() points it at another file for the tests that need their own rows or a
 * missing database. That choice is static state and is undone after each test. Failures show up as
 * null strings, empty lists or -1, not as exceptions.
 */
#include "service/InfoDAO.h"
#include "service/SqliteService.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The temporary directory lives as long as the test object, so files made by different tests share
// it and need distinct names.
class TestInfoDAO : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString fixture()
    {
        // A small database of its own, with a code that holds a quote character.
        const QString path = m_dir.filePath(QStringLiteral("fixture.db3"));
        // CREATE TABLE would fail on a file left by an earlier call.
        QFile::remove(path);
        SqliteService s(path);
        s.update(QStringLiteral("CREATE TABLE cities (city_code TEXT, country_code TEXT, province_code TEXT, "
                                "name TEXT, priority INTEGER, extra TEXT)"));
        // Two rows belong to geo.cn and one to geo.us, so filtering by country is visible. The
        // priorities 1 and 5 are in the opposite order to the rows, so sorting is visible too.
        const QList<QVariantList> rows = {
            {QStringLiteral("100"), QStringLiteral("geo.cn"), QStringLiteral("1"), QStringLiteral("甲"), 1, QStringLiteral("x")},
            {QStringLiteral("1'0"), QStringLiteral("geo.cn"), QStringLiteral("1"), QStringLiteral("乙"), 5, QVariant()},
            {QStringLiteral("200"), QStringLiteral("geo.us"), QStringLiteral("2"), QStringLiteral("丙"), 3, QVariant()},
        };
        // The values are bound, not pasted into the statement, which is how the code 1'0 gets in
        // with its quote intact.
        for (const QVariantList &r : rows)
            s.update(QStringLiteral("INSERT INTO cities VALUES (?, ?, ?, ?, ?, ?)"), r);
        return path;
    }

private slots:
    void initTestCase()
    {
        // Test mode has to be on before the path is asked for, so that a location taken from
        // QStandardPaths is the test one when the file is removed. Removing it makes the run start
        // without a copy from an earlier one.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(InfoDAO::privateCopyPath());
    }
    // Without this, the fixture or the missing file chosen by one test would still answer the
    // lookups of the next, which expect the packaged data.
    void cleanup() { InfoDAO::useDatabaseFile({}); }

    void cityNamesOfThePackagedDatabase_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("Shanghai") << "310100" << "上海市";
        QTest::newRow("Beijing") << "110100" << "北京市";
        QTest::newRow("Hangzhou") << "330100" << "杭州市";
        QTest::newRow("Suzhou") << "320500" << "苏州市";
        QTest::newRow("Nanjing") << "320100" << "南京市";
        QTest::newRow("Guangzhou") << "440100" << "广州市";
        QTest::newRow("Chengdu") << "510100" << "成都市";
        QTest::newRow("Chongqing") << "500100" << "重庆市";
        QTest::newRow("county-level city") << "429004" << "仙桃市";
        QTest::newRow("unknown") << "999999" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("none") << QString() << QString();
        // If the code were pasted into the statement, this text would make the condition true for
        // every row and return some city. As a bound value it matches none.
        QTest::newRow("injection") << "' OR '1'='1" << QString();
    }
    void cityNamesOfThePackagedDatabase()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        const QString got = InfoDAO::getCityNameByCode(code);
        QCOMPARE(got, name);
        // QCOMPARE treats a null and an empty QString as equal, so the null state is compared
        // separately: an unknown code must give null.
        QCOMPARE(got.isNull(), name.isNull());
    }

    void countriesProvincesCities()
    {
        QCOMPARE(InfoDAO::getCountryName(QStringLiteral("geo.cn")), QStringLiteral("中国"));
        QVERIFY(InfoDAO::getCountryName(QStringLiteral("geo.xx")).isNull());
        const QVariantList countries = InfoDAO::getCountryList();
        QVERIFY(!countries.isEmpty());
        QCOMPARE(countries.first().toMap().value("country_code").toString(), InfoDAO::COUNTRY_CHINA);

        // Default country, largest cities first.
        const QVariantList cities = InfoDAO::getCityList();
        QVERIFY(cities.size() > 300);
        QCOMPARE(cities, InfoDAO::getCityList(QStringLiteral("geo.cn")));
        // Starting at INT_MAX lets the first row pass whatever its priority. Equal neighbours are
        // allowed, so the order among cities of the same priority is left open.
        int last = INT_MAX;
        for (const QVariant &c : cities) {
            const int p = c.toMap().value("priority").toInt();
            QVERIFY(p <= last);
            last = p;
        }
        QCOMPARE(cities.first().toMap().value("priority").toInt(), 100);
        QVERIFY(InfoDAO::getCityList(QStringLiteral("geo.xx")).isEmpty());

        const QVariantList provinces = InfoDAO::getCountryProvinces(QStringLiteral("geo.cn"));
        QCOMPARE(provinces.size(), 31);
        QStringList jiangsu;
        for (const QVariant &c : InfoDAO::getProvinceCities(QStringLiteral("320000")))
            jiangsu << c.toMap().value("name").toString();
        QVERIFY(jiangsu.contains(QStringLiteral("南京市")) && jiangsu.contains(QStringLiteral("苏州市")));
        // The exact count catches cities of other provinces slipping in, which the two name checks
        // above would not notice.
        QCOMPARE(jiangsu.size(), 13);
    }

    void listsByCodes()
    {
        // The codes are given with Suzhou first, yet Shanghai is expected first: the result
        // follows priority, not the order of the arguments. The unknown code is dropped without a
        // placeholder, so three codes give two rows.
        const QVariantList rows = InfoDAO::getCityListByCodes(
            {QStringLiteral("320500"), QStringLiteral("310100"), QStringLiteral("nope")});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toMap().value("name").toString(), QStringLiteral("上海市")); // priority first
        QCOMPARE(rows.at(1).toMap().value("name").toString(), QStringLiteral("苏州市"));
        // The second code would close a quoted list of values early if it were joined into the SQL
        // text.
        QVERIFY(InfoDAO::getCityListByCodes({QStringLiteral("nope"), QStringLiteral("') OR ('1'='1")}).isEmpty());
        // No codes means no rows, not an unfiltered list.
        QVERIFY(InfoDAO::getCityListByCodes({}).isEmpty());

        const QVariantList provinces = InfoDAO::getProvinceListByCodes({QStringLiteral("330000"), QStringLiteral("310000")});
        QCOMPARE(provinces.size(), 2);
        QCOMPARE(provinces.at(0).toMap().value("name").toString(), QStringLiteral("上海市"));
    }

    void fixtureRowsAndQuotes()
    {
        InfoDAO::useDatabaseFile(fixture());
        // A quote in a code is matched literally; further columns pass through.
        QCOMPARE(InfoDAO::getCityNameByCode(QStringLiteral("1'0")), QStringLiteral("乙"));
        const QVariantList rows = InfoDAO::getCityListByCodes({QStringLiteral("100"), QStringLiteral("1'0")});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toMap().value("name").toString(), QStringLiteral("乙"));
        QCOMPARE(rows.at(1).toMap().value("extra").toString(), QStringLiteral("x"));
        // The default country leaves out the geo.us row, so two of the three fixture rows remain.
        QCOMPARE(InfoDAO::getCityList().size(), 2);
        // No countries table: none, no message.
        QVERIFY(InfoDAO::getCountryList().isEmpty());
        QVERIFY(InfoDAO::getCountryName(QStringLiteral("geo.cn")).isNull());
    }

    void missingDatabaseGivesNone()
    {
        InfoDAO::useDatabaseFile(m_dir.filePath(QStringLiteral("missing.db3")));
        QVERIFY(InfoDAO::getCityNameByCode(QStringLiteral("310100")).isNull());
        QVERIFY(InfoDAO::getCityList().isEmpty());
        // Read-only: a missing file is not created.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("missing.db3"))));
    }

    void privateCopyIsRefreshed()
    {
        // The copy folder does not exist yet, so installing has to create it as well.
        const QString target = m_dir.filePath(QStringLiteral("copy/info.db3"));
        QCOMPARE(InfoDAO::installCopy(InfoDAO::PACKAGED_FILE, target), target);
        QFile packaged(InfoDAO::PACKAGED_FILE);
        QVERIFY(packaged.open(QIODevice::ReadOnly));
        const QByteArray original = packaged.readAll();
        // Opens the target anew on each call, so every comparison sees what is on disk at that
        // moment.
        auto contents = [&] {
            QFile f(target);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QCOMPARE(contents(), original);

        // Same size, other bytes (an older packaged database): replaced.
        QByteArray stale = original;
        // XOR with a non-zero mask is sure to change the last byte while the length stays the
        // same, so comparing sizes alone would miss this stale copy.
        stale[stale.size() - 1] = char(stale.at(stale.size() - 1) ^ 0x55);
        {
            // The block ends the QFile's life, which flushes and closes it before installCopy()
            // looks at the target.
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(stale);
        }
        QCOMPARE(InfoDAO::installCopy(InfoDAO::PACKAGED_FILE, target), target);
        QCOMPARE(contents(), original);
        // Other size: replaced too.
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("short");
        }
        QCOMPARE(InfoDAO::installCopy(InfoDAO::PACKAGED_FILE, target), target);
        QCOMPARE(contents(), original);
        // A source that cannot be read gives an empty path, even though the target still exists
        // from the steps before.
        QVERIFY(InfoDAO::installCopy(QStringLiteral(":/assets/none.db3"), target).isEmpty());
    }

    void packagedDatabaseOpensReadOnly()
    {
        InfoDAO::getCityNameByCode(QStringLiteral("310100")); // installs the copy
        QVERIFY(QFileInfo(InfoDAO::privateCopyPath()).size() > 0);
        SqliteService s(InfoDAO::privateCopyPath(), SqliteService::Mode::ReadOnly);
        QCOMPARE(s.getRow(QStringLiteral("SELECT name FROM cities WHERE city_code = ?"), {QStringLiteral("310100")})
                     .value("name").toString(),
                 QStringLiteral("上海市"));
        // The refused delete reports -1, and the count after it shows that the rows are still
        // there.
        QCOMPARE(s.update(QStringLiteral("DELETE FROM cities")), -1);
        QCOMPARE(s.getRow(QStringLiteral("SELECT count(*) AS n FROM cities")).value("n").toInt() > 300, true);
    }

    void sqliteService()
    {
        const QString path = m_dir.filePath(QStringLiteral("rw.db3"));
        // Two services on one file need different connection names, because Qt replaces an
        // existing connection when a name is added again.
        SqliteService a(path), b(path);
        QVERIFY(a.connectionName() != b.connectionName());
        QVERIFY(!a.isOpen()); // closed until the first statement
        // update() returns the number of affected rows: 0 for creating a table, 1 for each insert,
        // 2 for the update below.
        QCOMPARE(a.update(QStringLiteral("CREATE TABLE t (k TEXT, v INTEGER)")), 0);
        QVERIFY(a.isOpen());
        QVERIFY(a.begin());
        QCOMPARE(a.update(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("a"), 1}), 1);
        QCOMPARE(a.update(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("b"), 2}), 1);
        QVERIFY(a.commit());
        // The second connection can see the rows only because the first has committed them.
        QCOMPARE(b.query(QStringLiteral("SELECT * FROM t ORDER BY k")).size(), 2);
        // Adds 10 to both rows, turning 1 and 2 into 11 and 12; the next line reads the 12 back
        // through the other connection.
        QCOMPARE(b.update(QStringLiteral("UPDATE t SET v = v + ?"), {10}), 2);
        QCOMPARE(a.getRow(QStringLiteral("SELECT v FROM t WHERE k = ?"), {QStringLiteral("b")}).value("v").toInt(), 12);
        QCOMPARE(a.getRow(QStringLiteral("SELECT v FROM t WHERE k = ?"), {QStringLiteral("z")}), QVariantMap());
        QVERIFY(a.query(QStringLiteral("SELECT * FROM t WHERE k = ?"), {QStringLiteral("z")}).isEmpty());
        // Bad statements: none and -1, nothing thrown.
        QVERIFY(a.query(QStringLiteral("SELECT * FROM nowhere")).isEmpty());
        QCOMPARE(a.update(QStringLiteral("INSERT INTO nowhere VALUES (1)")), -1);
        a.close();
        QVERIFY(!a.isOpen());
        QCOMPARE(a.query(QStringLiteral("SELECT * FROM t")).size(), 2); // opens again

        // A failed open leaves the connection closed; the next statement tries again.
        const QString later = m_dir.filePath(QStringLiteral("later.db3"));
        SqliteService ro(later, SqliteService::Mode::ReadOnly);
        QVERIFY(ro.query(QStringLiteral("SELECT 1 AS one")).isEmpty());
        QVERIFY(!ro.isOpen());
        // QFile::copy does not overwrite, so its success also shows that the failed read-only open
        // left no empty file behind.
        QVERIFY(QFile::copy(path, later));
        QCOMPARE(ro.getRow(QStringLiteral("SELECT count(*) AS n FROM t")).value("n").toInt(), 2);
    }
};

QTEST_MAIN(TestInfoDAO)
#include "tst_infodao.moc"
