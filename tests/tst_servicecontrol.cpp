/*
 * Runs the ServiceControl singleton against a FakeGateway owned by the test and checks what it
 * asks for, what it caches and what it tells its listeners. A test calls fresh(), scripts or holds
 * the server's answers, calls a getter, waits for the request to arrive and then polls the cache,
 * because answers come in later through the event loop. Request counts run from the last fresh(),
 * so a check on the total also proves that no extra request was sent. The server and the fake
 * clock are shared by all tests, and fresh() does not wind the clock back.
 */
#include "AccountParams.h"
#include "AppConfig.h"
#include "ModelLocator.h"
#include "FakeGateway.h"
#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/Gift.h"
#include "model/News.h"
#include "model/Photo.h"
#include "model/RateType.h"
#include "model/Review.h"
#include "model/SearchCondition.h"

#include <QtTest>

namespace {
// A list answer of n items under key, ids from first.
QByteArray items(const char *key, int n, int first = 1)
{
    // Builds the JSON by hand: items("gifts", 1, 50) gives {"gifts":[{"id":50,"name":"n50"}]}, and
    // n = 0 gives an empty list. The key goes in unescaped, so it must be plain text.
    QByteArray b = "{\"";
    b += key;
    b += "\":[";
    for (int i = 0; i < n; ++i) {
        // A comma goes before each item but the first, since JSON allows none after the last.
        if (i)
            b += ',';
        b += "{\"id\":" + QByteArray::number(first + i) + ",\"name\":\"n" + QByteArray::number(first + i) + "\"}";
    }
    return b + "]}";
}
} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first. A slot
// ending in _data fills the table for the slot of the same name, which then runs once per row.
class TestServiceControl : public QObject
{
    Q_OBJECT

    FakeGateway server;
    // The time the controller sees, in milliseconds. It moves only when a test assigns to it, so
    // tests work with offsets from its present value and not with fixed times.
    qint64 clockMs = 1'700'000'000'000;

    // Gives each test a controller with empty caches and a server with no request on record. The
    // instance is fetched last, after the reset, so a pointer from an earlier call must not be
    // used again.
    ServiceControl *fresh()
    {
        ServiceControl::resetForTests();
        // Objects given to deleteLater() wait for the event loop. Sending the DeferredDelete
        // events with a null receiver destroys them now, so none lives on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        server.dropHeld(); // answers an earlier test left held
        server.forget();
        server.setHold(false);
        server.clearFault(QStringLiteral("*"));
        return ServiceControl::i();
    }

    // With no request yet, this returns a default Request, because last() must not be called on an
    // empty list; the caller's comparison then fails instead of crashing.
    FakeGateway::Request last(const QString &method)
    {
        const auto list = server.requests(method);
        return list.isEmpty() ? FakeGateway::Request{} : list.last();
    }

    // Keeps the event loop running for 60 ms. Used before checking that something did not happen:
    // such a condition already holds at the start, so a QTRY macro would pass at once and prove
    // nothing.
    void settle() { QTest::qWait(60); }

private slots:
    void initTestCase()
    {
        // Must come before AppConfig is first used, so that standard paths lead to Qt's test
        // locations and not to the user's own files. The host in turn is set before anything sends
        // a request.
        QStandardPaths::setTestModeEnabled(true);
        AppConfig::i()->set_host(server.host());
        // The lambda reads the member at each call, so assigning to clockMs is enough to move
        // time.
        ServiceControl::setClock([this] { return clockMs; });
        ModelLocator::i();
        // The start-up itself sends a request. Waiting for it here lets the first fresh() forget
        // it; arriving later, it would upset the first test's count.
        QVERIFY(server.waitForRequests(1));
    }

    // A page counts as full at 15 items, the per_page sent. Page 1 brings 15, so page 2 is asked
    // for; that brings 14, so the third call sends nothing and the list stays at 29.
    void newsPaging()
    {
        ServiceControl *sc = fresh();
        server.reply("list_news", items("news_list", 15));
        sc->getNewsList();
        QVERIFY(server.waitForRequests(1));
        // The whole query is compared, so a surplus parameter fails the test as well as a missing
        // one.
        QCOMPARE(server.requests().at(0).query,
                 withAccountParams({{"only_mobile", "true"}, {"page", "1"}, {"per_page", "15"}}));
        // The request reaching the server does not mean its answer has been read, hence the
        // polling.
        QTRY_COMPARE(sc->cache_news()->count(), 15);
        QCOMPARE(sc->cache_news()->at<News>(0)->id(), 1);

        // A full page asks for the next one; a short one ends the paging.
        server.reply("list_news", items("news_list", 14, 16));
        sc->getNewsList();
        QVERIFY(server.waitForRequests(2));
        QCOMPARE(last("list_news").query.value("page"), QStringLiteral("2"));
        sc->getNewsList(); // page 2 on its way: nothing
        QTRY_COMPARE(sc->cache_news()->count(), 29);
        // Index 15 holds id 16: page 2 is appended behind page 1 and does not replace it.
        QCOMPARE(sc->cache_news()->at<News>(15)->id(), 16);
        sc->getNewsList();
        settle();
        QCOMPARE(server.requests().size(), 2);
        QCOMPARE(sc->cache_news_page(), 2);
    }

