/*
 * Fills an order from a member's card, turns it into the parameters of an order request and
 * formats arrival times. The request reads whatever the fields hold at that moment, so setCard has
 * to run first if the card's data is to be sent.
 */
#include "model/Order.h"

#include "model/Card.h"
#include "util/CloneUtil.h"

QString Order::arriveDesc(int hhmm)
{
    // Dividing 1800 by 100.0 gives 18, and the fixed minutes are added behind it.
    return CloneUtil::numberText(hhmm / 100.0) + QStringLiteral(":00");
}

void Order::setCard(Card *card)
{
    // A null card leaves the order as it is, including data copied from an earlier card.
    if (!card)
        return;
    set_card_no(card->card_no());
    set_card_type_id(card->card_type_id());
    set_rate_code(card->rate_code());
    set_contacter(card->user_name());
    set_mobile(card->mobile());
    set_email(card->email());
    // Phone and fax stay on the order only; toCreateOrderRequest sends neither.
    set_phone(card->phone());
    set_fax(card->fax());
}

QVariantMap Order::toCreateOrderRequest() const
{
    QVariantMap m;
    m.insert(QStringLiteral("order.hotel_id"), requestValue(m_hotel_id));
    // Numbers go in directly, so a field that was never set is sent with its start value, here 0.
    // Texts pass through requestValue.
    m.insert(QStringLiteral("order.room_type_id"), m_room_type_id);
    m.insert(QStringLiteral("order.room_quantity"), m_room_quantity);
    m.insert(QStringLiteral("order.check_in_date"), requestValue(m_check_in_date));
    m.insert(QStringLiteral("order.check_out_date"), requestValue(m_check_out_date));
    m.insert(QStringLiteral("order.rate_code"), requestValue(m_rate_code));
    // Sent as held: nothing here works it out from the rate or the room quantity, so it must be
    // set beforehand.
    m.insert(QStringLiteral("order.total_order_money"), m_total_order_money);
    m.insert(QStringLiteral("order.contacter"), requestValue(m_contacter));
    m.insert(QStringLiteral("order.mobile"), requestValue(m_mobile));
    m.insert(QStringLiteral("order.email"), requestValue(m_email));
    m.insert(QStringLiteral("order.payment_mode_id"), m_payment_mode_id);
    m.insert(QStringLiteral("order.card_type_id"), requestValue(m_card_type_id));
    m.insert(QStringLiteral("order.card_no"), requestValue(m_card_no));
    m.insert(QStringLiteral("order.arrive_info"), requestValue(m_arrive_info));
    m.insert(QStringLiteral("order.earliest_arrive"), m_earliest_arrive);
    m.insert(QStringLiteral("order.latest_arrive"), m_latest_arrive);
    m.insert(QStringLiteral("order.biz_source_id"), m_biz_source_id);
    m.insert(QStringLiteral("order.note"), requestValue(m_note));
    return m;
}
