#include "views/hotel/WinHotelMap.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Hotel.h"
#include "views/components/TopScreen.h"

QObject *WinHotelMap::hotelObject() const
{
    return m_hotel.data();
}

QString WinHotelMap::noHotelText() const
{
    return m_hotel ? QString() : ModelLocator::i()->hotelMissingText();
}

void WinHotelMap::init()
{
    ModelLocator *ml = ModelLocator::i();
    // A list that arrives (or fails) while the screen is up shows at once.
    connect(ml, &ModelLocator::hotelListStateChanged, this, &WinHotelMap::lookUp);
    ml->needHotelList();
    m_hotel = ml->getHotel(ml->currentHotelId());
    emit hotelChanged();
    // Without the hotel there is no page to load; the screen says why instead
    // of showing an empty view.
    wantMap(m_hotel != nullptr);
}

void WinHotelMap::lookUp()
{
    if (m_hotel)
        return;
    m_hotel = ModelLocator::i()->getHotel(ModelLocator::i()->currentHotelId());
    emit hotelChanged();
    // A screen on its way out opens no map.
    if (m_hotel && isTopScreen(this))
        wantMap(true);
}

void WinHotelMap::loadMap(QQuickItem *view)
{
    ViewControl::i()->loadHotelMap(m_hotel, view);
}
