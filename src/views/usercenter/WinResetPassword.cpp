#include "views/usercenter/WinResetPassword.h"
#include "service/Answer.h"

#include "ViewControl.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"

QString WinResetPassword::checkMessage(const QString &idCardNo, const QString &mobile)
{
    if (idCardNo.trimmed().isEmpty())
        return QStringLiteral("证件号不能为空");
    if (mobile.trimmed().isEmpty())
        return QStringLiteral("手机不能为空");
    return QString();
}

void WinResetPassword::reset(const QString &idCardNo, const QString &mobile)
{
    const QString message = checkMessage(idCardNo, mobile);
    if (!message.isNull()) {
        Dialog::alert(message, this);
        return;
    }
    UserManager::resetCardPassword(idCardNo, mobile, guarded(this, [this](const Answer &answer) {
                                       if (isTopScreen(this))
                                           onComplete(answer);
                                   }));
}

void WinResetPassword::onComplete(const Answer &)
{
    ViewControl::i()->back();
}
