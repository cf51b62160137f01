#pragma once

#include "service/Answer.h"
#include <QPointer>
#include <QDate>
#include <QQuickItem>
#include <QVariant>

class RateType;

// The group search form. It keeps no search state: everything it shows and
// changes is the app's one search condition.
class WinHotelBooking : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A RateType when opened for a promotion, else nothing.
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(bool cityRowVisible READ cityRowVisible NOTIFY layoutChanged)
    Q_PROPERTY(bool promotionVisible READ promotionVisible NOTIFY layoutChanged)
    Q_PROPERTY(QString promotionName READ promotionName NOTIFY layoutChanged)
    Q_PROPERTY(bool hotelBrandVisible READ hotelBrandVisible NOTIFY hotelBrandVisibleChanged)
public:
    static constexpr const char *EMPTY_ANSWER = "没有搜索到符合条件的酒店，请更换搜索条件";

    explicit WinHotelBooking(QQuickItem *parent = nullptr);

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    RateType *promotion() const;
    bool cityRowVisible() const { return m_cityRowVisible; }
    bool promotionVisible() const { return promotion() != nullptr; }
    QString promotionName() const;
    bool hotelBrandVisible() const;

    Q_INVOKABLE void creationCompleteHandler();
    Q_INVOKABLE void changeCity();
    Q_INVOKABLE void changeHotelBrand();
    Q_INVOKABLE void setStartDate();
    Q_INVOKABLE void setEndDate();
    Q_INVOKABLE void reduceRoomQuantity();
    Q_INVOKABLE void increaseRoomQuantity();
    Q_INVOKABLE void reduceAdultQuantity();
    Q_INVOKABLE void increaseAdultQuantity();
    Q_INVOKABLE void search();
    Q_INVOKABLE void hotelSearchSuccess(const Answer &answer);

signals:
    void screenDataChanged();
    void layoutChanged();
    void hotelBrandVisibleChanged();

private:
    // The answer's hotels: the result list, or the alert when there are none.
    static void showAnswer(const Answer &answer, QObject *alertParent, const QDate &checkIn, const QDate &checkOut);
    QVariant m_screenData;
    bool m_cityRowVisible = false;
};
