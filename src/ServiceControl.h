#pragma once

#include "model/Field.h"
#include "service/Fault.h"
#include "model/RecordList.h"
#include "util/Singleton.h"

#include <QDateTime>
#include <QHash>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <functional>
#include <optional>

// A notifying cache field holding a list (or none); the lists belong to the caches.
#define SV_LIST_FIELD(name)                                                                   \
    Q_PROPERTY(RecordList *name READ name NOTIFY name##Changed)                               \
public:                                                                                       \
    RecordList *name() const { return m_##name; }                                             \
    void set_##name(RecordList *v)                                                            \
    {                                                                                         \
        if (m_##name == v)                                                                    \
            return;                                                                           \
        m_##name = v;                                                                         \
        emit name##Changed();                                                                 \
    }                                                                                         \
    Q_SIGNAL void name##Changed();                                                            \
                                                                                              \
private:                                                                                      \
    RecordList *m_##name = nullptr

// The shared caches (gifts, promotions, news pages, reviews and photos per hotel),
// the date-picking state and the named handler queues of the date picker.
class ServiceControl : public Singleton<ServiceControl>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool settingStartDate READ settingStartDate WRITE setSettingStartDate NOTIFY settingStartDateChanged)
    Q_PROPERTY(QString DATE_CHANGED READ dateChangedName CONSTANT)
    Q_PROPERTY(QString SETTING_DATE_CHANGED READ settingDateChangedName CONSTANT)
    // Whether the last request of the gift list, or of the current hotel's photos
    // or reviews, failed (see the fault getters); changes with failuresChanged.
    Q_PROPERTY(bool giftsFailed READ giftsFailed NOTIFY failuresChanged)
    Q_PROPERTY(bool photosFailed READ photosFailed NOTIFY failuresChanged)
    Q_PROPERTY(bool reviewsFailed READ reviewsFailed NOTIFY failuresChanged)

    SV_LIST_FIELD(cache_gifts);
    SV_FIELD(QDateTime, gifts_cache_updated_at);
    SV_LIST_FIELD(cache_promotions);
    SV_LIST_FIELD(cache_news);
    SV_FIELD(QDateTime, news_cache_updated_at);
    SV_FIELD(int, cache_news_page) = 1;
    SV_FIELD(int, cache_news_page_size) = 15;
    SV_LIST_FIELD(cache_reviews);
    SV_FIELD(int, cache_review_page) = 1;
    SV_FIELD(int, cache_review_page_size) = 15;
    SV_FIELD(QString, cache_review_hotel_id);
    SV_LIST_FIELD(cache_photos);
    SV_FIELD(QString, cache_photo_hotel_id);

public:
    static constexpr const char *DATE_CHANGED = "DATE_CHANGED";
    static constexpr const char *SETTING_DATE_CHANGED = "SETTING_DATE_CHANGED";
    static constexpr qint64 NEWS_MAX_AGE_MS = 5 * 1000LL * 3600;
    static constexpr qint64 GIFTS_MAX_AGE_MS = 2 * 1000LL * 3600;

    // Drops news older than 5 hours and gifts older than 2 hours.
    Q_INVOKABLE void clearGlobalCache();
    // The cached list, or null while it is being fetched.
    Q_INVOKABLE RecordList *getGifts();
    Q_INVOKABLE RecordList *getPromotions();
    // Asks for the first page, or the next one when the last came back full.
    Q_INVOKABLE void getNewsList();
    Q_INVOKABLE void getHotelReviews(const QString &hotelId, bool more = false);
    Q_INVOKABLE void getHotelPhotos(const QString &hotelId);

    // The failure of the last request of a list, until it is asked for again: the
    // screens say it and offer to ask again. A later page of reviews that failed
    // counts too (the pages before it stay).
    bool giftsFailed() const { return m_giftsFault.has_value(); }
    Fault giftsFault() const { return m_giftsFault.value_or(Fault()); }
    bool photosFailed() const { return m_photoFaults.contains(m_cache_photo_hotel_id); }
    Fault photosFault() const { return m_photoFaults.value(m_cache_photo_hotel_id); }
    bool reviewsFailed() const { return m_reviewFaults.contains(m_cache_review_hotel_id); }
    Fault reviewsFault() const { return m_reviewFaults.value(m_cache_review_hotel_id); }

    bool settingStartDate() const { return m_settingStartDate; }
    void setSettingStartDate(bool value);
    // Writes the picked date into the condition, pops the picker, says DATE_CHANGED.
    Q_INVOKABLE void setDate(const QDateTime &date);

    // Named handler queues, class-level.
    using Handler = std::function<void()>;
    static void listen(const QString &name, Handler handler);
    Q_INVOKABLE static void listen(const QString &name, const QJSValue &handler);
    Q_INVOKABLE static void say(const QString &name);
    Q_INVOKABLE static void clearHandlerQueue(const QString &name);

    // The clock of the cache times (ms since the epoch); tests set their own. An
    // empty function restores the system clock.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);
    static qint64 now();

    // Tests only: drops the instance and the handler queues; the next i() builds a
    // fresh one. The old instance is deleted later.
    static void resetForTests();

signals:
    void settingStartDateChanged();
    void failuresChanged();

private:
    friend class Singleton<ServiceControl>;
    ServiceControl() = default;

    QString dateChangedName() const { return QString::fromLatin1(DATE_CHANGED); }
    QString settingDateChangedName() const { return QString::fromLatin1(SETTING_DATE_CHANGED); }

    RecordList *newList();
    // Replaces a cache list; the old one goes unless a per-hotel store keeps it.
    void dropList(RecordList *old);
    void askNewsPage(RecordList *target, int page);
    void askReviewPage(const QString &hotelId, RecordList *target, int page);
    // A page that failed (or came back with no usable answer) leaves its list as
    // it was before the request: a failed first page takes the list away again.
    void newsPageFailed(RecordList *list, int page);
    void reviewPageFailed(const QString &hotelId, RecordList *list, int page, const Fault &fault);
    void photosFailed(const QString &hotelId, RecordList *list, const Fault &fault);

    bool m_settingStartDate = false;
    QHash<QString, QPointer<RecordList>> m_reviewStore;
    QHash<QString, int> m_reviewPageStore;
    QHash<QString, QPointer<RecordList>> m_photoStore;
    std::optional<Fault> m_giftsFault;
    QHash<QString, Fault> m_photoFaults;
    QHash<QString, Fault> m_reviewFaults;
};
