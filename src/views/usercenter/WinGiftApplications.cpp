#include "views/usercenter/WinGiftApplications.h"
#include "service/Answer.h"

#include "ViewControl.h"
#include "model/GiftApplication.h"
#include "model/RecordList.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"

void WinGiftApplications::refreshList()
{
    UserManager::getGiftApplications(guarded(this, [this](const Answer &answer) {
        auto *list = new RecordList(this);
        for (GiftApplication *a : answer.records<GiftApplication>(QStringLiteral("applications")))
            list->append(a);
        RecordList *old = m_applications;
        m_applications = list;
        emit applicationsChanged();
        if (old)
            old->deleteLater();
    }));
}

bool WinGiftApplications::cancelApplication(int row)
{
    auto *application = m_applications ? m_applications->at<GiftApplication>(row) : nullptr;
    if (!application || application->apply_status() != GiftApplication::PENDING)
        return false;
    UserManager::cancelGiftApplication(application->id(), QStringLiteral(""),
                                       guarded(this, [this](const Answer &) { refreshList(); }));
    return true;
}

void WinGiftApplications::index()
{
    ViewControl::i()->toHome();
}
