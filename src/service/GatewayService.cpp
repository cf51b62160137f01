/*
 * Gives each gateway method a C++ call that goes through doRemote(), which adds the account
 * parameters and hands the request to JsonService. It also wraps the result callback: a
 * state-changing method counts as done only when its answer confirms it, and a list read succeeds
 * only when its answer holds the list; otherwise the fault callback gets Fault::Unknown. Two
 * static tables decide which check applies. They are keyed by the wire name, so a new method needs
 * its entry under exactly the name its wrapper passes.
 */
#include "service/GatewayService.h"

#include "AppConfig.h"

#include <QHash>
#include <QStringList>

// Runs after the caller has filled the map, so an account key set by the caller is replaced by the
// configured value.
void GatewayService::addAccountParams(QVariantMap &params)
{
    AppConfig *c = AppConfig::i();
    params.insert(QStringLiteral("sob.sob_code"), c->sob_code());
    params.insert(QStringLiteral("sob.password"), c->password());
    // An empty id adds no key, and a sob.hotel_id that the caller put in the map then stays.
    if (!c->hotel_id().isEmpty())
        params.insert(QStringLiteral("sob.hotel_id"), c->hotel_id());
    if (!c->hotelgroup_id().isEmpty())
        params.insert(QStringLiteral("sob.hotelgroup_id"), c->hotelgroup_id());
    params.insert(QStringLiteral("locale"), c->locale());
}

namespace {
// The state-changing methods and the answer key that confirms each ("" for any object).
const QHash<QString, QString> &confirmationKeys()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QHash<QString, QString> keys{
        {QStringLiteral("register_card"), QStringLiteral("card_no")},
        {QStringLiteral("modify_card_profile"), QString()},
        {QStringLiteral("reset_card_password"), QString()},
        {QStringLiteral("create_order"), QStringLiteral("room_order_id")},
        {QStringLiteral("create_crs_order"), QStringLiteral("room_order_id")},
        {QStringLiteral("cancel_order"), QString()},
        {QStringLiteral("cancel_crs_order"), QString()},
        {QStringLiteral("add_review"), QString()},
        {QStringLiteral("add_question"), QString()},
        {QStringLiteral("apply_gift"), QString()},
        {QStringLiteral("cancel_gift_application"), QString()},
        {QStringLiteral("sell_voucher"), QStringLiteral("voucher")},
    };
    return keys;
}

// The list reads and the answer key under which each one's array sits. No method is in both
// tables; doRemote() asks about state changes first, so a name in both would get only the
// confirmation check.
const QHash<QString, QString> &listKeys()
{
    static const QHash<QString, QString> keys{
        {QStringLiteral("search_hotel_rates"), QStringLiteral("room_avail_records")},
        {QStringLiteral("get_sub_hotel_list"), QStringLiteral("hotels")},
        {QStringLiteral("get_promotion_rate_types"), QStringLiteral("rate_types")},
        {QStringLiteral("get_card_orders"), QStringLiteral("orders")},
        {QStringLiteral("list_card_check_records"), QStringLiteral("histories")},
        {QStringLiteral("list_card_score_logs"), QStringLiteral("logs")},
        {QStringLiteral("list_gifts"), QStringLiteral("gifts")},
        {QStringLiteral("get_card_vouchers"), QStringLiteral("vouchers")},
        {QStringLiteral("list_gift_applications"), QStringLiteral("applications")},
        {QStringLiteral("list_news"), QStringLiteral("news_list")},
        {QStringLiteral("list_hotel_photos"), QStringLiteral("photos")},
        {QStringLiteral("get_hotel_reviews"), QStringLiteral("reviews")},
    };
    return keys;
}
} // namespace

QString GatewayService::listKey(const QString &method)
{
    // A method that is not in the table gives an empty string, which the callers take as "no list
    // expected".
    return listKeys().value(method);
}

bool GatewayService::deliversList(const QString &method, const Answer &answer)
{
    const QString key = listKey(method);
    if (key.isEmpty())
        return true;
    // An empty array passes: "orders": [] means a member without orders, while a missing key or a
    // null means the read failed.
    return answer.value().isObject() && answer.value().toObject().value(key).isArray();
}

