#include "views/order/WinCreateOrder.h"

#include "views/hotel/RoomTypeStatusRenderer.h"

#include "AppConfig.h"
#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Order.h"
#include "service/BookingManager.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "util/ValidUtil.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"

namespace {
// Kept on the order itself, so that a form created again on the same order (after
// the arrival picker, or from the login screen) knows what the last one did.
constexpr const char *noteAddedKey = "_svPlatformNoteAdded";
constexpr const char *sendingKey = "_svSending";

// Only one screen exists at a time: the form that shows an answer's order, if any.
QPointer<WinCreateOrder> &activeForm()
{
    static QPointer<WinCreateOrder> form;
    return form;
}

// A form on its way out (popped, in its transition) no longer counts.
WinCreateOrder *formOf(Order *order)
{
    WinCreateOrder *f = activeForm();
    return f && f->order() == order && isTopScreen(f) ? f : nullptr;
}

void finishSending(Order *order)
{
    order->setProperty(sendingKey, QVariant());
}
} // namespace

WinCreateOrder::WinCreateOrder(QQuickItem *parent) : QQuickItem(parent)
{
    activeForm() = this;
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

void WinCreateOrder::creationCompleteHandler()
{
    activeForm() = this;
    m_order = ModelLocator::i()->order();
    emit orderChanged();
    // An order still on its way (the guest left and came back) keeps the form shut.
    setSending(m_order && m_order->property(sendingKey).toBool());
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
    setSending(true);
    order->setProperty(sendingKey, true);
    if (!order->property(noteAddedKey).toBool()) {
        order->set_note(order->note() + platformNote(AppConfig::i()->isIOS()));
        order->setProperty(noteAddedKey, true);
    }
    // The answer belongs to the order: it is handled even when this form has gone,
    // and reaches whichever form shows the order then.
    BookingManager::createOrder(
        order,
        guarded(order,
                [order](const Answer &answer) {
                    finishSending(order);
                    if (WinCreateOrder *f = formOf(order)) {
                        f->orderSuccess(answer);
                        return;
                    }
                    // The guest left the form: the order is booked all the same,
                    // and its number must reach them over whatever screen is up.
                    if (ModelLocator::i()->order() == order)
                        ModelLocator::i()->setOrder(nullptr);
                    Dialog::alert(successText(answer.text(QStringLiteral("room_order_id"))));
                }),
        guarded(order, [order](const QString &message) {
            finishSending(order);
            if (WinCreateOrder *f = formOf(order))
                f->orderFailed(message);
        }));
}

void WinCreateOrder::orderSuccess(const Answer &answer)
{
    setSending(false);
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

void WinCreateOrder::orderFailed(const QString &message)
{
    setSending(false);
    Dialog::alert(failureText(message), this);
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
