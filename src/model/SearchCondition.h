#pragma once

#include "model/BaseEntity.h"

#include <QDateTime>
#include <QVariantMap>

// The one search condition of the app (ModelLocator::condition). It holds date
// values and formats them when it builds a request.
class SearchCondition : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app holds the one search condition")
    Q_PROPERTY(QString checkInDateDesc READ checkInDateDesc NOTIFY check_in_dateChanged)
    Q_PROPERTY(QString checkOutDateDesc READ checkOutDateDesc NOTIFY check_out_dateChanged)

    SV_FIELD(QString, hotel_id);
    SV_FIELD(QString, hotelgroup_id);
    SV_FIELD(QDateTime, check_in_date);
    SV_FIELD(QDateTime, check_out_date);
    SV_FIELD(QString, rate_codes);
    SV_FIELD(int, room_quantity) = 1;
    SV_FIELD(int, adult_quantity) = 1;
    SV_FIELD(int, room_type_id) = 0;
    SV_FIELD(QString, city_name);
    SV_FIELD(QString, city_code);
    SV_FIELD(QString, name_or_address);
    SV_FIELD(double, latitude) = kNaN;
    SV_FIELD(double, longitude) = kNaN;
    SV_FIELD(QString, brand);
    SV_FIELD(int, biz_source_id) = 12;

public:
    Q_INVOKABLE explicit SearchCondition(QObject *parent = nullptr) : BaseEntity(parent) {}

    QString checkInDateDesc() const;
    QString checkOutDateDesc() const;

    // The "condition." keys of a rate search, in request order.
    Q_INVOKABLE QVariantMap toSearchRequest() const;
};
