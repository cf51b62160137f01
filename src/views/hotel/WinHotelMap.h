#pragma once

#include <QPointer>

#include "views/hotel/MapScreen.h"

class Hotel;

// The map page of the current hotel.
class WinHotelMap : public MapScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *hotel READ hotelObject NOTIFY hotelChanged)
    // What shows instead of the map while the hotel is not known.
    Q_PROPERTY(QString noHotelText READ noHotelText NOTIFY hotelChanged)
public:
    explicit WinHotelMap(QQuickItem *parent = nullptr) : MapScreen(parent) {}

    Hotel *hotel() const { return m_hotel; }
    QObject *hotelObject() const;
    QString noHotelText() const;

    Q_INVOKABLE void init();

signals:
    void hotelChanged();

protected:
    void loadMap(QQuickItem *view) override;

private:
    void lookUp();
    QPointer<Hotel> m_hotel;
};
