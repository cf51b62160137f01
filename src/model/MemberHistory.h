/*
 * Carries one past stay as plain fields, with no logic of its own.
 */
#pragma once

#include "model/BaseEntity.h"

// One past stay of the member.
class MemberHistory : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")

    SV_FIELD(int, id) = 0;
    SV_FIELD(QString, hotel_id);
    SV_FIELD(QString, hotel_name);
    SV_FIELD(QString, room_no);
    SV_FIELD(QString, room_type_code);
    SV_FIELD(QString, room_type_name);
    // Both dates are held as text, so counting nights needs parsing first.
    SV_FIELD(QString, check_in_date);
    SV_FIELD(QString, check_out_date);
    SV_FIELD(QString, guest_name);
    SV_FIELD(double, room_rate) = 0;
    // A stored value of its own: setting room_fee, food_fee or other_fee does not recompute it.
    SV_FIELD(double, total_fee) = 0;
    SV_FIELD(double, room_fee) = 0;
    SV_FIELD(double, food_fee) = 0;
    SV_FIELD(double, other_fee) = 0;
    SV_FIELD(double, points) = 0;
    SV_FIELD(QString, room_order_id);
    SV_FIELD(int, mms_review_id) = 0;

public:
    Q_INVOKABLE explicit MemberHistory(QObject *parent = nullptr) : BaseEntity(parent) {}
};
