/*
 * Fetches the shared lists through GatewayService and keeps them as caches that screens watch, and
 * runs the date picker's named handler queues. A getter returns or shows the cached list when
 * there is one; otherwise it sends a request whose answer fills the list later. News, reviews and
 * photos publish an empty list first and append to it, while gifts and promotions publish a list
 * only once the answer is there. A failure puts the cache back as it was, so a later call can ask
 * again. The queues are static and outlive the instance, but the listeners that run them are
 * registered on it.
 */
#include "ServiceControl.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Gift.h"
#include "model/News.h"
#include "model/Photo.h"
#include "model/RateType.h"
#include "model/Review.h"
#include "model/SearchCondition.h"
#include "service/GatewayService.h"
#include "service/JsonService.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "util/DateUtil.h"

#include <QList>

namespace {
// Built on first use and shared by now() and setClock(). An empty function means the system clock.
ServiceControl::Clock &cacheClock()
{
    static ServiceControl::Clock c;
    return c;
}

QHash<QString, QList<ServiceControl::Handler>> &queues()
{
    static QHash<QString, QList<ServiceControl::Handler>> q;
    return q;
}

// T only supplies its meta-object, so the same untyped records() call serves gifts, rate types,
// news, reviews and photos.
template <class T>
QList<QObject *> recordsOf(const Answer &answer, const char *key)
{
    return answer.records(QLatin1String(key), &T::staticMetaObject);
}

// The server's refusal shows as the gateway's alert, as for every cache request;
// a transport failure says nothing.
void alertRefusal(const Fault &fault)
{
    if (fault.kind() == Fault::Refused)
        JsonService::alert(fault.message());
}
} // namespace

qint64 ServiceControl::now()
{
    return cacheClock() ? cacheClock()() : QDateTime::currentMSecsSinceEpoch();
}

void ServiceControl::setClock(Clock c)
{
    cacheClock() = std::move(c);
}

// The list is a child of this object, and explicit C++ ownership keeps the QML garbage collector
// from deleting it while a cache still points to it.
RecordList *ServiceControl::newList()
{
    auto *l = new RecordList(this);
    QQmlEngine::setObjectOwnership(l, QQmlEngine::CppOwnership);
    return l;
}

// Callers take the list out of the cache field, and out of its per-hotel store if it should go,
// before calling this; a list still found in a store is kept. Deletion waits for the event loop,
// and then the QPointers held by pending requests turn null.
void ServiceControl::dropList(RecordList *old)
{
    if (!old)
        return;
    for (const auto &kept : std::as_const(m_reviewStore))
        if (kept == old)
            return;
    for (const auto &kept : std::as_const(m_photoStore))
        if (kept == old)
            return;
    old->deleteLater();
}

// A time that was never set is invalid and skips its cache. The limits are strict: news goes once
// its age exceeds 18,000,000 ms, gifts once theirs exceeds 7,200,000 ms. The times stay set after
// a drop, so a later call may pass here again with no list, which dropList() accepts.
void ServiceControl::clearGlobalCache()
{
    const qint64 t = now();
    if (m_news_cache_updated_at.isValid() && t - m_news_cache_updated_at.toMSecsSinceEpoch() > NEWS_MAX_AGE_MS) {
        RecordList *old = m_cache_news;
        set_cache_news(nullptr);
        // Page and list go together: a fresh list with an old page number of 3 would start at page
        // 3.
        set_cache_news_page(1);
        dropList(old);
    }
    if (m_gifts_cache_updated_at.isValid() && t - m_gifts_cache_updated_at.toMSecsSinceEpoch() > GIFTS_MAX_AGE_MS) {
        RecordList *old = m_cache_gifts;
        set_cache_gifts(nullptr);
        dropList(old);
    }
}

