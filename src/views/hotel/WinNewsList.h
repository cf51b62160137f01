#pragma once

#include <QQuickItem>

// All the chain's news, page after page from the news cache, which also decides
// whether a scroll to the end asks for more.
class WinNewsList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr const char *WIN_NEWS_DETAIL = "qrc:/Solvane/views/hotel/WinNewsDetail.qml";

    explicit WinNewsList(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    // The paging test at the end of a touch scroll: within one viewport plus 20
    // units of the end, and always on a list shorter than its viewport.
    static bool scrolledToEnd(double contentY, double contentHeight, double viewportHeight);

    Q_INVOKABLE void creationCompleteHandler();
    Q_INVOKABLE void loadNews();
    Q_INVOKABLE void scrollNews(double contentY, double contentHeight, double viewportHeight);
    Q_INVOKABLE void showNewsDetail(int row);
};
