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

    static QDateTime parse(const QString &text);
    static QString formatDate(const QDateTime &date, const QString &format = QStringLiteral("YYYY-MM-DD"));
    static QDateTime addDate(const QDateTime &date, int days);
    static int dateCompare(const QDateTime &a, const QDateTime &b);
    // The month grid, weeks from Sunday: invalid entries before the 1st, then each day.
    static QList<QDateTime> getDatesInMonth(const QDateTime &anyDayOfMonth);
};
