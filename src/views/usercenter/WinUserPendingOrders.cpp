/*
 * Fills the inherited list with the answer's orders and hands a tapped one to ViewControl.
 */
#include "views/usercenter/WinUserPendingOrders.h"
#include "service/Answer.h"

#include "ViewControl.h"
#include "model/Order.h"
#include "service/UserManager.h"
#include "util/Callback.h"

void WinUserPendingOrders::fetch()
{
    UserManager::getCardOrders(0, guarded(this, [this](const Answer &answer) {
                                   show(listOf<Order>(answer, "orders"));
                               }), onFetchFault());
}

bool WinUserPendingOrders::showOrderDetail(int row)
{
    // A row with no record opens nothing, yet still returns true so the selection clears.
    if (!list() || !list()->get(row))
        return true;
    ViewControl::i()->showOrderDetail(list()->get(row));
    return true;
}
