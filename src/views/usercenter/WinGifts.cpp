#include "views/usercenter/WinGifts.h"

#include "ModelLocator.h"
#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/Gift.h"
#include "model/RecordList.h"
#include "views/components/Dialog.h"
#include "views/components/SendFailure.h"

#include <cmath>

WinGifts::WinGifts(QQuickItem *parent) : QQuickItem(parent)
{
    connect(ServiceControl::i(), &ServiceControl::cache_giftsChanged, this, &WinGifts::giftsChanged);
    connect(ServiceControl::i(), &ServiceControl::failuresChanged, this, &WinGifts::giftsChanged);
}

QString WinGifts::readFailure() const
{
    ServiceControl *sc = ServiceControl::i();
    if (sc->cache_gifts() || !sc->giftsFailed())
        return QString();
    return SendFailure::retryText(sc->giftsFault(), QStringLiteral("奖品列表"));
}

void WinGifts::retry()
{
    if (!readFailure().isEmpty())
        ServiceControl::i()->getGifts();
}

RecordList *WinGifts::gifts() const
{
    return ServiceControl::i()->cache_gifts();
}

bool WinGifts::affordable(double score, int pieces, double cardScore)
{
    // A gift without a price is not refused here; the gateway decides.
    if (std::isnan(score))
        return true;
    return !(score * pieces > cardScore);
}

void WinGifts::init()
{
    ServiceControl::i()->getGifts();
}

bool WinGifts::applyGift(int row)
{
    auto *gift = gifts() ? gifts()->at<Gift>(row) : nullptr;
    Card *member = ModelLocator::i()->user();
    if (!gift || !member)
        return true;
    if (!affordable(gift->score(), 1, member->card_score())) {
        Dialog::alert(QStringLiteral("您的积分不够申请此奖品"), this);
        return false;
    }
    ViewControl::i()->push(WIN_APPLY_GIFT, QVariant::fromValue<QObject *>(gift));
    return true;
}
