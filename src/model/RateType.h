#pragma once

#include "model/BaseEntity.h"

// A promotion rate: a rate code with a booking window.
class RateType : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")

    SV_FIELD(QString, rate_code);
    SV_FIELD(QString, name);
    SV_FIELD(QString, desc);
    SV_FIELD(int, min_days) = 0;
    SV_FIELD(int, advance_day) = 0;

public:
    Q_INVOKABLE explicit RateType(QObject *parent = nullptr) : BaseEntity(parent) {}
};
