#pragma once

#include <QString>

// Checks of typed texts. Each tests the whole text; a digit is an ASCII digit and
// a text of none fails every check.
class ValidUtil
{
public:
    // Nine digits, or 13/14/15/18 followed by nine digits.
    static bool validateCnMobile(const QString &text);
    // local@domain of word runs (ASCII letters, digits, "_"); the local part joins
    // runs by "-", "+" or ".", the domain by "-" or "." with at least one ".".
    static bool validateEmail(const QString &text);
    // 18 characters (17 digits and a digit, "x" or "X"; birth year 19xx/20xx) or 15
    // digits, with a month 01-12 and a day 00-31 in place.
    static bool validateIDCard(const QString &text);
    // year-month-day: year 1600-9999, month and day of one or two digits, the day
    // within the month's length.
    static bool validateDate(const QString &text);
    // Length and text order against the bounds given (null or empty bounds are not given).
    static bool validateStringRange(const QString &text, const QString &least = QString(),
                                    const QString &greatest = QString());
};
