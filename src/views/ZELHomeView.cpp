/*
 * Runs the home's init steps in two rounds with the member caption set between them, and leads its
 * tiles to typed news lists or the contact screen.
 */
#include "views/ZELHomeView.h"

#include "ViewControl.h"
#include "views/EditionHomes.h"

void ZELHomeView::init()
{
    runInitSteps({InitStep::TitleFromName});
    // Read once per init, so a later login shows only when init runs again.
    m_memberCaption = EditionHomes::memberCaption();
    emit memberCaptionChanged();
    runInitSteps({InitStep::BecomeNavigator, InitStep::HomeBackColor});
}

void ZELHomeView::vipRight()
{
    typeNewsList(QStringLiteral("会员特权"));
}

void ZELHomeView::joinUs()
{
    typeNewsList(QStringLiteral("合作加盟"));
}

void ZELHomeView::newsList()
{
    typeNewsList(QStringLiteral("优惠活动"));
}

void ZELHomeView::quicklyService()
{
    ViewControl::i()->push(WIN_CONTACT_US);
}
