/*
 * Holds one month's title and day grid for QML, and builds both from any day of that month.
 */
#include "views/booking/CalendarBox.h"

#include "util/DateUtil.h"

void CalendarBox::setTitle(const QString &t)
{
    if (t == m_title)
        return;
    m_title = t;
    emit titleChanged();
}

void CalendarBox::setDates(const QVariantList &d)
{
    // Unlike the title, the dates are not compared first: each assignment signals.
    m_dates = d;
    emit datesChanged();
}

QString CalendarBox::titleFor(const QDate &day)
{
    return QString::number(day.year()) + QStringLiteral("年") + QString::number(day.month()) + QStringLiteral("月");
}

QVariantList CalendarBox::gridFor(const QDate &day)
{
    QVariantList out;
    const auto grid = DateUtil::getDatesInMonth(QDateTime(day, QTime(0, 0)));
    // An invalid entry becomes a null variant and keeps its place, so the days after it stay under
    // their weekdays.
    for (const QDateTime &d : grid)
        out.append(d.isValid() ? QVariant(d) : QVariant());
    return out;
}