    // After an empty page 2 the cache still holds 15 items, which looks like a full last page.
    // Going by the item count alone would ask again; the total staying at 2 shows that the empty
    // answer itself ends the paging.
    void newsEmptySecondPageStops()
    {
        ServiceControl *sc = fresh();
        server.reply("list_news", items("news_list", 15));
        sc->getNewsList();
        QTRY_COMPARE(sc->cache_news()->count(), 15);
        // Coming back to a full cache asks for page 2 at once.
        server.reply("list_news", items("news_list", 0));
        sc->getNewsList();
        QVERIFY(server.waitForRequests(2));
        // The empty answer changes no count that could be polled, so it is given time to arrive
        // before the next call.
        settle();
        sc->getNewsList();
        settle();
        QCOMPARE(server.requests().size(), 2);
    }

    void newsExpiry()
    {
        ServiceControl *sc = fresh();
        server.reply("list_news", items("news_list", 3));
        sc->getNewsList();
        QTRY_COMPARE(sc->cache_news()->count(), 3);
        // The clock has stood still since the request, so this is also the time the list was asked
        // for.
        const qint64 asked = clockMs;
        clockMs = asked + ServiceControl::NEWS_MAX_AGE_MS;
        sc->clearGlobalCache();
        QVERIFY(sc->cache_news()); // exactly 5 hours: kept
        clockMs = asked + ServiceControl::NEWS_MAX_AGE_MS + 1;
        sc->clearGlobalCache();
        QVERIFY(!sc->cache_news());
        // Dropping the list also puts the page number back to 1, so the next call starts from the
        // beginning.
        QCOMPARE(sc->cache_news_page(), 1);
    }

    void newsAnswerForADroppedListIsDropped()
    {
        ServiceControl *sc = fresh();
        server.setHold(true);
        server.reply("list_news", items("news_list", 5));
        sc->getNewsList();
        QVERIFY(server.waitForRequests(1));
        // No answer has come yet, so the list's age can only run from the request. An expired list
        // is dropped even with its answer still on the way.
        clockMs += ServiceControl::NEWS_MAX_AGE_MS + 1;
        sc->clearGlobalCache();
        QVERIFY(!sc->cache_news());
        sc->getNewsList(); // a new list and a new request
        QVERIFY(server.waitForRequests(2));
        server.release(0); // the old list's answer
        // The new list was empty before the release too, so the late answer needs time to do its
        // harm before the count means anything.
        settle();
        QCOMPARE(sc->cache_news()->count(), 0);
        // Releasing an answer takes it out of the held ones, so the second request's answer is now
        // at index 0.
        server.release(0);
        QTRY_COMPARE(sc->cache_news()->count(), 5);
    }

    // getGifts() returns null until an answer has been stored, and each call before that sends
    // another request. The two answers are released in reverse order with different contents, to
    // show which one the cache ends up with.
    void giftsExpiryAndRace()
    {
        ServiceControl *sc = fresh();
        server.setHold(true);
        QVERIFY(!sc->getGifts());
        QVERIFY(!sc->getGifts()); // no guard: a second request
        QVERIFY(server.waitForRequests(2));
        QCOMPARE(server.requests().at(0).query, withAccountParams({}));
        server.release(1, items("gifts", 2));
        QTRY_VERIFY(sc->cache_gifts());
        QCOMPARE(sc->cache_gifts()->count(), 2);
        server.release(0, items("gifts", 1, 50));
        QTRY_COMPARE(sc->cache_gifts()->count(), 1); // the answer that arrives last wins
        QCOMPARE(sc->cache_gifts()->at<Gift>(0)->id(), 50);
        QCOMPARE(sc->getGifts(), sc->cache_gifts());

        // The age is measured from the cache's own time stamp. At exactly the limit the gifts
        // stay; one millisecond more and they are dropped.
        const qint64 asked = sc->gifts_cache_updated_at().toMSecsSinceEpoch();
        clockMs = asked + ServiceControl::GIFTS_MAX_AGE_MS;
        sc->clearGlobalCache();
        QVERIFY(sc->cache_gifts());
        clockMs = asked + ServiceControl::GIFTS_MAX_AGE_MS + 1;
        sc->clearGlobalCache();
        QVERIFY(!sc->cache_gifts());
    }

