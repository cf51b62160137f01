#include "views/hotel/WinHotelMap.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Hotel.h"

WinHotelMap::~WinHotelMap()
{
    // The web view lies over the window, outside this screen's item tree.
    clearMap();
}

QObject *WinHotelMap::hotelObject() const
{
    return m_hotel.data();
}

void WinHotelMap::init()
{
    m_hotel = ModelLocator::i()->getHotel(ModelLocator::i()->currentHotelId());
    emit hotelChanged();
    // Without the hotel (its list has not come) there is no page to load; the
    // screen says so instead of showing an empty view.
    m_wanted = m_hotel != nullptr;
    openMap();
}

void WinHotelMap::openMap()
{
    if (!m_wanted || m_map.isOpen() || !window())
        return;
    QQuickItem *view = m_map.open(this, EmbeddedMap::contentRect(this));
    if (!view)
        return;
    emit mapChanged();
    ViewControl::i()->loadHotelMap(m_hotel, view);
}

void WinHotelMap::removedFromStageHandler()
{
    m_wanted = false;
    clearMap();
}

void WinHotelMap::clearMap()
{
    if (!m_map.isOpen())
        return;
    m_map.dispose();
    emit mapChanged();
}

void WinHotelMap::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Off the display (popped or covered): the map goes with it. A screen made
    // before it reached the window opens its map once it gets there.
    if (change == ItemSceneChange) {
        if (!value.window)
            removedFromStageHandler();
        else
            openMap();
    }
    QQuickItem::itemChange(change, value);
}
