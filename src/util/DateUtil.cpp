#include "util/DateUtil.h"

#include <QHash>
#include <QStringList>

namespace {
// format -> (local time to the second -> text); filled on first use, never emptied.
QHash<QString, QHash<qint64, QString>> &memo()
{
    static QHash<QString, QHash<qint64, QString>> m;
    return m;
}

bool readNumber(const QString &s, int *out)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    *out = s.toInt(&ok);
    return ok;
}

// Calendar construction with roll-over: month 0 is December of the year before,
// day 0 the last day of the month before.
QDate rolledDate(int year, int month, int day)
{
    const QDate first(year, 1, 1);
    if (!first.isValid())
        return {};
    return first.addMonths(month - 1).addDays(day - 1);
}

bool readDayParts(const QString &text, QDate *date)
{
    const QStringList p = text.split(QLatin1Char('-'));
    int y, m, d;
    if (p.size() != 3 || !readNumber(p[0], &y) || !readNumber(p[1], &m) || !readNumber(p[2], &d))
        return false;
    *date = rolledDate(y, m, d);
    return date->isValid();
}

QString pad(int v, int width)
{
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}

QString applyFormat(const QDateTime &local, const QString &format)
{
    const QDate d = local.date();
    const QTime t = local.time();
    QString out;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        int run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        QString field;
        bool known = true;
        auto oneOrTwo = [&](int v) {
            if (run == 1)
                field = QString::number(v);
            else if (run == 2)
                field = pad(v, 2);
            else
                known = false;
        };
        switch (c.unicode()) {
        case 'Y':
            if (run == 4)
                field = pad(d.year(), 4);
            else if (run == 2)
                field = pad(((d.year() % 100) + 100) % 100, 2);
            else
                known = false;
            break;
        case 'M': oneOrTwo(d.month()); break;
        case 'D': oneOrTwo(d.day()); break;
        case 'J': oneOrTwo(t.hour()); break;
        case 'N': oneOrTwo(t.minute()); break;
        case 'S': oneOrTwo(t.second()); break;
        default: known = false;
        }
        out += known ? field : format.mid(i, run);
        i += run;
    }
    return out;
}
} // namespace

QDateTime DateUtil::parse(const QString &text)
{
    if (text.isNull() || text.size() != 10)
        return {};
    QDate d;
    if (!readDayParts(text, &d))
        return {};
    return QDateTime(d, QTime(0, 0));
}

QString DateUtil::formatDate(const QDateTime &date, const QString &format)
{
    if (!date.isValid())
        return QStringLiteral("");
    const QDateTime local = date.toLocalTime();
    auto &forFormat = memo()[format];
    // The second the instant falls in, rounded down: before 1970 a truncating
    // division would put two seconds under one key.
    const qint64 ms = local.toMSecsSinceEpoch();
    const qint64 key = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    auto it = forFormat.constFind(key);
    if (it != forFormat.cend())
        return *it;
    const QString text = applyFormat(local, format);
    forFormat.insert(key, text);
    return text;
}

int DateUtil::memoSize()
{
    int n = 0;
    for (const auto &m : memo())
        n += m.size();
    return n;
}

QDateTime DateUtil::addDate(const QDateTime &date, int days)
{
    if (!date.isValid())
        return {};
    return date.addMSecs(qint64(days) * millisecondsPerDay);
}

int DateUtil::dateCompare(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid())
        return -1;
    if (!b.isValid())
        return 1;
    const QDate da = a.toLocalTime().date(), db = b.toLocalTime().date();
    return da > db ? 1 : (da < db ? -1 : 0);
}

QList<QDateTime> DateUtil::getDatesInMonth(const QDateTime &anyDayOfMonth)
{
    QList<QDateTime> out;
    if (!anyDayOfMonth.isValid())
        return out;
    const QDate any = anyDayOfMonth.toLocalTime().date();
    const QDate first(any.year(), any.month(), 1);
    const int leading = first.dayOfWeek() % 7; // Qt: Monday 1 .. Sunday 7
    for (int i = 0; i < leading; ++i)
        out.append(QDateTime());
    for (int day = 1; day <= first.daysInMonth(); ++day)
        out.append(QDateTime(QDate(any.year(), any.month(), day), QTime(0, 0)));
    return out;
}

