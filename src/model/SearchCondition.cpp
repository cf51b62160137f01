/*
 * Turns the held search fields into the keyed map that a rate search sends. The dates go through
 * the same two getters that feed the QML properties, so the screen and the request carry the same
 * text. Some keys are always present, while others appear only when their field holds a usable
 * value.
 */
#include "model/SearchCondition.h"

#include "util/DateUtil.h"

#include <cmath>

QString SearchCondition::checkInDateDesc() const
{
    return m_check_in_date.isValid() ? DateUtil::formatDate(m_check_in_date) : QString(QLatin1String(""));
}

QString SearchCondition::checkOutDateDesc() const
{
    return m_check_out_date.isValid() ? DateUtil::formatDate(m_check_out_date) : QString(QLatin1String(""));
}

QVariantMap SearchCondition::toSearchRequest() const
{
    QVariantMap m;
    m.insert(QStringLiteral("condition.hotel_id"), requestValue(m_hotel_id));
    m.insert(QStringLiteral("condition.hotelgroup_id"), requestValue(m_hotelgroup_id));
    m.insert(QStringLiteral("condition.check_in_date"), checkInDateDesc());
    m.insert(QStringLiteral("condition.check_out_date"), checkOutDateDesc());
    m.insert(QStringLiteral("condition.rate_codes"), requestValue(m_rate_codes));
    m.insert(QStringLiteral("condition.room_quantity"), m_room_quantity);
    // The default of 0 stands for no chosen room type, so the key is left out instead of being
    // sent as 0.
    if (m_room_type_id > 0)
        m.insert(QStringLiteral("condition.room_type_id"), m_room_type_id);
    m.insert(QStringLiteral("condition.city_name"), requestValue(m_city_name));
    m.insert(QStringLiteral("condition.city_code"), requestValue(m_city_code));
    m.insert(QStringLiteral("condition.name_or_address"), requestValue(m_name_or_address));
    // NaN fails both tests, so an unset position is never sent.
    if (std::fabs(m_latitude) > 0.1)
        m.insert(QStringLiteral("condition.latitude"), m_latitude);
    // The sign is dropped only for the test: -73.9 is sent as it is, while 0.05 counts as unset.
    if (std::fabs(m_longitude) > 0.1)
        m.insert(QStringLiteral("condition.longitude"), m_longitude);
    if (!m_brand.isEmpty())
        m.insert(QStringLiteral("condition.brand"), m_brand);
    m.insert(QStringLiteral("condition.biz_source_id"), m_biz_source_id);
    return m;
}
