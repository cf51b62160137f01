#pragma once

#include "service/JsonService.h"

#include <QString>
#include <QVariantList>

class Card;
class GiftApplication;

// Everything about the member card. The member operations send the signed-in
// member's card_no and card_type_id; without a member they send nothing.
// Without a failure callback a server's refusal shows in the gateway's alert and
// a transport failure passes silently; a caller that must know (a form to open
// again, a move to end) gives one and then gets every failure with its kind.
class UserManager
{
public:
    // "card_login"; the answer's `card` becomes the member (none without one), then
    // this sign-in's own callback gets the whole answer.
    static void signIn(const QString &cardNo, const QString &password, GatewayResult onResult, GatewayFault onFault = {});
    static void registerCard(const Card *card, GatewayResult onResult, GatewayFault onFault = {});
    static void modifyCardProfile(const Card *card, GatewayResult onResult, GatewayFault onFault = {});
    static void resetCardPassword(const QString &idCardNo, const QString &mobile, GatewayResult onResult,
                                  GatewayFault onFault = {});
    // Forgets the saved password and the member, back to the first screen. Sends nothing.
    static void logout();

    static void getCardOrders(int orderStatus, GatewayResult onResult, GatewayFault onFault = {});
    static void getCardCheckRecords(GatewayResult onResult, GatewayFault onFault = {});
    static void getCardScoreLogs(GatewayResult onResult, GatewayFault onFault = {});
    static void getGiftApplications(GatewayResult onResult, GatewayFault onFault = {});
    static void getVouchersApplications(GatewayResult onResult, GatewayFault onFault = {});
    static void applyGift(const GiftApplication *application, GatewayResult onResult, GatewayFault onFault = {});
    static void cancelGiftApplication(int applicationId, const QString &cancelReason, GatewayResult onResult,
                                      GatewayFault onFault = {});
    // Ratings: maps or record objects with `review_type_id` and `rate`; those rated
    // 0 or less are left out and keep their index free.
    static void addReview(int historyId, const QString &content, const QVariantList &ratings,
                          GatewayResult onResult, GatewayFault onFault = {});
};
