/*
 * Turns member-card actions into gateway calls: each one builds a parameter map or takes it from a
 * record, then hands the callbacks on. The signed-in member lives in ModelLocator; signIn and
 * logout replace it, and the member operations read card_no and card_type_id from it at call time.
 * When a precondition fails, a method returns without sending and neither callback runs, so a
 * caller must not wait for one.
 */
#include "service/UserManager.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/BaseEntity.h"
#include "model/Card.h"
#include "model/GiftApplication.h"
#include "service/GatewayService.h"
#include "util/CloneUtil.h"
#include "util/SysUtil.h"

namespace {
// Null while nobody is signed in, so callers test it before reading the card.
Card *member()
{
    return ModelLocator::i()->user();
}

// Reads one field from either a record object or a map. A name that is absent from both forms
// gives an invalid QVariant, which CloneUtil::toReal counts as 0.
QVariant fieldOf(const QVariant &entry, const char *name)
{
    if (QObject *o = entry.value<QObject *>())
        return o->property(name);
    return entry.toMap().value(QLatin1String(name));
}
} // namespace

void UserManager::signIn(const QString &cardNo, const QString &password, GatewayResult onResult,
                         GatewayFault onFault)
{
    const QVariantMap params{{QStringLiteral("card_no"), requestValue(cardNo)},
                             {QStringLiteral("password"), requestValue(password)}};
    // The callback travels with its own request, so overlapping sign-ins stay apart.
    GatewayService::cardLogin(params, [onResult = std::move(onResult)](const Answer &answer) {
        // The member is set before the callback runs, so a callback that starts a member operation
        // already uses the new card. A failure goes to onFault and leaves the current member in
        // place.
        ModelLocator::i()->setUser(answer.record<Card>(QStringLiteral("card")));
        // Calling an empty std::function would throw, so a missing callback is skipped.
        if (onResult)
            onResult(answer);
    }, std::move(onFault));
}

void UserManager::registerCard(const Card *card, GatewayResult onResult, GatewayFault onFault)
{
    // The request comes from the given card, not from the signed-in member, so registering needs
    // no sign-in.
    if (card)
        GatewayService::registerCard(card->toRegisterRequest(), std::move(onResult), std::move(onFault));
}

void UserManager::modifyCardProfile(const Card *card, GatewayResult onResult, GatewayFault onFault)
{
    if (card)
        GatewayService::modifyCardProfile(card->toProfileRequest(), std::move(onResult), std::move(onFault));
}

void UserManager::resetCardPassword(const QString &idCardNo, const QString &mobile, GatewayResult onResult,
                                    GatewayFault onFault)
{
    // Needs no signed-in member: the card is identified by the ID card number and the mobile
    // number.
    GatewayService::resetCardPassword({{QStringLiteral("id_card_no"), requestValue(idCardNo)},
                                       {QStringLiteral("mobile"), requestValue(mobile)}},
                                      std::move(onResult), std::move(onFault));
}

void UserManager::logout()
{
    // The saved password and the member go before the screens are popped, so code that runs as the
    // first screen returns finds no member.
    SysUtil::deleteCookie(QString::fromLatin1(ViewControl::SAVED_PASSWORD));
    ModelLocator::i()->setUser(nullptr);
    ViewControl::i()->popToFirst();
}

void UserManager::getCardOrders(int orderStatus, GatewayResult onResult, GatewayFault onFault)
{
    Card *m = member();
    // Returning here runs neither onResult nor onFault.
    if (!m)
        return;
    GatewayService::getCardOrders({{QStringLiteral("card_no"), requestValue(m->card_no())},
                                   {QStringLiteral("card_type_id"), requestValue(m->card_type_id())},
                                   {QStringLiteral("order_status"), orderStatus}},
                                  std::move(onResult), std::move(onFault));
}

void UserManager::getCardCheckRecords(GatewayResult onResult, GatewayFault onFault)
{
    Card *m = member();
    if (!m)
        return;
    // The keys of this query carry a "condition." prefix, unlike those of getCardOrders;
    // getCardScoreLogs uses the prefix too.
    GatewayService::getCardCheckRecords({{QStringLiteral("condition.card_no"), requestValue(m->card_no())},
                                         {QStringLiteral("condition.card_type_id"), requestValue(m->card_type_id())}},
                                        std::move(onResult), std::move(onFault));
}

