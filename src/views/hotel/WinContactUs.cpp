#include "views/hotel/WinContactUs.h"

#include "AppConfig.h"
#include "ViewControl.h"
#include "model/Question.h"
#include "service/HotelManager.h"
#include "util/ValidUtil.h"
#include "views/HomeView.h"
#include "views/components/Dialog.h"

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

void WinContactUs::init()
{
    m_bookingPhoneVisible = showsBookingPhone(AppConfig::i()->booking_phone());
    emit layoutChanged();
}

void WinContactUs::setSubmitEnabled(bool on)
{
    if (m_submitEnabled == on)
        return;
    m_submitEnabled = on;
    emit submitEnabledChanged();
}

void WinContactUs::submit(const QString &name, const QString &mobile, const QString &email, const QString &content)
{
    // A second tap while the question is on its way does nothing.
    if (!m_submitEnabled)
        return;
    const QString message = check(name, mobile, email, content);
    if (!message.isEmpty()) {
        Dialog::alert(message, this);
        return;
    }
    setSubmitEnabled(false);
    QPointer<WinContactUs> self(this);
    HotelManager::addQuestion(question(name, mobile, email, content), [self](const Answer &) {
        if (self) {
            self->addQuestionSuccess();
            return;
        }
        // The guest has left the form: the question still went through, but no
        // other screen is popped for it.
        Dialog::alert(QString::fromUtf8(SENT));
    }, [self](const QString &message) {
        // A failed send gives the form back with its input, and says why: the
        // server's text, or the network's when the question never got there.
        if (self)
            self->setSubmitEnabled(true);
        Dialog::alert(message, self ? static_cast<QObject *>(self.data()) : nullptr);
    });
}

void WinContactUs::addQuestionSuccess()
{
    setSubmitEnabled(true);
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
