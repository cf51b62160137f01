#pragma once

#include <QPointer>
#include <QQuickItem>

#include "views/booking/EmbeddedMap.h"

class Hotel;

// The map page of the current hotel in an embedded web view over the screen
// below its title bar; the view goes when the screen leaves the display.
class WinHotelMap : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *hotel READ hotelObject NOTIFY hotelChanged)
    Q_PROPERTY(bool mapOpen READ mapOpen NOTIFY mapChanged)
public:
    explicit WinHotelMap(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    ~WinHotelMap() override;

    Hotel *hotel() const { return m_hotel; }
    QObject *hotelObject() const;
    bool mapOpen() const { return m_map.isOpen(); }
    QQuickItem *webView() const { return m_map.view(); }

    Q_INVOKABLE void init();
    Q_INVOKABLE void removedFromStageHandler();
    Q_INVOKABLE void clearMap();

signals:
    void hotelChanged();
    void mapChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void openMap();
    QPointer<Hotel> m_hotel;
    EmbeddedMap m_map;
    bool m_wanted = false;
};
