#include "views/usercenter/WinMemberHistories.h"
#include "service/Answer.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/MemberHistory.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "views/usercenter/ReviewData.h"

void WinMemberHistories::fetch()
{
    UserManager::getCardCheckRecords(guarded(this, ModelLocator::forUser([this](const Answer &answer) {
        show(listOf<MemberHistory>(answer, "histories"));
    })), ModelLocator::forUser(onFetchFault()));
}

bool WinMemberHistories::addReview(int row)
{
    auto *stay = list() ? list()->at<MemberHistory>(row) : nullptr;
    if (!stay || stay->mms_review_id() > 0)
        return false;
    ReviewData *review = ReviewData::forStay(stay->id());
    // Marked reviewed when the review is taken, so this list stops offering it.
    review->setStay(stay);
    ViewControl::i()->push(WIN_ADD_REVIEW, QVariant::fromValue<QObject *>(review));
    return true;
}

void WinMemberHistories::markReviewed(int historyId, int reviewId)
{
    RecordList *stays = list();
    for (int row = 0; stays && row < stays->count(); ++row)
        if (auto *stay = stays->at<MemberHistory>(row); stay && stay->id() == historyId && stay->mms_review_id() <= 0)
            stay->set_mms_review_id(reviewId);
}
