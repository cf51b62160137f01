#pragma once

#include "SendCase.h"

inline QList<SendCase> memberSendCases()
{
    return {};
}
