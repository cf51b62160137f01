#pragma once

#include "util/CloneUtil.h"

#include <QObject>
#include <cmath>
#include <QQmlEngine>

// The app's number texts for QML (as `Core.Numbers`): a bare JavaScript number
// would show float tails and exponents (0.30000000000000004, 1e-7).
class Numbers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Numbers(QObject *parent = nullptr) : QObject(parent) {}
    // A count, score or rate; "" for not-a-number (a field never set).
    Q_INVOKABLE static QString text(double v) { return std::isnan(v) ? QString() : CloneUtil::numberText(v); }
    // An amount of money to the cent, without the currency sign.
    Q_INVOKABLE static QString amount(double v) { return std::isnan(v) ? QString() : CloneUtil::amountText(v); }
    // A price label: "￥" and the amount, or "无价".
    Q_INVOKABLE static QString money(double v) { return CloneUtil::moneyText(v); }
};