RecordList *ServiceControl::getGifts()
{
    if (m_cache_gifts)
        return m_cache_gifts;
    // The age counts from the request, not from the answer.
    set_gifts_cache_updated_at(QDateTime::fromMSecsSinceEpoch(now()));
    if (m_giftsFault) {
        m_giftsFault.reset();
        emit failuresChanged();
    }
    // Calls made before the first answer each send their own request. A later answer replaces the
    // earlier list, and a failure that arrives once a list is there is ignored.
    GatewayService::getGifts({}, guarded(this, [this](const Answer &answer) {
        RecordList *list = newList();
        list->append(recordsOf<Gift>(answer, "gifts"));
        RecordList *old = m_cache_gifts;
        set_cache_gifts(list);
        dropList(old);
    }), guarded(this, [this](const Fault &fault) {
        // The cache stays none, so the list is asked for again; the gift list says why.
        if (m_cache_gifts)
            return;
        m_giftsFault = fault;
        emit failuresChanged();
        alertRefusal(fault);
    }));
    return nullptr;
}

// No time is kept for promotions, so clearGlobalCache() leaves them alone and a list once filled
// stays.
RecordList *ServiceControl::getPromotions()
{
    if (m_cache_promotions)
        return m_cache_promotions;
    GatewayService::getPromotionRateTypes({}, guarded(this, [this](const Answer &answer) {
        // No promotions in the answer (an empty body, or an empty list): the cache
        // stays none, so the next visit asks again.
        const QList<QObject *> records = recordsOf<RateType>(answer, "rate_types");
        if (records.isEmpty())
            return;
        RecordList *list = newList();
        list->append(records);
        RecordList *old = m_cache_promotions;
        set_cache_promotions(list);
        dropList(old);
    }), alertRefusal);
    return nullptr;
}

// A full last page is the sign that more may follow. With 15 records on page 1, 15 == 1 * 15 asks
// for page 2; if that brings 5, 20 != 2 * 15 ends the paging. While a page is on its way the count
// is short of the product too, so a repeated call sends nothing.
void ServiceControl::getNewsList()
{
    if (!m_cache_news) {
        set_cache_news(newList());
        askNewsPage(m_cache_news, m_cache_news_page);
    } else if (m_cache_news->count() == m_cache_news_page * m_cache_news_page_size) {
        set_cache_news_page(m_cache_news_page + 1);
        askNewsPage(m_cache_news, m_cache_news_page);
    }
}

// Each page request renews the time, so the age of the news counts from the last page asked for.
void ServiceControl::askNewsPage(RecordList *target, int page)
{
    set_news_cache_updated_at(QDateTime::fromMSecsSinceEpoch(now()));
    // The answer belongs to the list it was asked for; once that list is dropped
    // (and deleted) the pointer is null and the answer goes with it.
    QPointer<RecordList> list(target);
    auto failed = guarded(this, [this, list, page](const Fault &fault) {
        newsPageFailed(list, page);
        alertRefusal(fault);
    });
    GatewayService::getNewsList({{QStringLiteral("only_mobile"), true},
                                 {QStringLiteral("page"), page},
                                 {QStringLiteral("per_page"), m_cache_news_page_size}},
                                guarded(this, [list](const Answer &answer) {
                                    if (list)
                                        list->append(recordsOf<News>(answer, "news_list"));
                                }),
                                failed);
}

void ServiceControl::newsPageFailed(RecordList *list, int page)
{
    // The list as it was before the request, so the next call asks for the page again.
    if (!list || list != m_cache_news)
        return;
    if (page <= 1) {
        set_cache_news(nullptr);
        set_cache_news_page(1);
        dropList(list);
    } else if (m_cache_news_page == page) {
        // Page 2 failing after 15 records sets the page back to 1, so 15 == 1 * 15 holds again and
        // the next call repeats page 2.
        set_cache_news_page(page - 1);
    }
}

