#include "views/NolvekHomeView.h"

void NolvekHomeView::init()
{
    // The exit control shows on every platform (no ExitUnlessIOS); there is no web-site control.
    runInitSteps({InitStep::TitleFromName, InitStep::BecomeNavigator, InitStep::HomeBackColor});
}

void NolvekHomeView::productList()
{
    typeNewsList(QString::fromUtf8(PRODUCT_TYPE));
}

void NolvekHomeView::newsList()
{
    typeNewsList(QString::fromUtf8(NEWS_TYPE));
}

void NolvekHomeView::promotionList()
{
    typeNewsList(QString::fromUtf8(PROMOTION_TYPE));
}
