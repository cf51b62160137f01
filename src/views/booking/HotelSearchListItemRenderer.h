#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

// A row of the rate-search results: the hotel's texts, its logo from the
// download cache and, when a position is known, its distance from the guest.
class HotelSearchListItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QString info READ info NOTIFY infoChanged)
    Q_PROPERTY(QUrl logoBytes READ logoBytes NOTIFY logoBytesChanged)
public:
    static constexpr double EARTH_RADIUS = 6378.137;

    explicit HotelSearchListItemRenderer(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QObject *record() const { return m_record; }
    void setRecord(QObject *r);
    QString info() const { return m_info; }
    // The loaded logo as a data URL for an Image; empty while there is none.
    QUrl logoBytes() const { return m_logo; }

    static double rad(double degrees);
    // Haversine distance in km, rounded to two decimals.
    static double GetDistance(double lat1, double lng1, double lat2, double lng2);
    // "距离 2.93 Km", or empty without a usable hotel or device position.
    static QString distanceText(double hotelLat, double hotelLng, double deviceLat, double deviceLng);

signals:
    void recordChanged();
    void infoChanged();
    void logoBytesChanged();

private:
    QPointer<QObject> m_record;
    QString m_info;
    QUrl m_logo;
    int m_ticket = 0;
};
