#pragma once

#include <QString>

// Code-to-text tables of the resource bundle "Global" in the locale chosen at start.
// Each lookup gives a null text when the bundle has no such key.
class I18nUtil
{
public:
    static QString gender(int code);
    static QString idCardType(int code);
    static QString depositCardLogType(int code);
    static QString scoreType(int code);
    static QString reviewScore(int code);
    static QString giftApplicationStatus(int code);
    static QString cardLoginResult(int code);
};
