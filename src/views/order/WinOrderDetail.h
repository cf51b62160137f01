#pragma once

#include "service/Answer.h"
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
    Q_PROPERTY(bool cancellable READ cancellable NOTIFY screenDataChanged)
public:
    explicit WinOrderDetail(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    Order *order() const;

    // The order's mobile, else its e-mail (empty when it has neither).
    static QString contactOf(const Order *order);
    // Only an order still waiting for the guest (status 0) can be cancelled; one
    // that is cancelled, checked in, checked out or a no-show offers no cancellation.
    static bool canCancel(const Order *order);
    bool cancellable() const { return canCancel(order()); }

    Q_INVOKABLE void cancel();
    // The money text of the app (RoomTypeStatusRenderer::moneyText).
    Q_INVOKABLE QString moneyText(double amount) const;
    Q_INVOKABLE void cancelOrderSuccess(const Answer &answer);

signals:
    void screenDataChanged();

private:
    QVariant m_screenData;
};
