/*
 * Keeps all the data of one room order, whether it is being filled in or came from an answer.
 * Contact and card fields can be filled in one go from a Card, and a subset of the fields becomes
 * the order request. The start values matter, because fields that are never set go into that
 * request unchanged.
 */
#pragma once

#include "model/BaseEntity.h"

#include <QVariantMap>

// A forward declaration is enough here since setCard takes only a pointer; the source file
// includes the full type.
class Card;

// A room order: the order in progress, an order lookup's result or a pending order.
class Order : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Orders are made by the app state and from answers")
    Q_PROPERTY(QString earliestArriveDesc READ earliestArriveDesc NOTIFY earliest_arriveChanged)
    Q_PROPERTY(QString latestArriveDesc READ latestArriveDesc NOTIFY latest_arriveChanged)

    SV_FIELD(QString, room_order_id);
    SV_FIELD(QString, hotel_id);
    SV_FIELD(QString, hotel_name);
    SV_FIELD(QString, currency_code) = QStringLiteral("CNY");
    // Starts at 1, which leaves an amount unchanged when multiplied by it.
    SV_FIELD(double, exchange_rate) = 1;
    SV_FIELD(int, room_type_id) = 0;
    SV_FIELD(QString, room_type_code);
    SV_FIELD(QString, room_type_name);
    SV_FIELD(int, room_quantity) = 0;
    SV_FIELD(int, adult_quantity) = 0;
    SV_FIELD(int, child_quantity) = 0;
    SV_FIELD(QString, check_in_date);
    SV_FIELD(QString, check_out_date);
    SV_FIELD(QString, rate_code);
    SV_FIELD(double, discount) = 0;
    SV_FIELD(double, prepaid) = 0;
    // Starts at kNaN and not 0, so a total that was never set can be told apart from a total of
    // zero.
    SV_FIELD(double, total_order_money) = kNaN;
    SV_FIELD(QString, contacter);
    SV_FIELD(QString, mobile);
    SV_FIELD(QString, email);
    SV_FIELD(QString, phone);
    SV_FIELD(QString, fax);
    SV_FIELD(QString, note);
    SV_FIELD(int, payment_mode_id) = 0;
    SV_FIELD(QString, card_type_id);
    SV_FIELD(QString, card_no);
    SV_FIELD(QString, arrive_info);
    // 1200 stands for 12:00 and 1800 for 18:00. The request sends these ints unconverted; only the
    // display text divides them by 100.
    SV_FIELD(int, earliest_arrive) = 1200;
    SV_FIELD(int, latest_arrive) = 1800;
    SV_FIELD(int, reserve_hour) = 0;
    SV_FIELD(double, guarantee_score) = 0;
    SV_FIELD(int, order_status) = 0;
    SV_FIELD(QString, status_desc);
    SV_FIELD(QString, cancel_reason);
    SV_FIELD(QString, created_at);
    SV_FIELD(QString, ip);
    SV_FIELD(QString, referer_url);
    // Goes out as order.biz_source_id, so 12 is sent unless the field is set before the request is
    // built.
    SV_FIELD(int, biz_source_id) = 12;

public:
    Q_INVOKABLE explicit Order(QObject *parent = nullptr) : BaseEntity(parent) {}

    QString earliestArriveDesc() const { return arriveDesc(m_earliest_arrive); }
    QString latestArriveDesc() const { return arriveDesc(m_latest_arrive); }
    // Static, so a caller can format an arrival time without having an order.
    static QString arriveDesc(int hhmm);

    // Copies the member's card and contact data (none copied as none).
    Q_INVOKABLE void setCard(Card *card);

    // The 18 "order." keys of "create_order", in request order.
    Q_INVOKABLE QVariantMap toCreateOrderRequest() const;
};
