/*
 * Derives the prices and the bookable state of one room type from its JSON price data. dailyPrices
 * picks the nightly list, nightlyPrices turns it into numbers, and the other methods work on
 * those, so each read goes through the JSON again. The present flag keeps a missing list apart
 * from an empty one, which daily_prices and can_booking rely on.
 */
#include "model/RoomTypeSearchResult.h"

#include "util/CloneUtil.h"

#include <cmath>
#include <limits>

RoomTypeSearchResult::RoomTypeSearchResult(QObject *parent) : BaseEntity(parent) {}

QString RoomTypeSearchResult::logoUrl() const
{
    return m_logo.isNull() ? QString(QLatin1String("")) : getImageURL(m_logo);
}

QJsonArray RoomTypeSearchResult::dailyPrices(bool *present) const
{
    // Which member is first when there are several is ours to choose: the first key.
    if (present)
        *present = false;
    if (!m_prices.isObject())
        return {};
    const QJsonObject map = m_prices.toObject();
    if (map.isEmpty())
        return {};
    // QJsonObject keeps its keys sorted, so with keys B and A the list under A is taken, whatever
    // their order in the answer.
    const QJsonValue first = *map.constBegin();
    if (!first.isArray())
        return {};
    if (present)
        *present = true;
    return first.toArray();
}

QVariant RoomTypeSearchResult::daily_prices() const
{
    bool present = false;
    const QJsonArray list = dailyPrices(&present);
    return present ? QVariant(list.toVariantList()) : QVariant();
}

QList<double> RoomTypeSearchResult::nightlyPrices(bool *present) const
{
    const QJsonArray list = dailyPrices(present);
    QList<double> out;
    out.reserve(list.size());
    for (const QJsonValue &v : list)
        out.append(CloneUtil::toReal(v));
    return out;
}

double RoomTypeSearchResult::min_price() const
{
    // -1 means that nothing was found yet and is also the result for a missing or empty list.
    // Prices 300, 280 and 310 give 280.
    double running = -1;
    for (double p : nightlyPrices())
        if (running < 0 || running > p)
            running = p;
    return running;
}

double RoomTypeSearchResult::first_day_price() const
{
    const QList<double> p = nightlyPrices();
    return p.isEmpty() ? -1 : p.first();
}

double RoomTypeSearchResult::total_price() const
{
    bool present = false;
    const QList<double> p = nightlyPrices(&present);
    if (!present)
        return 0;
    // Money is summed in whole cents: adding the doubles themselves leaves float
    // tails (3 x 268.8 would be 806.4000000000001), which would also go out as the
    // order's total.
    qint64 cents = 0;
    for (double v : p) {
        // llround has no defined result for NaN or infinity, and the limit keeps a night within
        // 1e15 cents, which fits a qint64. One such price makes the whole total NaN.
        if (!std::isfinite(v) || std::fabs(v) > 1e13)
            return std::isnan(v) ? v : std::numeric_limits<double>::quiet_NaN();
        // 268.8 becomes 26880 cents; three nights make 80640, and two rooms then give 161280,
        // returned as 1612.8.
        cents += std::llround(v * 100);
    }
    return double(cents * m_room_quantity) / 100;
}

bool RoomTypeSearchResult::can_booking() const
{
    bool present = false;
    const QList<double> p = nightlyPrices(&present);
    // Every night needs a price: a stay of 3 nights with 2 prices cannot be booked, even when the
    // status is 2.
    return m_quantity_status == 2 && present && p.size() == m_nights;
}
