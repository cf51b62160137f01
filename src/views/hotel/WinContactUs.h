#pragma once

#include <QQuickItem>
#include <QString>

#include "service/Fault.h"

struct Question;

// The chain's contact data and the question form.
class WinContactUs : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bookingPhoneVisible READ bookingPhoneVisible NOTIFY layoutChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY submitEnabledChanged)
public:
    static constexpr const char *SENT = "留言成功";

    // The question's send, while on its way: a form opened again meanwhile is shut too.
    static constexpr const char *SEND_KEY = "question";

    explicit WinContactUs(QQuickItem *parent = nullptr);

    bool bookingPhoneVisible() const { return m_bookingPhoneVisible; }
    bool submitEnabled() const;

    // The booking-telephone label shows for a number holding "400" anywhere.
    static bool showsBookingPhone(const QString &bookingPhone);
    // The first failing check's message, in order, or an empty text when all
    // pass. Emptiness looks at the trimmed input, the formats at it as typed.
    static QString check(const QString &name, const QString &mobile, const QString &email, const QString &content);
    // The question as typed.
    static Question question(const QString &name, const QString &mobile, const QString &email, const QString &content);
    // What the guest is told for a failed send: the reason, or that nobody knows
    // whether the question arrived.
    static QString faultText(const Fault &fault);
    // How the guest finds out whether a question whose answer did not come arrived.
    static QString howToCheck();
    // The key under which a question whose outcome stayed unknown is remembered.
    static QString unsureKey(const QString &name, const QString &mobile, const QString &email, const QString &content);

    Q_INVOKABLE void init();
    Q_INVOKABLE void submit(const QString &name, const QString &mobile, const QString &email, const QString &content);
    Q_INVOKABLE void addQuestionSuccess();
    Q_INVOKABLE void openWebsite();

signals:
    void layoutChanged();
    void submitEnabledChanged();

private:
    bool m_bookingPhoneVisible = false;
};