void UserManager::getCardScoreLogs(GatewayResult onResult, GatewayFault onFault)
{
    Card *m = member();
    if (!m)
        return;
    GatewayService::getCardScoreLogs({{QStringLiteral("condition.card_no"), requestValue(m->card_no())},
                                      {QStringLiteral("condition.card_type_id"), requestValue(m->card_type_id())}},
                                     std::move(onResult), std::move(onFault));
}

void UserManager::getGiftApplications(GatewayResult onResult, GatewayFault onFault)
{
    Card *m = member();
    if (!m)
        return;
    GatewayService::getGiftApplications({{QStringLiteral("card_no"), requestValue(m->card_no())},
                                         {QStringLiteral("card_type_id"), requestValue(m->card_type_id())}},
                                        std::move(onResult), std::move(onFault));
}

void UserManager::getVouchersApplications(GatewayResult onResult, GatewayFault onFault)
{
    Card *m = member();
    if (!m)
        return;
    // This list comes from the gateway's voucher call, getCardVouchers, not from
    // getGiftApplications.
    GatewayService::getCardVouchers({{QStringLiteral("card_type_id"), requestValue(m->card_type_id())},
                                     {QStringLiteral("card_no"), requestValue(m->card_no())}},
                                    std::move(onResult), std::move(onFault));
}

void UserManager::applyGift(const GiftApplication *application, GatewayResult onResult, GatewayFault onFault)
{
    // The record supplies the whole request; the signed-in member is not checked here.
    if (application)
        GatewayService::applyGift(application->toApplyRequest(), std::move(onResult), std::move(onFault));
}

void UserManager::cancelGiftApplication(int applicationId, const QString &cancelReason, GatewayResult onResult,
                                        GatewayFault onFault)
{
    Card *m = member();
    if (!m)
        return;
    // The application id goes out together with the member's card number and type, so all three
    // must belong to the current sign-in.
    GatewayService::cancelGiftApplication({{QStringLiteral("gift_application_id"), applicationId},
                                           {QStringLiteral("cancel_reason"), requestValue(cancelReason)},
                                           {QStringLiteral("card_no"), requestValue(m->card_no())},
                                           {QStringLiteral("card_type_id"), requestValue(m->card_type_id())}},
                                          std::move(onResult), std::move(onFault));
}

void UserManager::addReview(int historyId, const QString &content, const QVariantList &ratings,
                            GatewayResult onResult, GatewayFault onFault)
{
    // Without rating entries nothing is sent, even when there is content. Entries that are all
    // rated 0 still send the content, just without review_rates keys.
    if (ratings.isEmpty())
        return;
    Card *m = member();
    if (!m)
        return;
    QVariantMap params{{QStringLiteral("history_id"), historyId},
                       {QStringLiteral("card_no"), requestValue(m->card_no())},
                       {QStringLiteral("card_type_id"), requestValue(m->card_type_id())},
                       {QStringLiteral("content"), requestValue(content)}};
    // The index is the entry's place in the list, not a running count: ratings 5, 0, 3 send
    // review_rates[0] and review_rates[2].
    for (int i = 0; i < ratings.size(); ++i) {
        const QVariant rate = fieldOf(ratings.at(i), "rate");
        // Written as a negated "greater than" so that not-a-number is skipped too: a rate of "abc"
        // parses to NaN, and a missing one to 0.
        if (!(CloneUtil::toReal(rate) > 0))
            continue;
        const QString prefix = QStringLiteral("review_rates[%1].").arg(i);
        params.insert(prefix + QStringLiteral("review_type_id"), fieldOf(ratings.at(i), "review_type_id"));
        // The rate goes out as it came; the converted number serves only for the test above.
        params.insert(prefix + QStringLiteral("rate"), rate);
    }
    GatewayService::addReview(params, std::move(onResult), std::move(onFault));
}
