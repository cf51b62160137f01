#include "views/usercenter/MemberListScreen.h"

#include "ViewControl.h"
#include "model/RecordList.h"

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

void MemberListScreen::show(RecordList *fresh)
{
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
