/*
 * Fills the home screen from the app configuration and opens its typed news lists and the shake
 * screen.
 */
#include "views/TiskelHomeView.h"

#include "AppConfig.h"
#include "ModelLocator.h"
#include "ViewControl.h"
#include "views/EditionHomes.h"
#include "views/usercenter/WinUserLogin.h"

void TiskelHomeView::init()
{
    setTitle(AppConfig::i()->booking_phone());
    m_titleBarVisible = !AppConfig::i()->hideHomeBar();
    emit titleBarVisibleChanged();
    // TitleFromName is left out here, because the title already holds the booking phone.
    runInitSteps({InitStep::BecomeNavigator});
}

void TiskelHomeView::promotionList()
{
    typeNewsList(QStringLiteral("优惠促销"));
}

void TiskelHomeView::newsList()
{
    typeNewsList(QStringLiteral("Tiskel动态"));
}

void TiskelHomeView::shakeHandler()
{
    // The push for a guest carries SHAKE_PHONE along to the login screen.
    if (ModelLocator::i()->user())
        ViewControl::i()->push(WIN_SHAKE_PHONE);
    else
        ViewControl::i()->push(ViewControl::WIN_USER_LOGIN, QString::fromLatin1(WinUserLogin::SHAKE_PHONE));
}
