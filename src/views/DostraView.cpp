#include "views/DostraView.h"

#include "AppConfig.h"

DostraView::SizeRule DostraView::sizeRule(double width, double height)
{
    SizeRule r;
    if (height <= 960) {
        r.bg = r.logo = true;
        r.bottomPadding = 5;
    } else {
        r.bg1 = r.logo1 = true;
        r.bottomPadding = 10;
    }
    // Tablet proportions (768 by 1024 and wider) take the wide background; the
    // logo and padding keep the height's choice. Compared without division so a
    // zero height cannot make a NaN.
    if (width * 1024 >= height * 768) {
        r.bg = r.bg1 = false;
        r.bg2 = true;
    }
    return r;
}

void DostraView::init()
{
    // No title and no exit or web-site visibility steps: the title bar is hidden.
    runInitSteps({InitStep::BecomeNavigator, InitStep::HomeBackColor});
    AppConfig *config = AppConfig::i();
    m_rule = sizeRule(config->width(), config->height());
    emit sizeRuleChanged();
}

void DostraView::promotionList()
{
    typeNewsList(QString::fromUtf8(PROMOTION_TYPE));
}
