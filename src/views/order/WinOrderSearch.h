#pragma once

#include "service/Answer.h"
#include "service/Fault.h"
#include <QQuickItem>
#include <QString>
#include <QVariant>

// The order lookup: order number and the mobile or e-mail given with the order.
class WinOrderSearch : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // True while a lookup is on its way: a second press does not open a second detail.
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
public:
    static constexpr const char *LOOKUP_KEY = "order.lookup";

    explicit WinOrderSearch(QQuickItem *parent = nullptr);

    bool searching() const;
    // The server's refusal as it says it; otherwise that the lookup failed, and why.
    static QString faultText(const Fault &fault);

    // The first failed check's message, or a null text.
    static QString checkMessage(const QString &roomOrderId, const QString &mobileOrEmail);

    Q_INVOKABLE void searchOrder(const QString &roomOrderId, const QString &mobileOrEmail);
    Q_INVOKABLE void getOrderSuccess(const Answer &answer);

signals:
    void searchingChanged();
};
