#pragma once

#include "service/Answer.h"
#include "service/Fault.h"
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

class Order;

// The order form: the order in progress with its contact data, note and arrival
// times, checked and sent as one order; then the confirmation with its number.
class WinCreateOrder : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Order *order READ order NOTIFY orderChanged)
    // "normal" (the form) or "order_success" (the confirmation).
    Q_PROPERTY(QString viewState READ viewState NOTIFY viewStateChanged)
    // True from the press of confirm until the answer: the form takes no input.
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString orderInfo READ orderInfo NOTIFY orderInfoChanged)
public:
    explicit WinCreateOrder(QQuickItem *parent = nullptr);

    Order *order() const { return m_order; }
    QString viewState() const { return m_viewState; }
    bool sending() const { return m_sending; }
    QString orderInfo() const { return m_orderInfo; }

    // The first failed check's message, or a null text when all pass.
    static QString checkMessage(const QString &contacter, const QString &mobile, const QString &email);
    static QString platformNote(bool ios);
    static QString successText(const QVariant &roomOrderId);
    static QString failureText(const QString &reason);
    // An order whose answer did not come: it may be booked. Not to book again
    // before checking, and how to check (the member's pending orders, the
    // booking telephone).
    static QString unknownOutcomeText(const QString &reason, bool member);
    // How the guest finds out whether an order whose answer did not come was booked.
    static QString howToCheck(bool member);
    // What the guest is told for a failed submission: unknown outcome, or the
    // failure text with the reason.
    static QString faultText(const Fault &fault, bool member);

    Q_INVOKABLE void creationCompleteHandler();
    Q_INVOKABLE void confirm();
    // The money text of the app (RoomTypeStatusRenderer::moneyText).
    Q_INVOKABLE QString moneyText(double amount) const;
    Q_INVOKABLE void orderSuccess(const Answer &answer);
    void orderFailed(const Fault &fault);
    Q_INVOKABLE void setEarliest();
    Q_INVOKABLE void setLatest();
    Q_INVOKABLE void back();
    Q_INVOKABLE void index();

signals:
    void orderChanged();
    void viewStateChanged();
    void sendingChanged();
    void orderInfoChanged();

private:
    void setSending(bool s);
    void followSend();
    QPointer<Order> m_order;
    QString m_sendKey;
    QString m_viewState = QStringLiteral("normal");
    bool m_sending = false;
    QString m_orderInfo;
};
