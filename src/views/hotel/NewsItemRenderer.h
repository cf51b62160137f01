#pragma once

#include "model/News.h"
#include "views/components/ImageRow.h"

// A news row: the title, date and publisher, and the news logo, saved under
// "news/" (shared with the detail).
class NewsItemRenderer : public ImageRow
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl img READ img NOTIFY imageSourceChanged)
public:
    explicit NewsItemRenderer(QQuickItem *parent = nullptr)
        : ImageRow(News::staticMetaObject, "logo", "logoUrl", "news/", parent)
    {
    }

    QUrl img() const { return imageSource(); }
};
