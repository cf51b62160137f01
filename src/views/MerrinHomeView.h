#pragma once

#include "views/HomeView.h"

#include <QDateTime>
#include <functional>

class Answer;

// 美林 (home style "merrin"): no title bar, the introduction, the restaurant page,
// the group's contact list and map, two client pages and the review switch. It
// does not clear the caches on arrival.
class MerrinHomeView : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double imageWidth READ imageWidth NOTIFY imageWidthChanged)
    // btn1, btn2 and their spacers: hidden (and taking no room) while the switch is on.
    Q_PROPERTY(bool clientPagesVisible READ clientPagesVisible NOTIFY clientPagesVisibleChanged)
public:
    static constexpr int INTRODUCTION_NEWS_ID = 6101;
    static constexpr const char *WIN_NEWS_DETAIL = "qrc:/Solvane/views/hotel/WinNewsDetail.qml";
    static constexpr const char *WIN_HOTEL_GROUP_CONTACT_US = "qrc:/Solvane/views/hotel/WinHotelGroupContactUs.qml";
    static constexpr const char *WIN_HOTELGROUP_MAP = "qrc:/Solvane/views/hotel/WinHotelgroupMap.qml";
    static constexpr const char *MERRIN_FOOD = "qrc:/Solvane/views/custom/MerrinFood.qml";

    explicit MerrinHomeView(QQuickItem *parent = nullptr) : HomeView(parent) {}

    double imageWidth() const { return m_imageWidth; }
    bool clientPagesVisible() const { return m_clientPagesVisible; }

    // Local midnight at the start of the configured day ("2014-12-30").
    static QDateTime reviewDate();
    // On iOS before reviewDate; read anew on every call.
    static bool reviewSwitchOn();

    void init() override;
    Q_INVOKABLE void introduce();
    void getNewsDetailSuccess(const Answer &answer);
    Q_INVOKABLE void booking();
    Q_INVOKABLE void food();
    Q_INVOKABLE void openBtn1();
    Q_INVOKABLE void openBtn2();
    Q_INVOKABLE void commentUs();
    // The group's contact list, not the question form of the family.
    Q_INVOKABLE void contactUs();
    Q_INVOKABLE void newsList() override;
    Q_INVOKABLE void promotionList();
    Q_INVOKABLE void map();

    // The clock the switch reads (tests set another; empty: the real one).
    static void setClock(std::function<QDateTime()> clock);
    static QDateTime now();

signals:
    void imageWidthChanged();
    void clientPagesVisibleChanged();

protected:
    // Arriving here leaves the caches as they are.
    bool dropsStaleCachesOnArrival() const override { return false; }

private:
    double m_imageWidth = 50;
    bool m_clientPagesVisible = true;
};
