#include "views/hotel/WinTypeNewsList.h"

#include "ViewControl.h"
#include "model/News.h"
#include "model/RecordList.h"
#include "service/HotelManager.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "views/hotel/WinNewsList.h"

#include <QMetaProperty>

WinTypeNewsList::WinTypeNewsList(QQuickItem *parent) : QQuickItem(parent), m_news(new RecordList(this)) {}

void WinTypeNewsList::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

void WinTypeNewsList::creationCompleteHandler()
{
    m_title = m_screenData.toString();
    emit titleChanged();
    loadNews();
}

void WinTypeNewsList::loadNews()
{
    HotelManager::getTypeNewsList(m_screenData.toString(), guarded(this, [this](const Answer &answer) {
        getTypeNewsListSuccess(answer);
    }));
}

void WinTypeNewsList::getTypeNewsListSuccess(const Answer &answer)
{
    // One record per entry, in the answer's order; no list gives an empty one.
    m_news->reset(answer.records(QStringLiteral("news_list"), &News::staticMetaObject));
}

void WinTypeNewsList::showNewsDetail(int row)
{
    auto *item = m_news->at<News>(row);
    if (!item)
        return;
    // The list dies with this screen when the detail covers it, so the detail
    // gets a copy of its own, which the stack keeps while the level lives.
    QVariantMap fields;
    const QMetaObject *mo = item->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i)
        if (mo->property(i).isWritable())
            fields.insert(QString::fromLatin1(mo->property(i).name()), mo->property(i).read(item));
    ViewControl::i()->push(WinNewsList::WIN_NEWS_DETAIL, QVariant::fromValue<QObject *>(CloneUtil::convertObject<News>(fields)));
}
