#include "views/order/WinCreateOrder.h"

#include "views/hotel/RoomTypeStatusRenderer.h"

#include "AppConfig.h"
#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Order.h"
#include "service/BookingManager.h"
#include "service/InFlight.h"
#include "util/CloneUtil.h"
#include "util/ValidUtil.h"
#include "views/components/Dialog.h"
#include "views/components/ResendGuard.h"
#include "views/components/TopScreen.h"

namespace {
// Kept on the order itself, so that a form created again on the same order (after
// the arrival picker, or from the login screen) knows what the last one did.
constexpr const char *noteAddedKey = "_svPlatformNoteAdded";
constexpr const char *sendKeyKey = "_svSendKey";

// Only one screen exists at a time: the form that shows an answer's order, if any.
QPointer<WinCreateOrder> &activeForm()
{
    static QPointer<WinCreateOrder> form;
    return form;
}

// A form on its way out (popped, in its transition) no longer counts.
WinCreateOrder *formOf(const Order *order)
{
    WinCreateOrder *f = activeForm();
    return order && f && f->order() == order && isTopScreen(f) ? f : nullptr;
}

// Each order sends under a key of its own: a second room booked while the
// first order is on its way is another order, and its form is not held shut.
QString sendKeyOf(Order *order)
{
    static quint64 serial = 0;
    QString key = order->property(sendKeyKey).toString();
    if (key.isEmpty()) {
        key = QStringLiteral("order.create.") + QString::number(++serial);
        order->setProperty(sendKeyKey, key);
    }
    return key;
}

// The answer is handled by the send itself, not by the form or the order: the
// guest may have left both (backed out of the login screen, which drops the
// order, or booked another room, which replaces it). The number still shows.
void orderAnswered(const QPointer<Order> &order, const Answer &answer)
{
    if (WinCreateOrder *f = formOf(order)) {
        f->orderSuccess(answer);
        return;
    }
    ModelLocator *ml = ModelLocator::i();
    if (order && ml->order() == order)
        ml->setOrder(nullptr);
    Dialog::alert(WinCreateOrder::successText(answer.text(QStringLiteral("room_order_id"))));
}

void orderFaulted(const QPointer<Order> &order, bool member, const Fault &fault)
{
    if (WinCreateOrder *f = formOf(order)) {
        f->orderFailed(fault);
        return;
    }
    Dialog::alert(WinCreateOrder::faultText(fault, member));
}
} // namespace

WinCreateOrder::WinCreateOrder(QQuickItem *parent) : QQuickItem(parent)
{
    activeForm() = this;
    connect(InFlight::instance(), &InFlight::changed, this, &WinCreateOrder::followSend);
}

QString WinCreateOrder::checkMessage(const QString &contacter, const QString &mobile, const QString &email)
{
    if (contacter.trimmed().isEmpty())
        return QStringLiteral("您的姓名不能为空");
    if (!mobile.isEmpty() && !ValidUtil::validateCnMobile(mobile))
        return QStringLiteral("手机号码格式不正确");
    if (!email.isEmpty() && !ValidUtil::validateEmail(email))
        return QStringLiteral("Email邮箱格式不正确");
    if (mobile.isEmpty() && email.isEmpty())
        return QStringLiteral("手机号和Email邮箱必填其一");
    return QString();
}

QString WinCreateOrder::platformNote(bool ios)
{
    return ios ? QStringLiteral(" 来自苹果App") : QStringLiteral(" 来自安卓App");
}

QString WinCreateOrder::successText(const QVariant &roomOrderId)
{
    const QString id = CloneUtil::toText(roomOrderId);
    const QString tail = QStringLiteral("请注意查收酒店确认通知。如需修改订单，请先取消原预订，再重新预订!");
    if (id.isEmpty())
        return QStringLiteral("您的订单已成功提交，") + tail;
    return QStringLiteral("您的订单已成功提交，订单号是 ") + id + QStringLiteral(" ，") + tail;
}

QString WinCreateOrder::failureText(const QString &reason)
{
    return QStringLiteral("订单提交失败，请重试\n原因：") + reason;
}

QString WinCreateOrder::unknownOutcomeText(const QString &reason, bool member)
{
    return Fault::unknownOutcomeText(QStringLiteral("订单提交"), reason, howToCheck(member));
}

