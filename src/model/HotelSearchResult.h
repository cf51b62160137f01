#pragma once

#include "model/BaseEntity.h"
#include "model/RoomTypeSearchResult.h"

#include <QList>
#include <QVariant>

// One hotel of a rate-search answer with its room types.
class HotelSearchResult : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")
    // Room types are made straight from the answer's JSON.
    Q_CLASSINFO("jsonFields", "room_type_statuses")
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY logoChanged)
    Q_PROPERTY(QString minListPriceDesc READ minListPriceDesc NOTIFY room_type_statusesChanged)
    // A list of RoomTypeSearchResult objects, or none until first set. Writing none
    // keeps the held list; writing a list (or a JSON list) converts each element.
    Q_PROPERTY(QVariant room_type_statuses READ room_type_statuses WRITE set_room_type_statuses
                   NOTIFY room_type_statusesChanged)

    SV_FIELD(QString, hotel_id);
    SV_FIELD(QString, hotel_name);
    SV_FIELD(int, star) = 0;
    SV_FIELD(QString, logo);
    SV_FIELD(QString, hotel_phone);
    SV_FIELD(QString, hotel_intro);
    SV_FIELD(QString, hotel_address);
    SV_FIELD(double, latitude) = 0;
    SV_FIELD(double, longitude) = 0;
    SV_FIELD(QString, traffic_guide);
    SV_FIELD(double, review_rate) = 0;
    SV_FIELD(int, review_count) = 0;
    SV_FIELD(QString, check_in_date);
    SV_FIELD(QString, check_out_date);

public:
    Q_INVOKABLE explicit HotelSearchResult(QObject *parent = nullptr) : BaseEntity(parent) {}

    QString logoUrl() const;
    QString minListPriceDesc() const;

    QVariant room_type_statuses() const;
    void set_room_type_statuses(const QVariant &value);
    // The held room types (owned by this record); empty when none.
    const QList<RoomTypeSearchResult *> &roomTypes() const { return m_roomTypes; }
    bool hasRoomTypes() const { return m_hasRoomTypes; }

signals:
    void room_type_statusesChanged();

private:
    void replaceRoomTypes(const QList<RoomTypeSearchResult *> &next);

    QList<RoomTypeSearchResult *> m_roomTypes;
    bool m_hasRoomTypes = false;
};
