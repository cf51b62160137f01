#include "views/booking/WinPromotionRateList.h"

#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/RecordList.h"

void WinPromotionRateList::creationCompleteHandler()
{
    loadPromotions();
}

void WinPromotionRateList::loadPromotions()
{
    // The list follows the cache; the cache alone decides whether to ask.
    ServiceControl::i()->getPromotions();
}

void WinPromotionRateList::bookPromotion(int row)
{
    RecordList *promotions = ServiceControl::i()->cache_promotions();
    if (QObject *rate = promotions ? promotions->get(row) : nullptr)
        ViewControl::i()->showSearchForm(rate);
}
