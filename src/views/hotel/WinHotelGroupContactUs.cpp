#include "views/hotel/WinHotelGroupContactUs.h"

#include "ModelLocator.h"
#include "model/RecordList.h"

void WinHotelGroupContactUs::creationCompleteHandler()
{
    // A start-up that brought no hotels is asked again; the live list fills
    // the screen when the answer lands.
    ModelLocator::i()->needHotelList();
    loadHotels();
}

void WinHotelGroupContactUs::loadHotels()
{
    m_hotels = ModelLocator::i()->hotelList();
    emit hotelsChanged();
}
