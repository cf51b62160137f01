#include "views/usercenter/WinRegister.h"
#include "service/Answer.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/Order.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "util/ValidUtil.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"
#include "views/usercenter/RegisterDraft.h"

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
    if (Card *c = card())
        ViewControl::i()->push(WIN_CHOOSE_ID_CARD_TYPE, QVariant::fromValue<QObject *>(c));
}

void WinRegister::doRead()
{
    ViewControl::i()->push(WIN_AGREEMENT);
}

void WinRegister::doRegister(bool sexOn)
{
    Card *c = card();
    const QString message = checkMessage(c, m_draft && m_draft->agreed());
    if (!message.isNull()) {
        Dialog::alert(message, this);
        return;
    }
    c->set_gender(genderOf(sexOn));
    UserManager::registerCard(c, guarded(this, [this](const Answer &answer) {
                                  if (isTopScreen(this))
                                      registerSuccess(answer);
                              }));
}

void WinRegister::registerSuccess(const Answer &answer)
{
    Card *c = card();
    if (!c)
        return;
    c->set_card_no(answer.text(QStringLiteral("card_no")));
    c->set_card_type_id(answer.text(QStringLiteral("card_type_id")));
    c->set_rate_code(answer.text(QStringLiteral("rate_code")));
    // The password went with the registration; the member record does not keep it.
    c->set_password(QString());
    // The member now; nothing goes to the settings or credential store.
    ModelLocator::i()->setUser(c);
    Order *order = ModelLocator::i()->order();
    if (order)
        order->setCard(c);
    ViewControl *vc = ViewControl::i();
    vc->back();
    if (order)
        vc->showOrderForm();
    else
        vc->toHome();
}
