// The inline-search home (the shipped "g3") driven on the real screen against a
// loopback gateway, plus the fetch-then-open moves of the navigation controller.
#include "AppConfig.h"
#include "ScreenBuilt.h"
#include "FakeGateway.h"
#include "ScreenDriver.h"
#include "ModelLocator.h"
#include "ServiceControl.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/RecordList.h"
#include "model/SearchCondition.h"
#include "views/GroupHome3View.h"
#include "views/components/Dialog.h"
#include "views/components/LoadingPanel.h"
#include "service/JsonService.h"

#include <QDesktopServices>
#include <QGeoPositionInfoSource>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

// Stands in for the platform's dialler: a tel: link the app opens lands in a list that the tests
// can read. QDesktopServices finds the receiving method by its name, so open() has to remain a
// slot taking a single QUrl.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// Drives one window against one gateway for the whole run. The screen, the search condition, the
// user and the configuration are shared between tests, so tests return to a new home through
// freshHome() and put back the shared values that later ones depend on.
class TestUiHome3 : public QObject
{
    Q_OBJECT
    FakeGateway gw;
    ScreenDriver ui;
    UrlSink sink;

    // Looks the screen up at the moment of the call. A pointer taken from it belongs to one home
    // only, so fetch it again after freshHome().
    GroupHome3View *home() { return ui.screen<GroupHome3View>(); }
    // A tab button by "bar_index" ("actions_3").
    QQuickItem *tabButton(const QString &name)
    {
        // "actions_3" splits at the underscore into the bar "actions" and the index 3. A name
        // without an underscore has an empty second part, which toInt() turns into 0.
        return ui.itemAt(name.section(QLatin1Char('_'), 0, 0), name.section(QLatin1Char('_'), 1).toInt());
    }
    // The tests take the state after this as depth 1; a screen opened from home therefore shows as
    // depth 2.
    void freshHome()
    {
        ui.home();
        QVERIFY(home());
    }
    // The row order matters: the search test reads index 1 and expects hotel_id 12 there.
    static QByteArray twoHotels()
    {
        return R"({"room_avail_records":[{"hotel_id":"11","hotel_name":"澜庭酒店静安店"},
                                        {"hotel_id":"12","hotel_name":"澜庭酒店徐汇店"}]})";
    }

