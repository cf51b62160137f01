// The hotel detail (room types, intro, reviews, photos, map) and its photo pane,
// driven on the real screens against the gateway stand-in through a recording
// pass-through.
#include "GatewayProcess.h"
#include "FakeGateway.h"
#include "ScreenDriver.h"
#include "ServiceControl.h"
#include "model/Card.h"
#include "model/Hotel.h"
#include "model/Order.h"
#include "model/RoomTypeSearchResult.h"
#include "model/SearchCondition.h"
#include "util/CloneUtil.h"
#include "util/DateUtil.h"
#include "views/booking/DateRenderer.h"
#include "views/hotel/PhotoCell.h"
#include "views/hotel/RoomTypeStatusRenderer.h"
#include "views/hotel/VGroupPhotos.h"
#include "views/hotel/WinHotelDetail.h"
#include "WebEngineLog.h"

#include <QQmlComponent>

static const char *DETAIL = ViewControl::WIN_HOTEL_DETAIL;

// What reaches the log below the app's filter of the web engine's start-up talk.
static QtMessageHandler g_testLog = nullptr;
static QStringList g_logged;
static void recordLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_logged << (context.category ? QString::fromLatin1(context.category) + QStringLiteral(": ") : QString()) + message;
    g_testLog(type, context, message);
}
static const char *CHOOSE_DATE = "qrc:/Solvane/views/booking/WinChooseDate.qml";

class TestUiHotel : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    std::unique_ptr<FakeGateway> gw; // in front of the stand-in
    ScreenDriver ui;

    SearchCondition *condition() { return ModelLocator::i()->condition(); }
    static QDateTime today() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }
    Hotel *hotel(const char *id) { return ModelLocator::i()->getHotel(QString::fromLatin1(id)); }
    WinHotelDetail *detail() { return ui.screen<WinHotelDetail>(); }
    bool openDetail(const char *id)
    {
        Hotel *h = hotel(id);
        return h && ui.open(DETAIL, QVariant::fromValue<QObject *>(h));
    }
    QQuickItem *tab(int index)
    {
        QQuickItem *bar = ui.item(QStringLiteral("actions"));
        QQuickItem *button = nullptr;
        if (bar)
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, index));
        return button;
    }
    int tabIndex(const QString &id)
    {
        const QVariantList tabs = detail()->tabs();
        for (int n = 0; n < tabs.size(); ++n)
            if (tabs.at(n).toMap().value(QStringLiteral("id")).toString() == id)
                return n;
        return -1;
    }
    bool showTab(const QString &id)
    {
        QQuickItem *t = tab(tabIndex(id));
        if (!t)
            return false;
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(t));
        QTest::qWait(50);
        return detail()->viewState() == id;
    }
    QList<RoomTypeStatusRenderer *> roomRows()
    {
        QList<RoomTypeStatusRenderer *> rows;
        for (auto *r : ui.all<RoomTypeStatusRenderer>())
            if (r->isVisible() && r->record())
                rows << r;
        std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
        return rows;
    }
    QList<QQuickItem *> webViews() { return ui.items(QStringLiteral("mapWebView"), ui.win->contentItem()); }

