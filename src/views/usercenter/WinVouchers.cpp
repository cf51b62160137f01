/*
 * Asks UserManager for the applications and shows the answer's "vouchers" records in the inherited
 * list.
 */
#include "views/usercenter/WinVouchers.h"
#include "service/Answer.h"

#include "model/Vouchers.h"
#include "service/UserManager.h"
#include "util/Callback.h"

void WinVouchers::fetch()
{
    UserManager::getVouchersApplications(guarded(this, [this](const Answer &answer) {
        show(listOf<Vouchers>(answer, "vouchers"));
    }), onFetchFault());
}
