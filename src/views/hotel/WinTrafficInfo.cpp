/*
 * Looks the current hotel up at init() and again whenever the hotel list changes state, so a late
 * list still fills the screen.
 */
#include "views/hotel/WinTrafficInfo.h"

#include "ModelLocator.h"
#include "model/Hotel.h"

Hotel *WinTrafficInfo::hotelObject() const
{
    return m_hotel.data();
}

QString WinTrafficInfo::noHotelText() const
{
    return m_hotel ? QString() : ModelLocator::i()->hotelMissingText();
}

void WinTrafficInfo::init()
{
    ModelLocator *ml = ModelLocator::i();
    connect(ml, &ModelLocator::hotelListStateChanged, this, &WinTrafficInfo::lookUp);
    ml->needHotelList();
    lookUp();
}

void WinTrafficInfo::lookUp()
{
    m_hotel = ModelLocator::i()->getHotel(ModelLocator::i()->currentHotelId());
    // Sent for a null hotel too, since noHotelText depends on it.
    emit hotelChanged();
}
