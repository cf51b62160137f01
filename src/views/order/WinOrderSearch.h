#pragma once

#include "service/Answer.h"
#include <QQuickItem>
#include <QString>
#include <QVariant>

// The order lookup: order number and the mobile or e-mail given with the order.
class WinOrderSearch : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WinOrderSearch(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    // The first failed check's message, or a null text.
    static QString checkMessage(const QString &roomOrderId, const QString &mobileOrEmail);

    Q_INVOKABLE void searchOrder(const QString &roomOrderId, const QString &mobileOrEmail);
    Q_INVOKABLE void getOrderSuccess(const Answer &answer);
};
