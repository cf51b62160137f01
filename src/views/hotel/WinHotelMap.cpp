#include "views/hotel/WinHotelMap.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Hotel.h"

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
    wantMap(m_hotel != nullptr);
}

void WinHotelMap::loadMap(QQuickItem *view)
{
    ViewControl::i()->loadHotelMap(m_hotel, view);
}
