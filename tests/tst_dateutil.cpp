/*
 * Checks the date helpers against fixed calendar dates, largely through tables of inputs and
 * expected results. main() picks the Berlin zone first, initTestCase() confirms that it took
 * effect, and the tests then build their dates on the local clock with at(). An invalid QDateTime
 * stands for no date, and several tables pin down what a helper makes of it. The formatting tests
 * share DateUtil's memo, so its size is compared only with an earlier reading.
 */
#include "util/DateUtil.h"

#include <QtTest>
#include <ctime>

// Runs in a zone with daylight saving so that "local midnight" and the day
// arithmetic are tested where they can go wrong.
class TestDateUtil : public QObject
{
    Q_OBJECT

    static QDateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
    {
        return QDateTime(QDate(y, m, d), QTime(h, mi, s));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Noon on 1 July is summer time only in a zone that observes it. If TZ was not picked up
        // this fails, and Qt Test then runs none of the other tests.
        QVERIFY(QDateTime(QDate(2015, 7, 1), QTime(12, 0)).isDaylightTime());
    }

    // Nine characters are too few, and there must be three numeric parts joined by dashes. Numbers
    // out of range are carried over, not refused: month 13 of 2014 is January 2015, 30 February
    // 2015 lies two days past the 28th and becomes 2 March, and day 0 of March is the day before
    // the 1st.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("plain") << "2014-12-30" << at(2014, 12, 30);
        QTest::newRow("nine characters") << "2014-1-30" << QDateTime();
        QTest::newRow("none") << QString() << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("month rolls over") << "2014-13-01" << at(2015, 1, 1);
        QTest::newRow("day rolls over") << "2015-02-30" << at(2015, 3, 2);
        QTest::newRow("day zero") << "2015-03-00" << at(2015, 2, 28);
        QTest::newRow("not numbers") << "2014-12-3x" << QDateTime();
        QTest::newRow("slashes") << "2014/12/30" << QDateTime();
        QTest::newRow("four parts") << "2014-1-3-0" << QDateTime();
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime got = DateUtil::parse(text);
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(got, expected);
            // Equality of QDateTime compares instants and would accept the same moment held in
            // UTC, so the spec is checked by itself.
            QCOMPARE(got.timeSpec(), Qt::LocalTime);
            QCOMPARE(got.time(), QTime(0, 0));
        }
    }

    // In a format J is the hour and N the minute; a doubled letter pads to two digits, a single
    // one does not. A null format in a row asks for the call without a format.
    void formatDate_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        const QDateTime d = at(2015, 3, 5, 7, 8, 9);
        QTest::newRow("default") << at(2015, 3, 5) << QString() << "2015-03-05";
        QTest::newRow("none") << QDateTime() << QString() << "";
        QTest::newRow("all padded") << d << "YYYY-MM-DD JJ:NN:SS" << "2015-03-05 07:08:09";
        QTest::newRow("all short") << d << "YY/M/D J:N:S" << "15/3/5 7:8:9";
        QTest::newRow("other characters copied") << d << "at YYYY, hh" << "at 2015, hh";
        QTest::newRow("two-digit fields") << at(2009, 11, 25, 23, 59, 58) << "YY M D J N S" << "09 11 25 23 59 58";
        QTest::newRow("unknown run length copied") << d << "YYY MMM" << "YYY MMM";
        // Berlin is one hour ahead of UTC in early March, so 23:30 on the 4th reads 00:30 on the
        // 5th.
        QTest::newRow("utc date in local fields") << QDateTime(QDate(2015, 3, 4), QTime(23, 30), Qt::UTC)
                                                  << "YYYY-MM-DD JJ:NN" << "2015-03-05 00:30";
    }
    void formatDate()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        const QString got = format.isNull() ? DateUtil::formatDate(date) : DateUtil::formatDate(date, format);
        QCOMPARE(got, expected);
        // QCOMPARE treats null and empty texts as equal, so it takes this line to show that a
        // missing date gives an empty text and not a null one.
        QVERIFY(!got.isNull());
        // The memo answers the second time the same way.
        QCOMPARE(format.isNull() ? DateUtil::formatDate(date) : DateUtil::formatDate(date, format), expected);
    }

    // The memo keeps one entry per second and format. The first call adds one, 400 ms later finds
    // it again, and the next second and the YYYY format add one each, which makes before + 3. No
    // other test formats a date in 2031; an entry already there would upset the count.
    void formatMemo()
    {
        const QDateTime d = at(2031, 6, 7, 10, 11, 12);
        const int before = DateUtil::memoSize();
        QCOMPARE(DateUtil::formatDate(d, "JJ:NN:SS"), QStringLiteral("10:11:12"));
        QCOMPARE(DateUtil::memoSize(), before + 1);
        QCOMPARE(DateUtil::formatDate(d.addMSecs(400), "JJ:NN:SS"), QStringLiteral("10:11:12"));
        QCOMPARE(DateUtil::memoSize(), before + 1); // same second
        QCOMPARE(DateUtil::formatDate(d.addSecs(1), "JJ:NN:SS"), QStringLiteral("10:11:13"));
        QCOMPARE(DateUtil::formatDate(d, "YYYY"), QStringLiteral("2031"));
        QCOMPARE(DateUtil::memoSize(), before + 3);
    }

    void shorthands()
    {
        const QDateTime d = at(2015, 3, 5, 7, 8, 9);
        QCOMPARE(DateUtil::formatShortDate(d), QStringLiteral("03-05"));
        QCOMPARE(DateUtil::formatTime(d), QStringLiteral("2015-03-05 07:08"));
        QCOMPARE(DateUtil::formatShortTime(d), QStringLiteral("07:08"));
        // Month, day and hour go unpadded here, while the minutes keep two digits.
        QCOMPARE(DateUtil::formatShortDateTime(d), QStringLiteral("3-5 7:08"));
    }

    void addDate_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("into next year") << at(2014, 12, 31) << 1 << at(2015, 1, 1);
        QTest::newRow("back into February") << at(2015, 3, 1) << -1 << at(2015, 2, 28);
        QTest::newRow("time of day kept") << at(2015, 6, 10, 15, 30) << 30 << at(2015, 7, 10, 15, 30);
        // Berlin moves to summer time on 29 March 2015: whole days of milliseconds
        // land an hour later on the clock.
        QTest::newRow("across daylight saving") << at(2015, 3, 28, 12) << 1 << at(2015, 3, 29, 13);
        QTest::newRow("none") << QDateTime() << 1 << QDateTime();
    }
    void addDate()
    {
        QFETCH(QDateTime, date);
        QFETCH(int, days);
        QFETCH(QDateTime, expected);
        const QDateTime copy = date;
        const QDateTime got = DateUtil::addDate(date, days);
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(got, expected);
        QCOMPARE(date, copy);
    }

    // Only the local calendar day counts. A missing first date gives -1 whatever the second is, so
    // two missing dates do not compare as equal.
    void dateCompare_data()
    {
        QTest::addColumn<QDateTime>("a");
        QTest::addColumn<QDateTime>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("same day, other times") << at(2015, 5, 5, 0, 10) << at(2015, 5, 5, 23, 50) << 0;
        // Day numbers alone would order these the wrong way, 31 being more than 1.
        QTest::newRow("end of January before February") << at(2015, 1, 31) << at(2015, 2, 1) << -1;
        QTest::newRow("later day") << at(2015, 2, 1) << at(2015, 1, 31, 23, 59) << 1;
        QTest::newRow("later year, earlier month") << at(2016, 1, 1) << at(2015, 12, 31) << 1;
        QTest::newRow("both none") << QDateTime() << QDateTime() << -1;
        QTest::newRow("a none") << QDateTime() << at(2015, 1, 1) << -1;
        QTest::newRow("b none") << at(2015, 1, 1) << QDateTime() << 1;
        QTest::newRow("utc read in local time")
            << QDateTime(QDate(2015, 5, 4), QTime(23, 30), Qt::UTC) << at(2015, 5, 5, 8) << 0;
    }
    void dateCompare()
    {
        QFETCH(QDateTime, a);
        QFETCH(QDateTime, b);
        QFETCH(int, expected);
        QCOMPARE(DateUtil::dateCompare(a, b), expected);
    }

    // The grid starts on Sunday: invalid cells stand for the weekdays before the 1st, then comes
    // one cell per day, with no padding at the end. August 2015 begins on a Saturday and so has 6
    // + 31 = 37 cells.
    void monthGrid_data()
    {
        QTest::addColumn<QDateTime>("anyDay");
        QTest::addColumn<int>("leading");
        QTest::addColumn<int>("days");
        QTest::newRow("February 2015, 1st a Sunday") << at(2015, 2, 14, 13, 5) << 0 << 28;
        QTest::newRow("August 2015, 1st a Saturday") << at(2015, 8, 31, 23, 59) << 6 << 31;
        QTest::newRow("February 2016, leap year") << at(2016, 2, 1) << 1 << 29;
        // 29 March has only 23 hours. Stepping by 24 hours from midnight would put the 30th at
        // 01:00 and fail the comparison with at().
        QTest::newRow("March 2015, daylight saving starts") << at(2015, 3, 29, 12) << 0 << 31;
    }
    void monthGrid()
    {
        QFETCH(QDateTime, anyDay);
        QFETCH(int, leading);
        QFETCH(int, days);
        const QList<QDateTime> grid = DateUtil::getDatesInMonth(anyDay);
        QCOMPARE(grid.size(), leading + days);
        for (int i = 0; i < leading; ++i)
            QVERIFY(!grid[i].isValid());
        for (int d = 1; d <= days; ++d) {
            const QDateTime &cell = grid[leading + d - 1];
            QCOMPARE(cell, at(anyDay.date().year(), anyDay.date().month(), d));
        }
        // Checks the table itself: Qt numbers Monday 1 to Sunday 7, so the remainder by 7 turns
        // Sunday into 0 and leaves Saturday at 6.
        QCOMPARE(grid[leading].date().dayOfWeek() % 7, leading);
    }

    void monthGridOfNone()
    {
        QVERIFY(DateUtil::getDatesInMonth(QDateTime()).isEmpty());
    }

    // Exactly one blank parts date and time, and all three time fields are required. Fields may be
    // short: 2015-3-5 passes here, though parse() refuses a nine-character date.
    void parseDateTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("padded") << "2015-03-05 07:08:09" << at(2015, 3, 5, 7, 8, 9);
        QTest::newRow("shortest") << "2015-3-5 7:8:9" << at(2015, 3, 5, 7, 8, 9);
        QTest::newRow("date only") << "2015-03-05" << QDateTime();
        QTest::newRow("two blanks") << "2015-03-05  07:08:09" << QDateTime();
        QTest::newRow("no seconds") << "2015-03-05 07:08" << QDateTime();
        QTest::newRow("none") << QString() << QDateTime();
    }
    void parseDateTime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime got = DateUtil::parseDateTime(text);
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(got, expected);
    }

    // The mask runs from Sunday to Saturday. Each name is followed by a blank, the last one too. A
    // null mask means all days but an empty one gives no text, so the two must not be treated
    // alike.
    void weekDays_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QString() << "全部";
        QTest::newRow("every day") << "1111111" << "全部";
        QTest::newRow("weekend") << "1000001" << "日 六 ";
        QTest::newRow("weekdays") << "0111110" << "一 二 三 四 五 ";
        QTest::newRow("no day") << "0000000" << "";
        QTest::newRow("too short") << "11" << "";
        QTest::newRow("empty") << "" << "";
    }
    void weekDays()
    {
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        QCOMPARE(DateUtil::getWeekDaysDesc(mask), expected);
    }

    void otherOperations()
    {
        QCOMPARE(DateUtil::getDateWeekDayDesc(at(2015, 2, 1)), QStringLiteral("星期日"));
        QCOMPARE(DateUtil::getDateWeekDayDesc(at(2015, 8, 1)), QStringLiteral("星期六"));
        QCOMPARE(DateUtil::getDateWeekDayDesc(QDateTime()), QStringLiteral(""));
        QCOMPARE(DateUtil::addHour(at(2015, 1, 1, 23), 2), at(2015, 1, 2, 1));
        QCOMPARE(DateUtil::addMinute(at(2015, 1, 1, 23, 50), 15), at(2015, 1, 2, 0, 5));
        // Day 31 is held to the end of the shorter month, not carried over as in parse(), and the
        // time of day goes back to midnight. The leap day in the next line follows the same rule.
        QCOMPARE(DateUtil::addMonth(at(2015, 1, 31, 13), 1), at(2015, 2, 28));
        QCOMPARE(DateUtil::addYear(at(2016, 2, 29, 9), 1), at(2017, 2, 28));
        // Calendar days are counted, not hours: 90 minutes across midnight make 1. The sign is
        // that of second minus first.
        QCOMPARE(DateUtil::getDayDiff(at(2015, 1, 31, 23), at(2015, 2, 1, 0, 30)), 1);
        QCOMPARE(DateUtil::getDayDiff(at(2015, 3, 1), at(2015, 2, 1)), -28);
        QVERIFY(DateUtil::dayEqual(at(2015, 1, 1, 1), at(2015, 1, 1, 22)));
        QVERIFY(!DateUtil::dayEqual(QDateTime(), QDateTime()));
        QVERIFY(DateUtil::dateGreater(at(2015, 1, 2), at(2015, 1, 1, 23)));
        QVERIFY(!DateUtil::dateGreater(at(2015, 1, 1), at(2015, 1, 1, 23)));
        QCOMPARE(DateUtil::makeMorning(at(2015, 1, 1, 13, 4)), QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
        QCOMPARE(DateUtil::makeNight(at(2015, 1, 1, 13, 4)), QDateTime(QDate(2015, 1, 1), QTime(23, 59, 59, 999)));
        QCOMPARE(DateUtil::datetimeSpan(at(2015, 1, 1, 10), at(2015, 1, 1, 13, 5)), QStringLiteral("3小时5分钟"));
        QCOMPARE(DateUtil::datetimeSpan(at(2015, 1, 1, 10), at(2015, 1, 1, 13, 5), true), QStringLiteral("3:05"));
    }
};

int main(int argc, char *argv[])
{
    // The zone must be in place before the first local time is worked out, and tzset() makes the C
    // library read the changed variable. The main() of a QTEST macro would leave no room for this.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    TestDateUtil t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_dateutil.moc"
