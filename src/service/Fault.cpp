/*
 * Joins the action, an optional reason in brackets, a warning against submitting again and an
 * optional hint into one message.
 */
#include "service/Fault.h"

QString Fault::unknownOutcomeText(const QString &action, const QString &reason, const QString &howToCheck)
{
    QString text = action + QStringLiteral("结果未知");
    if (!reason.isEmpty())
        text += QStringLiteral("（") + reason + QStringLiteral("）");
    text += QStringLiteral("\n服务器可能已经处理了这次请求，请不要重复提交。");
    if (!howToCheck.isEmpty())
        text += howToCheck;
    return text;
}