private slots:
    void initTestCase()
    {
        // Registered before the application starts, and for the tel scheme only. sink is a member,
        // so it outlives the registration, which cleanupTestCase() ends.
        QDesktopServices::setUrlHandler(QStringLiteral("tel"), &sink, "open");
        QVERIFY(ui.start(gw.host()));
        // Start-up asked for the group's hotels, in the chosen locale.
        QVERIFY(gw.waitForRequests(1));
        // Exactly one: a start-up that asked twice for the hotel list would fail here.
        QCOMPARE(gw.count(QStringLiteral("get_sub_hotel_list")), 1);
        QVERIFY(home());
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("tel")); }

    void firstLook()
    {
        freshHome();
        GroupHome3View *h = home();
        QCOMPARE(h->title(), QStringLiteral("澜庭酒店"));
        QCOMPARE(h->backColor(), QStringLiteral("#F4F1EA"));
        QCOMPARE(ui.itemAt("homeBar", 0)->property("text").toString(), QStringLiteral("酒店查询"));
        QCOMPARE(ui.itemAt("homeBar", 1)->property("text").toString(), QStringLiteral("分店列表"));
        QStringList captions;
        for (int n = 0; n < 5; ++n)
            captions << ui.itemAt("actions", n)->property("text").toString();
        // This order gives the numbers used as actions_N elsewhere: 会员 is actions_3, 我们 is
        // actions_4.
        QCOMPARE(captions, (QStringList{"预订", "新闻", "订单", "会员", "我们"}));
        QCOMPARE(h->homeBarIndex(), 0);
        QCOMPARE(h->actionsIndex(), 0);
        QCOMPARE(h->actions().at(1).toMap().value("id").toString(), QStringLiteral("news"));
        QCOMPARE(ui.find("citiesValue")->property("text").toString(), QStringLiteral("上海市"));
        // The expected text comes from the shared condition, so no fixed date has to be kept in
        // the test.
        QCOMPARE(ui.find("startValue")->property("text").toString(),
                 ModelLocator::i()->condition()->checkInDateDesc());
        // Home is the bottom screen with nothing to go back to, so the exit control shows and the
        // back control does not.
        QVERIFY(!ui.find("appBackBtn")->isVisible());
        QVERIFY(ui.find("btnExit")->isVisible());
        ui.shoot(QStringLiteral("GroupHome3View"));
    }

    void rooms()
    {
        freshHome();
        SearchCondition *sc = ModelLocator::i()->condition();
        // The condition is shared with the other tests, so the count is set explicitly before the
        // lower limit is tried.
        sc->set_room_quantity(1);
        // One room is the minimum: minus at 1 is accepted as a press but leaves the count at 1.
        QVERIFY(ui.press("roomsMinus"));
        QCOMPARE(sc->room_quantity(), 1);
        // Four presses from 1 give 5, in the condition as well as in the label.
        for (int n = 0; n < 4; ++n)
            QVERIFY(ui.press("roomsPlus"));
        QCOMPARE(sc->room_quantity(), 5);
        QCOMPARE(ui.find("roomsLabel")->property("text").toString(), QStringLiteral("5"));
        // The condition outlives the screen.
        freshHome();
        QCOMPARE(ui.find("roomsLabel")->property("text").toString(), QStringLiteral("5"));
        // Back to one room, since a new home would otherwise start with the 5 left here.
        sc->set_room_quantity(1);
    }

    // Both date controls open the same chooser url. The only thing that tells the chooser which
    // date is being set is settingStartDate(), so it is checked along with the url: true after
    // "start", false after "end".
    void datesAndCity()
    {
        freshHome();
        QVERIFY(ui.press("start"));
        QVERIFY(ServiceControl::i()->settingStartDate());
        QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(GroupHome3View::WIN_CHOOSE_DATE));
        freshHome();
        QVERIFY(ui.press("end"));
        QVERIFY(!ServiceControl::i()->settingStartDate());
        QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(GroupHome3View::WIN_CHOOSE_DATE));
        freshHome();
        // A full tap, not a press: this control acts when the finger is lifted, unlike the two
        // date controls above.
        QVERIFY(ui.tap("cities"));
        QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(GroupHome3View::WIN_CHOOSE_CITY));
    }

    void searchSendsOnceAndOpensTheResults()
    {
        freshHome();
        gw.clear();
        gw.reply(QStringLiteral("search_hotel_rates"), twoHotels(), 200, 150);
        QVERIFY(ui.press("searchBtn"));
        // The button goes dead in the same step as the press, before an answer can arrive. This is
        // what stops a second press from sending again.
        QVERIFY(!ui.find("searchBtn")->isEnabled());
        QVERIFY(ui.press("searchBtn")); // before the answer: no second request
        // The answer comes through the event loop, so the depth is polled. Once it is 2, both
        // presses have been handled and the request count below is final.
        QTRY_COMPARE(ViewControl::i()->depth(), 2);
        QCOMPARE(gw.count(QStringLiteral("search_hotel_rates")), 1);
        const auto q = gw.lastQuery(QStringLiteral("search_hotel_rates"));
        // With no member set the rate code is WEB; memberRateAndPositionGoWithTheSearch() shows a
        // member's own code taking its place.
        QCOMPARE(q.value("condition.rate_codes"), QStringLiteral("WEB"));
        QCOMPARE(q.value("condition.hotelgroup_id"), QStringLiteral("120"));
        QCOMPARE(q.value("condition.city_name"), QStringLiteral("上海市"));
        QCOMPARE(q.value("condition.payment_mode_id"), QStringLiteral("0"));
        QCOMPARE(q.value("condition.page_size"), QStringLiteral("100"));
        QCOMPARE(q.value("locale"), QStringLiteral("zh_CN"));
        QCOMPARE(ViewControl::i()->currentUrl().toString(),
                 QString::fromLatin1(GroupHome3View::WIN_HOTEL_SEARCH_RESULT));
        // The result list travels to the new screen as a QObject pointer inside a variant, so it
        // has to be cast back; a different kind of object gives null and fails the next check.
        auto *list = qobject_cast<RecordList *>(ViewControl::i()->currentData().value<QObject *>());
        QVERIFY(list);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->get(1)->property("hotel_id").toString(), QStringLiteral("12"));
        // Back home: a new screen with the search enabled again.
        freshHome();
        QVERIFY(ui.find("searchBtn")->isEnabled());
    }

    // No rows is a valid search result: the result screen opens with an empty list. The member
    // lists in fetchThenOpen() behave differently, showing a message and staying where they are.
    void emptyResultOpensWithoutAlert()
    {
        freshHome();
        gw.clear();
        gw.reply(QStringLiteral("search_hotel_rates"), R"({"room_avail_records":[]})");
        QVERIFY(ui.press("searchBtn"));
        QTRY_COMPARE(ViewControl::i()->depth(), 2);
        QVERIFY(Dialog::openDialogs().isEmpty());
        auto *list = qobject_cast<RecordList *>(ViewControl::i()->currentData().value<QObject *>());
        QVERIFY(list);
        QCOMPARE(list->count(), 0);
    }

    // A refused search says the server's text and gives the form back at once.
    void serverFailureShowsTheGatewayAlert()
    {
        freshHome();
        gw.clear();
        // The refusal arrives as an ordinary answer whose body carries exception fields. The alert
        // is exception_description alone, without the "酒店查询失败" line that the transport failures
        // below put in front.
        gw.reply(QStringLiteral("search_hotel_rates"),
                 R"({"exception_code":"E1","exception_description":"查询失败"})");
        QVERIFY(ui.press("searchBtn"));
        QTRY_COMPARE(ui.alertText(), QStringLiteral("查询失败"));
        QCOMPARE(ui.dialogCount(), 1);
        QCOMPARE(ViewControl::i()->depth(), 1);
        QVERIFY(ui.find("searchBtn")->isEnabled());
        ui.shoot(QStringLiteral("GroupHome3View_failure"));
    }

    // While the search is on its way the busy panel shows, as for the near-by
    // search; a failed search, also one that never got an answer, says why and
    // leaves the form usable: the next press searches again.
    void failedSearchLeavesTheFormUsable_data()
    {
        // Each row pairs a gateway fault with the full alert expected: one fixed first line, then
        // the cause. For the http row the status is part of the text, so 500 appears as （500）.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("alert");
        QTest::newRow("time-out") << "silent" << "酒店查询失败，请稍后再试\n原因：网络连接超时";
        QTest::newRow("closed") << "close" << "酒店查询失败，请稍后再试\n原因：网络连接失败";
        QTest::newRow("http 500") << "http500" << "酒店查询失败，请稍后再试\n原因：服务器错误（500）";
    }
    void failedSearchLeavesTheFormUsable()
    {
        QFETCH(QString, fault);
        QFETCH(QString, alert);
        freshHome();
        gw.clear();
        // Shortened so that the silent row reaches its time-out quickly. The setting is static and
        // would otherwise hold for later tests too.
        JsonService::setTimeoutMs(400);
        if (fault == QLatin1String("silent"))
            gw.silenceOn(QStringLiteral("search_hotel_rates"));
        else if (fault == QLatin1String("close"))
            gw.closeOn(QStringLiteral("search_hotel_rates"));
        else
            gw.reply(QStringLiteral("search_hotel_rates"), "<html>busy</html>", 500);
        QVERIFY(ui.press("searchBtn"));
        // Checked without waiting: the panel must already be up when the press returns.
        QVERIFY(LoadingPanel::panel());
        QVERIFY(!ui.find("searchBtn")->isEnabled());
        QVERIFY(ui.waitForAlert());
        // Restored as soon as the alert is up and before the comparisons, because a failed
        // QCOMPARE returns from the function at once.
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        QCOMPARE(ui.alertText(), alert);
        QCOMPARE(ui.dialogCount(), 1);
        QVERIFY(!LoadingPanel::panel());
        QCOMPARE(ViewControl::i()->depth(), 1);
        QVERIFY(ui.find("searchBtn")->isEnabled());
        if (fault == QLatin1String("silent"))
            ui.shoot(QStringLiteral("GroupHome3View_searchFailed_alert"));
        // The alert has to be closed before the form can be used for the second search.
        QVERIFY(ui.pressAlertOk());
        if (fault == QLatin1String("silent"))
            ui.shoot(QStringLiteral("GroupHome3View_searchFailed"));

        // Clearing removes the fault and the first search from the count, so the 1 expected below
        // is the second press alone.
        gw.clear();
        gw.reply(QStringLiteral("search_hotel_rates"), twoHotels());
        QVERIFY(ui.press("searchBtn"));
        QTRY_COMPARE(ViewControl::i()->depth(), 2);
        QCOMPARE(gw.count(QStringLiteral("search_hotel_rates")), 1);
        QVERIFY(!LoadingPanel::panel());
    }

    void memberRateAndPositionGoWithTheSearch()
    {
        freshHome();
        auto *card = new Card;
        card->set_rate_code(QStringLiteral("MEM"));
        card->set_card_no(QStringLiteral("8001"));
        // The member's rate code MEM should now replace WEB in the query.
        ModelLocator::i()->setUser(card);
        SearchCondition *sc = ModelLocator::i()->condition();
        sc->set_latitude(31.3);
        sc->set_longitude(120.6);
        gw.clear();
        gw.reply(QStringLiteral("search_hotel_rates"), twoHotels());
        QVERIFY(ui.press("searchBtn"));
        QTRY_COMPARE(ViewControl::i()->depth(), 2);
        const auto q = gw.lastQuery(QStringLiteral("search_hotel_rates"));
        QCOMPARE(q.value("condition.rate_codes"), QStringLiteral("MEM"));
        QCOMPARE(q.value("condition.latitude"), QStringLiteral("31.3"));
        QCOMPARE(q.value("condition.longitude"), QStringLiteral("120.6"));
        // The position is sent in addition to the city, not instead of it.
        QCOMPARE(q.value("condition.city_name"), QStringLiteral("上海市"));
        // NaN takes the coordinates out again, so that 31.3 and 120.6 do not go along with the
        // searches of later tests.
        sc->set_latitude(qQNaN());
        sc->set_longitude(qQNaN());
        // With a member, 会员 opens the hub.
        freshHome();
        QVERIFY(ui.tap(ui.itemAt("actions", 3)));
        if (screenBuilt(ViewControl::WIN_USER_CENTER))
            QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(ViewControl::WIN_USER_CENTER));
        else // not built yet: nothing moves
            QCOMPARE(ViewControl::i()->depth(), 1);
        // Needed by tabs(): its actions_3 row expects the login screen, which is where the tab
        // leads when nobody is logged in.
        ModelLocator::i()->setUser(nullptr);
    }

    // The shipped home wears the kit, as the search form does.
    void wearsTheKit_data()
    {
        // Holds either an object name such as "cities" or a tab in the bar_index form. The test
        // tries the object name first and falls back to tabButton().
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("skin");
        QTest::newRow("upper bar") << "homeBar_0" << "HomeButtonBarButtonSkin";
        QTest::newRow("lower bar") << "actions_4" << "HomeButtonBarButtonSkin";
        QTest::newRow("city") << "cities" << "ChooseButtonSkin";
        QTest::newRow("check-in") << "start" << "DateTimeChooseButtonLeftSkin";
        QTest::newRow("check-out") << "end" << "DateTimeChooseButtonRightSkin";
        QTest::newRow("rooms minus") << "roomsMinus" << "SpinnerButtonSkin";
        QTest::newRow("rooms plus") << "roomsPlus" << "SpinnerButtonSkin";
        QTest::newRow("search") << "searchBtn" << "ButtonSkin";
        QTest::newRow("near-by") << "btnNearbyHotels" << "ButtonSkin";
    }
    void wearsTheKit()
    {
        QFETCH(QString, control);
        QFETCH(QString, skin);
        freshHome();
        QQuickItem *it = ui.find(control);
        if (!it)
            it = tabButton(control);
        QVERIFY(it && it->isVisible());
        auto *bg = it->property("background").value<QQuickItem *>();
        QVERIFY(bg);
        const QString cls = QString::fromLatin1(bg->metaObject()->className());
        // QML types report class names with a "_QML" tail, so the skin name must be followed by
        // that or by the end. The anchor at the start matters as well: without it "ButtonSkin"
        // would also accept "ChooseButtonSkin" or "HomeButtonBarButtonSkin".
        QVERIFY2(cls.contains(QRegularExpression("^" + skin + "(_QML|$)")), qPrintable(cls));
        // The bars' selected tab is the one filled; the others rest.
        if (control.contains('_'))
            QCOMPARE(bg->state(), control.endsWith("_0") ? QStringLiteral("upAndSelected") : QStringLiteral("up"));
    }

    // The title-bar controls are the app's one kind, alike on the home and on
    // every other screen; the chain's name fits between them at 360 wide.
    void titleBarFitsTheName_data()
    {
        // "whole" says whether the name is expected uncut; an empty "shot" means that no picture
        // is taken for the row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("shot");
        QTest::newRow("four characters") << "澜庭酒店" << true << "";
        QTest::newRow("twelve characters") << "澜庭国际酒店集团上海分店" << true << "GroupHome3View_longname";
        QTest::newRow("twelve, mixed") << "澜庭Lanting酒店集团" << true << "";
        QTest::newRow("twenty characters: cut, still clear of the buttons")
            << "澜庭国际酒店管理集团有限公司上海静安分公司" << false << "";
    }
    void titleBarFitsTheName()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        QFETCH(QString, shot);
        // The expectations about which names fit hold for this window width only.
        QCOMPARE(ui.win->width(), 360);
        const QString before = AppConfig::i()->name();
        AppConfig::i()->set_name(name);
        freshHome();
        // Put back right after the screen is built, so a failing check cannot leave the long name
        // behind. The title is still expected to show the row's name, as it was built with it.
        AppConfig::i()->set_name(before);
        QQuickItem *title = ui.find("titleLabel");
        QQuickItem *exitBtn = ui.find("btnExit"), *call = ui.find("btnCall");
        QVERIFY(title && exitBtn && call);
        QCOMPARE(title->property("text").toString(), name);
        QCOMPARE(title->property("truncated").toBool(), !whole);
        // The three rectangles are mapped to scene coordinates, since positions relative to
        // different parents could not be compared. The title must lie between exit on the left and
        // call on the right.
        const QRectF t = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const QRectF e = exitBtn->mapRectToScene(QRectF(0, 0, exitBtn->width(), exitBtn->height()));
        const QRectF c = call->mapRectToScene(QRectF(0, 0, call->width(), call->height()));
        QVERIFY(t.left() >= e.right());
        QVERIFY(t.right() <= c.left());
        // What is drawn stays inside the title's room.
        QVERIFY(title->property("paintedWidth").toReal() <= title->width() + 0.5);
        if (!shot.isEmpty())
            ui.shoot(shot);

        // Alike: the home's controls and the back control of a pushed screen.
        const QString kind = QString::fromLatin1(exitBtn->metaObject()->className()).section("_QML", 0, 0);
        QCOMPARE(QString::fromLatin1(call->metaObject()->className()).section("_QML", 0, 0), kind);
        // A copy taken before the push, so the later comparison need not touch home's controls
        // while another screen is in front.
        const QSizeF homeSize = exitBtn->size();
        QCOMPARE(call->size(), homeSize);
        ViewControl::i()->push(HomeView::WIN_ORDER_SEARCH);
        // The control is looked up anew on each poll, with the null check first, because it may
        // not exist yet just after the push.
        QTRY_VERIFY(ui.find("appBackBtn") && ui.find("appBackBtn")->isVisible());
        QTest::qWait(450);
        QQuickItem *back = ui.find("appBackBtn");
        QCOMPARE(QString::fromLatin1(back->metaObject()->className()).section("_QML", 0, 0), kind);
        QCOMPARE(back->size(), homeSize);
    }

    void tabs_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("url");
        // An empty url marks a tab that is already selected, where a tap must not move anything.
        QTest::newRow("branches") << "homeBar_1" << HomeView::WIN_SUB_HOTEL_LIST;
        QTest::newRow("news") << "actions_1" << HomeView::WIN_NEWS_LIST;
        QTest::newRow("orders") << "actions_2" << HomeView::WIN_ORDER_SEARCH;
        QTest::newRow("member, nobody") << "actions_3" << ViewControl::WIN_USER_LOGIN;
        QTest::newRow("about") << "actions_4" << HomeView::WIN_CONTACT_US;
        QTest::newRow("booking tab") << "actions_0" << "";
        QTest::newRow("hotel search tab") << "homeBar_0" << "";
    }
    void tabs()
    {
        QFETCH(QString, tab);
        QFETCH(QString, url);
        freshHome();
        QVERIFY(ui.tap(tabButton(tab)));
        if (url.isEmpty() || !screenBuilt(url)) { // no move, or a screen not built yet
            QCOMPARE(ViewControl::i()->depth(), 1);
        } else {
            // Compared without polling: these moves need no answer from the gateway, so the screen
            // is there when the tap returns.
            QCOMPARE(ViewControl::i()->depth(), 2);
            QCOMPARE(ViewControl::i()->currentUrl().toString(), url);
            freshHome();
            // The selection is not carried over: after leaving through actions_2, for example, a
            // new home starts at index 0 in both bars.
            QCOMPARE(home()->homeBarIndex(), 0);
            QCOMPARE(home()->actionsIndex(), 0);
            QCOMPARE(ui.find("homeBar")->property("currentIndex").toInt(), 0);
        }
    }

    // Press controls act on touch-down, tap controls only when the finger is lifted on them.
    void pressOrTap_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("onPress");
        for (const char *c : {"start", "end", "roomsMinus", "roomsPlus", "searchBtn"})
            QTest::newRow(c) << QString::fromLatin1(c) << true;
        for (const char *c : {"cities", "btnNearbyHotels", "btnCall", "btnExit"})
            QTest::newRow(c) << QString::fromLatin1(c) << false;
    }
    void pressOrTap()
    {
        QFETCH(QString, control);
        QFETCH(bool, onPress);
        freshHome();
        SearchCondition *sc = ModelLocator::i()->condition();
        // Two rooms, so that both spinner buttons have a visible effect: minus gives 1, plus gives
        // 3. Starting from 1, minus would change nothing and look as if it had not acted.
        sc->set_room_quantity(2);
        int exits = 0;
        // A counter replaces the real exit, so btnExit can be tried without ending the test run.
        HomeView::setExitFunction([&exits]() { ++exits; });
        // With no position source the near-by search cannot depend on the machine's location
        // service; its outcome must still be noticed by acted().
        HomeView::setPositionSourceFactory([](QObject *) -> QGeoPositionInfoSource * { return nullptr; });
        gw.clear();
        gw.reply(QStringLiteral("search_hotel_rates"), R"({"room_avail_records":[]})");
        // One question for all nine controls: has something visible happened? It may be a new
        // screen, a changed room count, a search under way, an open dialog or a call of the exit
        // function. It compares with the state set up above, so a new kind of effect needs its own
        // term here.
        auto acted = [&]() {
            return ViewControl::i()->depth() != 1 || sc->room_quantity() != 2 || !home()->searchEnabled()
                   || !Dialog::openDialogs().isEmpty() || exits > 0;
        };
        QVERIFY(ui.touchDown(control));
        // The finger is still down here. Press controls must have acted already, tap controls must
        // not have.
        QCOMPARE(acted(), onPress);
        QVERIFY(ui.lift());
        QTRY_VERIFY(acted());
        // Waits for the search to finish, so that its answer does not arrive in the middle of the
        // next row.
        if (control == QLatin1String("searchBtn"))
            QTRY_COMPARE(ViewControl::i()->depth(), 2);
        // The function installed above refers to the local counter, so it has to go before this
        // test returns.
        HomeView::setExitFunction({});
        sc->set_room_quantity(1);
    }

    void callIsConfirmedFirst()
    {
        freshHome();
        // The list is shared by the whole class, so it is emptied before its contents are
        // compared.
        sink.opened.clear();
        QVERIFY(ui.tap("btnCall"));
        QCOMPARE(ui.alertText(), QStringLiteral("您确认要拨打电话400-820-6688吗?"));
        QVERIFY(sink.opened.isEmpty());
        ui.shoot(QStringLiteral("GroupHome3View_call"));
        QQuickItem *dialog = Dialog::openDialogs().last();
        QVERIFY(ui.tap(dialog->findChild<QQuickItem *>("cancelBtn")));
        QVERIFY(Dialog::openDialogs().isEmpty());
        QVERIFY(sink.opened.isEmpty());
        QVERIFY(ui.tap("btnCall"));
        // Fetched again because the second tap opened a new dialog; the cancelled one must no
        // longer be used.
        dialog = Dialog::openDialogs().last();
        QVERIFY(ui.tap(dialog->findChild<QQuickItem *>("okBtn")));
        // Comparing the whole list proves two things: confirming dialled once, and cancelling
        // before it dialled nothing.
        QCOMPARE(sink.opened, QList<QUrl>{QUrl(QStringLiteral("tel:400-820-6688"))});
    }

    void fetchThenOpen_data()
    {
        // "move" names the navigation method to call, "method" the gateway request it sends, and
        // "key" the field of the answer that holds the rows.
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("url");
        QTest::newRow("score log") << "showScoreLog" << "list_card_score_logs" << "logs"
                                   << "您还没有积分的操作记录" << ViewControl::WIN_SCORE_LOGS;
        QTest::newRow("vouchers") << "showCardVouchers" << "get_card_vouchers" << "vouchers"
                                  << "您还没有获得优惠劵" << ViewControl::WIN_VOUCHERS;
        QTest::newRow("pending orders") << "showCardPendingOrders" << "get_card_orders" << "orders"
                                        << "您当前没有待入住的订单" << ViewControl::WIN_USER_PENDING_ORDERS;
        QTest::newRow("stays") << "showMemberHistories" << "list_card_check_records" << "histories"
                               << "您当前没有入住成功的记录" << ViewControl::WIN_MEMBER_HISTORIES;
    }
    // Runs three answers in a row against one move: an empty list, null, and two rows. The gateway
    // is cleared only before the first, so the request count runs on through all three.
    void fetchThenOpen()
    {
        QFETCH(QString, move);
        QFETCH(QString, method);
        QFETCH(QString, key);
        QFETCH(QString, empty);
        QFETCH(QString, url);
        freshHome();
        auto *card = new Card;
        card->set_card_no(QStringLiteral("8001"));
        card->set_card_type_id(QStringLiteral("3"));
        ModelLocator::i()->setUser(card);
        ViewControl *vc = ViewControl::i();

        // Empty list: the message, nothing pushed.
        gw.clear();
        gw.reply(method, QStringLiteral(R"({"%1":[]})").arg(key).toUtf8());
        // Called by name, so a move listed in the data must be a slot or an invokable method. A
        // misspelt name calls nothing and shows up as the missing alert below.
        QMetaObject::invokeMethod(vc, move.toLatin1().constData());
        QTRY_COMPARE(ui.alertText(), empty);
        QCOMPARE(vc->depth(), 1);
        QCOMPARE(gw.count(method), 1);
        const auto q = gw.lastQuery(method);
        // Looks for the card number among the values, which leaves open the parameter name under
        // which a request sends it.
        QVERIFY(q.values().contains(QStringLiteral("8001")));
        if (method == "get_card_orders")
            QCOMPARE(q.value("order_status"), QStringLiteral("0"));
        // The dialog must be gone before the next step, or its text would be read in place of the
        // new one.
        Dialog::cancel(Dialog::openDialogs().last());

        // An answer of none is no list: the failure, not the message.
        gw.reply(method, "null");
        QMetaObject::invokeMethod(vc, move.toLatin1().constData());
        QTRY_VERIFY(ui.alertText().startsWith(QStringLiteral("未能取得")));
        QVERIFY(ui.alertText().contains(QStringLiteral("服务器没有返回数据")));
        QCOMPARE(vc->depth(), 1);
        Dialog::cancel(Dialog::openDialogs().last());

        // Two rows: the list screen with them, in answer order.
        gw.reply(method, QStringLiteral(R"({"%1":[{"remark":"a"},{"remark":"b"}]})").arg(key).toUtf8());
        QMetaObject::invokeMethod(vc, move.toLatin1().constData());
        if (!screenBuilt(url)) { // not built yet: the answer comes, nothing moves
            // Three requests since the clear: one each for the empty list, the null and the two
            // rows.
            QTRY_COMPARE(gw.count(method), 3);
            // Allows time after the request for an unwanted screen or dialog to appear before
            // their absence is checked.
            QTest::qWait(100);
            QCOMPARE(vc->depth(), 1);
            QVERIFY(Dialog::openDialogs().isEmpty());
            // This branch returns early, so it has to log the member out itself, as the normal end
            // does.
            ModelLocator::i()->setUser(nullptr);
            return;
        }
        QTRY_COMPARE(vc->depth(), 2);
        QCOMPARE(vc->currentUrl().toString(), url);
        auto *list = qobject_cast<RecordList *>(vc->currentData().value<QObject *>());
        QVERIFY(list);
        QCOMPARE(list->count(), 2);
        QVERIFY(Dialog::openDialogs().isEmpty());
        ModelLocator::i()->setUser(nullptr);
    }
};

// Both Q_OBJECT classes are declared in this source file, not in a header, so the moc output is
// included after them.
QTEST_MAIN(TestUiHome3)
#include "tst_ui_home3.moc"
