/*
 * Keeps one hotel's contact, location and description data, with a picture address derived from
 * the logo.
 */
#pragma once

#include "model/BaseEntity.h"

// A hotel of the group's list.
class Hotel : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY logoChanged)

    SV_FIELD(QString, hotel_id);
    SV_FIELD(QString, name);
    SV_FIELD(QString, brand);
    SV_FIELD(QString, email);
    SV_FIELD(QString, fax);
    SV_FIELD(QString, phone);
    SV_FIELD(QString, mobile);
    SV_FIELD(QString, zip);
    SV_FIELD(QString, city_code);
    SV_FIELD(QString, address);
    SV_FIELD(QString, traffic_guide);
    SV_FIELD(QString, brief_intro);
    SV_FIELD(QString, detail_intro);
    SV_FIELD(QString, announce);
    SV_FIELD(QString, logo);
    SV_FIELD(int, star) = 0;
    // 0 is both the start value and a valid coordinate, so a 0 alone does not show that the
    // position is unknown.
    SV_FIELD(double, latitude) = 0;
    SV_FIELD(double, longitude) = 0;
    // Stays true until something sets it, so a record that never receives a value reads as
    // allowing it.
    SV_FIELD(bool, allow_anonymous) = true;

public:
    Q_INVOKABLE explicit Hotel(QObject *parent = nullptr) : BaseEntity(parent) {}

    QString logoUrl() const
    {
        // Only a null logo skips getImageURL; an empty string that is not null is still passed on.
        return m_logo.isNull() ? QString(QLatin1String("")) : getImageURL(m_logo);
    }
};
