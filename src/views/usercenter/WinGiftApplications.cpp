#include "views/usercenter/WinGiftApplications.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/GiftApplication.h"
#include "model/RecordList.h"
#include "service/InFlight.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "views/components/TopScreen.h"
#include "service/JsonService.h"
#include "views/components/SendFailure.h"
#include "views/usercenter/SendOutcome.h"

void WinGiftApplications::refreshList()
{
    UserManager::getGiftApplications(guarded(this, ModelLocator::forUser([this](const Answer &answer) {
        auto *list = new RecordList(this);
        for (GiftApplication *a : answer.records<GiftApplication>(QStringLiteral("applications")))
            list->append(a);
        RecordList *old = m_applications;
        m_applications = list;
        setReadFailure(QString());
        emit applicationsChanged();
        if (old)
            old->deleteLater();
    })), guarded(this, ModelLocator::forUser([this](const Fault &fault) {
        // Nothing heard is no "none": the list shown (if any) stays, with why and a retry.
        if (fault.kind() == Fault::Refused)
            JsonService::alert(fault.message());
        setReadFailure(SendFailure::retryText(fault, QStringLiteral("奖品申请列表")));
    })));
}

void WinGiftApplications::retry()
{
    if (m_readFailure.isEmpty())
        return;
    setReadFailure(QString());
    refreshList();
}

void WinGiftApplications::setReadFailure(const QString &text)
{
    if (m_readFailure == text)
        return;
    m_readFailure = text;
    emit readFailureChanged();
}

bool WinGiftApplications::cancelApplication(int row)
{
    auto *application = m_applications ? m_applications->at<GiftApplication>(row) : nullptr;
    if (!application || application->apply_status() != GiftApplication::PENDING || !ModelLocator::i()->user())
        return false;
    const QString key = sendKey(application->id());
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return false;
    const QPointer<GiftApplication> record(application);
    UserManager::cancelGiftApplication(
        application->id(), QStringLiteral(""),
        InFlight::ending(key, ticket, ModelLocator::forUser([record](const Answer &) { cancelApplicationSuccess(record); })),
        InFlight::ending(key, ticket, ModelLocator::forUser([](const Fault &fault) { cancelApplicationFault(fault); })));
    return true;
}

void WinGiftApplications::cancelApplicationSuccess(const QPointer<GiftApplication> &application)
{
    if (application)
        application->set_apply_status(GiftApplication::CANCEL);
    if (WinGiftApplications *list = shownScreen<WinGiftApplications>())
        list->refreshList();
    else
        SendOutcome::tell(nullptr, QString::fromUtf8(CANCELLED_TEXT));
}

void WinGiftApplications::cancelApplicationFault(const Fault &fault)
{
    const QString text = SendOutcome::failureText(
        fault, QStringLiteral("取消奖品申请"),
        QStringLiteral("请稍后重新打开奖品申请列表，查看这项申请是否已显示为已取消。"));
    SendOutcome::tell(shownScreen<WinGiftApplications>(), text);
}

void WinGiftApplications::index()
{
    ViewControl::i()->toHome();
}
