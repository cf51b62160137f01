/*
 * Asks ServiceControl for news on opening and after scrolls near the end, and pushes a tapped
 * record from its cache to the detail screen.
 */
#include "views/hotel/WinNewsList.h"

#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/RecordList.h"

bool WinNewsList::scrolledToEnd(double contentY, double contentHeight, double viewportHeight)
{
    // Content 1200 in a viewport of 400 passes from 800 - 400 - 20 = 380 on.
    const double maxScroll = contentHeight - viewportHeight;
    return contentY >= maxScroll - viewportHeight - 20;
}

void WinNewsList::creationCompleteHandler()
{
    loadNews();
}

void WinNewsList::loadNews()
{
    ServiceControl::i()->getNewsList();
}

void WinNewsList::scrollNews(double contentY, double contentHeight, double viewportHeight)
{
    if (scrolledToEnd(contentY, contentHeight, viewportHeight))
        loadNews();
}

void WinNewsList::showNewsDetail(int row)
{
    RecordList *news = ServiceControl::i()->cache_news();
    if (QObject *item = news ? news->get(row) : nullptr)
        ViewControl::i()->push(WIN_NEWS_DETAIL, QVariant::fromValue(item));
}
