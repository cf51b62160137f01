/*
 * Holds one log entry as notifying fields and three texts computed on reading. Two texts follow a
 * single field and reuse its signal, while scoreLogDesc reads both score and score_type and so has
 * a signal of its own, which the constructor connects.
 */
#pragma once

#include "model/BaseEntity.h"

// One entry of the member's points and deposit log.
class CardLog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")
    Q_PROPERTY(QString logTypeDesc READ logTypeDesc NOTIFY log_typeChanged)
    Q_PROPERTY(QString scoreTypeDesc READ scoreTypeDesc NOTIFY score_typeChanged)
    Q_PROPERTY(QString scoreLogDesc READ scoreLogDesc NOTIFY scoreLogDescChanged)

    SV_FIELD(QString, hotel_id);
    SV_FIELD(QString, card_type_id);
    SV_FIELD(QString, card_no);
    SV_FIELD(int, log_type) = 0;
    SV_FIELD(int, score_type) = 0;
    SV_FIELD(QString, log_date);
    SV_FIELD(QString, log_time);
    SV_FIELD(double, deposit_money) = 0;
    // The sign carries meaning: above zero is an increase, below zero a decrease.
    SV_FIELD(double, score) = 0;
    SV_FIELD(QString, operator_id);
    SV_FIELD(QString, note);

public:
    Q_INVOKABLE explicit CardLog(QObject *parent = nullptr);

    QString logTypeDesc() const;
    QString scoreTypeDesc() const;
    QString scoreLogDesc() const;

signals:
    // `score` or `score_type` changed.
    void scoreLogDescChanged();
};
