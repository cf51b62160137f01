/*
 * Stores the chosen city in the shared search condition and returns to the previous screen.
 */
#include "views/booking/WinChooseCity.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/SearchCondition.h"

void WinChooseCity::init()
{
    ModelLocator::i()->needHotelList();
}

void WinChooseCity::changeCity(const QString &cityName)
{
    ModelLocator::i()->condition()->set_city_name(cityName);
    ViewControl::i()->back();
}
