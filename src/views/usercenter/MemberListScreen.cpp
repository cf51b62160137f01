#include "views/usercenter/MemberListScreen.h"

#include "ViewControl.h"
#include "model/RecordList.h"
#include "service/JsonService.h"
#include "views/components/SendFailure.h"

void MemberListScreen::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

void MemberListScreen::init()
{
    if (auto *given = qobject_cast<RecordList *>(m_screenData.value<QObject *>())) {
        m_list = given;
        emit listChanged();
        return;
    }
    fetch();
}

void MemberListScreen::retry()
{
    if (m_readFailure.isEmpty())
        return;
    m_readFailure.clear();
    emit readFailureChanged();
    fetch();
}

void MemberListScreen::fetchFailed(const Fault &fault)
{
    if (fault.kind() == Fault::Refused)
        JsonService::alert(fault.message());
    m_readFailure = SendFailure::retryText(fault, what());
    emit readFailureChanged();
}

void MemberListScreen::show(RecordList *fresh)
{
    if (!m_readFailure.isEmpty()) {
        m_readFailure.clear();
        emit readFailureChanged();
    }
    fresh->setParent(this);
    QQmlEngine::setObjectOwnership(fresh, QQmlEngine::CppOwnership);
    RecordList *old = m_own;
    m_own = fresh;
    m_list = fresh;
    emit listChanged();
    if (old)
        old->deleteLater();
}

void MemberListScreen::index()
{
    ViewControl::i()->toHome();
}