private slots:
    void initTestCase()
    {
        // As the app runs: the map tab below is the first web view of the run.
        g_testLog = qInstallMessageHandler(recordLog);
        WebEngineLog::quiet();
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        gw = std::make_unique<FakeGateway>();
        gw->forwardTo(server.url());
        QString error;
        QVERIFY2(ui.start(gw->host(), &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(ModelLocator::i()->hotelList()->count(), 12, 10000);
    }
    void init()
    {
        AppConfig::i()->set_only_crs(false);
        ModelLocator::i()->setUser(nullptr);
        condition()->set_check_in_date(today());
        condition()->set_check_out_date(DateUtil::addDate(today(), 2));
        condition()->set_room_quantity(1);
        condition()->set_room_type_id(3);
        gw->forget();
    }

    void tabsByMode_data()
    {
        QTest::addColumn<bool>("crs");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("group") << false << QStringList{"房型", "简介", "评论", "图片", "地图"};
        QTest::newRow("crs") << true << QStringList{"房型", "简介", "图片", "地图"};
    }
    void tabsByMode()
    {
        QFETCH(bool, crs);
        QFETCH(QStringList, captions);
        AppConfig::i()->set_only_crs(crs);
        QVERIFY(openDetail("1201"));
        QStringList shown;
        for (int n = 0; n < captions.size(); ++n)
            shown << tab(n)->property("text").toString();
        QCOMPARE(shown, captions);
        QVERIFY(!tab(captions.size()));
        QCOMPARE(detail()->viewState(), QStringLiteral("room_type"));
        QCOMPARE(ModelLocator::i()->currentHotelId(), QStringLiteral("1201"));
        QCOMPARE(ui.text("titleLabel"), hotel("1201")->name());
    }

    // Pushed without a hotel (its id was not in the group's list): an empty
    // screen that asks nothing and still leaves by its back control.
    void withoutAHotelAsksNothing()
    {
        QVERIFY(ui.open(DETAIL));
        QTest::qWait(200);
        QCOMPARE(gw->count(QStringLiteral("search_hotel_rates")), 0);
        QVERIFY(showTab(QStringLiteral("photos")));
        QVERIFY(showTab(QStringLiteral("map")));
        QVERIFY(!detail()->mapOpen());
        QCOMPARE(gw->count(QStringLiteral("list_hotel_photos")), 0);
        const int depth = ViewControl::i()->depth();
        QVERIFY(ui.tap(QStringLiteral("backBtn")));
        QTRY_COMPARE(ViewControl::i()->depth(), depth - 1);
    }

    // The room tab searches again for this hotel alone with the whole condition.
    void roomSearchCarriesItsOwnHotel()
    {
        condition()->set_room_quantity(2);
        QVERIFY(openDetail("1202"));
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), 1));
        const auto q = gw->last(QStringLiteral("search_hotel_rates"));
        QCOMPARE(q.value("condition.hotel_id"), QStringLiteral("1202"));
        QCOMPARE(q.value("condition.hotelgroup_id"), QStringLiteral("120"));
        QCOMPARE(q.value("condition.check_in_date"), condition()->checkInDateDesc());
        QCOMPARE(q.value("condition.check_out_date"), condition()->checkOutDateDesc());
        QCOMPARE(q.value("condition.room_quantity"), QStringLiteral("2"));
        QVERIFY(!q.has("condition.room_type_id") || q.value("condition.room_type_id") == QLatin1String("0"));
        QCOMPARE(condition()->room_type_id(), 0);
        QCOMPARE(q.value("condition.page_size"), QStringLiteral("100"));
        QTRY_VERIFY_WITH_TIMEOUT(!roomRows().isEmpty(), 10000);
        QCOMPARE(gw->count(QStringLiteral("search_hotel_rates")), 1); // one search per arrival
        QCOMPARE(roomRows().size(), detail()->roomTypeStatuses()->count());
        for (RoomTypeStatusRenderer *row : roomRows()) {
            auto *room = qobject_cast<RoomTypeSearchResult *>(row->record());
            QCOMPARE(row->findChild<QQuickItem *>("rname")->property("text").toString(), room->room_type_name());
            QCOMPARE(row->findChild<QQuickItem *>("price")->property("text").toString(),
                     RoomTypeStatusRenderer::priceTextFor(room->first_day_price()));
            QCOMPARE(row->findChild<QQuickItem *>("status")->property("text").toString(),
                     RoomTypeStatusRenderer::statusTextFor(room->quantity_status()));
            QCOMPARE(row->height(), 40.0);
        }
        // Room logos through the download cache.
        QTest::qWait(600);
        ui.shoot(QStringLiteral("WinHotelDetail"));
        // Coming back to the tab searches again; no cache.
        QVERIFY(showTab(QStringLiteral("intro")));
        QVERIFY(showTab(QStringLiteral("room_type")));
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), 2));
    }

    void rowsExpandCollapseAndBook()
    {
        QVERIFY(openDetail("1203")); // takes no anonymous bookings
        QTRY_VERIFY_WITH_TIMEOUT(roomRows().size() >= 2, 10000);
        RoomTypeStatusRenderer *row = roomRows().at(1);
        ui.press(row->findChild<QQuickItem *>("rname"));
        QTRY_COMPARE(row->height(), 160.0);
        QTRY_COMPARE(row->findChild<QQuickItem *>("sc")->opacity(), 0.0);
        QTest::qWait(200);
        ui.shoot(QStringLiteral("WinHotelDetail_expanded"));
        // Another row: the first one collapses.
        RoomTypeStatusRenderer *other = roomRows().at(0);
        ui.press(other->findChild<QQuickItem *>("rname"));
        QTRY_COMPARE(other->height(), 160.0);
        QTRY_COMPARE(row->height(), 40.0);
        // Pressing the expanded row collapses it and leaves none selected.
        ui.press(other->findChild<QQuickItem *>("rname"));
        QTRY_COMPARE(other->height(), 40.0);
        QCOMPARE(ui.item(QStringLiteral("roomList"))->property("currentIndex").toInt(), -1);
        QTRY_COMPARE(other->findChild<QQuickItem *>("sc")->opacity(), 1.0);
        // The book control of an expanded row starts the order, without collapsing it.
        RoomTypeStatusRenderer *bookable = nullptr;
        for (auto *r : roomRows())
            if (!bookable && qobject_cast<RoomTypeSearchResult *>(r->record())->can_booking())
                bookable = r;
        QVERIFY(bookable); // twin rooms always have rooms
        ui.press(bookable->findChild<QQuickItem *>("rname"));
        QTRY_COMPARE(bookable->height(), 160.0);
        auto *room = qobject_cast<RoomTypeSearchResult *>(bookable->record());
        QQuickItem *book = bookable->findChild<QQuickItem *>("book");
        QVERIFY(book->isEnabled());
        const int index = ui.item(QStringLiteral("roomList"))->property("currentIndex").toInt();
        QTest::mousePress(ui.win, Qt::LeftButton, {}, ui.centre(book));
        QCOMPARE(bookable->height(), 160.0);
        QCOMPARE(ui.item(QStringLiteral("roomList"))->property("currentIndex").toInt(), index);
        QTest::mouseRelease(ui.win, Qt::LeftButton, {}, ui.centre(book));
        QTRY_COMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(ViewControl::WIN_USER_LOGIN));
        QCOMPARE(ViewControl::i()->currentData().toBool(), false); // the hotel's allow_anonymous
        Order *order = ModelLocator::i()->order();
        QCOMPARE(order->hotel_id(), QStringLiteral("1203"));
        QCOMPARE(order->room_type_id(), room->room_type_id());
        QCOMPARE(order->room_type_name(), room->room_type_name());
        QCOMPARE(order->total_order_money(), room->total_price());
    }

    void bookingWithAMemberOrInCrsModeOpensTheOrderForm_data()
    {
        QTest::addColumn<bool>("member");
        QTest::newRow("member") << true;
        QTest::newRow("guest in CRS mode") << false;
    }
    void bookingWithAMemberOrInCrsModeOpensTheOrderForm()
    {
        QFETCH(bool, member);
        if (member) {
            auto *card = new Card;
            card->set_card_no(QStringLiteral("8800001"));
            card->set_rate_code(QStringLiteral("MEM"));
            ModelLocator::i()->setUser(card);
        } else {
            AppConfig::i()->set_only_crs(true);
        }
        QVERIFY(openDetail("1203")); // a hotel that takes no anonymous bookings
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), 1));
        if (member)
            QCOMPARE(gw->last(QStringLiteral("search_hotel_rates")).value("condition.rate_codes"), QStringLiteral("MEM"));
        QTRY_VERIFY_WITH_TIMEOUT(!roomRows().isEmpty(), 10000);
        RoomTypeStatusRenderer *bookable = nullptr;
        for (auto *r : roomRows())
            if (qobject_cast<RoomTypeSearchResult *>(r->record())->can_booking())
                bookable = r;
        QVERIFY(bookable);
        ui.press(bookable->findChild<QQuickItem *>("rname"));
        QTRY_COMPARE(bookable->height(), 160.0);
        ui.press(bookable->findChild<QQuickItem *>("book"));
        QTRY_COMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(ViewControl::WIN_CREATE_ORDER));
    }

    void datesFromTheDetailSearchAgain()
    {
        QVERIFY(openDetail("1201"));
        QVERIFY(showTab(QStringLiteral("photos")));
        QVERIFY(ui.press(QStringLiteral("end")) == false); // the date controls belong to the room tab
        QVERIFY(showTab(QStringLiteral("room_type")));
        QVERIFY(ui.press(QStringLiteral("end")));
        QVERIFY(ui.waitForScreen(CHOOSE_DATE));
        QVERIFY(!ServiceControl::i()->settingStartDate());
        const QDateTime out = DateUtil::addDate(today(), 4);
        DateRenderer *cell = nullptr;
        for (auto *c : ui.all<DateRenderer>())
            if (!c->empty() && DateUtil::dateCompare(c->date(), out) == 0)
                cell = c;
        QVERIFY(cell);
        gw->forget();
        ui.press(cell);
        QVERIFY(ui.waitForScreen(DETAIL));
        QCOMPARE(detail()->viewState(), QStringLiteral("room_type"));
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), 1));
        QCOMPARE(gw->last(QStringLiteral("search_hotel_rates")).value("condition.check_out_date"),
                 DateUtil::formatDate(out));
        QVERIFY(ui.text("end").contains(DateUtil::formatDate(out)));
    }

    void introShowsTheHotel()
    {
        QVERIFY(openDetail("1201"));
        QVERIFY(showTab(QStringLiteral("intro")));
        QTest::qWait(100);
        QQuickItem *intro = ui.item(QStringLiteral("intro"));
        QVERIFY(intro);
        QString all;
        for (QQuickItem *t : ui.visualItems(intro))
            all += t->property("text").toString();
        QVERIFY(all.contains(hotel("1201")->address()));
        ui.shoot(QStringLiteral("WinHotelDetail_intro"));
    }

    void reviewsPageWhileTheLastPageCameFull()
    {
        QVERIFY(openDetail("1201")); // more than fifteen reviews
        QVERIFY(showTab(QStringLiteral("reviews")));
        QVERIFY(gw->waitFor(QStringLiteral("get_hotel_reviews"), 1));
        QCOMPARE(gw->last(QStringLiteral("get_hotel_reviews")).value("hotel_id"), QStringLiteral("1201"));
        QCOMPARE(gw->last(QStringLiteral("get_hotel_reviews")).value("page"), QStringLiteral("1"));
        QQuickItem *list = ui.item(QStringLiteral("reviewList"));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 15, 10000);
        QTest::qWait(300);
        // Replies hang under the packaged corner picture.
        int corners = 0;
        for (QQuickItem *it : ui.visualItems(list))
            if (it->property("source").toUrl().fileName() == QLatin1String("review_corner.png") && it->isVisible()) {
                QCOMPARE(it->property("status").toInt(), 1); // Image.Ready
                ++corners;
            }
        QVERIFY(corners > 0);
        ui.shoot(QStringLiteral("WinHotelDetail_reviews"));
        // A touch scroll that ends far from the end asks nothing.
        auto endScroll = [&](double contentY) {
            list->setProperty("contentY", contentY);
            QMetaObject::invokeMethod(list, "movementEnded");
        };
        endScroll(list->property("originY").toDouble());
        QTest::qWait(200);
        if (list->property("contentHeight").toDouble() > 3 * list->height() + 20)
            QCOMPARE(gw->count(QStringLiteral("get_hotel_reviews")), 1);
        // At the end: the next page.
        const double maxY = list->property("contentHeight").toDouble() - list->height()
                            + list->property("originY").toDouble();
        endScroll(maxY);
        QVERIFY(gw->waitFor(QStringLiteral("get_hotel_reviews"), 2));
        QCOMPARE(gw->last(QStringLiteral("get_hotel_reviews")).value("page"), QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(list->property("count").toInt() > 15, 10000);
        // Back to the tab later: the stored list, no new request.
        QVERIFY(showTab(QStringLiteral("intro")));
        QVERIFY(showTab(QStringLiteral("reviews")));
        QTest::qWait(200);
        QCOMPARE(gw->count(QStringLiteral("get_hotel_reviews")), 2);
    }

    void shortReviewListNeverPages()
    {
        QVERIFY(openDetail("1204"));
        QVERIFY(showTab(QStringLiteral("reviews")));
        QVERIFY(gw->waitFor(QStringLiteral("get_hotel_reviews"), 1));
        QQuickItem *list = ui.item(QStringLiteral("reviewList"));
        QTRY_VERIFY_WITH_TIMEOUT(list->property("count").toInt() > 0, 10000);
        QVERIFY(list->property("count").toInt() < 15);
        for (int n = 0; n < 4; ++n)
            QMetaObject::invokeMethod(list, "movementEnded");
        QTest::qWait(300);
        QCOMPARE(gw->count(QStringLiteral("get_hotel_reviews")), 1);
    }

    // A failed page leaves the hotel's reviews as they were, so the next visit of
    // the tab (a first page) or the next scroll to the end (a later one) asks again;
    // failed photos are asked for again on the next visit.
    void failedReviewAndPhotoPagesAskedAgain()
    {
        QVERIFY(openDetail("1208")); // thirty-one reviews
        QVERIFY(gw->setFault(QStringLiteral("get_hotel_reviews"), QStringLiteral("close")));
        QVERIFY(showTab(QStringLiteral("reviews")));
        QVERIFY(gw->waitFor(QStringLiteral("get_hotel_reviews"), 1));
        QTRY_VERIFY(!ServiceControl::i()->cache_reviews());
        QVERIFY(gw->clearFault(QStringLiteral("get_hotel_reviews")));
        QVERIFY(showTab(QStringLiteral("intro")));
        QVERIFY(showTab(QStringLiteral("reviews")));
        QVERIFY(gw->waitFor(QStringLiteral("get_hotel_reviews"), 2));
        QCOMPARE(gw->last(QStringLiteral("get_hotel_reviews")).value("page"), QStringLiteral("1"));
        QQuickItem *list = ui.item(QStringLiteral("reviewList"));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 15, 10000);
        auto scrollToEnd = [&] {
            list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height()
                                              + list->property("originY").toDouble());
            QMetaObject::invokeMethod(list, "movementEnded");
        };
        QVERIFY(gw->setFault(QStringLiteral("get_hotel_reviews"), QStringLiteral("http500")));
        scrollToEnd();
        QVERIFY(gw->waitFor(QStringLiteral("get_hotel_reviews"), 3));
        QCOMPARE(gw->last(QStringLiteral("get_hotel_reviews")).value("page"), QStringLiteral("2"));
        QTRY_COMPARE(ServiceControl::i()->cache_review_page(), 1);
        QCOMPARE(list->property("count").toInt(), 15);
        QVERIFY(gw->clearFault(QStringLiteral("get_hotel_reviews")));
        scrollToEnd();
        QVERIFY(gw->waitFor(QStringLiteral("get_hotel_reviews"), 4));
        QCOMPARE(gw->last(QStringLiteral("get_hotel_reviews")).value("page"), QStringLiteral("2"));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 30, 10000);

        QVERIFY(gw->setFault(QStringLiteral("list_hotel_photos"), QStringLiteral("close")));
        QVERIFY(showTab(QStringLiteral("photos")));
        QVERIFY(gw->waitFor(QStringLiteral("list_hotel_photos"), 1));
        QTRY_VERIFY(!ServiceControl::i()->cache_photos());
        QVERIFY(gw->clearFault(QStringLiteral("list_hotel_photos")));
        QVERIFY(showTab(QStringLiteral("intro")));
        QVERIFY(showTab(QStringLiteral("photos")));
        QVERIFY(gw->waitFor(QStringLiteral("list_hotel_photos"), 2));
        auto *pane = qobject_cast<VGroupPhotos *>(ui.item(QStringLiteral("photos")));
        QVERIFY(pane);
        QTRY_COMPARE_WITH_TIMEOUT(pane->photoCount(), 6, 10000);
        QCOMPARE(ui.dialogCount(), 0);
    }

    // Photos: asked once per hotel and run, shared by thumbnail and pager cells.
    void photosOnceAndThePager()
    {
        QVERIFY(openDetail("1206"));
        QVERIFY(showTab(QStringLiteral("photos")));
        QVERIFY(gw->waitFor(QStringLiteral("list_hotel_photos"), 1));
        QCOMPARE(gw->last(QStringLiteral("list_hotel_photos")).value("hotel_id"), QStringLiteral("1206"));
        auto *pane = qobject_cast<VGroupPhotos *>(ui.item(QStringLiteral("photos")));
        QVERIFY(pane);
        QTRY_VERIFY_WITH_TIMEOUT(pane->photoCount() >= 3, 10000);
        auto thumbsShown = [&] {
            int ready = 0;
            for (auto *cell : ui.all<ThumbImageRenderer>())
                for (QQuickItem *c : cell->childItems())
                    if (c->property("status").toInt() == 1 && cell->isVisible())
                        ++ready;
            return ready;
        };
        QTRY_VERIFY_WITH_TIMEOUT(thumbsShown() >= 3, 10000);
        ui.shoot(QStringLiteral("WinHotelDetail_photos"));
        // Each photo downloaded once, whichever cells show it.
        QHash<QString, int> perPath;
        for (const auto &r : gw->requests())
            if (r.path.startsWith(QLatin1String("/crs_images/")))
                ++perPath[r.value("path")];
        for (auto it = perPath.cbegin(); it != perPath.cend(); ++it)
            QCOMPARE(it.value(), 1);

        // A tap on the second thumbnail slides the pager in there.
        ThumbImageRenderer *second = nullptr;
        for (auto *cell : ui.all<ThumbImageRenderer>())
            if (cell->record() == ServiceControl::i()->cache_photos()->get(1))
                second = cell;
        QVERIFY(second);
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(second));
        QTRY_VERIFY(pane->showBigMode());
        QCOMPARE(pane->pagerIndex(), 1);
        QTRY_COMPARE(ui.item(QStringLiteral("bg"))->x(), 0.0);
        QCOMPARE(ui.text("page"), QStringLiteral("2/%1").arg(pane->photoCount()));
        QCOMPARE(ui.text("photoTitle"), ServiceControl::i()->cache_photos()->get(1)->property("name").toString());
        QTest::qWait(600);
        ui.shoot(QStringLiteral("WinHotelDetail_pager"));
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(ui.item(QStringLiteral("r"))));
        QCOMPARE(pane->pagerIndex(), 2);
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(ui.item(QStringLiteral("l"))));
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(ui.item(QStringLiteral("l"))));
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(ui.item(QStringLiteral("l"))));
        QCOMPARE(pane->pagerIndex(), 0); // no further than the first
        // A swipe to the left shows the next photo.
        QQuickItem *pager = ui.item(QStringLiteral("origPhotoList"));
        const QPoint c = ui.centre(pager);
        QTest::mousePress(ui.win, Qt::LeftButton, {}, c);
        for (int dx = 10; dx <= 150; dx += 10)
            QTest::mouseMove(ui.win, c - QPoint(dx, 0), 10);
        QTest::mouseRelease(ui.win, Qt::LeftButton, {}, c - QPoint(150, 0), 10);
        QTRY_COMPARE(pane->pagerIndex(), 1);

        // Another tab and back: still the pager at the same photo.
        QVERIFY(showTab(QStringLiteral("intro")));
        QVERIFY(showTab(QStringLiteral("photos")));
        QVERIFY(pane->showBigMode());
        QCOMPARE(pane->pagerIndex(), 1);
        QCOMPARE(gw->count(QStringLiteral("list_hotel_photos")), 1);
        // Back in pager mode: the thumbnails again, the screen stays; again: it goes.
        const int depth = ViewControl::i()->depth();
        QVERIFY(ui.tap(QStringLiteral("backBtn")));
        QTRY_VERIFY(!pane->showBigMode());
        QTRY_COMPARE(ui.item(QStringLiteral("thumbList"))->x(), 0.0);
        QCOMPARE(ViewControl::i()->depth(), depth);
        QVERIFY(ui.tap(QStringLiteral("backBtn")));
        QTRY_COMPARE(ViewControl::i()->depth(), depth - 1);

        // A new screen for the same hotel asks nothing; another hotel asks once.
        QVERIFY(openDetail("1206"));
        QVERIFY(showTab(QStringLiteral("photos")));
        QTest::qWait(200);
        QCOMPARE(gw->count(QStringLiteral("list_hotel_photos")), 1);
        QVERIFY(!qobject_cast<VGroupPhotos *>(ui.item(QStringLiteral("photos")))->showBigMode());
        QVERIFY(openDetail("1207"));
        QVERIFY(showTab(QStringLiteral("photos")));
        QVERIFY(gw->waitFor(QStringLiteral("list_hotel_photos"), 2));
        QCOMPARE(gw->last(QStringLiteral("list_hotel_photos")).value("hotel_id"), QStringLiteral("1207"));
    }

    // A room row's price at the edges: never 0 for a price above 0, no digit made up,
    // and a long one in its own room beside the name, the status and the book control.
    void roomRowPriceFits_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("text");
        QTest::newRow("usual") << 268.0 << "￥268";
        QTest::newRow("below a cent") << 1e-05 << "￥0.00001";
        QTest::newRow("past the cents") << 1e21 << "￥1e+21";
        QTest::newRow("long") << 123456789012.5 << "￥123456789012.5";
    }
    void roomRowPriceFits()
    {
        QFETCH(double, price);
        QFETCH(QString, text);
        std::unique_ptr<RoomTypeSearchResult> room(CloneUtil::convertObject<RoomTypeSearchResult>(
            QVariantMap{{"room_type_name", QStringLiteral("豪华景观大床房（高层湖景）")},
                        {"prices", QVariantMap{{"WEB", QVariantList{price}}}},
                        {"nights", 1}, {"room_quantity", 1}, {"quantity_status", 2}}));
        QQmlComponent component(ui.engine(), QUrl(QStringLiteral("qrc:/Solvane/views/hotel/RoomTypeStatusRenderer.qml")));
        std::unique_ptr<QQuickItem> row(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{"record", QVariant::fromValue<QObject *>(room.get())}, {"width", 360.0}})));
        QVERIFY2(row, qPrintable(component.errorString()));
        row->setParentItem(ui.win->contentItem());
        row->setZ(1000);
        QTest::qWait(50);
        auto part = [&](const char *name) { return ScreenDriver::find(QString::fromLatin1(name), row.get()); };
        auto box = [](QQuickItem *it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); };
        QQuickItem *priceText = part("price");
        QCOMPARE(priceText->property("text").toString(), text);
        // Every digit shows: the text fits its width, shrunk if need be, not cut.
        QVERIFY(!priceText->property("truncated").toBool());
        QVERIFY(priceText->property("contentWidth").toReal() <= priceText->width() + 0.5);
        QVERIFY(box(part("rname")).right() <= box(priceText).left());
        QVERIFY(box(priceText).right() <= box(part("status")).left());
        QVERIFY(box(part("status")).right() <= box(part("book")).left());
        QVERIFY(box(part("book")).right() <= 360);
    }

    // The first opening of a hotel's photos: the list lands after the pane stands
    // at its first photo, and the pager still names that photo.
    void firstPhotoNamedOnTheFirstOpening()
    {
        QVERIFY(openDetail("1209"));
        QVERIFY(showTab(QStringLiteral("photos")));
        QVERIFY(gw->waitFor(QStringLiteral("list_hotel_photos"), 1));
        auto *pane = qobject_cast<VGroupPhotos *>(ui.item(QStringLiteral("photos")));
        QVERIFY(pane);
        QTRY_VERIFY_WITH_TIMEOUT(pane->photoCount() >= 2, 10000);
        QObject *first = ServiceControl::i()->cache_photos()->get(0);
        const QString name = first->property("name").toString();
        QVERIFY(!name.isEmpty());
        ThumbImageRenderer *cell = nullptr;
        QTRY_VERIFY([&] {
            for (auto *c : ui.all<ThumbImageRenderer>())
                if (c->record() == first && c->isVisible())
                    cell = c;
            return cell != nullptr;
        }());
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(cell));
        QTRY_VERIFY(pane->showBigMode());
        QCOMPARE(pane->pagerIndex(), 0);
        QCOMPARE(ui.text("photoTitle"), name);
        QCOMPARE(ui.text("page"), QStringLiteral("1/%1").arg(pane->photoCount()));
        QTest::qWait(600);
        ui.shoot(QStringLiteral("VGroupPhotos_first"));
        // Paging on and back keeps the names in step.
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(ui.item(QStringLiteral("r"))));
        QCOMPARE(ui.text("photoTitle"), ServiceControl::i()->cache_photos()->get(1)->property("name").toString());
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(ui.item(QStringLiteral("l"))));
        QCOMPARE(ui.text("photoTitle"), name);
    }

    void mapTabLoadsTheHotelsPageAndIsDisposed()
    {
        AppConfig::i()->set_locale(QStringLiteral("en"));
        QVERIFY(openDetail("1201"));
        QVERIFY(showTab(QStringLiteral("map")));
        QVERIFY(detail()->mapOpen());
        QQuickItem *view = detail()->webView();
        QCOMPARE(view->property("url").toUrl().toString(),
                 gw->host() + QStringLiteral("/gateway/hotel_map?hotel_id=1201&locale=zh_CN"));
        // Between the title bar and the tab bar.
        QQuickItem *bar = ui.item(QStringLiteral("titleBar"));
        QQuickItem *tabs = ui.item(QStringLiteral("actions"));
        QCOMPARE(view->mapToScene({0, 0}).y(), bar->mapToScene({0, bar->height()}).y());
        QCOMPARE(view->height(), detail()->height() - bar->height() - tabs->height());
        QVERIFY2(gw->waitFor(QStringLiteral("hotel_map"), 1, 20000), "the web view never asked for the page");
        QTRY_COMPARE_WITH_TIMEOUT(view->property("loadProgress").toInt(), 100, 20000);
        QTest::qWait(500);
        ui.shoot(QStringLiteral("WinHotelDetail_map"));
        // The engine started without a word; a real warning still shows.
        for (const QString &line : std::as_const(g_logged))
            QVERIFY2(!line.contains(QLatin1String("webengine"), Qt::CaseInsensitive)
                         && !line.contains(QLatin1String("Qt WebEngine")) && !line.contains(QLatin1String("AA_ShareOpenGLContexts"))
                         && !line.contains(QLatin1String("Sandboxing")),
                     qPrintable(line));
        QTest::ignoreMessage(QtWarningMsg, "map view not available: test");
        qWarning("map view not available: test");
        QCOMPARE(g_logged.last(), QStringLiteral("default: map view not available: test"));
        AppConfig::i()->set_locale(QStringLiteral("zh_CN"));
        // Another tab: gone.
        QVERIFY(showTab(QStringLiteral("intro")));
        QVERIFY(!detail()->mapOpen());
        QTRY_VERIFY(webViews().isEmpty());
        // The home control in the map state: gone, and home.
        QVERIFY(showTab(QStringLiteral("map")));
        QVERIFY(detail()->mapOpen());
        QVERIFY(ui.tap(QStringLiteral("home")));
        QTRY_COMPARE(ViewControl::i()->depth(), 1);
        QTRY_VERIFY(webViews().isEmpty());
        // Covered by another screen: gone too.
        QVERIFY(openDetail("1201"));
        QVERIFY(showTab(QStringLiteral("map")));
        QPointer<WinHotelDetail> covered(detail());
        ViewControl::i()->push(CHOOSE_DATE);
        QVERIFY(!covered || !covered->mapOpen());
        QVERIFY(ui.waitForScreen(CHOOSE_DATE));
        QTRY_VERIFY(webViews().isEmpty());
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiHotel)
#include "tst_ui_hotel.moc"
