#include "views/hotel/WinHotelGroupContactUs.h"

#include "ModelLocator.h"
#include "model/RecordList.h"

void WinHotelGroupContactUs::creationCompleteHandler()
{
    loadHotels();
}

void WinHotelGroupContactUs::loadHotels()
{
    m_hotels = ModelLocator::i()->hotelList();
    emit hotelsChanged();
}
