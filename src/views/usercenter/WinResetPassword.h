#pragma once

#include <QQuickItem>
#include "service/Answer.h"
#include <QString>

// The password reset: ID number and mobile go to the gateway, which resets the
// password and tells the member. Nothing is kept on the device.
class WinResetPassword : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WinResetPassword(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    // The first failed check's message, or a null text.
    static QString checkMessage(const QString &idCardNo, const QString &mobile);

    Q_INVOKABLE void reset(const QString &idCardNo, const QString &mobile);
    Q_INVOKABLE void onComplete(const Answer &answer);
};
