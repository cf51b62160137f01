/*
 * Turns booking actions into gateway calls: each method builds a parameter map and hands it on
 * with the callbacks. The order methods pick the CRS or the plain gateway call by AppConfig's
 * only_crs flag, which is read on each call, so creating, reading and cancelling one order match
 * only while the flag stays the same.
 */
#include "service/BookingManager.h"

#include "AppConfig.h"
#include "ModelLocator.h"
#include "model/BaseEntity.h"
#include "model/Card.h"
#include "model/Order.h"
#include "model/SearchCondition.h"
#include "service/GatewayService.h"

void BookingManager::searchHotelRates(GatewayResult onResult, const QString &hotelId, GatewayFault onFault)
{
    ModelLocator *ml = ModelLocator::i();
    QVariantMap params = ml->condition()->toSearchRequest();
    // insert() replaces an existing key, and the map is this call's own, so the shared condition
    // stays unchanged. With "12" in the condition and "7" given, "7" is sent.
    if (!hotelId.isEmpty())
        params.insert(QStringLiteral("condition.hotel_id"), hotelId);
    // The replacement happens for a member without a rate code too; the condition's codes are then
    // not used.
    if (Card *member = ml->user())
        params.insert(QStringLiteral("condition.rate_codes"), requestValue(member->rate_code()));
    params.insert(QStringLiteral("condition.payment_mode_id"), 0);
    params.insert(QStringLiteral("condition.page_size"), 100);
    GatewayService::searchHotelRates(params, std::move(onResult), std::move(onFault));
}

void BookingManager::createOrder(const Order *order, GatewayResult onResult, GatewayFault onFault)
{
    // For a null order nothing is sent and neither callback runs.
    if (!order)
        return;
    const QVariantMap params = order->toCreateOrderRequest();
    if (AppConfig::i()->only_crs())
        GatewayService::createCrsOrder(params, std::move(onResult), std::move(onFault));
    else
        GatewayService::createOrder(params, std::move(onResult), std::move(onFault));
}

void BookingManager::getOrderDetail(const QString &roomOrderId, const QString &mobileOrEmail, GatewayResult onResult,
                                    GatewayFault onFault)
{
    const QVariantMap params{{QStringLiteral("room_order_id"), requestValue(roomOrderId)},
                             {QStringLiteral("mobile_or_email"), requestValue(mobileOrEmail)}};
    if (AppConfig::i()->only_crs())
        GatewayService::getCrsOrderDetail(params, std::move(onResult), std::move(onFault));
    else
        GatewayService::getOrderDetail(params, std::move(onResult), std::move(onFault));
}

// The gateway service treats both cancel methods as state-changing, so onFault also gets
// Fault::Unknown when an answer came but confirmed nothing.
void BookingManager::cancelOrder(const QString &roomOrderId, const QString &mobileOrEmail,
                                 const QString &cancelReason, GatewayResult onResult, GatewayFault onFault)
{
    const QVariantMap params{{QStringLiteral("room_order_id"), requestValue(roomOrderId)},
                             {QStringLiteral("mobile_or_email"), requestValue(mobileOrEmail)},
                             {QStringLiteral("cancel_reason"), requestValue(cancelReason)}};
    if (AppConfig::i()->only_crs())
        GatewayService::cancelCrsOrder(params, std::move(onResult), std::move(onFault));
    else
        GatewayService::cancelOrder(params, std::move(onResult), std::move(onFault));
}
