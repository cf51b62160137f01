#include "views/GroupHome2View.h"

#include "AppConfig.h"

void GroupHome2View::init()
{
    // No web-site control and the skin's own background in place of the home colour.
    m_titleBarVisible = !AppConfig::i()->hideHomeBar();
    runInitSteps({InitStep::TitleFromName, InitStep::ExitUnlessIOS, InitStep::BecomeNavigator});
}