QString WinCreateOrder::howToCheck(bool member)
{
    AppConfig *config = AppConfig::i();
    const QString phone = !config->booking_phone().isEmpty() ? config->booking_phone() : config->phone();
    QString how;
    if (member)
        how = QStringLiteral("请先到会员中心的“待入住订单”中查看");
    if (!phone.isEmpty())
        how += (member ? QStringLiteral("，或拨打预订电话") : QStringLiteral("请先拨打预订电话")) + phone + QStringLiteral("查询");
    else if (!member)
        how = QStringLiteral("请先联系酒店查询");
    how += QStringLiteral("，确认订单没有生成后再重新预订。");
    return how;
}

QString WinCreateOrder::faultText(const Fault &fault, bool member)
{
    if (fault.outcomeUnknown())
        return unknownOutcomeText(fault.message(), member);
    return failureText(fault.message());
}

void WinCreateOrder::creationCompleteHandler()
{
    activeForm() = this;
    m_order = ModelLocator::i()->order();
    m_sendKey = m_order ? sendKeyOf(m_order) : QString();
    emit orderChanged();
    // An order still on its way (the guest left and came back) keeps the form shut.
    followSend();
}

void WinCreateOrder::followSend()
{
    setSending(!m_sendKey.isEmpty() && InFlight::instance()->has(m_sendKey));
}

void WinCreateOrder::setSending(bool s)
{
    if (s == m_sending)
        return;
    m_sending = s;
    emit sendingChanged();
}

void WinCreateOrder::confirm()
{
    Order *order = m_order;
    if (!order || m_sending || m_viewState != QLatin1String("normal"))
        return;
    const QString message = checkMessage(order->contacter(), order->mobile(), order->email());
    if (!message.isNull()) {
        Dialog::alert(message, this);
        return;
    }
    const QString key = sendKeyOf(order);
    m_sendKey = key;
    const bool member = !order->card_no().isEmpty();
    // The last submission of this order may have booked it: not again unasked.
    QPointer<WinCreateOrder> self(this);
    if (ResendGuard::asks(key, QStringLiteral("订单提交"), howToCheck(member), this, [self] {
            if (self && isTopScreen(self))
                self->confirm();
        }))
        return;
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return; // already on its way
    if (!order->property(noteAddedKey).toBool()) {
        order->set_note(order->note() + platformNote(AppConfig::i()->isIOS()));
        order->setProperty(noteAddedKey, true);
    }
    const QPointer<Order> sent(order);
    BookingManager::createOrder(order, InFlight::ending(key, ticket, [sent, key](const Answer &answer) {
                                    ResendGuard::ended(key);
                                    orderAnswered(sent, answer);
                                }),
                                InFlight::ending(key, ticket, [sent, member, key](const Fault &fault) {
                                    ResendGuard::ended(key, fault);
                                    orderFaulted(sent, member, fault);
                                }));
}

void WinCreateOrder::orderSuccess(const Answer &answer)
{
    m_viewState = QStringLiteral("order_success");
    emit viewStateChanged();
    m_orderInfo = successText(answer.text(QStringLiteral("room_order_id")));
    emit orderInfoChanged();
    ModelLocator *ml = ModelLocator::i();
    if (m_order && ml->order() == m_order) {
        // The form keeps its own reference: take it over before the state lets go.
        m_order->setParent(this);
        ml->setOrder(nullptr);
    }
}

void WinCreateOrder::orderFailed(const Fault &fault)
{
    Dialog::alert(faultText(fault, m_order && !m_order->card_no().isEmpty()), this);
}

void WinCreateOrder::setEarliest()
{
    if (m_sending)
        return;
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/order/WinChooseArriveTime.qml")), true);
}

void WinCreateOrder::setLatest()
{
    if (m_sending)
        return;
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/order/WinChooseArriveTime.qml")), false);
}

void WinCreateOrder::back()
{
    // The confirmation offers no way back to the form (the order must not go
    // twice); the device key leaves it the way it does offer, home.
    if (m_viewState == QLatin1String("normal"))
        ViewControl::i()->back();
    else
        ViewControl::i()->toHome();
}

void WinCreateOrder::index()
{
    ViewControl::i()->toHome();
}

QString WinCreateOrder::moneyText(double amount) const
{
    return RoomTypeStatusRenderer::moneyText(amount);
}
