#pragma once

#include "service/Fault.h"
#include "views/components/Dialog.h"

#include <QObject>
#include <QString>

// What a member form says when its send did not go through: the server's own
// words for a refusal, "not known, and how to find out" when the send may have
// been carried out, and a plain failure when it never left the phone.
namespace SendOutcome {

inline QString failureText(const Fault &fault, const QString &action, const QString &howToCheck)
{
    switch (fault.kind()) {
    case Fault::Refused:
        return fault.message().isEmpty() ? action + QStringLiteral("未成功") : fault.message();
    case Fault::NotSent:
        return action + QStringLiteral("未能发出（") + fault.message() + QStringLiteral("），请检查网络后再试。");
    case Fault::Unknown:
        break;
    }
    return Fault::unknownOutcomeText(action, fault.message(), howToCheck);
}

// Over the form when it is the screen on top, else over whatever screen is up.
inline void tell(QObject *shownForm, const QString &text, Dialog::Handler onOK = {})
{
    Dialog::alert(text, shownForm, true, std::move(onOK));
}

} // namespace SendOutcome
