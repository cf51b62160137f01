#include "views/NolvekHomeView.h"

void NolvekHomeView::init()
{
    // Without steps 2 and 3 the exit control shows on iOS too.
    runInitSteps({1, 4, 5});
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