QString GatewayService::noListText(const Answer &answer)
{
    // Tells apart an answer that brought nothing at all and one that came without its array.
    return answer.isNone() ? QStringLiteral("服务器没有返回数据") : QStringLiteral("服务器返回的数据不完整");
}

bool GatewayService::changesState(const QString &method)
{
    // Asks for the entry and not for its value, because a method confirmed by any object is listed
    // with an empty key.
    return confirmationKeys().contains(method);
}

QString GatewayService::confirmationKey(const QString &method)
{
    // Empty has two meanings, an unlisted method or one that any object confirms, so confirms()
    // asks changesState() first.
    return confirmationKeys().value(method);
}

bool GatewayService::confirms(const QString &method, const Answer &answer)
{
    if (!changesState(method))
        return true;
    // A null, an array or a bare value confirms nothing, even for a method that needs no
    // particular key.
    if (!answer.value().isObject())
        return false;
    const QString key = confirmationKey(method);
    // For cancel_order an empty object {} is enough.
    if (key.isEmpty())
        return true;
    // This key must hold an object, not a text: {"voucher": {}} confirms the sale, {"voucher":
    // "A1"} does not.
    if (key == QLatin1String("voucher"))
        return !answer.at(key).isNone();
    // For create_order a room_order_id of 55 or "55" confirms; a missing or empty one does not.
    return !answer.text(key).isEmpty();
}

// The map is taken by value, so the account keys go into this call's own copy.
void GatewayService::doRemote(QVariantMap params, const QString &method, GatewayResult onResult,
                              GatewayFault onFault)
{
    addAccountParams(params);
    if (changesState(method)) {
        // "Done" only on the server's word; no word is an outcome nobody knows.
        onResult = [method, onResult = std::move(onResult), onFault](const Answer &answer) {
            // Runs when the answer arrives. The wrapper owns the caller's onResult, which was
            // moved into it, but only a copy of onFault, because the original is still passed to
            // doJson() below.
            if (confirms(method, answer)) {
                if (onResult)
                    onResult(answer);
            } else if (onFault) {
                // The kind is Unknown and not Refused: the server may have made the change without
                // saying so, and a form must not simply offer to send it again.
                onFault(Fault(Fault::Unknown, QStringLiteral("服务器没有确认结果")));
            }
        };
    } else if (!listKey(method).isEmpty()) {
        // A list read that brought no list failed: it is no list of none.
        onResult = [method, onResult = std::move(onResult), onFault](const Answer &answer) {
            // Without this test a broken answer would look like an empty list on screen, since
            // Answer::records() returns an empty list for a key that holds none.
            if (deliversList(method, answer)) {
                if (onResult)
                    onResult(answer);
            } else if (onFault) {
                onFault(Fault(Fault::Unknown, noListText(answer)));
            }
        };
    }
    // Methods in neither table, such as card_login, get here with their callback unwrapped. All
    // methods share this one address, so the name alone tells them apart.
    JsonService::doJson(AppConfig::i()->host() + QStringLiteral("/gateway"), params, method,
                        std::move(onResult), std::move(onFault));
}

// The wire names of the wrappers below, in the same order. Sending does not consult this list, so
// a new wrapper has to be added here by hand.
const QStringList &GatewayService::methodNames()
{
    static const QStringList names{
        QStringLiteral("card_login"),
        QStringLiteral("register_card"),
        QStringLiteral("modify_card_profile"),
        QStringLiteral("reset_card_password"),
        QStringLiteral("search_hotel_rates"),
        QStringLiteral("get_sub_hotel_list"),
        QStringLiteral("get_promotion_rate_types"),
        QStringLiteral("create_order"),
        QStringLiteral("create_crs_order"),
        QStringLiteral("get_order_detail"),
        QStringLiteral("get_crs_order_detail"),
        QStringLiteral("cancel_order"),
        QStringLiteral("cancel_crs_order"),
        QStringLiteral("get_card_orders"),
        QStringLiteral("list_card_check_records"),
        QStringLiteral("list_card_score_logs"),
        QStringLiteral("list_gifts"),
        QStringLiteral("get_card_vouchers"),
        QStringLiteral("list_gift_applications"),
        QStringLiteral("list_news"),
        QStringLiteral("get_news_detail"),
        QStringLiteral("list_hotel_photos"),
        QStringLiteral("get_hotel_reviews"),
        QStringLiteral("add_review"),
        QStringLiteral("add_question"),
        QStringLiteral("apply_gift"),
        QStringLiteral("cancel_gift_application"),
        QStringLiteral("sell_voucher")
    };
    return names;
}

