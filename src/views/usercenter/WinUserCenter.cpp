#include "views/usercenter/WinUserCenter.h"

#include "AppConfig.h"
#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/RecordList.h"
#include "service/UserManager.h"

WinUserCenter::WinUserCenter(QQuickItem *parent) : QQuickItem(parent)
{
    // The gift list asked for on the way here may arrive after the hub is up.
    connect(ServiceControl::i(), &ServiceControl::cache_giftsChanged, this, &WinUserCenter::testGifts);
}

QString WinUserCenter::statement()
{
    return QStringLiteral("本应用中的奖品及积分兑换活动均由酒店提供，与设备及应用商店的经营者无关。");
}

void WinUserCenter::testGifts()
{
    RecordList *gifts = ServiceControl::i()->cache_gifts();
    const bool visible = gifts && gifts->count() > 0;
    if (visible == m_giftsVisible)
        return;
    m_giftsVisible = visible;
    emit controlsChanged();
}

void WinUserCenter::init()
{
    m_statementVisible = AppConfig::i()->isIOS();
    emit controlsChanged();
    testGifts();
}

void WinUserCenter::index()
{
    ViewControl::i()->toHome();
}

void WinUserCenter::userDetail()
{
    ViewControl::i()->push(WIN_USER_DETAIL);
}

void WinUserCenter::pendingOrder()
{
    ViewControl::i()->showCardPendingOrders();
}

void WinUserCenter::memberHistories()
{
    ViewControl::i()->showMemberHistories();
}

void WinUserCenter::scoreLogs()
{
    ViewControl::i()->showScoreLog();
}

void WinUserCenter::gifts()
{
    ViewControl::i()->push(WIN_GIFTS);
}

void WinUserCenter::giftApplications()
{
    ViewControl::i()->push(WIN_GIFT_APPLICATIONS);
}

void WinUserCenter::vouchers()
{
    ViewControl::i()->showCardVouchers();
}

void WinUserCenter::logout()
{
    UserManager::logout();
}