    // Promotions have no age limit: even 100 times the news limit later, clearGlobalCache() leaves
    // them, and the second call returns the stored list without a request.
    void promotionsCachedForTheRun()
    {
        ServiceControl *sc = fresh();
        server.reply("get_promotion_rate_types", R"({"rate_types":[{"rate_code":"P1","min_days":2}]})");
        QVERIFY(!sc->getPromotions());
        QTRY_VERIFY(sc->cache_promotions());
        QCOMPARE(sc->cache_promotions()->at<RateType>(0)->rate_code(), QStringLiteral("P1"));
        clockMs += 100 * ServiceControl::NEWS_MAX_AGE_MS;
        sc->clearGlobalCache();
        QCOMPARE(sc->getPromotions(), sc->cache_promotions());
        QCOMPARE(server.requests().size(), 1);
    }

    // Each hotel has its own list and page number, while cache_reviews() and cache_review_page()
    // speak for the hotel asked for last. An answer must therefore find its list by hotel and not
    // by what is on display.
    void reviewsPerHotel()
    {
        ServiceControl *sc = fresh();
        server.setHold(true);
        sc->getHotelReviews("A");
        QVERIFY(server.waitForRequests(1));
        QCOMPARE(server.requests().at(0).query,
                 withAccountParams({{"hotel_id", "A"}, {"page", "1"}, {"per_page", "15"}}));
        RecordList *listA = sc->cache_reviews();
        sc->getHotelReviews("B");
        QVERIFY(server.waitForRequests(2));
        RecordList *listB = sc->cache_reviews();
        QVERIFY(listA != listB);
        // A's answer arrives while B is shown: it goes to A's list.
        server.release(0, items("reviews", 15));
        QTRY_COMPARE(listA->count(), 15);
        QCOMPARE(listB->count(), 0);
        QCOMPARE(sc->cache_reviews(), listB);
        server.release(0, items("reviews", 2, 100));
        QTRY_COMPARE(listB->count(), 2);

        // Back to A: its stored list; a second visit sends nothing, "more" on a full page asks page 2.
        server.setHold(false);
        sc->getHotelReviews("A");
        QCOMPARE(sc->cache_reviews(), listA);
        QCOMPARE(sc->cache_review_page(), 1);
        settle();
        QCOMPARE(server.requests().size(), 2);
        server.reply("get_hotel_reviews", items("reviews", 3, 200));
        sc->getHotelReviews("A", true);
        QVERIFY(server.waitForRequests(3));
        QCOMPARE(last("get_hotel_reviews").query.value("page"), QStringLiteral("2"));
        QTRY_COMPARE(listA->count(), 18);
        // A now has 15 + 3 = 18 reviews and its last page was short, so "more" sends nothing.
        sc->getHotelReviews("A", true);
        sc->getHotelReviews("B", true); // 2 of 15: nothing more
        settle();
        QCOMPARE(server.requests().size(), 3);
        // The call for B made B current again, so this is B's page number; A's 2 comes back with
        // the next call for A.
        QCOMPARE(sc->cache_review_page(), 1);
        sc->getHotelReviews("A");
        QCOMPARE(sc->cache_review_page(), 2);
    }

    // Photos come in one answer without pages, so a second visit sends nothing. B's answer stays
    // held to the end, which leaves B's list empty and would show A's photos if they landed there.
    void photosOncePerHotel()
    {
        ServiceControl *sc = fresh();
        server.setHold(true);
        sc->getHotelPhotos("A");
        sc->getHotelPhotos("B");
        QVERIFY(server.waitForRequests(2));
        QCOMPARE(server.requests().at(0).query, withAccountParams({{"hotel_id", "A"}}));
        RecordList *listB = sc->cache_photos();
        server.release(0, R"({"photos":[{"id":1,"path":"a/1.jpg"},{"id":2,"path":"a/2.jpg"}]})");
        settle();
        QCOMPARE(listB->count(), 0);
        sc->getHotelPhotos("A");
        QCOMPARE(sc->cache_photos()->count(), 2);
        QCOMPARE(sc->cache_photos()->at<Photo>(1)->path(), QStringLiteral("a/2.jpg"));
        sc->getHotelPhotos("A");
        settle();
        QCOMPARE(server.requests().size(), 2);
    }

