#include "views/usercenter/WinMemberHistories.h"
#include "service/Answer.h"

#include "ViewControl.h"
#include "model/MemberHistory.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "views/usercenter/ReviewData.h"

void WinMemberHistories::fetch()
{
    UserManager::getCardCheckRecords(guarded(this, [this](const Answer &answer) {
        show(listOf<MemberHistory>(answer, "histories"));
    }));
}

bool WinMemberHistories::addReview(int row)
{
    auto *stay = list() ? list()->at<MemberHistory>(row) : nullptr;
    if (!stay || stay->mms_review_id() > 0)
        return false;
    ViewControl::i()->push(WIN_ADD_REVIEW, QVariant::fromValue<QObject *>(ReviewData::forStay(stay->id())));
    return true;
}
