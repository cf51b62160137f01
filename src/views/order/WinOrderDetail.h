#pragma once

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
public:
    explicit WinOrderDetail(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    Order *order() const;

    // The order's mobile, else its e-mail (empty when it has neither).
    static QString contactOf(const Order *order);

    Q_INVOKABLE void cancel();
    Q_INVOKABLE void cancelOrderSuccess(const QVariant &answer);

signals:
    void screenDataChanged();

private:
    QVariant m_screenData;
};
