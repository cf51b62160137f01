// The device back key on every screen of the app, over pop-ups and in the
// screens' own states, and pop-ups over the map views; on the real screens
// against the gateway stand-in.
#include "GatewayProcess.h"
#include "ScreenDriver.h"
#include "ServiceControl.h"
#include "model/HotelSearchResult.h"
#include "model/News.h"
#include "model/Order.h"
#include "service/Answer.h"
#include "service/JsonService.h"
#include "util/CloneUtil.h"
#include "views/components/LoadingPanel.h"
#include "views/components/Modals.h"
#include "views/hotel/VGroupPhotos.h"
#include "views/hotel/WinHotelDetail.h"
#include "views/order/WinCreateOrder.h"
#include "views/order/WinOrderDetail.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonObject>

namespace {
// The home's name in the form levelNames() gives, the file name without its ending, so it can be
// compared with the stack directly. The expected stacks in the tables start with it.
const QString HOME = QStringLiteral("GroupHome3View");

// The address of a screen file of the app, by its name.
QString screenUrl(const QString &name)
{
    // The search runs through the compiled-in resources and their subfolders, so a row can name a
    // screen without knowing its folder.
    QDirIterator it(QStringLiteral(":/Solvane/views"), {name + QStringLiteral(".qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    // The iterator gives a path that starts with ":/", and putting "qrc" before it makes the
    // "qrc:/..." form a QUrl needs. With no match the result is empty, which openPath() takes as a
    // failure.
    return it.hasNext() ? QStringLiteral("qrc") + it.next() : QString();
}
} // namespace

// One gateway and one running app serve all the rows. init() brings the app back to the home and
// clears the user and the order, so a row must set up what it needs itself.
class TestUiNavigation : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    // Declared after the server, so it is destroyed before it.
    ScreenDriver ui;
    // Set by startOrder() and read by the "order kept" check. A QPointer turns null when its
    // object is deleted, so a deleted order shows up there instead of leaving a dangling address.
    QPointer<Order> startedOrder;

    // The stack from the home upwards as bare names: a level at ".../WinHotelBooking.qml" becomes
    // "WinHotelBooking", the spelling the rows use.
    QStringList levelNames() const
    {
        QStringList names;
        for (const QUrl &u : ViewControl::i()->levelUrls())
            names << QFileInfo(u.path()).baseName();
        return names;
    }
    // The callers use the result without a null check, so the detail must be the open screen.
    WinHotelDetail *detail() const { return ui.screen<WinHotelDetail>(); }
    // The map view laid over the window, shown or hidden, while it is there.
    QQuickItem *mapView() const
    {
        // The search starts at the window's content item, not at the top screen, because the view
        // lies over the window. Null therefore means there is no view at all, while a hidden one
        // is still found; the tests rely on that difference.
        for (QQuickItem *it : ui.visualItems(ui.win->contentItem()))
            if (it->objectName() == QLatin1String("mapWebView"))
                return it;
        return nullptr;
    }
    // Finds the tab's index by its id, so the tests do not depend on the tab order. An unknown id
    // selects nothing, and the result then tells only whether the screen was in that state
    // already. There is no wait: the state has to follow the index at once.
    bool showDetailTab(const QString &id)
    {
        const QVariantList tabs = detail()->tabs();
        for (int n = 0; n < tabs.size(); ++n)
            if (tabs.at(n).toMap().value(QStringLiteral("id")).toString() == id)
                detail()->setSelectedIndex(n);
        return detail()->viewState() == id;
    }
    // The order in progress, as a room row of hotel 1201 starts it.
    Order *startOrder()
    {
        ModelLocator::i()->setCurrentHotelId(QStringLiteral("1201"));
        ModelLocator::i()->resetOrder();
        // Read after the reset, so the fields below are set on the order the model holds from now
        // on.
        Order *o = ModelLocator::i()->order();
        o->set_room_type_id(3);
        o->set_room_type_name(QStringLiteral("豪华大床房"));
        o->set_total_order_money(596);
        startedOrder = o;
        return o;
    }
    // What each screen is pushed with, as its openers push it.
    QVariant dataFor(const QString &name)
    {
        // Objects are wrapped as plain QObject pointers here and below, so the variant holds that
        // type and not the subclass.
        if (name == "WinHotelDetail")
            return QVariant::fromValue<QObject *>(ModelLocator::i()->getHotel(QStringLiteral("1201")));
        if (name == "WinChooseArriveTime")
            return true;
        // Depends on the model at the time of the push: the login gets true only while an order is
        // in progress. In the plain login row init() has cleared the order, so it gets an empty
        // variant.
        if (name == "WinUserLogin")
            return ModelLocator::i()->order() ? QVariant(true) : QVariant();
        if (name == "WinTypeNewsList")
            return QStringLiteral("优惠促销");
        if (name == "WinOrderDetail") {
            auto *o = CloneUtil::convertObject<Order>(
                {{"room_order_id", "5566"}, {"hotel_id", "1201"}, {"hotel_name", "澜庭酒店人民广场店"},
                 {"room_type_name", "豪华大床房"}, {"check_in_date", "2027-01-02"}, {"check_out_date", "2027-01-03"},
                 {"order_status", 0}, {"contacter", "张三"}, {"mobile", "13800138000"}});
            return QVariant::fromValue<QObject *>(o);
        }
        if (name == "WinNewsDetail")
            return QVariant::fromValue<QObject *>(
                CloneUtil::convertObject<News>({{"id", 1}, {"title", "新年快乐"}, {"content", "澜庭酒店祝您新年快乐"}}));
        if (name == "WinHotelSearchResult") {
            auto *list = new RecordList;
            // The names come from the model's own hotels and are read without a null check, so
            // both hotels must be loaded before this runs; initTestCase() waits for the list.
            for (const char *id : {"1201", "1202"})
                list->append(CloneUtil::convertObject<HotelSearchResult>(
                    {{"hotel_id", id}, {"hotel_name", ModelLocator::i()->getHotel(QString::fromLatin1(id))->name()}}));
            return QVariant::fromValue<QObject *>(list);
        }
        // The remaining screens get an invalid variant, which means no data.
        return {};
    }
    // From the home, each screen of the path pushed on the one before.
    bool openPath(const QString &path)
    {
        // "WinHotelDetail>WinCreateOrder" ends with three levels: the home, the detail and the
        // order form.
        ui.home();
        // Needed because splitting an empty path gives one empty name, for which no screen would
        // be found.
        if (path.isEmpty())
            return ui.waitForScreen(HOME);
        for (const QString &name : path.split(QLatin1Char('>'))) {
            const QString url = screenUrl(name);
            // A misspelt name in a row fails here with a warning that shows it, before anything is
            // pushed.
            if (url.isEmpty()) {
                qWarning("no screen %s", qPrintable(name));
                return false;
            }
            // The data is made at the moment of the push, so it reflects the model as the earlier
            // steps left it.
            ViewControl::i()->push(QUrl(url), dataFor(name));
            // The next screen is pushed only once this one is up, so a failure stops at the screen
            // that caused it.
            if (!ui.waitForScreen(name))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QString error;
        QVERIFY2(ui.start(server.url(), &error), qPrintable(error));
        // The hotels arrive after the start. Going on earlier would let dataFor() ask for hotels
        // that are not there yet.
        QVERIFY(ui.waitFor([] { return ModelLocator::i()->hotelList()->count() == 12; }, 10000));
        // One minute is far beyond the ten-second waits used here, so the timeout does not come
        // due while the busy rows check the panel.
        LoadingPanel::setTimeoutMs(60000);
    }
    void cleanupTestCase()
    {
        // No web view may outlive the engine it was made in.
        ui.home();
        // The view goes some time after its screen has been left, so its removal is waited for,
        // not checked once.
        QVERIFY(ui.waitFor([&] { return mapView() == nullptr; }));
        QTest::qWait(200);
        ui.stop();
    }
    void init()
    {
        // Qt Test runs init() before each data row, so whatever screens the last row left open are
        // closed here, even if it failed halfway.
        ui.home();
        LoadingPanel::hide();
        ModelLocator::i()->setUser(nullptr);
        ModelLocator::i()->setOrder(nullptr);
    }

    // The device back key does what the screen's own back does, on every screen,
    // in the screens' own states and under each kind of pop-up. `path` is pushed
    // on the home; `before` sets the scene; `levels` are the levels after the key
    // (the home first); `after` names what else must hold then.
    void deviceBackOnEveryScreen_data()
    {
        // The column names and types must match the QFETCH lines of the test function, or the
        // fetch fails at run time.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<QString>("after");
        const QStringList home{HOME};
        // Plain screens: the key pops them.
        for (const char *s : {"WinHotelBooking", "WinRoomBooking", "WinHotelSearchResult", "WinSubHotelList",
                              "WinHotelDetail", "WinOrderSearch", "WinUserLogin", "WinNewsList", "WinTypeNewsList",
                              "WinContactUs", "WinHotelGroupContactUs", "WinPromotionRateList", "WinTrafficInfo",
                              "WinHotelMap", "WinHotelgroupMap"})
            QTest::newRow(s) << QString::fromLatin1(s) << "" << home << "";
        // Screens over their openers: the key goes back to the opener.
        const QStringList booking{HOME, "WinHotelBooking"};
        QTest::newRow("city picker") << "WinHotelBooking>WinChooseCity" << "" << booking << "";
        QTest::newRow("brand picker") << "WinHotelBooking>WinChooseHotelBrand" << "" << booking << "";
        QTest::newRow("date picker") << "WinHotelBooking>WinChooseDate" << "" << booking << "";
        QTest::newRow("news detail") << "WinNewsList>WinNewsDetail" << "" << QStringList{HOME, "WinNewsList"} << "";
        QTest::newRow("order detail") << "WinOrderSearch>WinOrderDetail" << "" << QStringList{HOME, "WinOrderSearch"}
                                      << "";
        // The screens' own backs.
        const QStringList atDetail{HOME, "WinHotelDetail"};
        // The levels stay as they were: the key is used up by the pager inside the detail.
        QTest::newRow("photo pager closes, the detail stays") << "WinHotelDetail" << "pager" << atDetail << "pager closed";
        QTest::newRow("detail with its map") << "WinHotelDetail" << "detail map" << home << "no map";
        QTest::newRow("result list with its map") << "WinHotelSearchResult" << "result map" << home << "no map";
        // A `before` that starts with "order" makes the test call startOrder() ahead of the path;
        // "order success" below counts too.
        QTest::newRow("login during a booking abandons it") << "WinHotelDetail>WinUserLogin" << "order" << atDetail
                                                            << "no order";
        QTest::newRow("order form keeps the order") << "WinHotelDetail>WinCreateOrder" << "order" << atDetail
                                                    << "order kept";
        QTest::newRow("arrival picker") << "WinHotelDetail>WinCreateOrder>WinChooseArriveTime" << "order"
                                        << QStringList{HOME, "WinHotelDetail", "WinCreateOrder"} << "order kept";
        // The one row where the key drops two levels at once, from the order form past the detail
        // to the home.
        QTest::newRow("order confirmation leaves for the home") << "WinHotelDetail>WinCreateOrder" << "order success"
                                                                << home << "no order";
        // Pop-ups: the key acts on them alone.
        QTest::newRow("alert") << "WinHotelBooking" << "alert" << booking << "";
        QTest::newRow("confirmation") << "WinHotelBooking" << "confirm" << booking << "";
        QTest::newRow("busy panel") << "WinHotelBooking" << "busy" << booking << "busy open";
        // This text matches two conditions in the test: its start opens the map tab and its ending
        // ", alert" raises the alert over it.
        QTest::newRow("alert over the detail's map") << "WinHotelDetail" << "detail map, alert" << atDetail
                                                     << "map shown";
        // Three levels go down to two. If the alert and the screen below it both popped a level,
        // only the home would be left.
        QTest::newRow("取消成功 pops once") << "WinOrderSearch>WinOrderDetail" << "cancelled"
                                         << QStringList{HOME, "WinOrderSearch"} << "";
        QTest::newRow("alert on the home") << "" << "alert" << home << "";
        QTest::newRow("the home: the key is the platform's") << "" << "" << home << "platform";
    }
    void deviceBackOnEveryScreen()
    {
        QFETCH(QString, path);
        QFETCH(QString, before);
        QFETCH(QStringList, levels);
        QFETCH(QString, after);
        // Comes before openPath(), because dataFor() looks at the model's order when it opens the
        // login.
        if (before.startsWith("order"))
            startOrder();
        QVERIFY(openPath(path));
        const QStringList before_levels = levelNames();
        int okRuns = 0;
        if (before == "pager") {
            QVERIFY(showDetailTab(QStringLiteral("photos")));
            auto *pane = qobject_cast<VGroupPhotos *>(ui.item(QStringLiteral("photos")));
            QVERIFY(pane);
            // The photos load after the tab shows, and thumb 1 is the second one, so at least two
            // must be there before it is selected.
            QVERIFY(ui.waitFor([&] { return pane->photoCount() > 1; }, 10000));
            pane->selectThumb(1);
            QVERIFY(ui.waitFor([&] { return pane->showBigMode(); }));
        } else if (before.startsWith("detail map")) {
            QVERIFY(showDetailTab(QStringLiteral("map")));
            QVERIFY(mapView() && mapView()->isVisible());
        } else if (before == "result map") {
            // The result list opens its map with a button, where the detail uses a tab.
            QVERIFY(ui.press(QStringLiteral("map")));
            QVERIFY(mapView() && mapView()->isVisible());
        } else if (before == "order success") {
            // The success handler is called directly with a made-up answer, so the row needs no
            // order placed at the gateway.
            ui.screen<WinCreateOrder>()->orderSuccess(Answer(QJsonObject{{"room_order_id", "7001"}}));
            QVERIFY(ui.text("orderInfo").contains(QStringLiteral("7001")));
            // The confirmation shows no back button, so the device key has no on-screen
            // counterpart here.
            QVERIFY(!ui.visible(QStringLiteral("backBtn")));
        } else if (before == "cancelled") {
            ui.screen<WinOrderDetail>()->cancelOrderSuccess(Answer());
            // Makes sure the alert is really up, since the key is meant to act on it.
            QCOMPARE(ui.alertText(), QStringLiteral("取消成功"));
        }
        if (before == "alert" || before.endsWith(", alert"))
            Dialog::alert(QStringLiteral("服务器繁忙，请稍后再试"), nullptr, true, [&] { ++okRuns; });
        else if (before == "confirm")
            Dialog::confirm(QStringLiteral("确定吗?"), nullptr, true, [&] { ++okRuns; });
        else if (before == "busy")
            LoadingPanel::alert(ui.top());
        if (after == "map shown")
            QVERIFY(!mapView()->isVisible()); // under the pop-up: out of the way

        // The single key press under test; the checks that follow look at its result.
        QVERIFY(ui.back());
        QCOMPARE(levelNames(), levels);
        QVERIFY(ui.showsTopLevel());
        QVERIFY(ui.onScreen(levels.last()));
        // On an alert the key counts as OK, so its callback runs once. On a confirmation it must
        // close the question without running the OK callback, so the count stays 0.
        QCOMPARE(okRuns, before == "alert" || before.endsWith(", alert") ? 1 : 0);
        QCOMPARE(ui.dialogCount(), 0);
        // The busy panel is the one pop-up the key may not close; in the other rows no panel may
        // be left.
        QCOMPARE(LoadingPanel::panel() != nullptr, after == "busy open");
        QCOMPARE(Modals::i()->active(), after == "busy open");
        if (after == "pager closed") {
            auto *pane = qobject_cast<VGroupPhotos *>(ui.item(QStringLiteral("photos")));
            QVERIFY(pane && !pane->showBigMode());
            // Closing the pager must leave the photos tab selected.
            QCOMPARE(detail()->viewState(), QStringLiteral("photos"));
        } else if (after == "no map") {
            QVERIFY(ui.waitFor([&] { return mapView() == nullptr; }));
        } else if (after == "map shown") {
            QVERIFY(mapView() && mapView()->isVisible());
        } else if (after == "no order") {
            QCOMPARE(ModelLocator::i()->order(), nullptr);
        } else if (after == "order kept") {
            // Checked first, because a deleted order would make both sides of the next comparison
            // null if the model had dropped it too, and that would pass.
            QVERIFY(startedOrder);
            QCOMPARE(ModelLocator::i()->order(), startedOrder.data());
        } else if (after == "platform") {
            // False tells that the app did not take the key, which leaves it to the platform.
            QVERIFY(!ViewControl::i()->deviceBack());
        } else if (after == "busy open") {
            QCOMPARE(levelNames(), before_levels);
            LoadingPanel::hide();
            QVERIFY(ui.back()); // with the panel gone the key is the screen's again
            QCOMPARE(levelNames(), QStringList{HOME});
        }
    }

    // Every map view steps aside while a pop-up shows, so the pop-up's buttons
    // stay within reach, and comes back after.
    void popupsOverMapsHideTheMap_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("popup");
        QTest::newRow("hotel detail, server alert") << "WinHotelDetail" << "alert";
        QTest::newRow("hotel detail, busy panel") << "WinHotelDetail" << "busy";
        QTest::newRow("result list, server alert") << "WinHotelSearchResult" << "alert";
        QTest::newRow("hotel map, server alert") << "WinHotelMap" << "alert";
        QTest::newRow("group map, server alert") << "WinHotelgroupMap" << "alert";
        QTest::newRow("group map, two alerts") << "WinHotelgroupMap" << "two alerts";
        QTest::newRow("hotel detail, map opened under an alert") << "WinHotelDetail" << "alert first";
    }
    void popupsOverMapsHideTheMap()
    {
        QFETCH(QString, path);
        QFETCH(QString, popup);
        // dataFor() has nothing for the map screens, so the hotel is set in the model before they
        // open.
        ModelLocator::i()->setCurrentHotelId(QStringLiteral("1201"));
        QVERIFY(openPath(path));
        auto openMap = [&] {
            if (path == "WinHotelDetail")
                return showDetailTab(QStringLiteral("map"));
            if (path == "WinHotelSearchResult")
                return ui.press(QStringLiteral("map"));
            return true; // the map screens open theirs at once
        };
        // The reverse order: the alert is already up when the map view is made, so the view has to
        // start hidden and appear on OK.
        if (popup == "alert first") {
            Dialog::alert(QStringLiteral("服务器繁忙，请稍后再试"));
            QVERIFY(openMap());
            // Checked apart from visibility, so a missing view is not mistaken for a hidden one.
            QVERIFY(mapView());
            QVERIFY(!mapView()->isVisible());
            QVERIFY(ui.pressAlertOk());
            QVERIFY(mapView()->isVisible());
            return;
        }
        QVERIFY(openMap());
        QVERIFY(ui.waitFor([&] { return mapView() && mapView()->isVisible(); }));
        // Remembered for the last check; if the view is destroyed meanwhile, the pointer turns
        // null instead of dangling.
        QPointer<QQuickItem> view = mapView();
        if (popup == "busy") {
            LoadingPanel::alert(ui.top());
            QVERIFY(!view->isVisible());
            // Hiding the panel has to bring the view back at once, as no wait follows.
            LoadingPanel::hide();
            QVERIFY(view->isVisible());
            return;
        }
        // A server failure while the map is up, as the gateway client reports one.
        JsonService::alert(QStringLiteral("系统维护中，请稍后再试"));
        if (popup == "two alerts")
            Dialog::alert(QStringLiteral("第二条提示"));
        QVERIFY(!view->isVisible());
        if (path == "WinHotelDetail") {
            // Gives the window time to draw the alert before the picture is taken.
            QTest::qWait(300);
            ui.shoot(QStringLiteral("Dialog_over_map"));
        }
        QVERIFY(ui.pressAlertOk()); // a tap on the OK the guest sees
        // With one alert the map is back after this OK. With two, the other is still open, so the
        // map must stay hidden until the second OK.
        QCOMPARE(view->isVisible(), popup != "two alerts");
        if (popup == "two alerts") {
            QVERIFY(ui.pressAlertOk());
            QVERIFY(view->isVisible());
        }
        QCOMPARE(ui.dialogCount(), 0);
        QVERIFY(view == mapView()); // the same view, not a new load
    }
};

// The Q_OBJECT class is declared in this .cpp file, so its moc output has to be included below it.
SOLVANE_SCREEN_TEST_MAIN(TestUiNavigation)
#include "tst_ui_navigation.moc"
