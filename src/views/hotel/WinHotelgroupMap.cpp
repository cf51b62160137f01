#include "views/hotel/WinHotelgroupMap.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Hotel.h"
#include "model/RecordList.h"

WinHotelgroupMap::~WinHotelgroupMap()
{
    clearMap();
}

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
    m_wanted = true;
    openMap();
}

void WinHotelgroupMap::openMap()
{
    if (!m_wanted || m_map.isOpen() || !window())
        return;
    QQuickItem *view = m_map.open(this, EmbeddedMap::contentRect(this));
    if (!view)
        return;
    emit mapChanged();
    ViewControl::i()->loadMultiHotelMap(mapTexts(ModelLocator::i()->hotelList()), view);
}

void WinHotelgroupMap::removedFromStageHandler()
{
    m_wanted = false;
    clearMap();
}

void WinHotelgroupMap::clearMap()
{
    if (!m_map.isOpen())
        return;
    m_map.dispose();
    emit mapChanged();
}

void WinHotelgroupMap::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        if (!value.window)
            removedFromStageHandler();
        else
            openMap();
    }
    QQuickItem::itemChange(change, value);
}
