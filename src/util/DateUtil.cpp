#include "util/DateUtil.h"

// Placeholder: the full rules and the format memo come with the utilities.
QDateTime DateUtil::parse(const QString &text)
{
    if (text.size() != 10)
        return {};
    return QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
}

QString DateUtil::formatDate(const QDateTime &date, const QString &)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString(QLatin1String(""));
}

QDateTime DateUtil::addDate(const QDateTime &date, int days)
{
    return date.addMSecs(days * millisecondsPerDay);
}

int DateUtil::dateCompare(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid())
        return -1;
    if (!b.isValid())
        return 1;
    const QDate da = a.date(), db = b.date();
    return da > db ? 1 : (da < db ? -1 : 0);
}

QList<QDateTime> DateUtil::getDatesInMonth(const QDateTime &)
{
    return {};
}
