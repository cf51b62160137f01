#include "util/CodeTexts.h"
#include "util/I18nUtil.h"

QString CodeTexts::gender(int code)
{
    return I18nUtil::gender(code);
}
