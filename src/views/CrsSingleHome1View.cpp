/*
 * Runs the single-hotel home's start-up steps and passes its tiles to ViewControl: booking asks
 * for the search form, while promotions, traffic and map push fixed pages.
 */
#include "views/CrsSingleHome1View.h"

#include "ViewControl.h"

void CrsSingleHome1View::init()
{
    runInitSteps({InitStep::TitleFromName, InitStep::BecomeNavigator, InitStep::HomeBackColor});
}

void CrsSingleHome1View::roomBooking()
{
    ViewControl::i()->showSearchForm();
}

void CrsSingleHome1View::promotionList()
{
    ViewControl::i()->push(WIN_PROMOTION_RATE_LIST);
}

void CrsSingleHome1View::trafficInfo()
{
    ViewControl::i()->push(WIN_TRAFFIC_INFO);
}

void CrsSingleHome1View::map()
{
    ViewControl::i()->push(WIN_HOTEL_MAP);
}
