/*
 * Puts a confirmation between a repeated send and its action, based on the unsure mark InFlight
 * keeps per key. ended() sets or clears that mark, and asks() reads it before the next send.
 */
#include "views/components/ResendGuard.h"

#include "service/InFlight.h"
#include "views/components/Dialog.h"

QString ResendGuard::askText(const QString &action, const QString &howToCheck)
{
    QString text = QStringLiteral("上一次") + action + QStringLiteral("的结果未知，它可能已经成功，再次提交可能会重复。");
    if (!howToCheck.isEmpty())
        text += QLatin1Char('\n') + howToCheck;
    return text + QStringLiteral("\n确定要再次提交吗？");
}

bool ResendGuard::asks(const QString &key, const QString &action, const QString &howToCheck, QObject *form,
                       std::function<void()> again)
{
    // No mark means no question: the caller gets false and sends directly.
    if (!InFlight::instance()->unsure(key))
        return false;
    Dialog::confirm(askText(action, howToCheck), form, QString::fromUtf8(SEND_AGAIN), QString::fromUtf8(DONT_SEND),
                    [key, again = std::move(again)] {
                        // Cleared before again() runs, because again() normally passes through
                        // asks() with the same key and would otherwise raise the question once
                        // more.
                        InFlight::instance()->clearUnsure(key);
                        if (again)
                            again();
                    });
    return true;
}

void ResendGuard::ended(const QString &key, const Fault &fault)
{
    if (fault.outcomeUnknown())
        InFlight::instance()->markUnsure(key);
    else
        InFlight::instance()->clearUnsure(key);
}

void ResendGuard::ended(const QString &key)
{
    InFlight::instance()->clearUnsure(key);
}
