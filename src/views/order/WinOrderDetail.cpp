#include "views/order/WinOrderDetail.h"

#include "views/hotel/RoomTypeStatusRenderer.h"

#include "ViewControl.h"
#include "model/Order.h"
#include "service/BookingManager.h"
#include "service/InFlight.h"
#include "util/CloneUtil.h"

#include <QJsonObject>

#include <QPointer>
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"

namespace {
constexpr int cancelledStatus = 3; // the gateway's code of a cancelled order

QString cancelKeyOf(const Order *order)
{
    return QStringLiteral("order.cancel.") + order->room_order_id();
}

// The detail on top when it shows this order (a detail opened again on it counts).
WinOrderDetail *detailOf(const QPointer<Order> &order, const QString &roomOrderId)
{
    WinOrderDetail *d = shownScreen<WinOrderDetail>();
    if (!d || !d->order())
        return nullptr;
    return d->order() == order || d->order()->room_order_id() == roomOrderId ? d : nullptr;
}
} // namespace

WinOrderDetail::WinOrderDetail(QQuickItem *parent) : QQuickItem(parent)
{
    connect(InFlight::instance(), &InFlight::changed, this, &WinOrderDetail::cancellingChanged);
}

void WinOrderDetail::setScreenData(const QVariant &d)
{
    if (Order *old = order())
        disconnect(old, nullptr, this, nullptr);
    m_screenData = d;
    if (Order *o = order())
        connect(o, &Order::order_statusChanged, this, &WinOrderDetail::cancellableChanged);
    emit screenDataChanged();
    emit cancellableChanged();
    emit cancellingChanged();
}

bool WinOrderDetail::cancelling() const
{
    const Order *o = order();
    return o && InFlight::instance()->has(cancelKeyOf(o));
}

Order *WinOrderDetail::order() const
{
    return qobject_cast<Order *>(m_screenData.value<QObject *>());
}

QString WinOrderDetail::contactOf(const Order *order)
{
    if (!order)
        return QString();
    if (!order->mobile().isEmpty())
        return order->mobile();
    return order->email().isNull() ? QStringLiteral("") : order->email();
}

bool WinOrderDetail::canCancel(const Order *order)
{
    return order && order->order_status() == 0;
}

void WinOrderDetail::applyCancelled(Order *order, const Answer &answer)
{
    if (!order)
        return;
    order->set_order_status(answer.has(QStringLiteral("order_status")) ? answer.whole(QStringLiteral("order_status"))
                                                                       : cancelledStatus);
    order->set_status_desc(answer.has(QStringLiteral("status_desc")) ? answer.text(QStringLiteral("status_desc"))
                                                                     : QStringLiteral("已取消"));
}

QString WinOrderDetail::cancelFaultText(const Fault &fault)
{
    switch (fault.kind()) {
    case Fault::Refused:
        return fault.message();
    case Fault::NotSent:
        return QStringLiteral("订单取消失败，请重试\n原因：") + fault.message();
    case Fault::Unknown:
        break;
    }
    return Fault::unknownOutcomeText(QStringLiteral("取消订单"), fault.message(),
                                     QStringLiteral("请先通过“查询订单”（会员也可在“待入住订单”中）查看该订单的状态，"
                                                    "再决定是否重新取消。"));
}

void WinOrderDetail::cancel()
{
    Order *o = order();
    if (!canCancel(o))
        return;
    const QString key = cancelKeyOf(o);
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return; // already on its way
    emit cancellingChanged();
    // The answer belongs to the order, not to this screen: the order shows its
    // new state wherever it is listed, and the guest is told over whatever is up.
    const QPointer<Order> sent(o);
    const QString id = o->room_order_id();
    BookingManager::cancelOrder(id, contactOf(o), QStringLiteral(""),
                                InFlight::ending(key, ticket,
                                                 [sent, id](const Answer &answer) {
                                                     applyCancelled(sent, answer);
                                                     if (WinOrderDetail *d = detailOf(sent, id)) {
                                                         if (d->order() != sent) // looked up again meanwhile
                                                             applyCancelled(d->order(), answer);
                                                         d->cancelOrderSuccess(answer);
                                                     }
                                                     else
                                                         Dialog::alert(QString::fromUtf8(CANCELLED));
                                                 }),
                                InFlight::ending(key, ticket, [sent, id, contact = contactOf(o)](const Fault &fault) {
                                    // Lost on the way back, or refused (already cancelled, say): the
                                    // order is asked for again and shows the status the server gives.
                                    if (fault.kind() != Fault::NotSent)
                                        refresh(sent, id, contact);
                                    if (WinOrderDetail *d = detailOf(sent, id))
                                        d->cancelOrderFailed(fault);
                                    else
                                        Dialog::alert(cancelFaultText(fault));
                                }));
}

void WinOrderDetail::refresh(const QPointer<Order> &order, const QString &roomOrderId, const QString &contact)
{
    BookingManager::getOrderDetail(
        roomOrderId, contact,
        [order, roomOrderId](const Answer &answer) {
            const QJsonObject fresh = answer.value().toObject().value(QStringLiteral("order")).toObject();
            if (fresh.isEmpty())
                return;
            if (order)
                CloneUtil::fillJson(order, fresh);
            // A detail looked up again meanwhile shows a record of its own.
            if (WinOrderDetail *d = detailOf(order, roomOrderId); d && d->order() != order)
                CloneUtil::fillJson(d->order(), fresh);
        },
        [](const Fault &) {}); // the guest was told the outcome is not known, and how to check
}

void WinOrderDetail::cancelOrderSuccess(const Answer &)
{
    Dialog::alert(QString::fromUtf8(CANCELLED), this, true, [] { ViewControl::i()->back(); });
}

void WinOrderDetail::cancelOrderFailed(const Fault &fault)
{
    Dialog::alert(cancelFaultText(fault), this);
}

QString WinOrderDetail::moneyText(double amount) const
{
    return RoomTypeStatusRenderer::moneyText(amount);
}
