#include "views/order/WinOrderSearch.h"

#include "ViewControl.h"
#include "model/Order.h"
#include "service/BookingManager.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"

QString WinOrderSearch::checkMessage(const QString &roomOrderId, const QString &mobileOrEmail)
{
    if (roomOrderId.trimmed().isEmpty())
        return QStringLiteral("订单号不能为空");
    if (mobileOrEmail.trimmed().isEmpty())
        return QStringLiteral("手机号或邮箱不能为空");
    return QString();
}

void WinOrderSearch::searchOrder(const QString &roomOrderId, const QString &mobileOrEmail)
{
    const QString message = checkMessage(roomOrderId, mobileOrEmail);
    if (!message.isNull()) {
        Dialog::alert(message, this);
        return;
    }
    BookingManager::getOrderDetail(roomOrderId.trimmed(), mobileOrEmail.trimmed(),
                                   guarded(this, [this](const Answer &answer) {
                                       if (isTopScreen(this))
                                           getOrderSuccess(answer);
                                   }));
}

void WinOrderSearch::getOrderSuccess(const Answer &answer)
{
    Order *order = answer.record<Order>(QStringLiteral("order"));
    if (!order)
        return;
    ViewControl::i()->showOrderDetail(order);
}
