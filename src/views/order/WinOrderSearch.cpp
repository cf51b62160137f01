#include "views/order/WinOrderSearch.h"

#include "ViewControl.h"
#include "model/Order.h"
#include "service/BookingManager.h"
#include "service/InFlight.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"

WinOrderSearch::WinOrderSearch(QQuickItem *parent) : QQuickItem(parent)
{
    connect(InFlight::instance(), &InFlight::changed, this, &WinOrderSearch::searchingChanged);
}

bool WinOrderSearch::searching() const
{
    return InFlight::instance()->has(QString::fromLatin1(LOOKUP_KEY));
}

QString WinOrderSearch::faultText(const Fault &fault)
{
    if (fault.kind() == Fault::Refused)
        return fault.message();
    return QStringLiteral("订单查询失败，请稍后再试\n原因：") + fault.message();
}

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
    const QString key = QString::fromLatin1(LOOKUP_KEY);
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return; // the lookup is on its way: one detail opens
    // The detail opens over the form that asked, not over a screen the guest went on to.
    BookingManager::getOrderDetail(roomOrderId.trimmed(), mobileOrEmail.trimmed(),
                                   InFlight::ending(key, ticket, guarded(this, [this](const Answer &answer) {
                                                        if (isTopScreen(this))
                                                            getOrderSuccess(answer);
                                                    })),
                                   InFlight::ending(key, ticket, [](const Fault &fault) {
                                       Dialog::alert(faultText(fault), shownScreen<WinOrderSearch>());
                                   }));
}

void WinOrderSearch::getOrderSuccess(const Answer &answer)
{
    Order *order = answer.record<Order>(QStringLiteral("order"));
    if (!order)
        return;
    ViewControl::i()->showOrderDetail(order);
}
