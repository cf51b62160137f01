#include "views/hotel/WinTrafficInfo.h"

#include "ModelLocator.h"
#include "model/Hotel.h"

Hotel *WinTrafficInfo::hotelObject() const
{
    return m_hotel.data();
}

void WinTrafficInfo::init()
{
    m_hotel = ModelLocator::i()->getHotel(ModelLocator::i()->currentHotelId());
    emit hotelChanged();
}
