/*
 * Writes the picked brand into the shared search condition, then goes back to the previous screen.
 */
#include "views/booking/WinChooseHotelBrand.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/SearchCondition.h"

void WinChooseHotelBrand::init()
{
    ModelLocator::i()->needHotelList();
}

void WinChooseHotelBrand::changeBrand(const QString &brand)
{
    ModelLocator::i()->condition()->set_brand(brand);
    ViewControl::i()->back();
}
