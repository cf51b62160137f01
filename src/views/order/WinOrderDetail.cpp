#include "views/order/WinOrderDetail.h"

#include "views/hotel/RoomTypeStatusRenderer.h"

#include "ViewControl.h"
#include "model/Order.h"
#include "service/BookingManager.h"
#include "util/Callback.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"

void WinOrderDetail::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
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

void WinOrderDetail::cancel()
{
    Order *o = order();
    if (!canCancel(o))
        return;
    BookingManager::cancelOrder(o->room_order_id(), contactOf(o), QStringLiteral(""),
                                guarded(this, [this](const Answer &answer) {
                                    if (isTopScreen(this))
                                        cancelOrderSuccess(answer);
                                }));
}

void WinOrderDetail::cancelOrderSuccess(const Answer &)
{
    Dialog::alert(QStringLiteral("取消成功"), this, true, [] { ViewControl::i()->back(); });
}

QString WinOrderDetail::moneyText(double amount) const
{
    return RoomTypeStatusRenderer::moneyText(amount);
}
