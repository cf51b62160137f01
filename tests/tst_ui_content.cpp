// The hotel-content screens (single-hotel form, promotions, news, contact, maps,
// traffic guide), driven on the real screens against the gateway stand-in
// through a recording pass-through.
#include "GatewayProcess.h"
#include "FakeGateway.h"
#include "ScreenDriver.h"
#include "ServiceControl.h"
#include "model/Hotel.h"
#include "model/News.h"
#include "model/RateType.h"
#include "model/SearchCondition.h"
#include "util/CloneUtil.h"
#include "util/DateUtil.h"
#include "views/booking/WinHotelBooking.h"
#include "views/booking/WinRoomBooking.h"
#include "views/hotel/NewsItemRenderer.h"
#include "views/hotel/WinHotelDetail.h"
#include "views/hotel/WinHotelMap.h"
#include "views/hotel/WinHotelgroupMap.h"
#include "views/hotel/WinNewsDetail.h"
#include "views/hotel/WinTypeNewsList.h"

#include <QDesktopServices>
#include <QSqlDatabase>
#include <QSqlQuery>

// Screens are identified by their QML URL. Those that ViewControl has a constant for use it, the
// others spell out the path.
static const char *ROOM_BOOKING = ViewControl::WIN_ROOM_BOOKING;
static const char *HOTEL_BOOKING = ViewControl::WIN_HOTEL_BOOKING;
static const char *DETAIL = ViewControl::WIN_HOTEL_DETAIL;
static const char *LOGIN = ViewControl::WIN_USER_LOGIN;
static const char *PROMOTIONS = "qrc:/Solvane/views/booking/WinPromotionRateList.qml";
static const char *NEWS = "qrc:/Solvane/views/hotel/WinNewsList.qml";
static const char *TYPE_NEWS = "qrc:/Solvane/views/hotel/WinTypeNewsList.qml";
static const char *NEWS_DETAIL = "qrc:/Solvane/views/hotel/WinNewsDetail.qml";
static const char *CONTACT = "qrc:/Solvane/views/hotel/WinContactUs.qml";
static const char *GROUP_CONTACT = "qrc:/Solvane/views/hotel/WinHotelGroupContactUs.qml";
static const char *GROUP_MAP = "qrc:/Solvane/views/hotel/WinHotelgroupMap.qml";
static const char *HOTEL_MAP = "qrc:/Solvane/views/hotel/WinHotelMap.qml";
static const char *TRAFFIC = "qrc:/Solvane/views/hotel/WinTrafficInfo.qml";

// Takes the links the app hands to the desktop and keeps them in order, so a test can check a
// phone or web link without a dialler or browser starting.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given in initTestCase(), so it must stay a slot that
    // takes one QUrl, and a new name has to be changed there too.
    void open(const QUrl &url) { opened << url; }
};

// The slots share one running app. A test opens a screen through ui, acts on it as a guest would,
// and then compares three things: what the screen shows, what the models hold, and which requests
// gw recorded. Links that leave the app end up in sink.
class TestUiContent : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    // Made in initTestCase(), once the server has started and its URL is known. Members are
    // destroyed in reverse order, so this goes before the server it forwards to.
    std::unique_ptr<FakeGateway> gw; // in front of the stand-in
    ScreenDriver ui;
    UrlSink sink;

    SearchCondition *condition() { return ModelLocator::i()->condition(); }
    // Midnight, so dates made from it differ by whole days, whatever the hour of the run.
    static QDateTime today() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }
    // The day that many days from now as the form writes it: on 2026-03-01, day(2) is
    // "2026-03-03".
    static QString day(int offset) { return QDate::currentDate().addDays(offset).toString(Qt::ISODate); }

    // Single-hotel mode is a null group id together with a hotel id. init() puts group mode back
    // before the next test or data row.
    void singleHotelMode(const char *hotelId = "1201")
    {
        AppConfig::i()->set_hotelgroup_id(QString());
        AppConfig::i()->set_hotel_id(QString::fromLatin1(hotelId));
    }
    // Builds a promotion from a property map, as if it had come in an answer. The advance days and
    // minimum nights are what the booking form derives its dates from.
    static RateType *rate(const char *code, int advance, int minDays)
    {
        auto *r = CloneUtil::convertObject<RateType>({{QStringLiteral("rate_code"), QString::fromLatin1(code)},
                                                      {QStringLiteral("name"), QStringLiteral("测试优惠")},
                                                      {QStringLiteral("advance_day"), advance},
                                                      {QStringLiteral("min_days"), minDays}});
        // The parent keeps the promotion alive while screens come and go, and keeps the QML engine
        // from collecting it.
        r->setParent(ViewControl::i());
        return r;
    }
    // The visible rows of a list screen, top first.
    template <class R> QList<R *> rows()
    {
        QList<R *> out;
        // A list may hold delegates that are hidden, empty or collapsed. Only those with a record
        // and some height count as rows.
        for (auto *r : ui.all<R>())
            if (r->isVisible() && r->record() && r->height() > 0)
                out << r;
        // The order in which items are found need not be their order on the screen, so they are
        // sorted by their y in the scene. That makes first() the top row.
        std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y(); });
        return out;
    }
    // Like rows(), but for items found by object name, which suits lists whose rows have no C++
    // class used here.
    QList<QQuickItem *> namedRows(const char *rowName)
    {
        QList<QQuickItem *> out = ui.items(QString::fromLatin1(rowName));
        std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y(); });
        return out;
    }
    // Searches from the window's content item, so a web view that outlived its screen would be
    // found as well.
    QList<QQuickItem *> webViews() { return ui.items(QStringLiteral("mapWebView"), ui.win->contentItem()); }
    // Counts the downloads of one picture, told apart by the path parameter of the request.
    // Comparing two counts shows whether a step loaded it again.
    int imageRequests(const QString &path)
    {
        int n = 0;
        for (const auto &r : gw->requests())
            if (r.path.startsWith(QLatin1String("/crs_images")) && r.value(QStringLiteral("path")) == path)
                ++n;
        return n;
    }
    // Counts picture requests of any path; each comparison adds 0 or 1.
    int allImageRequests()
    {
        int n = 0;
        for (const auto &r : gw->requests())
            n += r.path.startsWith(QLatin1String("/crs_images"));
        return n;
    }
    // The caches as at start (the screens' bindings keep the one instance).
    static void freshCaches()
    {
        // List and page counter are reset together. The counter is the last page held: with no
        // list, page 1 is asked for; with a full list and the counter at 1, page 2 is.
        ServiceControl *sc = ServiceControl::i();
        sc->set_cache_news(nullptr);
        sc->set_cache_news_page(1);
        sc->set_cache_promotions(nullptr);
    }
    // A touch scroll of the list from near its bottom upwards, ended by lifting.
    void touchScroll(QQuickItem *list, int dy)
    {
        // Starts in the middle of the list, 30 pixels above its lower edge. Mouse events go to the
        // window, so the point is taken in scene coordinates.
        const QPoint from = list->mapToScene(QPointF(list->width() / 2, list->height() - 30)).toPoint();
        QTest::mousePress(ui.win, Qt::LeftButton, {}, from);
        // Ten small moves, 10 ms apart, make a drag instead of one jump. With dy 60 the pointer is
        // 6, 12 and finally 60 pixels above the start.
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(ui.win, from - QPoint(0, dy * step / 10), 10);
        }
        QTest::mouseRelease(ui.win, Qt::LeftButton, {}, from - QPoint(0, dy), 10);
        // The list may glide on after the finger lifts, and paging reacts to where the scroll
        // ends, so callers go on only when it rests.
        QTRY_VERIFY_WITH_TIMEOUT(!list->property("moving").toBool(), 5000);
    }

