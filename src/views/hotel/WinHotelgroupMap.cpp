#include "views/hotel/WinHotelgroupMap.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Hotel.h"
#include "model/RecordList.h"
#include "views/components/TopScreen.h"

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
    ModelLocator *ml = ModelLocator::i();
    // A list that arrives while the screen is up shows at once.
    connect(ml, &ModelLocator::hotelListStateChanged, this, &WinHotelgroupMap::hotelsArrived);
    ml->needHotelList();
    // Without hotels there is no page to load; the screen says why instead.
    wantMap(ml->hotelList()->count() > 0);
}

void WinHotelgroupMap::hotelsArrived()
{
    // A screen on its way out opens no map.
    if (ModelLocator::i()->hotelList()->count() > 0 && isTopScreen(this))
        wantMap(true);
}

void WinHotelgroupMap::loadMap(QQuickItem *view)
{
    ViewControl::i()->loadMultiHotelMap(mapTexts(ModelLocator::i()->hotelList()), view);
}
