/*
 * Works out the distance line of a search result row. When a record is set, recordSet passes the
 * hotel's and the device's coordinates to distanceText, which rejects unusable positions, measures
 * with GetDistance and formats the kilometres.
 */
#include "views/booking/HotelSearchListItemRenderer.h"

#include "AppConfig.h"
#include "util/CloneUtil.h"

#include <cmath>

double HotelSearchListItemRenderer::rad(double d)
{
    return d * M_PI / 180.0;
}

double HotelSearchListItemRenderer::GetDistance(double lat1, double lng1, double lat2, double lng2)
{
    const double radLat1 = rad(lat1);
    const double radLat2 = rad(lat2);
    const double a = radLat1 - radLat2;
    const double b = rad(lng1) - rad(lng2);
    // The haversine gives the angle between the two points in radians, and the radius turns it
    // into km. One degree of latitude on the same meridian is 0.0174533, times 6378.137 gives
    // 111.3195, rounded to 111.32.
    double s = 2 * std::asin(std::sqrt(std::pow(std::sin(a / 2), 2)
                                       + std::cos(radLat1) * std::cos(radLat2) * std::pow(std::sin(b / 2), 2)));
    s *= EARTH_RADIUS;
    return std::floor(s * 100 + 0.5) / 100; // halves round up
}

QString HotelSearchListItemRenderer::distanceText(double hotelLat, double hotelLng, double deviceLat,
                                                  double deviceLng)
{
    // A hotel latitude of 0 counts as no position; the NaN checks keep an unknown latitude from
    // reaching the text.
    if (std::isnan(hotelLat) || hotelLat == 0 || std::isnan(deviceLat))
        return QString();
    const double km = GetDistance(deviceLat, deviceLng, hotelLat, hotelLng);
    return QStringLiteral("距离 ") + CloneUtil::numberText(km) + QStringLiteral(" Km");
}

void HotelSearchListItemRenderer::recordSet(QObject *r)
{
    // A record of another type gives null here and so clears the text.
    auto *hotel = qobject_cast<HotelSearchResult *>(r);
    // Everything shown is recomputed from the record: rows are reused.
    const QString info = hotel ? distanceText(hotel->latitude(), hotel->longitude(), AppConfig::i()->latitude(),
                                              AppConfig::i()->longitude())
                               : QString();
    if (info != m_info) {
        m_info = info;
        emit infoChanged();
    }
}
