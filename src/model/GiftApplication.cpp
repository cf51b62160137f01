/*
 * Turns an application's status number into display text and builds the five parameters sent when
 * a gift is applied for.
 */
#include "model/GiftApplication.h"

#include "util/I18nUtil.h"

QString GiftApplication::applyStatusDesc() const
{
    return I18nUtil::giftApplicationStatus(m_apply_status);
}

QVariantMap GiftApplication::toApplyRequest() const
{
    QVariantMap m;
    m.insert(QStringLiteral("apply.gift_id"), m_gift_id);
    m.insert(QStringLiteral("apply.gift_quantity"), m_gift_quantity);
    // The ids and the card number are strings and pass through requestValue, while the two ints
    // above go in as they are.
    m.insert(QStringLiteral("apply.exchange_hotel_id"), requestValue(m_exchange_hotel_id));
    m.insert(QStringLiteral("apply.card_type_id"), requestValue(m_card_type_id));
    m.insert(QStringLiteral("apply.card_no"), requestValue(m_card_no));
    return m;
}
