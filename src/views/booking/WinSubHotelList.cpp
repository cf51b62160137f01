/*
 * Asks for the hotel list when the screen starts and opens the tapped row's hotel detail; a row
 * with no hotel behind it does nothing.
 */
#include "views/booking/WinSubHotelList.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/RecordList.h"

void WinSubHotelList::init()
{
    ModelLocator::i()->needHotelList();
}

void WinSubHotelList::index()
{
    ViewControl::i()->toHome();
}

void WinSubHotelList::hotelDetail(int row)
{
    QObject *hotel = ModelLocator::i()->hotelList()->get(row);
    if (!hotel)
        return;
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/hotel/WinHotelDetail.qml")), QVariant::fromValue(hotel));
}
