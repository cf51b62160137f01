#pragma once

#include <QPointer>
#include <QQuickItem>

class Hotel;

// The current hotel's traffic guide.
class WinTrafficInfo : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *hotel READ hotelObject NOTIFY hotelChanged)
public:
    explicit WinTrafficInfo(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QObject *hotelObject() const;

    Q_INVOKABLE void init();

signals:
    void hotelChanged();

private:
    QPointer<Hotel> m_hotel;
};
