#pragma once

#include "views/HomeView.h"

// Tiles for one hotel (home style "crs_h1"): search form, promotions, traffic
// guide, map, telephone and web site.
class CrsSingleHome1View : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr const char *WIN_PROMOTION_RATE_LIST = "qrc:/Solvane/views/booking/WinPromotionRateList.qml";
    static constexpr const char *WIN_TRAFFIC_INFO = "qrc:/Solvane/views/hotel/WinTrafficInfo.qml";
    static constexpr const char *WIN_HOTEL_MAP = "qrc:/Solvane/views/hotel/WinHotelMap.qml";

    explicit CrsSingleHome1View(QQuickItem *parent = nullptr) : HomeView(parent) {}

    void init() override;
    // The search form of the configured mode; the condition's position stays.
    Q_INVOKABLE void roomBooking();
    Q_INVOKABLE void promotionList();
    Q_INVOKABLE void trafficInfo();
    Q_INVOKABLE void map();
};
