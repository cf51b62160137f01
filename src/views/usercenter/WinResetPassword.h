#pragma once

#include "service/Answer.h"
#include "service/Fault.h"

#include <QQuickItem>
#include <QString>

// The password reset: ID number and mobile go to the gateway, which resets the
// password and tells the member. Nothing is kept on the device. One reset at a
// time: every reset texts a new password, so a second one spoils the first.
class WinResetPassword : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A reset is on its way: the reset control and the inputs do nothing.
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
public:
    static constexpr const char *SENDING_KEY = "resetPassword";

    explicit WinResetPassword(QQuickItem *parent = nullptr);
    static bool sending();

    // The first failed check's message, or a null text.
    static QString checkMessage(const QString &idCardNo, const QString &mobile);
    // What the guest reads when the form has gone by the time the reset is done.
    static QString successText();
    static QString failureText(const Fault &fault);

    Q_INVOKABLE void reset(const QString &idCardNo, const QString &mobile);
    // Done: back to the login screen, which is where the new password is used.
    Q_INVOKABLE void onComplete(const Answer &answer);

signals:
    void sendingChanged();
};
