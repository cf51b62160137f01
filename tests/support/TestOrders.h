#pragma once

#include "ModelLocator.h"
#include "model/Order.h"

// An order in progress as a room-type row of the hotel detail starts it.
inline Order *startTestOrder(const QString &hotelId = QStringLiteral("11"))
{
    ModelLocator *ml = ModelLocator::i();
    ml->setCurrentHotelId(hotelId);
    ml->resetOrder();
    Order *o = ml->order();
    o->set_room_type_id(3);
    o->set_room_type_name(QStringLiteral("豪华大床房"));
    o->set_total_order_money(596);
    return o;
}

// The same against the stand-in: a twin room of its hotel 1202, which always has rooms.
inline Order *startStandInOrder()
{
    ModelLocator *ml = ModelLocator::i();
    ml->setCurrentHotelId(QStringLiteral("1202"));
    ml->resetOrder();
    Order *o = ml->order();
    o->set_room_type_id(12022);
    o->set_room_type_name(QStringLiteral("高级双床房"));
    return o;
}
