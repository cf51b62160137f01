#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Dates in local time. A date of none is an invalid QDateTime.
class DateUtil
{
public:
    static constexpr qint64 millisecondsPerDay = 1000LL * 60 * 60 * 24;
    static constexpr qint64 millisecondsPerHour = 1000LL * 60 * 60;

    // "YYYY-MM-DD" at local midnight; none unless the text has exactly 10 characters
    // of three numeric parts. Out-of-range parts roll over (month 13 is next January).
    static QDateTime parse(const QString &text);
    // Format letters: YYYY YY MM M DD D JJ J NN N SS S; other characters are copied.
    // Results are memoised per format and second. A date of none gives "".
    static QString formatDate(const QDateTime &date, const QString &format = QStringLiteral("YYYY-MM-DD"));
    // Adds whole days to the instant (no calendar correction across daylight saving).
    static QDateTime addDate(const QDateTime &date, int days);
    // 1, -1 or 0 by local calendar day; a of none gives -1, else b of none gives 1.
    static int dateCompare(const QDateTime &a, const QDateTime &b);
    // The month grid, weeks from Sunday: invalid entries before the 1st, then each day.
    static QList<QDateTime> getDatesInMonth(const QDateTime &anyDayOfMonth);

    // "YYYY-MM-DD JJ:NN:SS" (parts may be unpadded); none unless well shaped.
    static QDateTime parseDateTime(const QString &text);
    static QString formatShortDate(const QDateTime &date);     // MM-DD
    static QString formatTime(const QDateTime &date);          // YYYY-MM-DD JJ:NN
    static QString formatShortTime(const QDateTime &date);     // JJ:NN
    static QString formatShortDateTime(const QDateTime &date); // M-D J:NN
    // Seven "1"/"0" marks from Sunday: "全部" for none or all seven, else the
    // marked day names each followed by a blank; another length gives "".
    static QString getWeekDaysDesc(const QString &mask);
    // "星期日" to "星期六"; "" for none.
    static QString getDateWeekDayDesc(const QDateTime &date);
    static QDateTime addHour(const QDateTime &date, int hours);
    static QDateTime addMinute(const QDateTime &date, int minutes);
    // Calendar steps from the date's local midnight.
    static QDateTime addMonth(const QDateTime &date, int months);
    static QDateTime addYear(const QDateTime &date, int years);
    // Days from the midnight of a to the midnight of b (positive when b is later).
    static int getDayDiff(const QDateTime &a, const QDateTime &b);
    static bool dayEqual(const QDateTime &a, const QDateTime &b);
    static bool dateGreater(const QDateTime &a, const QDateTime &b);
    static QDateTime makeMorning(const QDateTime &date); // 00:00:00.000
    static QDateTime makeNight(const QDateTime &date);   // 23:59:59.999
    // Time from a to b: "3小时5分钟", or "3:05" in clock form.
    static QString datetimeSpan(const QDateTime &a, const QDateTime &b, bool clockForm = false);

    // Entries held by the format memo (for tests).
    static int memoSize();
};
