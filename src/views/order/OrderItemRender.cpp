/*
 * Turns an order into the three texts of a list row, each built anew when read. setRecord() joins
 * the order's field signals into one textsChanged, so a change of any of them refreshes the whole
 * row.
 */
#include "views/order/OrderItemRender.h"

#include "model/Order.h"
#include "util/CloneUtil.h"
#include "views/hotel/RoomTypeStatusRenderer.h"

#include <cmath>

namespace {
Order *asOrder(QObject *o)
{
    return qobject_cast<Order *>(o);
}
} // namespace

void OrderItemRender::setRecord(QObject *r)
{
    if (r == m_record)
        return;
    // Without this, the former order would go on refreshing a row that now shows another.
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = r;
    // An object that is not an Order is kept as the record, but its texts are empty.
    if (Order *o = asOrder(r)) {
        for (auto sig : {&Order::hotel_nameChanged, &Order::room_type_nameChanged, &Order::check_in_dateChanged,
                         &Order::check_out_dateChanged, &Order::status_descChanged,
                         &Order::total_order_moneyChanged, &Order::room_order_idChanged})
            connect(o, sig, this, &OrderItemRender::textsChanged);
    }
    emit recordChanged();
    emit textsChanged();
}

QString OrderItemRender::titleText() const
{
    Order *o = asOrder(m_record);
    if (!o)
        return QString();
    QStringList parts;
    // Empty names are left out, so no stray space remains.
    for (const QString &s : {o->hotel_name(), o->room_type_name()})
        if (!s.isEmpty())
            parts << s;
    return parts.join(QStringLiteral(" "));
}

QString OrderItemRender::stayText() const
{
    Order *o = asOrder(m_record);
    if (!o)
        return QString();
    return o->check_in_date() + QStringLiteral(" 至 ") + o->check_out_date();
}

QString OrderItemRender::statusText() const
{
    Order *o = asOrder(m_record);
    if (!o)
        return QString();
    QString text = QStringLiteral("订单号 ") + o->room_order_id();
    // NaN means there is no amount: order 7 with status X then reads "订单号 7  X".
    if (!std::isnan(o->total_order_money()))
        text += QStringLiteral("  ") + RoomTypeStatusRenderer::moneyText(o->total_order_money());
    if (!o->status_desc().isEmpty())
        text += QStringLiteral("  ") + o->status_desc();
    return text;
}
