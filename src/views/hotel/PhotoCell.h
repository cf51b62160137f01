#pragma once

#include "model/Photo.h"
#include "views/components/ImageRow.h"

// A picture cell of the photo pane: asks the download cache for its photo at
// the screen's width, saved under the photo's own path, so the thumbnail and
// the pager cell of one photo share one download.
class PhotoCell : public ImageRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use ThumbImageRenderer or PhotoRenderer")
    Q_PROPERTY(QUrl picture READ picture NOTIFY imageSourceChanged)
public:
    explicit PhotoCell(QQuickItem *parent = nullptr)
        : ImageRow(Photo::staticMetaObject, "path", "photoUrl", "", parent)
    {
    }

    QUrl picture() const { return imageSource(); }
};

class ThumbImageRenderer : public PhotoCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    using PhotoCell::PhotoCell;
};

class PhotoRenderer : public PhotoCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    using PhotoCell::PhotoCell;
};
