#pragma once

#include "service/JsonService.h"

#include <QString>

class Order;

// Rate search and orders.
class BookingManager
{
public:
    // "search_hotel_rates" with the condition's keys; a given hotel id replaces the
    // condition's, a signed-in member's rate code replaces the condition's.
    // Without onFault a server's refusal shows in the gateway client's alert.
    static void searchHotelRates(GatewayResult onResult, const QString &hotelId = QString(), GatewayFault onFault = {});
    // "create_crs_order" in CRS mode, else "create_order".
    static void createOrder(const Order *order, GatewayResult onResult, GatewayFault onFault);
    static void getOrderDetail(const QString &roomOrderId, const QString &mobileOrEmail, GatewayResult onResult,
                               GatewayFault onFault = {});
    static void cancelOrder(const QString &roomOrderId, const QString &mobileOrEmail, const QString &cancelReason,
                            GatewayResult onResult, GatewayFault onFault = {});
};
