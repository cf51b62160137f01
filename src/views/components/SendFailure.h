#pragma once

#include "service/Fault.h"

#include <QString>

// What a screen tells after its request failed (a change's failure text
// is SendOutcome::failureText).
namespace SendFailure {
// A list that did not come: the server's words, or what is missing and why.
QString readText(const Fault &fault, const QString &what);
// The same for a note in place of the list that asks again when tapped.
QString retryText(const Fault &fault, const QString &what);
// "，或拨打预订电话…查询" when the chain has a booking telephone, else empty.
QString bookingPhoneHint();
} // namespace SendFailure
