#pragma once

#include "views/HomeView.h"

// Five group entries in a column (home style "crs_g1"), with the promotions as
// a typed news list and the group's contact list.
class CrsGroupHome1View : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr const char *PROMOTION_NEWS_TYPE = "优惠促销";
    static constexpr const char *WIN_HOTEL_GROUP_CONTACT_US = "qrc:/Solvane/views/hotel/WinHotelGroupContactUs.qml";

    explicit CrsGroupHome1View(QQuickItem *parent = nullptr) : HomeView(parent) {}

    void init() override;
    Q_INVOKABLE void promotionList();
    // The group's contact list, not the question form.
    Q_INVOKABLE void contactUs();
};
