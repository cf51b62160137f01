#include "views/usercenter/WinRegister.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/Order.h"
#include "service/InFlight.h"
#include "service/UserManager.h"
#include "util/ValidUtil.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"
#include "views/usercenter/RegisterDraft.h"
#include "views/components/SendFailure.h"
#include "views/usercenter/SendOutcome.h"

#include <memory>

namespace {
// The card as it went out. The answer makes it the member, so it lives apart from
// the form (which the guest may leave meanwhile); a card nobody took is deleted.
struct SentCard
{
    QPointer<Card> card;
    explicit SentCard(Card *c) : card(c) {}
    ~SentCard()
    {
        if (card && !card->parent())
            delete card.data();
    }
};
} // namespace

WinRegister::WinRegister(QQuickItem *parent) : QQuickItem(parent)
{
    connect(InFlight::instance(), &InFlight::changed, this, &WinRegister::sendingChanged);
}

void WinRegister::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

void WinRegister::setReturnData(const QVariant &d)
{
    m_returnData = d;
    emit returnDataChanged();
}

Card *WinRegister::card() const
{
    return m_draft ? m_draft->card() : nullptr;
}

bool WinRegister::sending()
{
    return InFlight::instance()->has(QLatin1String(SENDING_KEY));
}

QString WinRegister::checkMessage(Card *card, bool agreed)
{
    if (!card)
        return QStringLiteral("请输入您的姓名");
    if (card->user_name().trimmed().isEmpty())
        return QStringLiteral("请输入您的姓名");
    if (card->password().trimmed().isEmpty())
        return QStringLiteral("请输入您的密码");
    if (card->id_card_type_id() == 40) {
        card->set_id_card_no(QStringLiteral(""));
    } else {
        if (card->id_card_no().trimmed().isEmpty())
            return QStringLiteral("请输入您的证件号");
        if (card->id_card_type_id() == 11 && !ValidUtil::validateIDCard(card->id_card_no()))
            return QStringLiteral("您输入的证件号格式不正确");
    }
    const bool hasMobile = !card->mobile().trimmed().isEmpty();
    const bool hasEmail = !card->email().trimmed().isEmpty();
    if (!hasMobile && !hasEmail)
        return QStringLiteral("请输入您的手机号码或电子邮箱");
    if (hasMobile && !ValidUtil::validateCnMobile(card->mobile()))
        return QStringLiteral("您输入的手机号码格式不正确");
    if (hasEmail && !ValidUtil::validateEmail(card->email()))
        return QStringLiteral("您输入的电子邮箱格式不正确");
    if (!agreed)
        return QStringLiteral("请遵守注册协议");
    return QString();
}

QString WinRegister::successText(const QString &cardNo)
{
    return QStringLiteral("注册成功！\n您的会员卡号是%1，登录时请使用这个卡号。").arg(cardNo);
}

QString WinRegister::failureText(const Fault &fault)
{
    // Whether the card exists shows through the password reset: the gateway texts
    // the card number and a new password to the mobile of a registered card.
    return SendOutcome::failureText(fault, QStringLiteral("注册"),
                                   QStringLiteral("请先在登录页的“忘记密码”中用注册时填写的证件号和手机号码重置密码：如果已注册成功，"
                                                  "卡号和新密码会以短信发到您的手机")
                                       + SendFailure::bookingPhoneHint() + QStringLiteral("。"));
}

void WinRegister::addHandler()
{
    auto *kept = qobject_cast<RegisterDraft *>(m_screenData.value<QObject *>());
    if (!kept) {
        // The first showing: the draft becomes this level's data, so the form finds
        // it again when it is re-created.
        kept = new RegisterDraft;
        ViewControl::i()->keepCurrentData(QVariant::fromValue<QObject *>(kept));
        m_screenData = QVariant::fromValue<QObject *>(kept);
    }
    if (auto *returned = qobject_cast<Card *>(m_returnData.value<QObject *>()))
        kept->setCard(returned);
    m_draft = kept;
    emit draftChanged();
}

void WinRegister::chooseIdCardType()
{
    if (sending())
        return;
    if (Card *c = card())
        ViewControl::i()->push(WIN_CHOOSE_ID_CARD_TYPE, QVariant::fromValue<QObject *>(c));
}

void WinRegister::doRead()
{
    ViewControl::i()->push(WIN_AGREEMENT);
}

void WinRegister::doRegister(bool sexOn)
{
    if (sending())
        return;
    Card *c = card();
    const QString message = checkMessage(c, m_draft && m_draft->agreed());
    if (!message.isNull()) {
        Dialog::alert(message, this);
        return;
    }
    c->set_gender(genderOf(sexOn));
    const QString key = QLatin1String(SENDING_KEY);
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return;
    auto sent = std::make_shared<SentCard>(c->cloneAs<Card>());
    QPointer<RegisterDraft> draft = m_draft;
    UserManager::registerCard(
        sent->card, InFlight::ending(key, ticket, [sent, draft](const Answer &answer) {
            if (sent->card)
                registerSuccess(sent->card, draft, answer);
        }),
        InFlight::ending(key, ticket, [sent](const Fault &fault) {

            // Told where the guest is; the form, when it comes back, is open again.
            Dialog::alert(failureText(fault), shownScreen<WinRegister>());
        }));
}

void WinRegister::registerSuccess(Card *sent, RegisterDraft *draft, const Answer &answer)
{
    sent->set_card_no(answer.text(QStringLiteral("card_no")));
    sent->set_card_type_id(answer.text(QStringLiteral("card_type_id")));
    sent->set_rate_code(answer.text(QStringLiteral("rate_code")));
    // The password went with the registration; the member record does not keep it.
    sent->set_password(QString());
    // The member now; nothing goes to the settings or credential store.
    ModelLocator::i()->setUser(sent);
    if (Order *order = ModelLocator::i()->order())
        order->setCard(sent);

    // Where a new member goes: the form's level and what stands on it go, then
    // home, or on to the order form during a booking (above the login screen that
    // led here). The same when the guest has already left the form: a signed-in
    // member is not left on the login screen.
    auto goOn = [draft = QPointer<RegisterDraft>(draft)] {
        ViewControl *vc = ViewControl::i();
        if (!ModelLocator::i()->order()) {
            vc->toHome();
            return;
        }
        int level = draft ? vc->levelOf(draft) : -1;
        if (level < 1)
            level = int(vc->levelUrls().lastIndexOf(QUrl(QString::fromLatin1(ViewControl::WIN_USER_LOGIN)))) + 1;
        if (level >= 1)
            vc->popTo(level);
        vc->showOrderForm();
    };
    const QString text = successText(sent->card_no());
    WinRegister *form = shownScreen<WinRegister>();
    if (form && draft && form->draft() == draft) {
        goOn();
        Dialog::alert(text);
    } else {
        Dialog::alert(text, nullptr, true, goOn);
    }
}
