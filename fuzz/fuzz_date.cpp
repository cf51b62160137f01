// Date parsing and formatting: any text as a "YYYY-MM-DD" date, any format text,
// any instant and day count.
// needs: util/DateUtil.h
#include "FuzzSupport.h"
#include "util/DateUtil.h"

#include <QRegularExpression>
#include <cstring>

// Holds DateUtil against QDate and QDateTime as an independent reference. One input feeds two
// lines of checks: its text goes through parse, formatDate and the month grid, while its leading
// number becomes an instant for formatDate, addDate and dateCompare. The UTC zone set at start-up
// keeps local calendar fields and instants in step.
FUZZ_INIT

namespace {
QString s(int v) { return QString::number(v); }

void checkGrid(const QDateTime &day)
{
    const QDate d = day.date();
    const QList<QDateTime> grid = DateUtil::getDatesInMonth(day);
    const QDate first(d.year(), d.month(), 1);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so the remainder turns Sunday into 0. May
    // 2024 begins on a Wednesday: 3 blanks and 31 days make 34 cells, and cell 3 is 1 May.
    const int blanks = first.dayOfWeek() % 7; // Sunday first
    FUZZ_CHECK(grid.size() == blanks + d.daysInMonth(), first.toString(Qt::ISODate) + " " + s(grid.size()));
    for (int i = 0; i < grid.size(); ++i) {
        if (i < blanks) {
            FUZZ_CHECK(!grid[i].isValid(), first.toString(Qt::ISODate));
            continue;
        }
        FUZZ_CHECK(grid[i].date() == first.addDays(i - blanks) && grid[i].time() == QTime(0, 0),
                   grid[i].toString(Qt::ISODate));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Layout: 8 bytes instant, 4 bytes day count, then text NUL format.
    qint64 ms = 0;
    qint32 days = 0;
    // Shorter input leaves both numbers at 0 and is used whole as text and format.
    if (size >= 12) {
        std::memcpy(&ms, data, 8);
        std::memcpy(&days, data + 8, 4);
        data += 12;
        size -= 12;
    }
    const QList<QByteArray> p = fuzz::parts(data, size, 2);
    const QString text = QString::fromUtf8(p[0]);
    const QString format = QString::fromUtf8(p[1]);

    // parse
    const QDateTime parsed = DateUtil::parse(text);
    if (text.size() != 10)
        FUZZ_CHECK(!parsed.isValid(), text);
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})")));
    const auto m = shape.match(text);
    if (m.hasMatch()) {
        const QDate want(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // The shape alone admits 2023-02-29; no result is demanded for such impossible dates.
        if (want.isValid() && want.year() >= 1) {
            FUZZ_CHECK(parsed.isValid() && parsed.date() == want && parsed.time() == QTime(0, 0),
                       text + " -> " + parsed.toString(Qt::ISODate));
            FUZZ_CHECK(DateUtil::formatDate(parsed) == text, DateUtil::formatDate(parsed));
            // A parsed date is midnight, so doubled letters must give padded zeros and single
            // letters bare ones.
            FUZZ_CHECK(DateUtil::formatDate(parsed, QStringLiteral("JJ:NN:SS J:N:S")) == "00:00:00 0:0:0",
                       DateUtil::formatDate(parsed, QStringLiteral("JJ:NN:SS J:N:S")));
            checkGrid(parsed);
        }
    }
    // Runs for whatever parse accepted, with an arbitrary format; the results are not examined.
    if (parsed.isValid()) {
        DateUtil::formatDate(parsed, format);
        DateUtil::getDatesInMonth(parsed);
    }

    // formatDate of none, and of any instant in the range a calendar reaches.
    FUZZ_CHECK(DateUtil::formatDate(QDateTime(), format).isEmpty(), format);
    constexpr qint64 range = 253402300799000LL; // up to 9999-12-31
    // The remainder keeps its sign, so instants before 1970 are covered as well.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms % range);
    const QString once = DateUtil::formatDate(at, format);
    FUZZ_CHECK(DateUtil::formatDate(at, format) == once, format); // the memo answers alike
    if (!format.contains(QRegularExpression(QStringLiteral("[YMDJNS]"))))
        FUZZ_CHECK(once == format, format + " -> " + once);
    if (at.date().year() >= 1000)
        FUZZ_CHECK(DateUtil::formatDate(at) == at.toString(QStringLiteral("yyyy-MM-dd")), once);

    // addDate moves the instant by whole days and leaves the given date alone.
    const QDateTime before = at;
    // Limits the shift to under 4000000 days either way; a count of 4000001 moves by one day.
    const QDateTime moved = DateUtil::addDate(at, days % 4000000);
    FUZZ_CHECK(at == before, QStringLiteral("addDate changed its argument"));
    if (moved.isValid())
        FUZZ_CHECK(moved.toMSecsSinceEpoch() - at.toMSecsSinceEpoch()
                       == qint64(days % 4000000) * DateUtil::millisecondsPerDay,
                   s(days));

    // dateCompare is a day-level order.
    const int ab = DateUtil::dateCompare(at, moved), ba = DateUtil::dateCompare(moved, at);
    FUZZ_CHECK(ab >= -1 && ab <= 1, s(ab));
    // Skipped for an invalid result because comparisons with none are not symmetric: two invalid
    // dates give -1, not 0.
    if (moved.isValid())
        FUZZ_CHECK(ab == -ba, s(ab) + " " + s(ba));
    FUZZ_CHECK(DateUtil::dateCompare(QDateTime(), QDateTime()) == -1, QString());
    FUZZ_CHECK(DateUtil::dateCompare(at, QDateTime()) == 1, QString());
    // Whole seconds are taken off, so 13:45:10.250 becomes 00:00:00.250, still the same day.
    FUZZ_CHECK(DateUtil::dateCompare(at, at.addSecs(-at.time().msecsSinceStartOfDay() / 1000)) == 0,
               at.toString(Qt::ISODate));
    return 0;
}
