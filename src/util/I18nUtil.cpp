#include "util/I18nUtil.h"

// Placeholder until the bundle is packaged.
QString I18nUtil::gender(int) { return {}; }
QString I18nUtil::idCardType(int) { return {}; }
QString I18nUtil::depositCardLogType(int) { return {}; }
QString I18nUtil::scoreType(int) { return {}; }
QString I18nUtil::reviewScore(int) { return {}; }
QString I18nUtil::giftApplicationStatus(int) { return {}; }
QString I18nUtil::cardLoginResult(int) { return {}; }
