#include "views/GroupHome2View.h"

#include "AppConfig.h"

void GroupHome2View::init()
{
    // No web-site control (step 3) and the skin's own background (step 5).
    m_titleBarVisible = !AppConfig::i()->hideHomeBar();
    runInitSteps({1, 2, 4});
}