// In neither table, so onResult also gets an answer without the expected keys and has to check it.
void GatewayService::cardLogin(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("card_login"), std::move(onResult), std::move(onFault));
}

// Done only when the answer carries a non-empty card_no.
void GatewayService::registerCard(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("register_card"), std::move(onResult), std::move(onFault));
}

void GatewayService::modifyCardProfile(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("modify_card_profile"), std::move(onResult), std::move(onFault));
}

void GatewayService::resetCardPassword(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("reset_card_password"), std::move(onResult), std::move(onFault));
}

// The answer must hold room_avail_records as an array; an empty one still reaches onResult, as a
// search that found nothing.
void GatewayService::searchHotelRates(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("search_hotel_rates"), std::move(onResult), std::move(onFault));
}

void GatewayService::getSubHotelList(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("get_sub_hotel_list"), std::move(onResult), std::move(onFault));
}

void GatewayService::getPromotionRateTypes(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("get_promotion_rate_types"), std::move(onResult), std::move(onFault));
}

// Like createCrsOrder(), needs a room_order_id in the answer; without one the order may still
// exist, so onFault gets Unknown.
void GatewayService::createOrder(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("create_order"), std::move(onResult), std::move(onFault));
}

void GatewayService::createCrsOrder(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("create_crs_order"), std::move(onResult), std::move(onFault));
}

// Neither a list nor a change, so even an empty answer goes to onResult; the caller can test it
// with isNone().
void GatewayService::getOrderDetail(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("get_order_detail"), std::move(onResult), std::move(onFault));
}

void GatewayService::getCrsOrderDetail(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("get_crs_order_detail"), std::move(onResult), std::move(onFault));
}

void GatewayService::cancelOrder(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("cancel_order"), std::move(onResult), std::move(onFault));
}

void GatewayService::cancelCrsOrder(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("cancel_crs_order"), std::move(onResult), std::move(onFault));
}

void GatewayService::getCardOrders(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("get_card_orders"), std::move(onResult), std::move(onFault));
}

// Here and in several calls below the wire name begins with "list_" while the C++ name begins with
// "get". The tables go by the wire name. The records of this one sit under "histories".
void GatewayService::getCardCheckRecords(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("list_card_check_records"), std::move(onResult), std::move(onFault));
}

void GatewayService::getCardScoreLogs(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("list_card_score_logs"), std::move(onResult), std::move(onFault));
}

void GatewayService::getGifts(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("list_gifts"), std::move(onResult), std::move(onFault));
}

void GatewayService::getCardVouchers(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("get_card_vouchers"), std::move(onResult), std::move(onFault));
}

void GatewayService::getGiftApplications(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("list_gift_applications"), std::move(onResult), std::move(onFault));
}

void GatewayService::getNewsList(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("list_news"), std::move(onResult), std::move(onFault));
}

// Brings a single item and has no list check, unlike getNewsList(), whose answer must hold
// news_list.
void GatewayService::getNewsDetail(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("get_news_detail"), std::move(onResult), std::move(onFault));
}

void GatewayService::getHotelPhotos(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("list_hotel_photos"), std::move(onResult), std::move(onFault));
}

void GatewayService::getHotelReviews(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("get_hotel_reviews"), std::move(onResult), std::move(onFault));
}

// Any object confirms the review; an empty body ends as Unknown, because the review may have been
// stored.
void GatewayService::addReview(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("add_review"), std::move(onResult), std::move(onFault));
}

void GatewayService::addQuestion(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("add_question"), std::move(onResult), std::move(onFault));
}

void GatewayService::applyGift(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("apply_gift"), std::move(onResult), std::move(onFault));
}

void GatewayService::cancelGiftApplication(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("cancel_gift_application"), std::move(onResult), std::move(onFault));
}

// Needs an object under "voucher". Any other answer ends as Unknown, since the sale may have gone
// through.
void GatewayService::sellVoucher(QVariantMap params, GatewayResult onResult, GatewayFault onFault)
{
    doRemote(std::move(params), QStringLiteral("sell_voucher"), std::move(onResult), std::move(onFault));
}