    // A page that fails leaves its list as it was before the request, so the next
    // call asks for the same page again: the first page (no list) and a later one
    // (the pages before it), for news, reviews and photos alike.
    void failedPagesAskedAgain_data()
    {
        QTest::addColumn<QString>("fault"); // a fake fault mode
        QTest::newRow("connection closed") << "close";
        QTest::newRow("failure status") << "http500";
        QTest::newRow("refused") << "server_failure";
        QTest::newRow("empty body") << "empty";
    }
    // Runs the whole sequence once per fault. The request numbers run on through all three parts:
    // 1 to 4 are news, 5 to 9 reviews, 10 and 11 photos, so adding a request in one part shifts
    // the numbers after it.
    void failedPagesAskedAgain()
    {
        QFETCH(QString, fault);
        ServiceControl *sc = fresh();
        // News: page 1 fails, then comes; page 2 fails, then comes.
        QVERIFY(server.setFault("list_news", fault));
        sc->getNewsList();
        QVERIFY(server.waitForRequests(1));
        // A failed first page takes the list away altogether. An empty list left behind could pass
        // for an answer that had no news.
        QTRY_VERIFY(!sc->cache_news());
        QCOMPARE(sc->cache_news_page(), 1);
        server.clearFault("list_news");
        server.reply("list_news", items("news_list", 15));
        sc->getNewsList();
        QVERIFY(server.waitForRequests(2));
        QCOMPARE(last("list_news").query.value("page"), QStringLiteral("1"));
        QTRY_COMPARE(sc->cache_news()->count(), 15);
        RecordList *news = sc->cache_news();
        QVERIFY(server.setFault("list_news", fault));
        sc->getNewsList();
        QVERIFY(server.waitForRequests(3));
        QCOMPARE(last("list_news").query.value("page"), QStringLiteral("2"));
        QTRY_COMPARE(sc->cache_news_page(), 1);
        // The same pointer as before: a failed later page keeps the list object and its 15 items,
        // so a view bound to it keeps its contents.
        QCOMPARE(sc->cache_news(), news);
        QCOMPARE(news->count(), 15);
        server.clearFault("list_news");
        server.reply("list_news", items("news_list", 10, 16));
        sc->getNewsList();
        QVERIFY(server.waitForRequests(4));
        QCOMPARE(last("list_news").query.value("page"), QStringLiteral("2"));
        QTRY_COMPARE(news->count(), 25);
        QCOMPARE(sc->cache_news_page(), 2);

        // Reviews of a hotel: the same, page 1 and then page 2.
        QVERIFY(server.setFault("get_hotel_reviews", fault));
        sc->getHotelReviews("A");
        QVERIFY(server.waitForRequests(5));
        QTRY_VERIFY(!sc->cache_reviews());
        server.clearFault("get_hotel_reviews");
        server.reply("get_hotel_reviews", items("reviews", 15));
        sc->getHotelReviews("A"); // the tab visited again
        QVERIFY(server.waitForRequests(6));
        QCOMPARE(last("get_hotel_reviews").query.value("page"), QStringLiteral("1"));
        QTRY_COMPARE(sc->cache_reviews()->count(), 15);
        QVERIFY(server.setFault("get_hotel_reviews", fault));
        sc->getHotelReviews("A", true);
        QVERIFY(server.waitForRequests(7));
        QCOMPARE(last("get_hotel_reviews").query.value("page"), QStringLiteral("2"));
        QTRY_COMPARE(sc->cache_review_page(), 1);
        server.clearFault("get_hotel_reviews");
        server.reply("get_hotel_reviews", items("reviews", 4, 100));
        sc->getHotelReviews("A", true); // scrolled to the end again
        QVERIFY(server.waitForRequests(8));
        QCOMPARE(last("get_hotel_reviews").query.value("page"), QStringLiteral("2"));
        QTRY_COMPARE(sc->cache_reviews()->count(), 19);
        // Another hotel in between, and back: A's pages are kept.
        sc->getHotelReviews("B");
        QVERIFY(server.waitForRequests(9));
        sc->getHotelReviews("A");
        // Checked without waiting, since A's 15 + 4 = 19 reviews must be there from the store and
        // not from a new request.
        QCOMPARE(sc->cache_reviews()->count(), 19);
        QCOMPARE(sc->cache_review_page(), 2);

        // Photos: asked again on the next visit.
        QVERIFY(server.setFault("list_hotel_photos", fault));
        sc->getHotelPhotos("A");
        QVERIFY(server.waitForRequests(10));
        QTRY_VERIFY(!sc->cache_photos());
        server.clearFault("list_hotel_photos");
        server.reply("list_hotel_photos", R"({"photos":[{"id":1,"path":"a/1.jpg"}]})");
        sc->getHotelPhotos("A");
        QVERIFY(server.waitForRequests(11));
        QTRY_COMPARE(sc->cache_photos()->count(), 1);
        settle();
        QCOMPARE(server.requests().size(), 11);
    }

