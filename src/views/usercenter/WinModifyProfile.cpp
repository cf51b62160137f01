#include "views/usercenter/WinModifyProfile.h"
#include "service/Answer.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "util/ValidUtil.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"

#include <QPointer>
#include <memory>

Card *WinModifyProfile::member() const
{
    return ModelLocator::i()->user();
}

void WinModifyProfile::init()
{
    emit memberChanged();
}

QString WinModifyProfile::checkMessage(const QString &mobile, const QString &email, const QString &marryDay)
{
    const bool hasMobile = !mobile.trimmed().isEmpty();
    const bool hasEmail = !email.trimmed().isEmpty();
    if (!hasMobile && !hasEmail)
        return QStringLiteral("请输入您的手机或邮箱");
    if (hasMobile && !ValidUtil::validateCnMobile(mobile))
        return QStringLiteral("您输入的手机格式不正确");
    if (hasEmail && !ValidUtil::validateEmail(email))
        return QStringLiteral("您输入的邮箱格式不正确");
    if (!marryDay.trimmed().isEmpty() && !ValidUtil::validateDate(marryDay))
        return QStringLiteral("您输入的结婚纪念日格式不正确，必须是2000-01-01这样的格式");
    return QString();
}

void WinModifyProfile::submit(const QString &mobile, const QString &email, const QString &marryDay)
{
    Card *m = member();
    if (!m)
        return;
    const QString message = checkMessage(mobile, email, marryDay);
    if (!message.isNull()) {
        Dialog::alert(message, this);
        return;
    }
    // The request is built from a copy holding the typed values.
    std::unique_ptr<Card> sent(m->cloneAs<Card>());
    sent->set_mobile(mobile);
    sent->set_email(email);
    sent->set_marry_day(marryDay);
    // The gateway has the new values once it answers, also when the form is gone.
    UserManager::modifyCardProfile(sent.get(), [self = QPointer<WinModifyProfile>(this), member = QPointer<Card>(m),
                                                mobile, email, marryDay](const Answer &) {
        if (member) {
            member->set_mobile(mobile);
            member->set_email(email);
            member->set_marry_day(marryDay);
        }
        if (self && isTopScreen(self))
            ViewControl::i()->back();
    });
}
