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
    // What shows instead of the guide while the hotel is not known.
    Q_PROPERTY(QString noHotelText READ noHotelText NOTIFY hotelChanged)
public:
    explicit WinTrafficInfo(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    Hotel *hotelObject() const;
    QString noHotelText() const;

    Q_INVOKABLE void init();

signals:
    void hotelChanged();

private:
    void lookUp();
    QPointer<Hotel> m_hotel;
};
