/*
 * Keeps one gift application, from what is asked for to how it was handled. The gift id, quantity,
 * hotel and card fields feed toApplyRequest; the status, time and operator fields are not part of
 * that request.
 */
#pragma once

#include "model/BaseEntity.h"

#include <QVariantMap>

// One application for a gift.
class GiftApplication : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made by the app and from answers")
    Q_PROPERTY(QString applyStatusDesc READ applyStatusDesc NOTIFY apply_statusChanged)

    SV_FIELD(int, id) = 0;
    SV_FIELD(int, gift_id) = 0;
    SV_FIELD(QString, gift_name);
    SV_FIELD(int, gift_quantity) = 0;
    SV_FIELD(QString, exchange_hotel_id);
    SV_FIELD(QString, card_type_id);
    SV_FIELD(QString, card_no);
    SV_FIELD(QString, locale);
    SV_FIELD(double, score) = 0;
    SV_FIELD(QString, apply_time);
    // A plain int that nothing in this class checks against Status; the starting 0 equals PENDING.
    SV_FIELD(int, apply_status) = 0;
    SV_FIELD(QString, approve_time);
    SV_FIELD(QString, approve_operator_id);
    SV_FIELD(QString, complete_time);
    SV_FIELD(QString, complete_operator_id);
    SV_FIELD(QString, decline_time);
    SV_FIELD(QString, decline_operator_id);
    SV_FIELD(QString, note);

public:
    // apply_status holds these numbers as an int, so changing one gives statuses already held
    // another meaning.
    enum Status { PENDING = 0, APPROVE = 1, COMPLETE = 2, DECLINE = 3, CANCEL = 4 };
    Q_ENUM(Status)

    Q_INVOKABLE explicit GiftApplication(QObject *parent = nullptr) : QObject(parent) {}

    QString applyStatusDesc() const;

    Q_INVOKABLE QVariantMap toApplyRequest() const;
};
