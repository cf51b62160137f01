#pragma once

#include "views/HomeView.h"

// Home style "nolvek": three typed news lists of the chain, and an exit control in
// the title bar on every platform.
class NolvekHomeView : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr const char *PRODUCT_TYPE = "Nolvek产品";
    static constexpr const char *NEWS_TYPE = "Nolvek快讯";
    static constexpr const char *PROMOTION_TYPE = "最新优惠";

    explicit NolvekHomeView(QQuickItem *parent = nullptr) : HomeView(parent) {}

    void init() override;
    Q_INVOKABLE void productList();
    // The chain's news flash, a typed list in place of the whole news list.
    Q_INVOKABLE void newsList() override;
    Q_INVOKABLE void promotionList();
};
