#include "views/hotel/WinContactUs.h"

#include "AppConfig.h"
#include "ViewControl.h"
#include "model/Question.h"
#include "service/HotelManager.h"
#include "service/InFlight.h"
#include "util/ValidUtil.h"
#include "views/HomeView.h"
#include "views/components/Dialog.h"
#include "views/components/ResendGuard.h"
#include "views/components/TopScreen.h"

#include <QPointer>

bool WinContactUs::showsBookingPhone(const QString &bookingPhone)
{
    return bookingPhone.contains(QLatin1String("400"));
}

QString WinContactUs::check(const QString &name, const QString &mobile, const QString &email, const QString &content)
{
    const bool noMobile = mobile.trimmed().isEmpty();
    const bool noEmail = email.trimmed().isEmpty();
    if (name.trimmed().isEmpty())
        return QStringLiteral("请输入您的姓名");
    if (noMobile && noEmail)
        return QStringLiteral("请输入您的手机号码或电子邮箱");
    if (!noMobile && !ValidUtil::validateCnMobile(mobile))
        return QStringLiteral("您输入的手机号码格式不正确");
    if (!noEmail && !ValidUtil::validateEmail(email))
        return QStringLiteral("您输入的电子邮箱格式不正确");
    if (content.trimmed().isEmpty())
        return QStringLiteral("请输入您的问题");
    return {};
}

Question WinContactUs::question(const QString &name, const QString &mobile, const QString &email, const QString &content)
{
    Question q;
    q.asker_name = name;
    q.asker_mobile = mobile;
    q.asker_email = email;
    q.content = content;
    q.is_private = false;
    return q;
}

WinContactUs::WinContactUs(QQuickItem *parent) : QQuickItem(parent)
{
    connect(InFlight::instance(), &InFlight::changed, this, &WinContactUs::submitEnabledChanged);
}

bool WinContactUs::submitEnabled() const
{
    return !InFlight::instance()->has(QString::fromLatin1(SEND_KEY));
}

QString WinContactUs::howToCheck()
{
    AppConfig *config = AppConfig::i();
    const QString phone = !config->booking_phone().isEmpty() ? config->booking_phone() : config->phone();
    return phone.isEmpty() ? QString() : QStringLiteral("如需确认，请拨打电话") + phone + QStringLiteral("。");
}

QString WinContactUs::faultText(const Fault &fault)
{
    if (!fault.outcomeUnknown())
        return fault.message();
    return Fault::unknownOutcomeText(QStringLiteral("留言提交"), fault.message(), howToCheck());
}

QString WinContactUs::unsureKey(const QString &name, const QString &mobile, const QString &email, const QString &content)
{
    // The same question from the same asker is the same change; another one is not.
    return QStringLiteral("question.") + QStringList{name, mobile, email, content}.join(QChar(0x1f));
}

void WinContactUs::init()
{
    m_bookingPhoneVisible = showsBookingPhone(AppConfig::i()->booking_phone());
    emit layoutChanged();
}

void WinContactUs::submit(const QString &name, const QString &mobile, const QString &email, const QString &content)
{
    // A second tap while the question is on its way does nothing.
    if (!submitEnabled())
        return;
    const QString message = check(name, mobile, email, content);
    if (!message.isEmpty()) {
        Dialog::alert(message, this);
        return;
    }
    const QString unsure = unsureKey(name, mobile, email, content);
    QPointer<WinContactUs> self(this);
    if (ResendGuard::asks(unsure, QStringLiteral("留言提交"), howToCheck(), this, [self, name, mobile, email, content] {
            if (self && isTopScreen(self))
                self->submit(name, mobile, email, content);
        }))
        return;
    const QString key = QString::fromLatin1(SEND_KEY);
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return;
    // The answer is told by the form when one is on top (the first, or one opened
    // again), else over whatever screen is up; no other screen is popped for it.
    HotelManager::addQuestion(question(name, mobile, email, content),
                              InFlight::ending(key, ticket,
                                               [unsure](const Answer &) {
                                                   ResendGuard::ended(unsure);
                                                   if (WinContactUs *form = shownScreen<WinContactUs>())
                                                       form->addQuestionSuccess();
                                                   else
                                                       Dialog::alert(QString::fromUtf8(SENT));
                                               }),
                              InFlight::ending(key, ticket, [unsure](const Fault &fault) {
                                  ResendGuard::ended(unsure, fault);
                                  // The form keeps its input and is usable again.
                                  Dialog::alert(faultText(fault), shownScreen<WinContactUs>());
                              }));
}

void WinContactUs::addQuestionSuccess()
{
    QPointer<WinContactUs> self(this);
    Dialog::alert(QString::fromUtf8(SENT), this, true, [self]() {
        if (self)
            ViewControl::i()->back();
    });
}

void WinContactUs::openWebsite()
{
    HomeView::openWebAddress(AppConfig::i()->website(), this);
}
