#pragma once

#include "service/Fault.h"

#include <QObject>
#include <QString>
#include <functional>

// A change whose last send ended with its outcome unknown is not sent again on a
// bare press: the form asks first, in words that say the first may have gone
// through and how to find out, and sends only when the guest says so. The mark
// lives in InFlight under the send's own key, so a form made again on the same
// change (same order, same stay, same gift) asks too.
//
//     if (ResendGuard::asks(key, "订单提交", howToCheck, this, [self] { if (self) self->confirm(); }))
//         return;                      // asked; the guest's choice decides
//     ... send under key; on a fault ResendGuard::ended(key, fault), on success ResendGuard::ended(key)
namespace ResendGuard {
inline constexpr const char *SEND_AGAIN = "再次提交";
inline constexpr const char *DONT_SEND = "不提交";

// The question: the last send's outcome is unknown, how to check, send again?
QString askText(const QString &action, const QString &howToCheck);
// True when the last send under key ended unsure: a confirmation is up over form,
// and its "再次提交" clears the mark and runs again (which then sends).
bool asks(const QString &key, const QString &action, const QString &howToCheck, QObject *form,
          std::function<void()> again);
// The send under key ended: an unknown outcome marks it, any other ending clears it.
void ended(const QString &key, const Fault &fault);
void ended(const QString &key);
} // namespace ResendGuard
