#pragma once

#include "service/JsonService.h"

#include <QString>
#include <QVariantMap>

// One wrapper per gateway method. Each adds the account parameters and the
// locale to the caller's map and sends the request (see JsonService).
class GatewayService
{
public:
    static void cardLogin(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void registerCard(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void modifyCardProfile(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void resetCardPassword(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void searchHotelRates(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getSubHotelList(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getPromotionRateTypes(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void createOrder(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void createCrsOrder(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getOrderDetail(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getCrsOrderDetail(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void cancelOrder(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void cancelCrsOrder(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getCardOrders(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getCardCheckRecords(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getCardScoreLogs(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getGifts(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getCardVouchers(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getGiftApplications(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getNewsList(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getNewsDetail(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getHotelPhotos(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void getHotelReviews(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void addReview(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void addQuestion(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void applyGift(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void cancelGiftApplication(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});
    static void sellVoucher(QVariantMap params, GatewayResult onResult = {}, GatewayFault onFault = {});

    static void doRemote(QVariantMap params, const QString &method, GatewayResult onResult,
                         GatewayFault onFault);

    // The account parameters and the locale, as doRemote puts them into a map.
    static void addAccountParams(QVariantMap &params);

    // The names of the twenty-eight methods, in the order of the wrappers.
    static const QStringList &methodNames();

    // Methods that change something on the server. Their success counts only when
    // the answer says so: an object, holding the key given here when it is not
    // empty. Anything else (an empty body, a JSON null, an object without the key)
    // reaches the failure callback as a fault of unknown outcome.
    static bool changesState(const QString &method);
    static QString confirmationKey(const QString &method);
    static bool confirms(const QString &method, const Answer &answer);

    // Methods that read a list, and the answer key of the list. Their answer counts
    // only when it is an object holding that key as a list (empty or not); anything
    // else (an empty body, a JSON null, an object without the list) reaches the
    // failure callback, so nobody is told "none" when nothing was heard.
    static QString listKey(const QString &method);
    static bool deliversList(const QString &method, const Answer &answer);
    // The failure text of an answer that brought no usable list.
    static QString noListText(const Answer &answer);
};
