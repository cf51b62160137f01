/*
 * Keeps one photo's ids, path and name, and offers an address derived from the path.
 */
#pragma once

#include "model/BaseEntity.h"

// A photo of a hotel.
class Photo : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY pathChanged)

    SV_FIELD(int, id) = 0;
    SV_FIELD(QString, hotel_id);
    SV_FIELD(int, album_id) = 0;
    SV_FIELD(int, room_type_id) = 0;
    // photoUrl is built from this on each read and notifies through pathChanged, so bindings
    // follow a new path.
    SV_FIELD(QString, path);
    SV_FIELD(QString, name);
    SV_FIELD(int, priority) = 0;

public:
    Q_INVOKABLE explicit Photo(QObject *parent = nullptr) : BaseEntity(parent) {}

    QString photoUrl() const;
};