    // A failed first page of a hotel whose tab was left meanwhile: that hotel's
    // list goes, the one on display stays.
    void failedReviewPageOfAnotherHotel()
    {
        ServiceControl *sc = fresh();
        server.setHold(true);
        sc->getHotelReviews("A");
        QVERIFY(server.waitForRequests(1));
        sc->getHotelReviews("B");
        QVERIFY(server.waitForRequests(2));
        // A QPointer turns null when its object is deleted, so if A's failure destroyed B's list
        // the comparison below would fail and not compare a stale address.
        QPointer<RecordList> listB = sc->cache_reviews();
        // A's request came first and is held at index 0, so B's is at 1.
        server.release(1, items("reviews", 3)); // B's page
        QTRY_COMPARE(listB->count(), 3);
        // A's is the only answer still held, so this fails A's first page while B is on display.
        server.dropHeld(); // A's page fails
        settle();
        QCOMPARE(sc->cache_reviews(), listB.data());
        QCOMPARE(listB->count(), 3);
        server.setHold(false);
        server.reply("get_hotel_reviews", items("reviews", 2));
        // With A's list gone, this visit has to send a new request, the third.
        sc->getHotelReviews("A");
        QVERIFY(server.waitForRequests(3));
        QCOMPARE(last("get_hotel_reviews").query.value("hotel_id"), QStringLiteral("A"));
        QTRY_COMPARE(sc->cache_reviews()->count(), 2);
    }

