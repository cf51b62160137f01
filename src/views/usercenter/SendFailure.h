#pragma once

#include "service/Fault.h"

#include <QString>

// What a member screen tells after its request failed.
namespace SendFailure {
// A change: the server's refusal in its own words; a request that never left,
// with its reason (trying again is safe); one that went out with no usable word
// back, as not known, with how to find out before trying again.
QString changeText(const Fault &fault, const QString &action, const QString &howToCheck);
// A list that did not come: the server's words, or what is missing and why.
QString readText(const Fault &fault, const QString &what);
// "或拨打预订电话 …" when the chain has a booking telephone, else empty.
QString bookingPhoneHint();
} // namespace SendFailure
