#pragma once

#include "model/BaseEntity.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QVariant>

// One room type of a rate-search hotel: nightly prices and availability.
class RoomTypeSearchResult : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY logoChanged)
    Q_PROPERTY(QVariant daily_prices READ daily_prices NOTIFY priceChanged)
    Q_PROPERTY(double min_price READ min_price NOTIFY priceChanged)
    Q_PROPERTY(double first_day_price READ first_day_price NOTIFY priceChanged)
    Q_PROPERTY(double total_price READ total_price NOTIFY priceChanged)
    Q_PROPERTY(bool can_booking READ can_booking NOTIFY priceChanged)

    SV_FIELD(int, room_type_id) = 0;
    SV_FIELD(QString, room_type_name);
    SV_FIELD(QString, room_type_desc);
    SV_FIELD(QString, logo);
    SV_FIELD_ALSO(int, nights, priceChanged) = 0;
    SV_FIELD_ALSO(int, room_quantity, priceChanged) = 0;
    // Nightly lists as the answer carried them: read where they are read, never
    // turned into variant trees (most rows never read them).
    SV_FIELD_ALSO(QJsonValue, prices, priceChanged);
    SV_FIELD(QJsonValue, breakfasts);
    SV_FIELD(QJsonArray, quantities);
    SV_FIELD_ALSO(int, quantity_status, priceChanged) = 0;
    SV_FIELD(QJsonArray, disabled_payment_ids);

public:
    Q_INVOKABLE explicit RoomTypeSearchResult(QObject *parent = nullptr);

    QString logoUrl() const;
    // The first member of `prices` as a list; none without one.
    QVariant daily_prices() const;
    QJsonArray dailyPrices(bool *present = nullptr) const;
    double min_price() const;
    double first_day_price() const;
    double total_price() const;
    bool can_booking() const;

    // The nightly prices as numbers; *present is false when there is no list.
    QList<double> nightlyPrices(bool *present = nullptr) const;

signals:
    // Any field that the price properties read has changed.
    void priceChanged();
};
