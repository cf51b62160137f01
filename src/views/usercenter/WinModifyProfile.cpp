#include "views/usercenter/WinModifyProfile.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "service/Answer.h"
#include "service/InFlight.h"
#include "service/UserManager.h"
#include "util/ValidUtil.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"
#include "views/components/SendFailure.h"
#include "views/usercenter/SendOutcome.h"

#include <QPointer>
#include <memory>

WinModifyProfile::WinModifyProfile(QQuickItem *parent) : QQuickItem(parent)
{
    connect(InFlight::instance(), &InFlight::changed, this, &WinModifyProfile::sendingChanged);
}

Card *WinModifyProfile::member() const
{
    return ModelLocator::i()->user();
}

bool WinModifyProfile::sending()
{
    return InFlight::instance()->has(QLatin1String(SENDING_KEY));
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
    const QString day = marryDay.trimmed();
    if (!day.isEmpty() && !ValidUtil::validateDate(day))
        return QStringLiteral("您输入的结婚纪念日格式不正确，必须是2000-01-01这样的格式");
    return QString();
}

QString WinModifyProfile::successText()
{
    return QStringLiteral("您的资料已修改。");
}

QString WinModifyProfile::failureText(const Fault &fault)
{
    return SendOutcome::failureText(fault, QStringLiteral("修改资料"),
                                   QStringLiteral("请稍后重新登录，在“我的资料”中查看是否已经修改。"));
}

void WinModifyProfile::submit(const QString &mobile, const QString &email, const QString &marryDay)
{
    if (sending())
        return;
    Card *m = member();
    if (!m)
        return;
    const QString message = checkMessage(mobile, email, marryDay);
    if (!message.isNull()) {
        Dialog::alert(message, this);
        return;
    }
    const QString day = marryDay.trimmed();
    const QString key = QLatin1String(SENDING_KEY);
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return;
    // The request is built from a copy holding the typed values.
    std::unique_ptr<Card> sent(m->cloneAs<Card>());
    sent->set_mobile(mobile);
    sent->set_email(email);
    sent->set_marry_day(day);
    // The gateway has the new values once it answers, also when the form is gone;
    // after a log-out the answer belongs to nobody and does nothing.
    auto saved = [member = QPointer<Card>(m), mobile, email, day](const Answer &) {
        if (member) {
            member->set_mobile(mobile);
            member->set_email(email);
            member->set_marry_day(day);
        }
        if (shownScreen<WinModifyProfile>())
            ViewControl::i()->back();
        else
            Dialog::alert(successText());
    };
    auto failed = [](const Fault &fault) { Dialog::alert(failureText(fault), shownScreen<WinModifyProfile>()); };
    UserManager::modifyCardProfile(sent.get(), InFlight::ending(key, ticket, ModelLocator::forUser(saved)),
                                   InFlight::ending(key, ticket, ModelLocator::forUser(failed)));
}
