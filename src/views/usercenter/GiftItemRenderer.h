#pragma once

#include "model/Gift.h"
#include "views/components/ImageRow.h"

// A row of the gifts list: the gift's picture, saved under "gift/", and its texts.
class GiftItemRenderer : public ImageRow
{
    Q_OBJECT
    QML_ELEMENT
    // The loaded picture's bytes as an image source; empty until they arrive.
    Q_PROPERTY(QUrl logoBytes READ logoBytes NOTIFY imageSourceChanged)
public:
    explicit GiftItemRenderer(QQuickItem *parent = nullptr)
        : ImageRow(Gift::staticMetaObject, "logo", "logoUrl", "gift/", parent)
    {
    }

    QUrl logoBytes() const { return imageSource(); }
};