void ServiceControl::getHotelReviews(const QString &hotelId, bool more)
{
    // QString compares null and empty as equal, so the isNull() test is what tells a null id from
    // an empty one.
    if (hotelId != m_cache_review_hotel_id || hotelId.isNull() != m_cache_review_hotel_id.isNull()) {
        set_cache_review_hotel_id(hotelId);
        // A hotel not visited before gives a null list and page 1, which leads to the first
        // request below.
        set_cache_reviews(m_reviewStore.value(hotelId));
        set_cache_review_page(m_reviewPageStore.value(hotelId, 1));
    }
    // Asking again is the retry of a failed page: its failure is no longer news.
    const auto asking = [this, &hotelId] {
        m_reviewFaults.remove(hotelId);
        emit failuresChanged();
    };
    emit failuresChanged(); // the current hotel may have changed
    if (!m_cache_reviews) {
        asking();
        RecordList *list = newList();
        set_cache_reviews(list);
        set_cache_review_page(1);
        // Stored before the answer comes: if the guest moves to another hotel meanwhile, the
        // records still land in this hotel's list and are there on return.
        m_reviewStore.insert(hotelId, list);
        m_reviewPageStore.insert(hotelId, 1);
        askReviewPage(hotelId, list, 1);
    } else if (more && m_cache_reviews->count() == m_cache_review_page * m_cache_review_page_size) {
        asking();
        set_cache_review_page(m_cache_review_page + 1);
        m_reviewPageStore.insert(hotelId, m_cache_review_page);
        askReviewPage(hotelId, m_cache_reviews, m_cache_review_page);
    }
}

void ServiceControl::askReviewPage(const QString &hotelId, RecordList *target, int page)
{
    QPointer<RecordList> list(target);
    GatewayService::getHotelReviews({{QStringLiteral("hotel_id"), hotelId},
                                     {QStringLiteral("page"), page},
                                     {QStringLiteral("per_page"), m_cache_review_page_size}},
                                    guarded(this, [list](const Answer &answer) {
                                        if (list)
                                            list->append(recordsOf<Review>(answer, "reviews"));
                                    }),
                                    guarded(this, [this, hotelId, list, page](const Fault &fault) {
                                        reviewPageFailed(hotelId, list, page, fault);
                                        alertRefusal(fault);
                                    }));
}

void ServiceControl::reviewPageFailed(const QString &hotelId, RecordList *list, int page, const Fault &fault)
{
    // The hotel's reviews as they were before the request.
    if (!list || m_reviewStore.value(hotelId) != list)
        return;
    m_reviewFaults.insert(hotelId, fault);
    emit failuresChanged();
    // Another hotel may be on show by now; then only the stores are corrected and the cache fields
    // are left alone.
    const bool current = m_cache_review_hotel_id == hotelId && m_cache_reviews == list;
    if (page <= 1) {
        // The store entry must go before dropList(), which would otherwise find the list there and
        // keep it.
        m_reviewStore.remove(hotelId);
        m_reviewPageStore.remove(hotelId);
        if (current) {
            set_cache_reviews(nullptr);
            set_cache_review_page(1);
        }
        dropList(list);
    } else if (m_reviewPageStore.value(hotelId) == page) {
        m_reviewPageStore.insert(hotelId, page - 1);
        if (current)
            set_cache_review_page(page - 1);
    }
}

// Photos have no pages: a list that exists, even one still empty, is shown without another
// request.
void ServiceControl::getHotelPhotos(const QString &hotelId)
{
    if (hotelId != m_cache_photo_hotel_id || hotelId.isNull() != m_cache_photo_hotel_id.isNull()) {
        set_cache_photo_hotel_id(hotelId);
        set_cache_photos(m_photoStore.value(hotelId));
    }
    if (m_cache_photos) {
        // Even without a request the current hotel may have changed, and photosFailed depends on
        // it.
        emit failuresChanged();
        return;
    }
    m_photoFaults.remove(hotelId);
    emit failuresChanged();
    RecordList *target = newList();
    set_cache_photos(target);
    m_photoStore.insert(hotelId, target);
    QPointer<RecordList> list(target);
    GatewayService::getHotelPhotos({{QStringLiteral("hotel_id"), hotelId}},
                                   guarded(this, [list](const Answer &answer) {
                                       if (list)
                                           list->append(recordsOf<Photo>(answer, "photos"));
                                   }),
                                   guarded(this, [this, hotelId, list](const Fault &fault) {
                                       photosFailed(hotelId, list, fault);
                                       alertRefusal(fault);
                                   }));
}

