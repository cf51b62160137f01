#pragma once

#include "SendCase.h"

inline QList<SendCase> listSendCases()
{
    return {};
}
