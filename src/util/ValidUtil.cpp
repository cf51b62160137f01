/*
 * Checks typed texts by shape first and by value second. Digit tests or an anchored pattern run
 * before any number is read from the text, so the later steps can index and convert without
 * further checks. The checks keep no state between calls; the two patterns are compiled once and
 * shared.
 */
#include "util/ValidUtil.h"

#include <QRegularExpression>

namespace {
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allDigits(QStringView s)
{
    for (QChar c : s)
        if (!isDigit(c))
            return false;
    // The loop lets an empty text through; this makes it fail.
    return !s.isEmpty();
}

int twoDigits(QStringView s, int at)
{
    // The caller must have checked that both positions exist and hold digits: '1' and '9' give 1 *
    // 10 + 9 = 19.
    return (s[at].unicode() - '0') * 10 + (s[at + 1].unicode() - '0');
}

bool isLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// \A ... \z: a "$" would also match before a final newline.
const QRegularExpression &emailPattern()
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9_]+(?:[-+.][A-Za-z0-9_]+)*"
                       "@"
                       "[A-Za-z0-9_]+(?:[-.][A-Za-z0-9_]+)*")));
    return re;
}

const QRegularExpression &datePattern()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})")));
    return re;
}
} // namespace

bool ValidUtil::validateCnMobile(const QString &text)
{
    if (text.isNull() || !allDigits(text))
        return false;
    if (text.size() == 9)
        return true;
    if (text.size() != 11)
        return false;
    const QStringView prefix = QStringView(text).left(2);
    return prefix == u"13" || prefix == u"14" || prefix == u"15" || prefix == u"18";
}

bool ValidUtil::validateEmail(const QString &text)
{
    if (text.isNull() || !emailPattern().match(text).hasMatch())
        return false;
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    // The pattern also accepts a domain without a dot, so one is required here. For "a.b@c" the
    // "@" is at 3, the search from 4 gives -1, and the text fails.
    return text.indexOf(QLatin1Char('.'), at + 1) > at;
}

bool ValidUtil::validateIDCard(const QString &text)
{
    if (text.isNull())
        return false;
    const QStringView s(text);
    if (s.size() == 18) {
        if (!allDigits(s.left(17)))
            return false;
        const QChar last = s[17];
        if (!isDigit(last) && last != QLatin1Char('x') && last != QLatin1Char('X'))
            return false;
        // The birth date fills positions 6 to 13: in 19900228 the century 19 is at 6, the month 02
        // at 10 and the day 28 at 12.
        const int century = twoDigits(s, 6);
        if (century != 19 && century != 20)
            return false;
        const int month = twoDigits(s, 10), day = twoDigits(s, 12);
        return month >= 1 && month <= 12 && day <= 31;
    }
    if (s.size() == 15) {
        if (!allDigits(s))
            return false;
        // The short form has a two-digit year, so month and day sit two places earlier than in the
        // long form and there is no century to check.
        const int month = twoDigits(s, 8), day = twoDigits(s, 10);
        return month >= 1 && month <= 12 && day <= 31;
    }
    return false;
}

bool ValidUtil::validateDate(const QString &text)
{
    if (text.isNull())
        return false;
    const auto m = datePattern().match(text);
    if (!m.hasMatch())
        return false;
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    // The month must be in range before it indexes lengths below; month 0 would read before the
    // array.
    if (year < 1600 || month < 1 || month > 12 || day < 1)
        return false;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February 2000 gets 29 days, February 1900 gets 28.
    const int last = (month == 2 && isLeap(year)) ? 29 : lengths[month - 1];
    return day <= last;
}

bool ValidUtil::validateStringRange(const QString &text, const QString &least, const QString &greatest)
{
    if (text.isNull())
        return false;
    const bool hasLeast = !least.isEmpty(), hasGreatest = !greatest.isEmpty();
    if (hasLeast && hasGreatest && least.size() > greatest.size())
        return false;
    // Length is compared before text order: against a least of "100", "99" fails for being
    // shorter, although it sorts after it.
    if (hasLeast && (text.size() < least.size() || text.compare(least) < 0))
        return false;
    if (hasGreatest && (text.size() > greatest.size() || text.compare(greatest) > 0))
        return false;
    return true;
}