private slots:
    void initTestCase()
    {
        // The order matters: the server first, then the pass-through that needs its URL, and the
        // app last, as it is given the pass-through's host.
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        gw = std::make_unique<FakeGateway>();
        gw->forwardTo(server.url());
        // Registered before the app starts, so no link it opens can reach the desktop.
        for (const char *scheme : {"tel", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "open");
        QString error;
        QVERIFY2(ui.start(gw->host(), &error), qPrintable(error));
        // The hotel list arrives after the start. Tests read hotels from it without waiting, so
        // all twelve must be here first.
        QTRY_COMPARE_WITH_TIMEOUT(ModelLocator::i()->hotelList()->count(), 12, 10000);
    }
    void cleanupTestCase()
    {
        // QDesktopServices keeps a plain pointer to the sink, which goes with this test object, so
        // the handlers are taken off first.
        for (const char *scheme : {"tel", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Runs before each test and each data row, and undoes what the one before changed in the
    // shared singletons. The news and promotion caches are not reset here: a test that counts
    // their requests calls freshCaches() itself.
    void init()
    {
        ui.closeDialogs();
        AppConfig::i()->set_hotelgroup_id(QStringLiteral("120"));
        AppConfig::i()->set_hotel_id(QString());
        AppConfig::i()->set_require_login(false);
        AppConfig::i()->set_booking_phone(QStringLiteral("400-820-6688"));
        ModelLocator::i()->setUser(nullptr);
        ModelLocator::i()->setCurrentHotelId(QStringLiteral("1201"));
        // One night from today. A promotion with advance days or a minimum stay moves these dates
        // when the form opens.
        condition()->set_check_in_date(today());
        condition()->set_check_out_date(DateUtil::addDate(today(), 1));
        condition()->set_room_quantity(1);
        // Request counts in a test start from zero here, so count() and last() speak only of that
        // test.
        gw->forget();
        sink.opened.clear();
    }

    // --- single-hotel search form -------------------------------------------

    void promotionDates_data()
    {
        QTest::addColumn<int>("advance");
        QTest::addColumn<int>("minDays");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // Check-in is today plus 2. Without a minimum the stay is one night, so check-out is today
        // plus 3.
        QTest::newRow("two days ahead, no minimum") << 2 << 0 << 2 << 3;
        // Check-in stays today and the five nights put check-out at today plus 5.
        QTest::newRow("today, five nights") << 0 << 5 << 0 << 5;
    }
    void promotionDates()
    {
        QFETCH(int, advance);
        QFETCH(int, minDays);
        QFETCH(int, in);
        QFETCH(int, out);
        singleHotelMode();
        // The promotion travels to the screen as its opening data, a QObject pointer in a
        // QVariant.
        QVERIFY(ui.open(ROOM_BOOKING, QVariant::fromValue<QObject *>(rate("ADV7", advance, minDays))));
        // The dates must agree in both places: the condition is what a search sends, the labels
        // are what the guest reads.
        QCOMPARE(condition()->checkInDateDesc(), day(in));
        QCOMPARE(condition()->checkOutDateDesc(), day(out));
        QCOMPARE(ui.text(QStringLiteral("start")), day(in));
        QCOMPARE(ui.text(QStringLiteral("end")), day(out));
        QVERIFY(ui.item(QStringLiteral("boxPromotion")));
        QCOMPARE(ui.text(QStringLiteral("lblPromotion")), QStringLiteral("测试优惠"));
    }

    void roomsAndSearch()
    {
        singleHotelMode();
        // A promotion search first, then one without: the configured code comes back.
        QVERIFY(ui.open(ROOM_BOOKING, QVariant::fromValue<QObject *>(rate("STAY3", 0, 3))));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(DETAIL));
        QCOMPARE(condition()->rate_codes(), QStringLiteral("STAY3"));
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), 1));
        // The rate code is checked in the request as well, since a condition that is right but not
        // sent would still show the wrong prices.
        QCOMPARE(gw->last(QStringLiteral("search_hotel_rates")).value(QStringLiteral("condition.rate_codes")), QStringLiteral("STAY3"));
        QCOMPARE(ui.screen<WinHotelDetail>()->hotel()->hotel_id(), QStringLiteral("1201"));

        QVERIFY(ui.open(ROOM_BOOKING));
        // Opened without a promotion, the form must not keep the box of the one before.
        QVERIFY(!ui.item(QStringLiteral("boxPromotion")));
        QCOMPARE(condition()->room_quantity(), 1);
        // One room is the least: minus at 1 leaves it at 1.
        QVERIFY(ui.press(QStringLiteral("roomMinus")));
        QCOMPARE(ui.text(QStringLiteral("roomQuantity")), QStringLiteral("1"));
        // Eleven presses from 1 give 12, and the minus after them gives 11.
        for (int n = 0; n < 11; ++n)
            QVERIFY(ui.press(QStringLiteral("roomPlus")));
        QCOMPARE(ui.text(QStringLiteral("roomQuantity")), QStringLiteral("12"));
        QVERIFY(ui.press(QStringLiteral("roomMinus")));
        QCOMPARE(condition()->room_quantity(), 11);

        auto *form = ui.screen<WinRoomBooking>();
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(!form || !form->searchEnabled());
        QVERIFY(ui.waitForScreen(DETAIL));
        // The STAY3 of the earlier search must not linger in the shared condition.
        QCOMPARE(condition()->rate_codes(), AppConfig::i()->rate_code());
        // Back from the detail: a new form, its search control enabled again.
        ViewControl::i()->back();
        QVERIFY(ui.waitForScreen(ROOM_BOOKING));
        QVERIFY(ui.item(QStringLiteral("searchBtn"))->isEnabled());
    }

    void searchBeforeTheHotelIsKnown()
    {
        // No hotel in the loaded list has this id.
        singleHotelMode("9999");
        QVERIFY(ui.open(ROOM_BOOKING));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        // The list came without the hotel: nothing is loading, so the guest is not told so.
        QTRY_COMPARE(ui.alertText(), QString::fromUtf8(ModelLocator::HOTEL_UNKNOWN));
        // The search stops on the form, and its button works again once the message is closed.
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QString::fromLatin1(ROOM_BOOKING)));
        ui.closeDialogs();
        QVERIFY(ui.item(QStringLiteral("searchBtn"))->isEnabled());
    }

    // --- promotions ----------------------------------------------------------

    void promotionsLoadedOnce()
    {
        freshCaches();
        QVERIFY(ui.open(PROMOTIONS));
        QVERIFY(gw->waitFor(QStringLiteral("get_promotion_rate_types"), 1));
        QTRY_COMPARE(namedRows("promotionName").size(), 3);
        QStringList names;
        for (QQuickItem *r : namedRows("promotionName"))
            names << r->property("text").toString();
        QVERIFY2(names.contains(QStringLiteral("早鸟特惠")) || !names.first().isEmpty(), qPrintable(names.join(',')));
        ui.shoot(QStringLiteral("WinPromotionRateList"));

        // The second opening sends nothing and shows the rows at once.
        QVERIFY(ui.open(PROMOTIONS));
        // Compared without a wait: the rows come from the cache, so they must be there as soon as
        // the screen is.
        QCOMPARE(namedRows("promotionName").size(), 3);
        // That a request is not sent cannot be waited for, so a late one gets 200 ms to show up
        // before the count is compared.
        QTest::qWait(200);
        QCOMPARE(gw->count(QStringLiteral("get_promotion_rate_types")), 1);
    }

    void choosingAPromotion_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("requireLogin");
        QTest::addColumn<QString>("screen");
        // Where a tap on a promotion leads depends on the mode: the form that searches hotels for
        // a group, the form of the one hotel otherwise. A required login comes before either.
        QTest::newRow("group mode") << false << false << QString::fromLatin1(HOTEL_BOOKING);
        QTest::newRow("single-hotel mode") << true << false << QString::fromLatin1(ROOM_BOOKING);
        QTest::newRow("member required") << true << true << QString::fromLatin1(LOGIN);
    }
    void choosingAPromotion()
    {
        QFETCH(bool, single);
        QFETCH(bool, requireLogin);
        QFETCH(QString, screen);
        if (single)
            singleHotelMode();
        AppConfig::i()->set_require_login(requireLogin);
        QVERIFY(ui.open(PROMOTIONS));
        // The list may come from the cache of an earlier test or from the server, so the rows are
        // waited for.
        QTRY_VERIFY(!namedRows("promotionName").isEmpty());
        QQuickItem *first = namedRows("promotionName").first();
        const QString name = first->property("text").toString();
        QVERIFY(ui.tap(first));
        QVERIFY(ui.waitForScreen(screen.toLatin1().constData()));
        // The screen data is the promotion handed on by the list; the cast gives null if there is
        // none.
        auto *promotion = qobject_cast<RateType *>(ViewControl::i()->currentData().value<QObject *>());
        if (requireLogin) {
            // The login screen is not handed the promotion, so the checks on it below do not
            // apply.
            QVERIFY(!promotion);
            return;
        }
        QVERIFY(promotion);
        QCOMPARE(promotion->name(), name);
        QCOMPARE(ui.text(QStringLiteral("lblPromotion")), name);
        if (single)
            ui.shoot(QStringLiteral("WinRoomBooking"));
        // Back on the list, the same row can be chosen again.
        ViewControl::i()->back();
        QVERIFY(ui.waitForScreen(PROMOTIONS));
        // The row is looked up again, because the earlier pointer belongs to the list as it was
        // before it was left.
        QVERIFY(ui.tap(namedRows("promotionName").first()));
        QVERIFY(ui.waitForScreen(screen.toLatin1().constData()));
    }

    // --- news ----------------------------------------------------------------

    void newsPagesFromTheCache()
    {
        freshCaches();
        QVERIFY(ui.open(NEWS));
        QVERIFY(gw->waitFor(QStringLiteral("list_news"), 1));
        auto first = gw->last(QStringLiteral("list_news"));
        QCOMPARE(first.value(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(first.value(QStringLiteral("per_page")), QStringLiteral("15"));
        QCOMPARE(first.value(QStringLiteral("only_mobile")), QStringLiteral("true"));
        // Fifteen is the page size that was sent. A full page means there may be more, a shorter
        // one is the last.
        QTRY_COMPARE(ServiceControl::i()->cache_news()->count(), 15);
        QTRY_VERIFY(!rows<NewsItemRenderer>().isEmpty());
        // The logo loads after the row appears; waiting for it lets the picture below show it.
        QTRY_VERIFY(rows<NewsItemRenderer>().first()->img().isValid());
        ui.shoot(QStringLiteral("WinNewsList"));

        // A full page: a touch scroll that ends near the end asks for the next.
        QQuickItem *list = ui.item(QStringLiteral("newsList"));
        touchScroll(list, 60);
        QVERIFY(gw->waitFor(QStringLiteral("list_news"), 2));
        QCOMPARE(gw->last(QStringLiteral("list_news")).value(QStringLiteral("page")), QStringLiteral("2"));
        // Page 2 adds 4 to the 15. Four is less than a full page, so the list now knows its end.
        QTRY_COMPARE(ServiceControl::i()->cache_news()->count(), 19); // 澜庭酒店's own news that the mobile list shows
        // A short last page: scrolling and opening again ask for nothing more.
        touchScroll(list, 600);
        QVERIFY(ui.open(NEWS));
        QTest::qWait(200);
        // Still the two requests from before: neither the long scroll nor the second opening added
        // one.
        QCOMPARE(gw->count(QStringLiteral("list_news")), 2);
    }

    // A failed page leaves the list as it was: the next scroll asks for it again,
    // as does the next visit after a failed first page.
    void failedNewsPagesAskedAgain()
    {
        freshCaches();
        // The fault is set in the pass-through, which still records the request, so failed
        // attempts are counted too.
        QVERIFY(gw->setFault(QStringLiteral("list_news"), QStringLiteral("close")));
        QVERIFY(ui.open(NEWS));
        QVERIFY(gw->waitFor(QStringLiteral("list_news"), 1));
        // The cache stays null, not an empty list, so the next visit starts with page 1 again.
        QTRY_VERIFY(!ServiceControl::i()->cache_news());
        // A failed page is silent: the guest gets no message box.
        QCOMPARE(ui.dialogCount(), 0);
        QVERIFY(gw->clearFault(QStringLiteral("list_news")));
        QVERIFY(ui.open(NEWS));
        QVERIFY(gw->waitFor(QStringLiteral("list_news"), 2));
        QCOMPARE(gw->last(QStringLiteral("list_news")).value(QStringLiteral("page")), QStringLiteral("1"));
        QTRY_COMPARE(ServiceControl::i()->cache_news()->count(), 15);

        QQuickItem *list = ui.item(QStringLiteral("newsList"));
        // The second failure is an HTTP error instead of a closed connection, and it hits a later
        // page.
        QVERIFY(gw->setFault(QStringLiteral("list_news"), QStringLiteral("http500")));
        touchScroll(list, 60);
        QVERIFY(gw->waitFor(QStringLiteral("list_news"), 3));
        QCOMPARE(gw->last(QStringLiteral("list_news")).value(QStringLiteral("page")), QStringLiteral("2"));
        // The counter falls back to 1, the last page held. Left at 2, the next scroll would ask
        // for page 3 and the 4 news of page 2 would never appear.
        QTRY_COMPARE(ServiceControl::i()->cache_news_page(), 1);
        QCOMPARE(ServiceControl::i()->cache_news()->count(), 15);
        QVERIFY(gw->clearFault(QStringLiteral("list_news")));
        touchScroll(list, 60);
        QVERIFY(gw->waitFor(QStringLiteral("list_news"), 4));
        QCOMPARE(gw->last(QStringLiteral("list_news")).value(QStringLiteral("page")), QStringLiteral("2"));
        QTRY_COMPARE(ServiceControl::i()->cache_news()->count(), 19); // the group's news of the mobile list
    }

    void newsCacheOfFullAndShortPages_data()
    {
        QTest::addColumn<int>("cached");
        QTest::addColumn<int>("requests");
        // Fourteen is less than a page of 15, so the cached list is complete and nothing is asked.
        QTest::newRow("14 news") << 14 << 0;
        // A full page may have a successor, so opening on it asks for page 2 without a scroll.
        QTest::newRow("15 news") << 15 << 1;
    }
    void newsCacheOfFullAndShortPages()
    {
        QFETCH(int, cached);
        QFETCH(int, requests);
        freshCaches();
        // The cache outlives the screens that show it, so the list belongs to ServiceControl and
        // not to the test.
        auto *list = new RecordList(ServiceControl::i());
        for (int n = 0; n < cached; ++n)
            list->append(CloneUtil::convertObject<News>({{QStringLiteral("id"), 100 + n},
                                                         {QStringLiteral("title"), QStringLiteral("缓存新闻 %1").arg(n + 1)}}));
        ServiceControl::i()->set_cache_news(list);
        QVERIFY(ui.open(NEWS));
        // The titles come from the cache, before any answer.
        QCOMPARE(ui.items(QStringLiteral("newsTitle")).isEmpty(), false);
        QTest::qWait(300);
        QCOMPARE(gw->count(QStringLiteral("list_news")), requests);
        // freshCaches() left the counter at 1, so the page after it is 2.
        if (requests)
            QCOMPARE(gw->last(QStringLiteral("list_news")).value(QStringLiteral("page")), QStringLiteral("2"));
    }

    void newsDetailAndBack()
    {
        freshCaches();
        QVERIFY(ui.open(NEWS));
        QTRY_COMPARE(ServiceControl::i()->cache_news()->count(), 15);
        QTRY_VERIFY(!rows<NewsItemRenderer>().isEmpty());
        // The record belongs to the cache, so this pointer stays good when the list screen and its
        // rows are gone.
        auto *firstNews = qobject_cast<News *>(rows<NewsItemRenderer>().first()->record());
        QTRY_VERIFY(rows<NewsItemRenderer>().first()->img().isValid());
        // Either 1, or 0 if an earlier test already had the picture loaded. Later steps must leave
        // the number as it is.
        const int downloads = imageRequests(firstNews->logo());
        QVERIFY(downloads <= 1);
        // The second round shows that going back left a list whose rows work as before.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(ui.tap(rows<NewsItemRenderer>().first()));
            QVERIFY(ui.waitForScreen(NEWS_DETAIL));
            auto *detail = ui.screen<WinNewsDetail>();
            // The detail holds the very object of the list, not a copy.
            QCOMPARE(detail->news(), firstNews);
            QCOMPARE(ui.text(QStringLiteral("titleLabel")), firstNews->title());
            QVERIFY(ui.text(QStringLiteral("newsContent")).contains(firstNews->content()));
            QTRY_VERIFY(ui.item(QStringLiteral("img")));
            if (round == 0)
                ui.shoot(QStringLiteral("WinNewsDetail"));
            QVERIFY(ui.press(QStringLiteral("appBackBtn")));
            QVERIFY(ui.waitForScreen(NEWS));
            QTRY_VERIFY(!rows<NewsItemRenderer>().isEmpty());
        }
        // The detail showed the row's cached logo: no download of its own.
        QCOMPARE(imageRequests(firstNews->logo()), downloads);
    }

    // The title bar cuts a long title to one line; the detail's label gives it whole.
    void longNewsTitleShownWhole()
    {
        const QString title = QStringLiteral("澜庭酒店集团携手城市文化中心推出冬季艺术周住店礼遇，会员入住即享双倍积分与免费延迟退房");
        auto *item = CloneUtil::convertObject<News>({{QStringLiteral("id"), 900},
                                                     {QStringLiteral("title"), title},
                                                     {QStringLiteral("show_date"), QStringLiteral("2026-12-30")},
                                                     {QStringLiteral("publisher"), QStringLiteral("澜庭酒店集团")},
                                                     {QStringLiteral("content"), QStringLiteral("活动期间入住即可参加。")}});
        // The parent keeps the news alive for as long as a screen may show it.
        item->setParent(this);
        QVERIFY(ui.open(NEWS_DETAIL, QVariant::fromValue<QObject *>(item)));
        QCOMPARE(ui.text(QStringLiteral("titleLabel")), title);
        // First the cut is confirmed; without it the label below would not be needed.
        QVERIFY(ui.item(QStringLiteral("titleLabel"))->property("truncated").toBool());
        const QString label = ui.text(QStringLiteral("newsContent"));
        // The label starts with the title on a line of its own, then come date and publisher, two
        // blanks apart, and it ends with the text.
        QVERIFY2(label.startsWith(title + QLatin1Char('\n')), qPrintable(label));
        QVERIFY(label.contains(QStringLiteral("2026-12-30  澜庭酒店集团")));
        QVERIFY(label.endsWith(QStringLiteral("活动期间入住即可参加。")));
        // Wrapped in full within the screen's width.
        QQuickItem *content = ui.item(QStringLiteral("newsContent"));
        QVERIFY(!content->property("truncated").toBool());
        // Title, date line and text need three lines when none of them wraps, so a fourth shows
        // that the long title did.
        QVERIFY(content->property("lineCount").toInt() >= 4);
        // The right edge is measured in the scene, so the offsets of the parents count too.
        QVERIFY(content->mapRectToScene(QRectF(0, 0, content->width(), content->height())).right() <= ui.win->width());
        ui.shoot(QStringLiteral("WinNewsDetail_longTitle"));
    }

    void newsWithoutLogoLoadsNothing()
    {
        // The stand-in's news 16 has no picture.
        QVERIFY(ui.open(TYPE_NEWS, QStringLiteral("品牌介绍")));
        QTRY_COMPARE(rows<NewsItemRenderer>().size(), 2);
        // The other row may still be loading its logo. The pause lets that request arrive before
        // the count is taken as the base.
        QTest::qWait(300);
        const int pictures = allImageRequests();
        NewsItemRenderer *bare = nullptr;
        for (auto *r : rows<NewsItemRenderer>())
            if (qobject_cast<News *>(r->record())->logo().isEmpty())
                bare = r;
        QVERIFY(bare);
        QVERIFY(bare->img().isEmpty());
        // Without a logo the row has no picture item at all, not merely an empty one.
        QVERIFY(ui.items(QStringLiteral("img"), bare).isEmpty());
        // The list and its records go when the detail covers it.
        const QString title = qobject_cast<News *>(bare->record())->title();
        QVERIFY(ui.tap(bare));
        QVERIFY(ui.waitForScreen(NEWS_DETAIL));
        QVERIFY(!ui.item(QStringLiteral("img")));
        QCOMPARE(ui.text(QStringLiteral("titleLabel")), title);
        QTest::qWait(200);
        // Opening the detail of a news without a picture sent no picture request either.
        QCOMPARE(allImageRequests(), pictures);
    }

    void typedNewsList_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("filtered");
        // A type goes out as news_type_name, and only news of that type may come back.
        QTest::newRow("promotions") << QStringLiteral("优惠促销") << true;
        QTest::newRow("no type") << QString() << false;
    }
    void typedNewsList()
    {
        QFETCH(QString, type);
        QFETCH(bool, filtered);
        QVERIFY(ui.open(TYPE_NEWS, type));
        QVERIFY(gw->waitFor(QStringLiteral("list_news"), 1));
        const auto sent = gw->last(QStringLiteral("list_news"));
        // Without a type the parameter is left out altogether; has() tells that from one sent
        // empty.
        QCOMPARE(sent.has(QStringLiteral("news_type_name")), filtered);
        // This screen does not page: one request with a large limit fetches the whole list.
        QCOMPARE(sent.value(QStringLiteral("per_page")), QStringLiteral("1000"));
        QCOMPARE(ui.text(QStringLiteral("titleLabel")), type);
        auto *screen = ui.screen<WinTypeNewsList>();
        QTRY_VERIFY(screen->news()->count() > 0);
        for (int n = 0; n < screen->news()->count(); ++n)
            if (filtered)
                QCOMPARE(screen->news()->at<News>(n)->news_type_name(), type);
        // Six news are promotions. Without a type all 19 come, as many as the paged news list ends
        // up with.
        QCOMPARE(screen->news()->count(), filtered ? 6 : 19);
        if (filtered) {
            QTRY_VERIFY(!rows<NewsItemRenderer>().isEmpty());
            ui.shoot(QStringLiteral("WinTypeNewsList"));
            // The detail keeps its news after the list that showed it has gone.
            const QString title = screen->news()->at<News>(0)->title();
            // The top row shows record 0, whose title was copied just before the tap.
            QVERIFY(ui.tap(rows<NewsItemRenderer>().first()));
            QVERIFY(ui.waitForScreen(NEWS_DETAIL));
            QCOMPARE(ui.text(QStringLiteral("titleLabel")), title);
        }
    }

    // --- contact form --------------------------------------------------------

    void questionChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("message");
        const QString q = QStringLiteral("请问可以带宠物入住吗？");
        // A name of blanks counts as missing. The checks run in the order name, contact, mobile,
        // mail, question, and the first that fails gives the message.
        QTest::newRow("no name") << "  " << "13800138000" << "" << q << "请输入您的姓名";
        // A mobile of blanks is no contact, and neither is an empty mail.
        QTest::newRow("no contact") << "王五" << " " << "" << q << "请输入您的手机号码或电子邮箱";
        // The number inside is well formed, but the blanks around it are not stripped, so the
        // format check refuses it.
        QTest::newRow("mobile with a blank") << "王五" << " 13800138000 " << "" << q << "您输入的手机号码格式不正确";
        // Ten digits are one short. A valid mail does not make up for a mobile that is filled in
        // wrongly.
        QTest::newRow("bad mobile, good mail") << "王五" << "1380013800" << "a@b.cn" << q << "您输入的手机号码格式不正确";
        // The same the other way round: the domain has no dot, and the good mobile does not excuse
        // it.
        QTest::newRow("bad mail") << "王五" << "13800138000" << "a@b" << q << "您输入的电子邮箱格式不正确";
        // Mail alone is enough as contact. A question of a line break and a blank counts as empty.
        QTest::newRow("no question") << "王五" << "" << "a@b.cn" << "\n " << "请输入您的问题";
        QTest::newRow("all wrong: the name first") << "" << "x" << "y" << "" << "请输入您的姓名";
    }
    void questionChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(QString, question);
        QFETCH(QString, message);
        QVERIFY(ui.open(CONTACT));
        QVERIFY(ui.type("user_name", name));
        QVERIFY(ui.type("mobile", mobile));
        QVERIFY(ui.type("email", email));
        QVERIFY(ui.type("content", question));
        QVERIFY(ui.tap("submitBtn"));
        QTRY_COMPARE(ui.alertText(), message);
        // The field keeps what was typed, blanks included, so the guest can correct it.
        QCOMPARE(ui.text(QStringLiteral("mobile")), mobile);
        QTest::qWait(100);
        QCOMPARE(gw->count(QStringLiteral("add_question")), 0);
    }

    void bookingPhoneLabel_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("shown");
        QTest::newRow("400 at the start") << "400-820-6688" << true;
        // The digits 400 may stand anywhere: here they are inside 6400.
        QTest::newRow("400 elsewhere") << "021-6400-1234" << true;
        QTest::newRow("no 400") << "021-6288-0188" << false;
        QTest::newRow("empty") << "" << false;
    }
    void bookingPhoneLabel()
    {
        QFETCH(QString, phone);
        QFETCH(bool, shown);
        // Set before the screen opens; init() puts the usual number back for the next row.
        AppConfig::i()->set_booking_phone(phone);
        QVERIFY(ui.open(CONTACT));
        QCOMPARE(ui.item(QStringLiteral("lblBookingPhone")) != nullptr, shown);
        if (shown)
            QVERIFY(ui.text(QStringLiteral("lblBookingPhone")).contains(phone));
    }

    void questionSent()
    {
        QVERIFY(ui.open(CONTACT));
        ui.shoot(QStringLiteral("WinContactUs"));
        // As typed: the blanks around the name go to the server too.
        QVERIFY(ui.type("user_name", QStringLiteral(" 赵六 ")));
        QVERIFY(ui.type("email", QStringLiteral("zhao6@example.com")));
        QVERIFY(ui.type("content", QStringLiteral("请问酒店有停车场吗？\n谢谢")));
        // The delay is set in the server, behind the pass-through. For 600 ms the request is
        // recorded but unanswered, which gives time to look at the form while it is sending.
        QVERIFY(server.setFault(QStringLiteral("add_question"), QStringLiteral("slow"), 600));
        QVERIFY(ui.tap("submitBtn"));
        QVERIFY(!ui.item(QStringLiteral("submitBtn"))->isEnabled());
        QVERIFY(ui.tap("submitBtn")); // while sending: nothing more
        QTRY_COMPARE_WITH_TIMEOUT(ui.alertText(), QStringLiteral("留言成功"), 5000);
        QVERIFY(server.clearFault(QStringLiteral("add_question")));
        // The second tap must not have doubled the question.
        QCOMPARE(gw->count(QStringLiteral("add_question")), 1);
        const auto sent = gw->last(QStringLiteral("add_question"));
        QCOMPARE(sent.value(QStringLiteral("question.asker_name")), QStringLiteral(" 赵六 "));
        QCOMPARE(sent.value(QStringLiteral("question.asker_email")), QStringLiteral("zhao6@example.com"));
        // The mobile was left empty, which the form accepts as a mail is given.
        QCOMPARE(sent.value(QStringLiteral("question.asker_mobile")), QString());
        QVERIFY(!sent.has(QStringLiteral("question.ip")));
        QCOMPARE(sent.value(QStringLiteral("question.is_private")), QStringLiteral("false"));
        QVERIFY(ui.pressAlertOk());
        // Closing the message also leaves the form, down to the one screen at the bottom of the
        // stack.
        QTRY_COMPARE(ViewControl::i()->depth(), 1);
    }

    void questionRefusedByTheServer_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("message");
        // The limit of 2000 is the server's. The form sends the long text and shows the answer it
        // gets.
        QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('x')) << "留言内容过长，请不超过2000字";
        // The bytes are 0x01 and ESC, the latter opening a terminal colour code. The form lets
        // them pass and the server refuses them.
        QTest::newRow("control characters") << QStringLiteral("你好\x01\x1b[31m") << "留言中含有无法识别的字符，请修改后再提交";
    }
    void questionRefusedByTheServer()
    {
        QFETCH(QString, question);
        QFETCH(QString, message);
        QVERIFY(ui.open(CONTACT));
        QVERIFY(ui.type("user_name", QStringLiteral("钱七")));
        QVERIFY(ui.type("mobile", QStringLiteral("13900139000")));
        QVERIFY(ui.type("content", question));
        QVERIFY(ui.tap("submitBtn"));
        QTRY_COMPARE_WITH_TIMEOUT(ui.alertText(), message, 5000);
        // The form keeps its input and can send again.
        QCOMPARE(ui.text(QStringLiteral("content")), question);
        // Waited for, since the button may come back a moment after the message appears.
        QTRY_VERIFY(ui.item(QStringLiteral("submitBtn"))->isEnabled());
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QString::fromLatin1(CONTACT)));
    }

    void websiteLabel()
    {
        QVERIFY(ui.open(CONTACT));
        QVERIFY(ui.tap("lblWebsite"));
        // The whole list is compared, so a second link opened by the same tap would fail here.
        QCOMPARE(sink.opened, QList<QUrl>{QUrl(AppConfig::i()->website())});
    }

    // --- group contact list --------------------------------------------------

    void groupContactLines()
    {
        QVERIFY(ui.open(GROUP_CONTACT));
        QTRY_VERIFY(!namedRows("linePhone").isEmpty());
        ui.shoot(QStringLiteral("WinHotelGroupContactUs"));
        const QList<QQuickItem *> phones = namedRows("linePhone");
        // The rows follow the order of the hotel list, so the top row is hotel 0.
        Hotel *first = ModelLocator::i()->hotelList()->at<Hotel>(0);
        QVERIFY(phones.first()->property("text").toString().contains(first->phone()));
        QVERIFY(ui.tap(phones.first()));
        QCOMPARE(sink.opened, QList<QUrl>{QUrl(QStringLiteral("tel:") + first->phone())});
        QVERIFY(ui.tap(namedRows("lineName").first())); // outside the two lines: nothing
        QVERIFY(ui.tap(namedRows("lineWebsite").first()));
        // One phone link and one website make two. A third would mean that the tap on the name had
        // opened something.
        QCOMPARE(sink.opened.size(), 2);
        QCOMPARE(sink.opened.last(), QUrl(AppConfig::i()->website()));
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QString::fromLatin1(GROUP_CONTACT)));
    }

    // --- maps and traffic guide ----------------------------------------------

    void groupMapOfEveryHotel()
    {
        QVERIFY(ui.open(GROUP_MAP));
        QTRY_COMPARE(webViews().size(), 1);
        const QUrl url = webViews().first()->property("url").toUrl();
        QCOMPARE(url.path(), QStringLiteral("/gateway/hotel_list_map"));
        QStringList ids;
        for (int n = 0; n < ModelLocator::i()->hotelList()->count(); ++n)
            ids << ModelLocator::i()->hotelList()->at<Hotel>(n)->hotel_id();
        // The key hotel_ids is repeated once per hotel, and the values must come in the order of
        // the list.
        QCOMPARE(QUrlQuery(url).allQueryItemValues(QStringLiteral("hotel_ids")), ids);
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("locale")), QStringLiteral("zh_CN"));
        // Below the title bar, over the rest of the screen.
        QQuickItem *view = webViews().first();
        QCOMPARE(view->y(), ui.item(QStringLiteral("titleBar"))->height());
        QCOMPARE(view->height(), ui.top()->height() - ui.item(QStringLiteral("titleBar"))->height());
        // Time for the map page to draw before the picture is taken; nothing checks the page
        // itself.
        QTest::qWait(1500);
        ui.shoot(QStringLiteral("WinHotelgroupMap"));
        QVERIFY(ui.press(QStringLiteral("appBackBtn")));
        // The view may go a little after the screen does, so its end is waited for.
        QTRY_VERIFY(webViews().isEmpty());
    }

    void hotelMapGoesWithItsScreen_data()
    {
        QTest::addColumn<bool>("covered");
        // The map screen can be left in two ways, by going back or by another screen on top, and
        // the web view has to go in both.
        QTest::newRow("back") << false;
        QTest::newRow("covered") << true;
    }
    void hotelMapGoesWithItsScreen()
    {
        QFETCH(bool, covered);
        ModelLocator::i()->setCurrentHotelId(QStringLiteral("1206"));
        QVERIFY(ui.open(HOTEL_MAP));
        QTRY_COMPARE(webViews().size(), 1);
        const QUrl url = webViews().first()->property("url").toUrl();
        QCOMPARE(url.path(), QStringLiteral("/gateway/hotel_map"));
        // Compared as a whole string, so the order of the parameters counts and an extra one would
        // fail.
        QCOMPARE(url.query(), QStringLiteral("hotel_id=1206&locale=zh_CN"));
        if (!covered) {
            QTest::qWait(1500);
            ui.shoot(QStringLiteral("WinHotelMap"));
            QVERIFY(ui.press(QStringLiteral("appBackBtn")));
        } else {
            // Pushed on top, so the map screen is covered and not closed by the guest.
            ViewControl::i()->push(TRAFFIC);
            QVERIFY(ui.waitForScreen(TRAFFIC));
        }
        QTRY_VERIFY(webViews().isEmpty());
        // The screen itself is gone as well, even when it was only covered.
        QVERIFY(!ui.screen<WinHotelMap>());
    }

    void trafficGuideOfTheCurrentHotel()
    {
        ModelLocator::i()->setCurrentHotelId(QStringLiteral("1202"));
        QVERIFY(ui.open(TRAFFIC));
        Hotel *h = ModelLocator::i()->getHotel(QStringLiteral("1202"));
        // Guards the comparison below, which an empty guide would pass with an empty label.
        QVERIFY(!h->traffic_guide().isEmpty());
        QCOMPARE(ui.text(QStringLiteral("trafficGuide")), h->traffic_guide());
        QCOMPARE(ui.text(QStringLiteral("hotelName")), h->name());
        ui.shoot(QStringLiteral("WinTrafficInfo"));
        // A hotel the list does not hold: the guest is told, nothing breaks.
        ModelLocator::i()->setCurrentHotelId(QStringLiteral("9999"));
        QVERIFY(ui.open(TRAFFIC));
        QCOMPARE(ui.text(QStringLiteral("trafficGuide")), QString::fromUtf8(ModelLocator::HOTEL_UNKNOWN));
        // The map screen treats the unknown hotel the same way: the message takes the place of the
        // web view.
        QVERIFY(ui.open(HOTEL_MAP));
        QVERIFY(ui.item(QStringLiteral("noHotel")));
        QCOMPARE(ui.text(QStringLiteral("noHotel")), QString::fromUtf8(ModelLocator::HOTEL_UNKNOWN));
        // A web view created late would show up within this pause.
        QTest::qWait(100);
        QVERIFY(webViews().isEmpty());
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiContent)
#include "tst_ui_content.moc"