    // An empty or failed promotions answer leaves the cache none: the next visit asks again.
    void promotionsNotCachedWhenEmptyOrFailed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("answer"); // when no fault
        QTest::newRow("empty body") << "empty" << QByteArray();
        QTest::newRow("no promotions") << "" << QByteArray(R"({"rate_types":[]})");
        QTest::newRow("connection closed") << "close" << QByteArray();
        QTest::newRow("refused") << "server_failure" << QByteArray();
    }
    void promotionsNotCachedWhenEmptyOrFailed()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, answer);
        ServiceControl *sc = fresh();
        // An empty fault name means the row tests a proper answer with no promotions in it; the
        // other rows make the request itself fail.
        if (fault.isEmpty())
            server.reply("get_promotion_rate_types", answer);
        else
            QVERIFY(server.setFault("get_promotion_rate_types", fault));
        QVERIFY(!sc->getPromotions());
        QVERIFY(server.waitForRequests(1));
        // The cache is null before the answer too, so the answer must have had time to come in for
        // the next check to count.
        settle();
        QVERIFY(!sc->cache_promotions());
        server.clearFault("get_promotion_rate_types");
        server.reply("get_promotion_rate_types", R"({"rate_types":[{"rate_code":"P1","min_days":2}]})");
        QVERIFY(!sc->getPromotions());
        QVERIFY(server.waitForRequests(2));
        QTRY_VERIFY(sc->cache_promotions());
        QCOMPARE(sc->cache_promotions()->count(), 1);
        QCOMPARE(sc->getPromotions(), sc->cache_promotions());
        settle();
        QCOMPARE(server.requests().size(), 2);
    }

    // The start column says whether the pick sets check-in or check-out. A check-in on or after
    // check-out moves check-out to the day after it: picking 5 July with check-out on 5 July gives
    // 6 July. An earlier check-in, such as 3 July, leaves check-out at 5 July.
    void setDate_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QDate>("checkIn");
        QTest::addColumn<QDate>("checkOut");
        // The condition holds check-in 2025-07-01 and check-out 2025-07-05 before each pick.
        QTest::newRow("check-in on check-out day") << true << QDate(2025, 7, 5) << QDate(2025, 7, 5) << QDate(2025, 7, 6);
        QTest::newRow("check-in after check-out") << true << QDate(2025, 7, 9) << QDate(2025, 7, 9) << QDate(2025, 7, 10);
        QTest::newRow("check-in two days before") << true << QDate(2025, 7, 3) << QDate(2025, 7, 3) << QDate(2025, 7, 5);
        QTest::newRow("check-out") << false << QDate(2025, 7, 8) << QDate(2025, 7, 1) << QDate(2025, 7, 8);
    }

    void setDate()
    {
        QFETCH(bool, start);
        QFETCH(QDate, picked);
        QFETCH(QDate, checkIn);
        QFETCH(QDate, checkOut);
        ServiceControl *sc = fresh();
        SearchCondition *c = ModelLocator::i()->condition();
        // Both dates are written anew for each row, because the condition belongs to the
        // ModelLocator singleton and still holds the previous row's result.
        c->set_check_in_date(QDateTime(QDate(2025, 7, 1), QTime(12, 0)));
        c->set_check_out_date(QDateTime(QDate(2025, 7, 5), QTime(12, 0)));
        sc->setSettingStartDate(start);
        // The picker lies on top of its opener.
        ViewControl *vc = ViewControl::i();
        vc->setFirstScreen(QUrl("qrc:/opener.qml"));
        vc->push(QUrl("qrc:/picker.qml"));
        QStringList seen;
        // The handler notes the dates and the current screen at the moment it is called, which
        // shows the order of steps inside setDate(). For the first row it must read
        // "2025-07-05/2025-07-06 qrc:/opener.qml"; a notice sent too early would show the old
        // dates or the picker. It captures locals by reference, so it must not run after this slot
        // has returned.
        ServiceControl::listen(ServiceControl::DATE_CHANGED, [&] {
            seen << c->checkInDateDesc() + "/" + c->checkOutDateDesc() + " " + vc->currentUrl().toString();
        });
        sc->setDate(QDateTime(picked, QTime(0, 0)));
        QCOMPARE(c->check_in_date().date(), checkIn);
        QCOMPARE(c->check_out_date().date(), checkOut);
        // Said once, after the condition was written and the picker popped.
        QCOMPARE(seen, QStringList{checkIn.toString(Qt::ISODate) + "/" + checkOut.toString(Qt::ISODate)
                                   + " qrc:/opener.qml"});
        // Only the opener is left, so the picker was popped exactly once.
        QCOMPARE(vc->depth(), 1);
        vc->reset();
    }

    // Handlers run in the order they were added, and adding the same one again does not replace
    // it. Each queue has its own name, so saying DATE_CHANGED leaves the "s" handler alone.
    void handlerQueues()
    {
        ServiceControl *sc = fresh();
        QStringList log;
        ServiceControl::Handler a = [&] { log << "a"; };
        ServiceControl::listen(ServiceControl::DATE_CHANGED, a);
        ServiceControl::listen(ServiceControl::DATE_CHANGED, [&] { log << "b"; });
        ServiceControl::listen(ServiceControl::DATE_CHANGED, a); // twice runs twice
        ServiceControl::listen(ServiceControl::SETTING_DATE_CHANGED, [&] { log << "s"; });
        ServiceControl::say(ServiceControl::DATE_CHANGED);
        QCOMPARE(log, QStringList({"a", "b", "a"}));

        log.clear();
        sc->setSettingStartDate(true);
        sc->setSettingStartDate(true); // same value: nothing said
        sc->setSettingStartDate(false);
        // Two changes, to true and back to false, give two notices; the repeated true in between
        // gives none.
        QCOMPARE(log, QStringList({"s", "s"}));

        log.clear();
        // Clearing removes the handlers but not the name: "c", added afterwards, runs alone.
        // Saying a name that nobody listens to does nothing.
        ServiceControl::clearHandlerQueue(ServiceControl::DATE_CHANGED);
        ServiceControl::say(ServiceControl::DATE_CHANGED);
        ServiceControl::say("NOBODY");
        QVERIFY(log.isEmpty());
        ServiceControl::listen(ServiceControl::DATE_CHANGED, [&] { log << "c"; });
        ServiceControl::say(ServiceControl::DATE_CHANGED);
        QCOMPARE(log, QStringList({"c"}));
    }
};

// Generates main() with an application object and its event loop, which the waits above need. The
// moc output is included after it because a Q_OBJECT class defined in a .cpp file must be visible
// to the code moc generates for it.
QTEST_MAIN(TestServiceControl)
#include "tst_servicecontrol.moc"
