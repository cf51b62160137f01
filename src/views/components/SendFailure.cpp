/*
 * Builds failure texts from a Fault: a refusal shows its message alone, other kinds are wrapped in
 * a sentence naming what was not obtained.
 */
#include "views/components/SendFailure.h"

#include "AppConfig.h"

QString SendFailure::readText(const Fault &fault, const QString &what)
{
    if (fault.kind() == Fault::Refused)
        return fault.message();
    return QStringLiteral("未能取得") + what + QStringLiteral("（") + fault.message() + QStringLiteral("），请稍后再试。");
}

QString SendFailure::retryText(const Fault &fault, const QString &what)
{
    const QString why = fault.kind() == Fault::Refused
                            ? fault.message()
                            : QStringLiteral("未能取得") + what + QStringLiteral("（") + fault.message() + QStringLiteral("）");
    return why + QStringLiteral("\n点此重试");
}

QString SendFailure::bookingPhoneHint()
{
    // Trimmed so that a number of blanks counts as none and gives no hint.
    const QString phone = AppConfig::i()->booking_phone().trimmed();
    return phone.isEmpty() ? QString() : QStringLiteral("，或拨打预订电话") + phone + QStringLiteral("查询");
}
