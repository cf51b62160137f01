/*
 * Declares a record that keeps its identifiers and dates as text, just as the server words them.
 */
#pragma once

#include "model/BaseEntity.h"

// One electronic voucher of the member.
class Vouchers : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")

    SV_FIELD(QString, voucher_type_name);
    SV_FIELD(QString, voucher_type_id);
    SV_FIELD(QString, voucher_no);
    SV_FIELD(QString, sell_time);
    SV_FIELD(QString, effective_date);
    SV_FIELD(QString, expire_date);
    // Starts as NaN, so a count that was never received differs from 0.
    SV_FIELD(double, left_times) = kNaN;

public:
    Q_INVOKABLE explicit Vouchers(QObject *parent = nullptr) : BaseEntity(parent) {}
};
