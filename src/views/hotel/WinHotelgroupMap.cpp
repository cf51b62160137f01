#include "views/hotel/WinHotelgroupMap.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Hotel.h"
#include "model/RecordList.h"

QStringList WinHotelgroupMap::mapTexts(const RecordList *hotels)
{
    QStringList out;
    if (!hotels)
        return out;
    for (int i = 0; i < hotels->count(); ++i)
        if (auto *h = hotels->at<Hotel>(i))
            out << QStringLiteral("hotel_ids=") + h->hotel_id();
    return out;
}

void WinHotelgroupMap::init()
{
    wantMap(true);
}

void WinHotelgroupMap::loadMap(QQuickItem *view)
{
    ViewControl::i()->loadMultiHotelMap(mapTexts(ModelLocator::i()->hotelList()), view);
}
