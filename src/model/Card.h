/*
 * Holds a member card's data as notifying properties. Each SV_FIELD adds a getter, a setter that
 * signals only when the value differs, and the member that stores it. The two descriptions store
 * nothing: they are worked out on reading and borrow the change signal of the code they depend on.
 * The request maps are built from the fields as they stand at the time of the call.
 */
#pragma once

#include "model/BaseEntity.h"

#include <QVariantMap>

// The member card; also the signed-in member (ModelLocator::user).
class Card : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Cards are made by the app and from answers")
    Q_PROPERTY(QString genderDesc READ genderDesc NOTIFY genderChanged)
    Q_PROPERTY(QString idCardTypeName READ idCardTypeName NOTIFY id_card_type_idChanged)

    SV_FIELD(QString, hotel_id);
    // Text fields without an initialiser start null, not empty, which requestValue tells apart.
    SV_FIELD(QString, hotelgroup_id);
    SV_FIELD(QString, card_type_id);
    SV_FIELD(QString, card_no);
    SV_FIELD(QString, rate_code);
    SV_FIELD(QString, password);
    SV_FIELD(QString, new_password);
    SV_FIELD(QString, consume_password);
    SV_FIELD(QString, new_consume_password);
    SV_FIELD(double, deposit) = 0;
    SV_FIELD(double, card_score) = 0;
    SV_FIELD(QString, user_name);
    SV_FIELD(int, gender) = 0;
    // toRegisterRequest sends 11 unless another type is set before.
    SV_FIELD(int, id_card_type_id) = 11;
    SV_FIELD(QString, id_card_no);
    SV_FIELD(QString, email);
    SV_FIELD(QString, mobile);
    SV_FIELD(QString, phone);
    SV_FIELD(QString, fax);
    SV_FIELD(QString, address);
    SV_FIELD(QString, zip);
    SV_FIELD(QString, company);
    SV_FIELD(QString, company_address);
    SV_FIELD(QString, birth_date);
    SV_FIELD(QString, marry_day);
    SV_FIELD(bool, is_actived) = true;
    SV_FIELD(QString, active_time);
    SV_FIELD(QString, expire_date);
    SV_FIELD(QString, last_modify_time);
    SV_FIELD(QString, note);
    SV_FIELD(QString, passport_id);
    SV_FIELD(int, total_checks) = 0;
    SV_FIELD(int, total_room_nights) = 0;

public:
    Q_INVOKABLE explicit Card(QObject *parent = nullptr) : BaseEntity(parent) {}

    QString genderDesc() const;
    QString idCardTypeName() const;

    Q_INVOKABLE QVariantMap toRegisterRequest() const;
    Q_INVOKABLE QVariantMap toProfileRequest() const;
};
