#pragma once

#include "model/Hotel.h"
#include "views/components/ImageRow.h"

// A row of the branch list: the hotel's texts and its logo, saved under "hotel_logo/".
class HotelListItemRenderer : public ImageRow
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl b READ b NOTIFY imageSourceChanged)
public:
    explicit HotelListItemRenderer(QQuickItem *parent = nullptr)
        : ImageRow(Hotel::staticMetaObject, "logo", "logoUrl", "hotel_logo/", parent)
    {
    }

    QUrl b() const { return imageSource(); }
};