QDateTime DateUtil::parseDateTime(const QString &text)
{
    if (text.isNull() || text.size() < 13)
        return {};
    const QStringList halves = text.split(QLatin1Char(' '));
    if (halves.size() != 2)
        return {};
    QDate d;
    if (!readDayParts(halves[0], &d))
        return {};
    const QStringList t = halves[1].split(QLatin1Char(':'));
    int h, m, s;
    if (t.size() != 3 || !readNumber(t[0], &h) || !readNumber(t[1], &m) || !readNumber(t[2], &s))
        return {};
    return QDateTime(d, QTime(0, 0)).addSecs(qint64(h) * 3600 + qint64(m) * 60 + s);
}

QString DateUtil::formatShortDate(const QDateTime &date)
{
    return formatDate(date, QStringLiteral("MM-DD"));
}

QString DateUtil::formatTime(const QDateTime &date)
{
    return formatDate(date, QStringLiteral("YYYY-MM-DD JJ:NN"));
}

QString DateUtil::formatShortTime(const QDateTime &date)
{
    return formatDate(date, QStringLiteral("JJ:NN"));
}

QString DateUtil::formatShortDateTime(const QDateTime &date)
{
    return formatDate(date, QStringLiteral("M-D J:NN"));
}

QString DateUtil::getWeekDaysDesc(const QString &mask)
{
    if (mask.isNull() || mask == QLatin1String("1111111"))
        return QStringLiteral("全部");
    if (mask.size() != 7)
        return QStringLiteral("");
    static const char16_t *names[] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};
    QString out = QStringLiteral("");
    for (int i = 0; i < 7; ++i)
        if (mask[i] == QLatin1Char('1'))
            out += QString::fromUtf16(names[i]) + QLatin1Char(' ');
    return out;
}

QString DateUtil::getDateWeekDayDesc(const QDateTime &date)
{
    if (!date.isValid())
        return QStringLiteral("");
    static const char16_t *names[] = {u"星期日", u"星期一", u"星期二", u"星期三",
                                      u"星期四", u"星期五", u"星期六"};
    return QString::fromUtf16(names[date.toLocalTime().date().dayOfWeek() % 7]);
}

QDateTime DateUtil::addHour(const QDateTime &date, int hours)
{
    return date.isValid() ? date.addMSecs(qint64(hours) * millisecondsPerHour) : QDateTime();
}

QDateTime DateUtil::addMinute(const QDateTime &date, int minutes)
{
    return date.isValid() ? date.addMSecs(qint64(minutes) * 60 * 1000) : QDateTime();
}

QDateTime DateUtil::addMonth(const QDateTime &date, int months)
{
    if (!date.isValid())
        return {};
    return QDateTime(date.toLocalTime().date().addMonths(months), QTime(0, 0));
}

QDateTime DateUtil::addYear(const QDateTime &date, int years)
{
    if (!date.isValid())
        return {};
    return QDateTime(date.toLocalTime().date().addYears(years), QTime(0, 0));
}

int DateUtil::getDayDiff(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid() || !b.isValid())
        return 0;
    return int(a.toLocalTime().date().daysTo(b.toLocalTime().date()));
}

bool DateUtil::dayEqual(const QDateTime &a, const QDateTime &b)
{
    return a.isValid() && b.isValid() && dateCompare(a, b) == 0;
}

bool DateUtil::dateGreater(const QDateTime &a, const QDateTime &b)
{
    return a.isValid() && dateCompare(a, b) == 1;
}

QDateTime DateUtil::makeMorning(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return QDateTime(date.toLocalTime().date(), QTime(0, 0, 0, 0));
}

QDateTime DateUtil::makeNight(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return QDateTime(date.toLocalTime().date(), QTime(23, 59, 59, 999));
}

QString DateUtil::datetimeSpan(const QDateTime &a, const QDateTime &b, bool clockForm)
{
    if (!a.isValid() || !b.isValid())
        return QStringLiteral("");
    const qint64 minutes = qAbs(a.msecsTo(b)) / 60000;
    const qint64 h = minutes / 60, m = minutes % 60;
    if (clockForm)
        return QStringLiteral("%1:%2").arg(h).arg(m, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1小时%2分钟").arg(h).arg(m);
}