void ServiceControl::photosFailed(const QString &hotelId, RecordList *list, const Fault &fault)
{
    // No list for the hotel, as before the request: the next visit asks again.
    if (!list || m_photoStore.value(hotelId) != list)
        return;
    m_photoFaults.insert(hotelId, fault);
    // Taken out of the store first, or dropList() would keep the list. The signal comes last, when
    // fault, store and field agree.
    m_photoStore.remove(hotelId);
    if (m_cache_photo_hotel_id == hotelId && m_cache_photos == list)
        set_cache_photos(nullptr);
    dropList(list);
    emit failuresChanged();
}

// Setting the same value again notifies nobody and runs no handlers.
void ServiceControl::setSettingStartDate(bool value)
{
    if (m_settingStartDate == value)
        return;
    m_settingStartDate = value;
    emit settingStartDateChanged();
    say(QString::fromLatin1(SETTING_DATE_CHANGED));
}

void ServiceControl::setDate(const QDateTime &date)
{
    SearchCondition *c = ModelLocator::i()->condition();
    if (m_settingStartDate) {
        c->set_check_in_date(date);
        // A new check-in on or after the check-out pushes the check-out past it. With a stay from
        // the 10th to the 11th, picking the 12th as check-in moves the check-out to the 13th.
        if (DateUtil::dateCompare(c->check_in_date(), c->check_out_date()) >= 0)
            c->set_check_out_date(DateUtil::addDate(c->check_in_date(), 1));
    } else {
        c->set_check_out_date(date);
    }
    // The condition is written before the picker closes and the handlers run, so they read the new
    // dates.
    ViewControl::i()->back();
    say(QString::fromLatin1(DATE_CHANGED));
}

// The first handler of a name registers one listener on the instance; later ones only join the
// queue and run in the order they were added. A listener for each handler would run the whole
// queue several times.
void ServiceControl::listen(const QString &name, Handler handler)
{
    auto it = queues().find(name);
    if (it != queues().end() && !it->isEmpty()) {
        it->append(std::move(handler));
        return;
    }
    queues()[name] = {std::move(handler)};
    i()->addEventListener(name, [name]() {
        // Copy: a handler may listen or clear while the queue runs.
        const QList<Handler> q = queues().value(name);
        for (const Handler &h : q)
            if (h)
                h();
    });
}

void ServiceControl::listen(const QString &name, const QJSValue &handler)
{
    if (!handler.isCallable())
        return;
    listen(name, Handler([handler]() mutable { handler.call(); }));
}

void ServiceControl::say(const QString &name)
{
    i()->dispatchEvent(name);
}

// Queue and listener go together. If the listener stayed, the next listen() would find no queue
// and add a second one, and each handler would run twice.
void ServiceControl::clearHandlerQueue(const QString &name)
{
    if (!queues().contains(name))
        return;
    queues().remove(name);
    i()->removeEventListeners(name);
}

void ServiceControl::resetForTests()
{
    // A queue left filled would make listen() skip registering its listener on the new instance,
    // and its handlers would stay silent.
    queues().clear();
    QObject *old = registered(typeid(ServiceControl));
    // Unregistered before the deferred deletion, so i() does not hand out the old instance in the
    // meantime.
    registerInstance(typeid(ServiceControl), nullptr);
    if (old)
        old->deleteLater();
}
