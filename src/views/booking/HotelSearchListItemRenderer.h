#pragma once

#include "model/HotelSearchResult.h"
#include "views/components/ImageRow.h"

// A row of the rate-search results: the hotel's texts, its logo from the
// download cache and, when a position is known, its distance from the guest.
class HotelSearchListItemRenderer : public ImageRow
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString info READ info NOTIFY infoChanged)
    Q_PROPERTY(QUrl logoBytes READ logoBytes NOTIFY imageSourceChanged)
public:
    static constexpr double EARTH_RADIUS = 6378.137;

    explicit HotelSearchListItemRenderer(QQuickItem *parent = nullptr)
        : ImageRow(HotelSearchResult::staticMetaObject, "logo", "logoUrl", "hotel_logo/", parent)
    {
    }

    QString info() const { return m_info; }
    QUrl logoBytes() const { return imageSource(); }

    static double rad(double degrees);
    // Haversine distance in km, rounded to two decimals.
    static double GetDistance(double lat1, double lng1, double lat2, double lng2);
    // "距离 2.93 Km", or empty without a usable hotel or device position.
    static QString distanceText(double hotelLat, double hotelLng, double deviceLat, double deviceLng);

signals:
    void infoChanged();

protected:
    void recordSet(QObject *record) override;

private:
    QString m_info;
};
