#include "views/usercenter/WinApplyGift.h"
#include "service/Answer.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/Gift.h"
#include "model/GiftApplication.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"
#include "views/usercenter/WinGifts.h"

void WinApplyGift::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

Gift *WinApplyGift::gift() const
{
    return qobject_cast<Gift *>(m_screenData.value<QObject *>());
}

void WinApplyGift::setSubmitEnabled(bool e)
{
    if (e == m_submitEnabled)
        return;
    m_submitEnabled = e;
    emit submitEnabledChanged();
}

void WinApplyGift::reduce()
{
    if (m_quantity <= 1)
        return;
    --m_quantity;
    emit gift_quantityChanged();
}

void WinApplyGift::increase()
{
    ++m_quantity;
    emit gift_quantityChanged();
}

void WinApplyGift::submit()
{
    Gift *g = gift();
    Card *member = ModelLocator::i()->user();
    if (!g || !member)
        return;
    if (!WinGifts::affordable(g->score(), m_quantity, member->card_score())) {
        Dialog::alert(QStringLiteral("您的积分不够申请此奖品"), this);
        return;
    }
    setSubmitEnabled(false);
    GiftApplication application;
    application.set_gift_id(g->id());
    application.set_card_no(member->card_no());
    application.set_card_type_id(member->card_type_id());
    application.set_gift_quantity(m_quantity);
    UserManager::applyGift(&application, guarded(this, [this](const Answer &answer) {
                               if (isTopScreen(this))
                                   applySuccess(answer);
                           }));
}

void WinApplyGift::applySuccess(const Answer &)
{
    setSubmitEnabled(true);
    Dialog::alert(QStringLiteral("您的申请已经提交给酒店\n请等待酒店的审核！"), this, true,
                  [] { ViewControl::i()->back(); });
}
