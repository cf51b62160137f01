// The four checks of typed texts, held against a plain reading of their rules.
// needs: util/ValidUtil.h
#include "FuzzSupport.h"
#include "util/ValidUtil.h"

#include <QRegularExpression>

// Each expected result below is worked out here without calling ValidUtil, so a rule changed on
// one side only shows up as a mismatch.
FUZZ_INIT

namespace {
// ASCII digits only. QChar::isDigit() would also accept the digits of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// True for an empty text, so callers test the length as well.
bool allDigits(QStringView t)
{
    for (QChar c : t)
        if (!isDigit(c))
            return false;
    return true;
}
// toInt() gives 0 on failure; idCard() passes only slices already known to be digits.
int num(QStringView t) { return t.toInt(); }

bool mobile(const QString &t)
{
    if (!allDigits(t))
        return false;
    if (t.size() == 9)
        return true;
    // The size test comes first, which keeps t[0] and t[1] in range. 13, 14, 15 and 18 are the
    // accepted starts.
    return t.size() == 11 && t[0] == QLatin1Char('1') && QStringLiteral("3458").contains(t[1]);
}

bool email(const QString &t)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9_]+(?:[-+.][A-Za-z0-9_]+)*@([A-Za-z0-9_]+(?:[-.][A-Za-z0-9_]+)+)")));
    const auto m = re.match(t);
    // The domain may be joined by "-" alone, so "a@b-c" matches the pattern and is refused here
    // for want of a dot.
    return m.hasMatch() && m.captured(1).contains(QLatin1Char('.'));
}

bool idCard(const QString &t)
{
    const QStringView v(t);
    if (t.size() == 18) {
        if (!allDigits(v.first(17)) || !(isDigit(t[17]) || t[17] == QLatin1Char('x') || t[17] == QLatin1Char('X')))
            return false;
        const QStringView century = v.mid(6, 2);
        return (century == u"19" || century == u"20") && num(v.mid(10, 2)) >= 1 && num(v.mid(10, 2)) <= 12
               && num(v.mid(12, 2)) <= 31;
    }
    // The 15-digit form has a two-digit year, so month and day sit at 8 and 10, not at 10 and 12.
    if (t.size() == 15)
        return allDigits(v) && num(v.mid(8, 2)) >= 1 && num(v.mid(8, 2)) <= 12 && num(v.mid(10, 2)) <= 31;
    return false;
}

bool date(const QString &t)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})")));
    const auto m = re.match(t);
    if (!m.hasMatch())
        return false;
    const int y = m.captured(1).toInt(), mo = m.captured(2).toInt(), d = m.captured(3).toInt();
    if (y < 1600 || mo < 1 || mo > 12 || d < 1)
        return false;
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year and 1900 is not.
    const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    return d <= len[mo - 1] + (mo == 2 && leap ? 1 : 0);
}

QString show(const QString &t)
{
    QString out;
    for (QChar c : t)
        out += c.unicode() >= 32 && c.unicode() < 127 ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return QLatin1Char('"') + out + QLatin1Char('"');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString t = QString::fromUtf8(fuzz::bytes(data, size));
    FUZZ_CHECK(ValidUtil::validateCnMobile(t) == mobile(t), "mobile " + show(t));
    FUZZ_CHECK(ValidUtil::validateEmail(t) == email(t), "email " + show(t));
    FUZZ_CHECK(ValidUtil::validateIDCard(t) == idCard(t), "id card " + show(t));
    FUZZ_CHECK(ValidUtil::validateDate(t) == date(t), "date " + show(t));
    return 0;
}
