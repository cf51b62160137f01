#pragma once

#include <QObject>
#include <QQmlEngine>

// Layout units of the 160-dpi design. One design unit is one of Qt's
// device-independent pixels: on Android Qt scales those by the screen's density
// divided by 160, on iOS they are the system's points (163 dpi), so the platform
// already does the scaling and dp(x) is x. Screens and skins may write plain
// numbers; dp() only names the unit where that reads better.
class Units : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Units(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE static qreal dp(qreal x) { return x; }
};
