#pragma once

#include "model/Hotel.h"

#include <QPointer>
#include <QQuickItem>

// The current hotel's traffic guide.
class WinTrafficInfo : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Hotel *hotel READ hotelObject NOTIFY hotelChanged)
public:
    explicit WinTrafficInfo(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    Hotel *hotelObject() const;

    Q_INVOKABLE void init();

signals:
    void hotelChanged();

private:
    QPointer<Hotel> m_hotel;
};
