#include "views/usercenter/WinApplyGift.h"

#include <QPointer>

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/Gift.h"
#include "model/GiftApplication.h"
#include "service/InFlight.h"
#include "service/UserManager.h"
#include "views/components/Dialog.h"
#include "views/components/ResendGuard.h"
#include "views/components/TopScreen.h"
#include "views/usercenter/SendOutcome.h"
#include "views/usercenter/WinGifts.h"

WinApplyGift::WinApplyGift(QQuickItem *parent) : QQuickItem(parent)
{
    connect(InFlight::instance(), &InFlight::changed, this, &WinApplyGift::submitEnabledChanged);
}

void WinApplyGift::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
    emit submitEnabledChanged();
}

Gift *WinApplyGift::gift() const
{
    return qobject_cast<Gift *>(m_screenData.value<QObject *>());
}

bool WinApplyGift::submitEnabled() const
{
    Gift *g = gift();
    return g && !InFlight::instance()->has(sendKey(g->id()));
}

void WinApplyGift::reduce()
{
    if (m_quantity <= 1 || !submitEnabled())
        return;
    --m_quantity;
    emit gift_quantityChanged();
}

void WinApplyGift::increase()
{
    if (!submitEnabled())
        return;
    ++m_quantity;
    emit gift_quantityChanged();
}

void WinApplyGift::submit()
{
    Gift *g = gift();
    Card *member = ModelLocator::i()->user();
    if (!g || !member || !submitEnabled())
        return;
    if (!WinGifts::affordable(g->score(), m_quantity, member->card_score())) {
        Dialog::alert(QStringLiteral("您的积分不够申请此奖品"), this);
        return;
    }
    const int giftId = g->id();
    const QString key = sendKey(giftId);
    QPointer<WinApplyGift> self(this);
    if (ResendGuard::asks(key, QString::fromUtf8(ACTION), QString::fromUtf8(HOW_TO_CHECK), this, [self] {
            if (self && isTopScreen(self))
                self->submit();
        }))
        return;
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return;
    GiftApplication application;
    application.set_gift_id(giftId);
    application.set_card_no(member->card_no());
    application.set_card_type_id(member->card_type_id());
    application.set_gift_quantity(m_quantity);
    UserManager::applyGift(&application,
                           InFlight::ending(key, ticket, ModelLocator::forUser([giftId, key](const Answer &answer) {
                               ResendGuard::ended(key);
                               answered(giftId, answer);
                           })),
                           InFlight::ending(key, ticket, ModelLocator::forUser([giftId, key](const Fault &fault) {
                               ResendGuard::ended(key, fault);
                               failed(giftId, fault);
                           })));
}

WinApplyGift *WinApplyGift::shownFormOf(int giftId)
{
    WinApplyGift *form = shownScreen<WinApplyGift>();
    return form && form->gift() && form->gift()->id() == giftId ? form : nullptr;
}

void WinApplyGift::answered(int giftId, const Answer &answer)
{
    if (WinApplyGift *form = shownFormOf(giftId))
        form->applySuccess(answer);
    else
        SendOutcome::tell(nullptr, QString::fromUtf8(SUCCESS_TEXT));
}

void WinApplyGift::failed(int giftId, const Fault &fault)
{
    const QString text = SendOutcome::failureText(fault, QString::fromUtf8(ACTION), QString::fromUtf8(HOW_TO_CHECK));
    SendOutcome::tell(shownFormOf(giftId), text);
}

void WinApplyGift::applySuccess(const Answer &)
{
    Dialog::alert(QString::fromUtf8(SUCCESS_TEXT), this, true, [] { ViewControl::i()->back(); });
}
