#pragma once

#include "service/Answer.h"
#include "service/Fault.h"
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

class Order;

// One order, from the lookup or the member's pending orders, with its cancellation.
class WinOrderDetail : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(Order *order READ order NOTIFY screenDataChanged)
    Q_PROPERTY(bool cancellable READ cancellable NOTIFY cancellableChanged)
    // True while this order's cancellation is on its way (also for a detail
    // opened again on the same order): the control does nothing then.
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY cancellingChanged)
public:
    static constexpr const char *CANCELLED = "取消成功";

    explicit WinOrderDetail(QQuickItem *parent = nullptr);

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    Order *order() const;

    // The order's mobile, else its e-mail (empty when it has neither).
    static QString contactOf(const Order *order);
    // Only an order still waiting for the guest (status 0) can be cancelled; one
    // that is cancelled, checked in, checked out or a no-show offers no cancellation.
    static bool canCancel(const Order *order);
    bool cancellable() const { return canCancel(order()); }
    bool cancelling() const;

    // The cancelled order as the answer says it is (its status, else cancelled).
    static void applyCancelled(Order *order, const Answer &answer);
    // What the guest is told for a failed cancellation.
    static QString cancelFaultText(const Fault &fault);

    Q_INVOKABLE void cancel();
    // The money text of the app (RoomTypeStatusRenderer::moneyText).
    Q_INVOKABLE QString moneyText(double amount) const;
    Q_INVOKABLE void cancelOrderSuccess(const Answer &answer);
    void cancelOrderFailed(const Fault &fault);

signals:
    void screenDataChanged();
    void cancellableChanged();
    void cancellingChanged();

private:
    // Asks for the order again and shows what the server says of it.
    static void refresh(const QPointer<Order> &order, const QString &roomOrderId, const QString &contact);

    QVariant m_screenData;
};
