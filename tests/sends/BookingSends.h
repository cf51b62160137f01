#pragma once

#include "SendCase.h"

inline QList<SendCase> bookingSendCases()
{
    return {};
}
