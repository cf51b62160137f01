/*
 * Runs the group home's start-up steps and sends its promotion and contact entries to ViewControl
 * as pages to push.
 */
#include "views/CrsGroupHome1View.h"

#include "ViewControl.h"

void CrsGroupHome1View::init()
{
    runInitSteps({InitStep::TitleFromName, InitStep::BecomeNavigator, InitStep::HomeBackColor});
}

void CrsGroupHome1View::promotionList()
{
    ViewControl::i()->push(WIN_TYPE_NEWS_LIST, QString::fromUtf8(PROMOTION_NEWS_TYPE));
}

void CrsGroupHome1View::contactUs()
{
    ViewControl::i()->push(WIN_HOTEL_GROUP_CONTACT_US);
}
