#include "views/usercenter/WinResetPassword.h"

#include "ViewControl.h"
#include "service/InFlight.h"
#include "service/UserManager.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"
#include "views/components/SendFailure.h"
#include "views/usercenter/SendOutcome.h"

WinResetPassword::WinResetPassword(QQuickItem *parent) : QQuickItem(parent)
{
    connect(InFlight::instance(), &InFlight::changed, this, &WinResetPassword::sendingChanged);
}

bool WinResetPassword::sending()
{
    return InFlight::instance()->has(QLatin1String(SENDING_KEY));
}

QString WinResetPassword::checkMessage(const QString &idCardNo, const QString &mobile)
{
    if (idCardNo.trimmed().isEmpty())
        return QStringLiteral("证件号不能为空");
    if (mobile.trimmed().isEmpty())
        return QStringLiteral("手机不能为空");
    return QString();
}

QString WinResetPassword::successText()
{
    return QStringLiteral("密码已重置，新密码已通过短信发送到您的手机。");
}

QString WinResetPassword::failureText(const Fault &fault)
{
    return SendOutcome::failureText(fault, QStringLiteral("重置密码"),
                                   QStringLiteral("新密码会以短信发到您的手机，请先等候几分钟查看短信，没有收到再重新重置")
                                       + SendFailure::bookingPhoneHint() + QStringLiteral("。"));
}

void WinResetPassword::reset(const QString &idCardNo, const QString &mobile)
{
    if (sending())
        return;
    const QString message = checkMessage(idCardNo, mobile);
    if (!message.isNull()) {
        Dialog::alert(message, this);
        return;
    }
    const QString key = QLatin1String(SENDING_KEY);
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return;
    UserManager::resetCardPassword(
        idCardNo, mobile, InFlight::ending(key, ticket, [](const Answer &answer) {
            // The password is reset whatever screen is up; the form, when it is
            // still there, goes back to the login; elsewhere the guest is told.
            if (WinResetPassword *form = shownScreen<WinResetPassword>())
                form->onComplete(answer);
            else
                Dialog::alert(successText());
        }),
        InFlight::ending(key, ticket, [](const Fault &fault) {
            Dialog::alert(failureText(fault), shownScreen<WinResetPassword>());
        }));
}

void WinResetPassword::onComplete(const Answer &)
{
    ViewControl::i()->back();
}
