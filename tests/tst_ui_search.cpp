// The group search form, its city and brand pickers, the stay-date picker, the
// result list with its map page and the branch list, driven on the real screens
// against the gateway stand-in (through a recording pass-through), and against
// the in-process fake where an answer must be forced.
#include "FakeGateway.h"
#include "GatewayProcess.h"
#include "ScreenDriver.h"
#include "ServiceControl.h"
#include "model/Card.h"
#include "model/Hotel.h"
#include "model/HotelSearchResult.h"
#include "model/RateType.h"
#include "model/SearchCondition.h"
#include "util/DateUtil.h"
#include "views/GroupHome3View.h"
#include "views/HomeView.h"
#include "views/booking/DateRenderer.h"
#include "views/booking/HotelSearchListItemRenderer.h"
#include "views/booking/WinChooseDate.h"
#include "views/booking/WinHotelBooking.h"
#include "views/booking/WinHotelSearchResult.h"

#include <QUrlQuery>
#include <cmath>

// Sets up the shared search condition, drives the screens through ui, and checks what reached a
// gateway, what is shown and which screen is on top. Requests go to the host held in AppConfig:
// init() points it at gw, which records and forwards to the server process, and a test calls
// useFake() to get scripted answers instead. The condition, signed-in user, guest position and
// picker clock live in singletons or statics that outlast a test, so init() sets them again each
// time. Answers and screen changes arrive asynchronously, so a test waits for the request or the
// screen before it reads either.
static const char *BOOKING = ViewControl::WIN_HOTEL_BOOKING;
static const char *RESULTS = GroupHome3View::WIN_HOTEL_SEARCH_RESULT;
static const char *CHOOSE_DATE = GroupHome3View::WIN_CHOOSE_DATE;
static const char *CHOOSE_CITY = GroupHome3View::WIN_CHOOSE_CITY;
// Spelled out as a URL, while the other screens here are named by constants of the view classes,
// so moving that QML file means changing this line by hand.
static const char *CHOOSE_BRAND = "qrc:/Solvane/views/booking/WinChooseHotelBrand.qml";
static const char *SUB_HOTELS = HomeView::WIN_SUB_HOTEL_LIST;
static const char *DETAIL = ViewControl::WIN_HOTEL_DETAIL;

// Qt Test runs initTestCase() once, then each private slot in the order declared, and repeats a
// slot for every row that its _data partner adds. All of them share one server process, one
// recording gateway, one fake and one running application, so a test must not count on a fresh
// window or model.
class TestUiSearch : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    // Made in initTestCase(), once the server has a URL to forward to; useServer() dereferences it
    // without a check and so must not run earlier. Being declared after server, it is destroyed
    // before it.
    std::unique_ptr<FakeGateway> gw; // in front of the stand-in
    FakeGateway fake;
    ScreenDriver ui;

    // Tests write to this object before they open a form and read back from it what the screen
    // changed.
    SearchCondition *condition() { return ModelLocator::i()->condition(); }
    static QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }
    // Takes the machine's date, not the one given to WinChooseDate::setClock(), so tests that fix
    // the picker's clock build their dates without it.
    static QDateTime today() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }
    // The name holds both the day count and the code, so one look at the form's label proves that
    // this very promotion arrived: 7 and ADV7 give "提前7天预订 ADV7".
    RateType *promotion(const QString &code, int advance, int minDays)
    {
        auto *r = new RateType;
        r->set_rate_code(code);
        r->set_name(QStringLiteral("提前%1天预订 %2").arg(advance).arg(code));
        r->set_advance_day(advance);
        r->set_min_days(minDays);
        return r;
    }
    // The host counts when a request is sent, so a test may call this with the form already open,
    // and the next press of the search button goes to the fake.
    void useFake() { AppConfig::i()->set_host(fake.host()); }
    void useServer() { AppConfig::i()->set_host(gw->host()); }
    // Reads the data of whichever screen is current, and gives null if that is not a RecordList.
    // Call it after waitForScreen(RESULTS), and before a tap that leads on to another screen.
    RecordList *resultList() { return qobject_cast<RecordList *>(ViewControl::i()->currentData().value<QObject *>()); }
    // Looks through the cells of all months drawn and skips the blank fillers before comparing
    // dates. Null means that the day is not on the calendar, which one test uses to prove that 1
    // March is left out.
    DateRenderer *cell(const QDateTime &d)
    {
        for (DateRenderer *c : ui.all<DateRenderer>())
            if (!c->empty() && DateUtil::dateCompare(c->date(), d) == 0)
                return c;
        return nullptr;
    }
    // Leaves out hidden rows and rows without a record, then sorts by y so that index n is the nth
    // row from the top, whatever order ui.all() returns. isVisible() is about the item's flag and
    // not the viewport, so rows below the edge of the screen count too.
    QList<HotelSearchListItemRenderer *> resultRows()
    {
        QList<HotelSearchListItemRenderer *> rows;
        for (auto *r : ui.all<HotelSearchListItemRenderer>())
            if (r->isVisible() && r->record())
                rows << r;
        std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
        return rows;
    }

private slots:
    // The order matters: the server must be up before gw can forward to it, and the application
    // starts against gw so that its very first requests already pass through the recorder.
    void initTestCase()
    {
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        gw = std::make_unique<FakeGateway>();
        gw->forwardTo(server.url());
        QString error;
        QVERIFY2(ui.start(gw->host(), &error), qPrintable(error));
        // The hotels load after start() has returned, hence the wait of up to ten seconds. The
        // branch list test counts on the same 12.
        QTRY_COMPARE_WITH_TIMEOUT(ModelLocator::i()->hotelList()->count(), 12, 10000);
        QVERIFY(ModelLocator::i()->hotelBrands().size() >= 2);
    }
    // Runs before every test and before every data row. NaN stands for no position known, and the
    // empty function takes away a clock that a picker test installed. The stay is one night from
    // today, for one room and one adult, and tests rely on these values without setting them.
    void init()
    {
        useServer();
        ModelLocator::i()->setUser(nullptr);
        AppConfig::i()->set_latitude(std::nan(""));
        AppConfig::i()->set_longitude(std::nan(""));
        WinChooseDate::setClock({});
        condition()->set_check_in_date(today());
        condition()->set_check_out_date(DateUtil::addDate(today(), 1));
        condition()->set_city_name(QStringLiteral("上海市"));
        condition()->set_brand(QString());
        condition()->set_room_quantity(1);
        condition()->set_adult_quantity(1);
        // Forgetting earlier requests lets a test wait for request number 1 and know that it is
        // its own; clearing the fake keeps one test's scripted replies from answering the next.
        gw->forget();
        fake.clear();
    }

    // --- The search form ---------------------------------------------------

    void cityRowFollowsTheRoadIn_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<bool>("shown");
        // Zero and NaN are not the same here: zero brings the city row up, while NaN and a real
        // latitude such as 31.23 both keep it away.
        QTest::newRow("booking control cleared the position") << 0.0 << true;
        QTest::newRow("near-by search left its fix") << 31.23 << false;
        QTest::newRow("no position yet") << std::nan("") << false;
    }
    void cityRowFollowsTheRoadIn()
    {
        QFETCH(double, latitude);
        QFETCH(bool, shown);
        // init() resets the position in AppConfig but not this latitude in the condition, so a
        // test that depends on the city row sets it itself, before the form opens.
        condition()->set_latitude(latitude);
        QVERIFY(ui.open(BOOKING));
        QCOMPARE(ui.item("cities") != nullptr, shown);
        QCOMPARE(ui.item("citiesLabel") != nullptr, shown);
        // The form was opened without a promotion as its data, so the promotion box must be
        // absent.
        QVERIFY(!ui.item("boxPromotion"));
        if (shown) {
            QCOMPARE(ui.text("cities"), QStringLiteral("上海市"));
            // Hidden, the row takes no room: the date button moves up.
            const double withRow = ui.item("start")->mapToScene({0, 0}).y();
            // The button's place with the row is already stored as a number; the form is then
            // opened again without a position. A smaller scene y means higher up, so the row has
            // given back its space.
            condition()->set_latitude(std::nan(""));
            QVERIFY(ui.open(BOOKING));
            QVERIFY(ui.item("start")->mapToScene({0, 0}).y() < withRow);
        }
    }

    void countsHaveAFloorButNoMaximum_data()
    {
        QTest::addColumn<QString>("minus");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("label");
        QTest::newRow("rooms") << "roomMinus" << "roomPlus" << "roomQuantity";
        QTest::newRow("adults") << "adultMinus" << "adultPlus" << "adultQuantity";
    }
    void countsHaveAFloorButNoMaximum()
    {
        QFETCH(QString, minus);
        QFETCH(QString, plus);
        QFETCH(QString, label);
        QVERIFY(ui.open(BOOKING));
        // init() left the count at 1, so this press meets the floor and changes nothing. Nine
        // presses of plus then lead to 10, and a last press of minus to 9, which shows that minus
        // does work above the floor.
        QVERIFY(ui.press(minus));
        QCOMPARE(ui.text(label), QStringLiteral("1"));
        for (int n = 0; n < 9; ++n)
            QVERIFY(ui.press(plus));
        QCOMPARE(ui.text(label), QStringLiteral("10"));
        // The label could count by itself, so the field in the condition is compared too, each
        // data row with its own.
        QCOMPARE(label == QLatin1String("roomQuantity") ? condition()->room_quantity() : condition()->adult_quantity(), 10);
        QVERIFY(ui.press(minus));
        QCOMPARE(ui.text(label), QStringLiteral("9"));
    }

    void promotionSetsTheDates_data()
    {
        QTest::addColumn<int>("advance");
        QTest::addColumn<int>("minDays");
        QTest::addColumn<int>("inDays");
        QTest::addColumn<int>("outDays");
        // A promotion with no minimum stay still gets one night, since check-out may not fall on
        // check-in: 0 and 0 give today and tomorrow. In the next row 7 days ahead with 3 nights
        // gives day 7 and day 7 + 3 = 10.
        QTest::newRow("today, one night") << 0 << 0 << 0 << 1;
        QTest::newRow("7 days ahead, 3 nights") << 7 << 3 << 7 << 10;
    }
    void promotionSetsTheDates()
    {
        QFETCH(int, advance);
        QFETCH(int, minDays);
        QFETCH(int, inDays);
        QFETCH(int, outDays);
        // Days 20 and 25 match neither row's expected dates, so a form that kept the old stay
        // would fail the comparison.
        condition()->set_check_in_date(DateUtil::addDate(today(), 20));
        condition()->set_check_out_date(DateUtil::addDate(today(), 25));
        QVERIFY(ui.open(BOOKING, QVariant::fromValue<QObject *>(promotion(QStringLiteral("ADV7"), advance, minDays))));
        QVERIFY(ui.item("boxPromotion"));
        QCOMPARE(ui.text("lblPromotion"), QStringLiteral("提前%1天预订 ADV7").arg(advance));
        const QString in = DateUtil::formatDate(DateUtil::addDate(today(), inDays));
        const QString out = DateUtil::formatDate(DateUtil::addDate(today(), outDays));
        // The dates are compared in the condition first and then inside the button texts, which
        // hold more than the date and are therefore only searched for it.
        QCOMPARE(condition()->checkInDateDesc(), in);
        QCOMPARE(condition()->checkOutDateDesc(), out);
        QVERIFY(ui.text("start").contains(in));
        QVERIFY(ui.text("end").contains(out));
        if (advance == 7)
            ui.shoot(QStringLiteral("WinHotelBooking_promotion"));
    }

    void searchSendsTheConditionAndOpensTheResults()
    {
        condition()->set_latitude(0);
        // Two rooms and three adults differ from each other and from the defaults, so a mixed-up
        // or unset count would show in the query.
        condition()->set_room_quantity(2);
        condition()->set_adult_quantity(3);
        QVERIFY(ui.open(BOOKING));
        ui.shoot(QStringLiteral("WinHotelBooking"));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        // The press returns before the request has gone through the gateway, so last() may be read
        // only after this wait.
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), 1));
        const auto q = gw->last(QStringLiteral("search_hotel_rates"));
        QCOMPARE(q.value("condition.rate_codes"), QStringLiteral("WEB"));
        QCOMPARE(q.value("condition.hotelgroup_id"), QStringLiteral("120"));
        QVERIFY(!q.has("condition.hotel_id")); // the whole group
        QCOMPARE(q.value("condition.city_name"), QStringLiteral("上海市"));
        QCOMPARE(q.value("condition.check_in_date"), condition()->checkInDateDesc());
        QCOMPARE(q.value("condition.check_out_date"), condition()->checkOutDateDesc());
        QCOMPARE(q.value("condition.room_quantity"), QStringLiteral("2"));
        // The adult count stays in the condition, but the query is expected without it, even when
        // it was changed from the default.
        QVERIFY(!q.has("condition.adult_quantity"));
        QCOMPARE(q.value("condition.payment_mode_id"), QStringLiteral("0"));
        QCOMPARE(q.value("condition.page_size"), QStringLiteral("100"));
        QCOMPARE(q.value("sob.sob_code"), QStringLiteral("LANTING"));
        QVERIFY(ui.waitForScreen(RESULTS));
        RecordList *list = resultList();
        QVERIFY(list && list->count() > 0);
        ui.settle();
        // Every record needs a visible row, and the first row must hold the very object that the
        // list has at index 0, not merely an equal one.
        QCOMPARE(resultRows().size(), list->count());
        QCOMPARE(resultRows().first()->property("record").value<QObject *>(), list->get(0));
    }

    // The code sent: the promotion's, the configured one after it, and the
    // member's whenever a member is signed in.
    void rateCodeOfTheSearch_data()
    {
        QTest::addColumn<QString>("promotionCode");
        QTest::addColumn<QString>("memberCode");
        QTest::addColumn<QString>("sent");
        QTest::newRow("guest, promotion") << "ADV7" << "" << "ADV7";
        // This row relies on following the one above: ADV7 was used by the search before, and a
        // form opened without a promotion must go back to WEB.
        QTest::newRow("guest, no promotion after one") << "" << "" << "WEB";
        QTest::newRow("member, promotion") << "ADV7" << "MEM" << "MEM";
        QTest::newRow("member, no promotion") << "" << "GOLD" << "GOLD";
    }
    void rateCodeOfTheSearch()
    {
        QFETCH(QString, promotionCode);
        QFETCH(QString, memberCode);
        QFETCH(QString, sent);
        // The member is signed in before the form opens; init() signs out again before the next
        // row, so the guest rows start without a user.
        if (!memberCode.isEmpty()) {
            auto *card = new Card;
            card->set_card_no(QStringLiteral("8800001"));
            card->set_rate_code(memberCode);
            ModelLocator::i()->setUser(card);
        }
        QVariant data;
        // Without a promotion the variant stays invalid, which opens the form in the ordinary way.
        if (!promotionCode.isEmpty())
            data = QVariant::fromValue<QObject *>(promotion(promotionCode, 7, 0));
        QVERIFY(ui.open(BOOKING, data));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), 1));
        QCOMPARE(gw->last(QStringLiteral("search_hotel_rates")).value("condition.rate_codes"), sent);
        // The member's code replaces the other one in the request only. With ADV7 and MEM the
        // query carries MEM while the condition still says ADV7, so signing out does not lose the
        // promotion.
        QCOMPARE(condition()->rate_codes(), promotionCode.isEmpty() ? QStringLiteral("WEB") : promotionCode);
        // Waiting for the result screen ends this search within its own row, before init() resets
        // the condition for the next.
        QVERIFY(ui.waitForScreen(RESULTS));
    }

    void emptyAnswerAlertsAndStays_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("alert");
        // A well-formed but empty list is a real answer and gets the form's own "nothing found"
        // text. The other two bodies hold no list at all, so they get the failure text, each with
        // its own reason on the second line.
        QTest::newRow("empty list") << QByteArray(R"({"room_avail_records":[]})")
                                    << QString::fromUtf8(WinHotelBooking::EMPTY_ANSWER);
        // No list heard is no "nothing found": the search failed.
        QTest::newRow("no such key") << QByteArray("{}") << "酒店查询失败，请稍后再试\n原因：服务器返回的数据不完整";
        QTest::newRow("empty body") << QByteArray() << "酒店查询失败，请稍后再试\n原因：服务器没有返回数据";
    }
    void emptyAnswerAlertsAndStays()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, alert);
        QVERIFY(ui.open(BOOKING));
        // The form opens against the usual gateway, and only the search itself is answered by the
        // fake.
        useFake();
        fake.reply(QStringLiteral("search_hotel_rates"), body);
        const int depth = ViewControl::i()->depth();
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QTRY_COMPARE(ui.alertText(), alert);
        QCOMPARE(Dialog::openDialogs().size(), 1);
        // Depth and URL would still look right at the moment the alert appears, so a result screen
        // pushed a little later gets time to show up before they are compared.
        QTest::qWait(200);
        QCOMPARE(ViewControl::i()->depth(), depth);
        QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(BOOKING));
        if (body.isEmpty())
            ui.shoot(QStringLiteral("WinHotelBooking_empty"));
        ui.closeDialogs();
    }

    // Each press sends a search of its own, and each answer with hotels opens its own result
    // screen, even when the form is no longer on top. This pins down that behaviour: a guard
    // against double presses would change the counts here.
    void twoQuickPressesStackTwoResultLists()
    {
        QVERIFY(ui.open(BOOKING));
        const int depth = ViewControl::i()->depth();
        useFake();
        // The second answer comes after the first one's result list covered the form.
        fake.replyOnce(QStringLiteral("search_hotel_rates"),
                       R"({"room_avail_records":[{"hotel_id":"1201","hotel_name":"澜庭酒店"}]})", 200, 50);
        // The replies are used in the order they were queued: the first press gets 1201 after a
        // delay of 50, the second gets 1202 after 900. That gap is what lets the test see the
        // depth grow by one and then by two.
        fake.replyOnce(QStringLiteral("search_hotel_rates"),
                       R"({"room_avail_records":[{"hotel_id":"1202","hotel_name":"澜庭精选"}]})", 200, 900);
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(fake.waitForRequests(2));
        QTRY_COMPARE(ViewControl::i()->depth(), depth + 1);
        // The longer timeout covers the delayed second answer as well as the screen change that
        // follows it.
        QTRY_COMPARE_WITH_TIMEOUT(ViewControl::i()->depth(), depth + 2, 3000);
        QCOMPARE(fake.count(QStringLiteral("search_hotel_rates")), 2);
        // The screen on top must show the later answer, 1202, and not a second copy of the first.
        QCOMPARE(resultList()->get(0)->property("hotel_id").toString(), QStringLiteral("1202"));
        QCOMPARE(ViewControl::i()->levelUrls().mid(depth).size(), 2);
        QVERIFY(ui.waitForScreen(RESULTS));
    }

    void serverFailureAlertsAndTheFormStaysUsable()
    {
        QVERIFY(ui.open(BOOKING));
        // The fault is set in the server process itself, so the failing answer takes the whole way
        // back through gw. It lasts until clearFault(), which therefore comes before the second
        // press.
        QVERIFY(server.setFault(QStringLiteral("search_hotel_rates"), QStringLiteral("server_failure")));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QTRY_VERIFY(!ui.alertText().isEmpty());
        // The exact wording is left open; what counts is that a failed search is not reported as
        // an empty one.
        QVERIFY(ui.alertText() != QString::fromUtf8(WinHotelBooking::EMPTY_ANSWER));
        ui.closeDialogs();
        QVERIFY(server.clearFault(QStringLiteral("search_hotel_rates")));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(RESULTS));
    }

    // A search that got no answer says why and leaves the form as it was.
    void transportFailureSaysWhy_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("closed") << "close";
        QTest::newRow("html") << "html";
        QTest::newRow("http 500") << "http500";
    }
    void transportFailureSaysWhy()
    {
        QFETCH(QString, mode);
        QVERIFY(ui.open(BOOKING));
        useFake();
        QVERIFY(fake.setFault(QStringLiteral("search_hotel_rates"), mode));
        const int depth = ViewControl::i()->depth();
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        // Only the opening of the alert is compared, because the reason after it depends on how
        // the connection failed.
        QTRY_VERIFY(ui.alertText().startsWith(QStringLiteral("酒店查询失败，请稍后再试")));
        QCOMPARE(Dialog::openDialogs().size(), 1);
        QCOMPARE(ViewControl::i()->depth(), depth);
        ui.closeDialogs();
        QVERIFY(fake.clearFault(QStringLiteral("search_hotel_rates")));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        // No reply is scripted for the second search, so the test checks just that it was sent.
        // The count includes the failed one, hence 2. Whatever alert follows is closed before the
        // next row.
        QTRY_COMPARE(fake.count(QStringLiteral("search_hotel_rates")), 2);
        ui.closeDialogs();
    }

    // --- The pickers -------------------------------------------------------

    void cityPickerWritesTheConditionAndPops()
    {
        condition()->set_latitude(0);
        QVERIFY(ui.open(BOOKING));
        QVERIFY(ui.tap(QStringLiteral("cities")));
        QVERIFY(ui.waitForScreen(CHOOSE_CITY));
        ui.settle();
        const QStringList cities = ModelLocator::i()->hotelCityNames();
        // Comparing the list's count with the model proves that no city is missing; the row names
        // count from zero, so cityRow_1 is the second city.
        QCOMPARE(ui.top()->findChild<QQuickItem *>("cityList")->property("count").toInt(), cities.size());
        QCOMPARE(ui.text("cityRow_1"), cities.at(1));
        ui.shoot(QStringLiteral("WinChooseCity"));
        QVERIFY(ui.tap(QStringLiteral("cityRow_1")));
        QVERIFY(ui.waitForScreen(BOOKING));
        ui.settle();
        // The choice must land in the condition and also in the label of the form that is back on
        // top, since the form was open all the while and has to update itself.
        QCOMPARE(condition()->city_name(), cities.at(1));
        QCOMPARE(ui.text("cities"), cities.at(1));
    }

    void brandPickerWritesTheConditionAndTheSearchSendsIt()
    {
        QVERIFY(ui.open(BOOKING));
        QVERIFY(ui.item("brand")); // three brands in the group
        QVERIFY(ui.tap(QStringLiteral("brand")));
        QVERIFY(ui.waitForScreen(CHOOSE_BRAND));
        ui.settle();
        const QStringList brands = ModelLocator::i()->hotelBrands();
        QCOMPARE(ui.top()->findChild<QQuickItem *>("brandList")->property("count").toInt(), brands.size());
        ui.shoot(QStringLiteral("WinChooseHotelBrand"));
        QVERIFY(ui.tap(QStringLiteral("brandRow_2")));
        QVERIFY(ui.waitForScreen(BOOKING));
        ui.settle();
        // init() emptied the brand, so this value can come only from the tapped row. The search at
        // the end follows it on into the query.
        QCOMPARE(condition()->brand(), brands.at(2));
        QCOMPARE(ui.text("brand"), brands.at(2));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(gw->waitFor(QStringLiteral("search_hotel_rates"), 1));
        QCOMPARE(gw->last(QStringLiteral("search_hotel_rates")).value("condition.brand"), brands.at(2));
    }

    // --- The stay-date picker, on 2014-12-20 with a stay of 22 to 25 December --

    void datePickerMonthsAndCellStates()
    {
        // The clock must be set before the picker opens. Three in the afternoon is later than
        // midnight of the same day, so a picker that compared times instead of dates would switch
        // off the 20th.
        WinChooseDate::setClock([] { return QDateTime(QDate(2014, 12, 20), QTime(15, 0)); });
        condition()->set_check_in_date(day(2014, 12, 22));
        condition()->set_check_out_date(day(2014, 12, 25));
        // This shared flag tells the picker which end of the stay is being chosen. The date
        // buttons of the form set it on their way here; since the picker is opened directly, the
        // test has to do it.
        ServiceControl::i()->setSettingStartDate(true);
        QVERIFY(ui.open(CHOOSE_DATE));
        QStringList titles;
        // Three months are expected, beginning with that of the clock and running over the turn of
        // the year. The next two checks fix the end: 28 February is drawn, 1 March is not.
        for (QQuickItem *t : ui.items(QStringLiteral("monthTitle")))
            titles << t->property("text").toString();
        QCOMPARE(titles, (QStringList{"2014年12月", "2015年1月", "2015年2月"}));
        QVERIFY(cell(day(2015, 2, 28)));
        QVERIFY(!cell(day(2015, 3, 1)));
        QVERIFY(ui.item("start")->property("checked").toBool());
        QVERIFY(!ui.item("end")->property("checked").toBool());

        // A day of December 2014, whether the selection mark shows, how opaque it is, and whether
        // the day is off. The opacity is compared only for selected days, so the 1 given for the
        // others has no effect.
        struct Look { int d; bool sel; double alpha; bool dis; };
        // A failed check inside this lambda returns from the lambda only: the test is marked as
        // failed, but the lines after the call still run.
        auto check = [&](const QList<Look> &looks) {
            for (const Look &l : looks) {
                DateRenderer *c = cell(day(2014, 12, l.d));
                QVERIFY(c);
                QCOMPARE(c->selectedVisible(), l.sel);
                if (l.sel)
                    QCOMPARE(c->selectedAlpha(), l.alpha);
                QCOMPARE(c->disabledVisible(), l.dis);
                // What shows follows the state.
                QCOMPARE(c->findChild<QQuickItem *>("selectedR")->isVisible(), l.sel);
                QCOMPARE(c->findChild<QQuickItem *>("disableR")->isVisible(), l.dis);
                QCOMPARE(c->findChild<QQuickItem *>("date")->property("text").toString(), QString::number(l.d));
            }
        };
        // Choosing check-in: past days off, the two ends full, inside half.
        check({{19, false, 1, true}, {20, false, 1, false}, {21, false, 1, false}, {22, true, 1, false},
               {23, true, 0.5, false}, {24, true, 0.5, false}, {25, true, 1, false}, {26, false, 1, false}});
        ui.shoot(QStringLiteral("WinChooseDate"));
        // Choosing check-out: the days before check-in go off at once.
        QVERIFY(ui.press(QStringLiteral("end")));
        QVERIFY(!ServiceControl::i()->settingStartDate());
        QVERIFY(ui.item("end")->property("checked").toBool());
        QVERIFY(!ui.item("start")->property("checked").toBool());
        // Against the first round the 20th and 21st have changed to off. The 22nd keeps its full
        // mark although pressing it now does nothing, as the test of presses shows.
        check({{19, false, 1, true}, {20, false, 1, true}, {21, false, 1, true}, {22, true, 1, false},
               {23, true, 0.5, false}, {26, false, 1, false}});
        ui.shoot(QStringLiteral("WinChooseDate_checkout"));
        // A second press on the selected toggle leaves it selected.
        QVERIFY(ui.press(QStringLiteral("end")));
        QVERIFY(ui.item("end")->property("checked").toBool());
        QVERIFY(ui.press(QStringLiteral("start")));
        // Back at check-in the two days must be open again, so the state follows the toggle in
        // both directions.
        check({{20, false, 1, false}, {21, false, 1, false}});
        // Blanks keep their place: December 2014 begins on a Monday.
        int blanks = 0;
        // Blanks of all three months are found, so only those sharing a parent with 1 December are
        // counted. Weeks begin on Sunday, so a month that begins on a Monday needs exactly one.
        for (DateRenderer *c : ui.all<DateRenderer>())
            if (c->empty() && c->parentItem() == cell(day(2014, 12, 1))->parentItem())
                ++blanks;
        QCOMPARE(blanks, 1);
    }

    // Every day stands under its own weekday, read from where the cells lie: the
    // 1st of each month under the header of its weekday, and the days after it
    // one column on, wrapping after Saturday.
    void datePickerDaysUnderTheirWeekdays_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("firstWeekdays"); // of the three months shown
        // The expected names are those of 1 December, 1 January and 1 February. The last is a
        // Sunday, so February 2015 has no blanks at all and fills just four rows.
        QTest::newRow("Dec 2014: Mon, Thu, Sun") << QDate(2014, 12, 20) << QStringList{"一", "四", "日"};
        QTest::newRow("Dec 2026: Tue, Fri, Mon") << QDate(2026, 12, 20) << QStringList{"二", "五", "一"};
        // The other extreme: 1 May 2027 is a Saturday, so six blanks and 31 days make 37 cells and
        // need a sixth row. Today being the 31st also tests the step into April, which has no such
        // day.
        QTest::newRow("Mar 2027: Mon, Thu, Sat") << QDate(2027, 3, 31) << QStringList{"一", "四", "六"};
    }
    void datePickerDaysUnderTheirWeekdays()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, firstWeekdays);
        // The clock stays installed after this function returns, until init() clears it, so the
        // date is captured by value.
        WinChooseDate::setClock([today] { return QDateTime(today, QTime(9, 0)); });
        condition()->set_check_in_date(QDateTime(today, QTime(0, 0)));
        condition()->set_check_out_date(QDateTime(today.addDays(1), QTime(0, 0)));
        ServiceControl::i()->setSettingStartDate(true);
        QVERIFY(ui.open(CHOOSE_DATE));
        ui.settle();
        const QStringList names{"日", "一", "二", "三", "四", "五", "六"};
        for (int m = 0; m < 3; ++m) {
            // Months are counted on from the 1st, so the length of a month never shifts the
            // result.
            const QDate first = QDate(today.year(), today.month(), 1).addMonths(m);
            DateRenderer *one = cell(QDateTime(first, QTime(0, 0)));
            QVERIFY(one);
            // The header of the column the 1st lies in, in the 1st's own month.
            QQuickItem *box = one->parentItem();
            // Every month has weekday headers with the same names, so the enclosing calendar box
            // is found first and the search for headers is confined to it.
            while (box && !box->inherits("CalendarBox"))
                box = box->parentItem();
            QVERIFY(box);
            // Takes the middle of the cell and looks for the header whose width covers it. The
            // result is 0 for Sunday to 6 for Saturday, -1 when the cell lies under none, and -2
            // when a header is missing.
            auto column = [&](DateRenderer *c) {
                const double x = c->mapToScene({c->width() / 2, 0}).x();
                for (int w = 0; w < 7; ++w) {
                    QQuickItem *head = ui.items(QStringLiteral("weekday_%1").arg(w), box).value(0);
                    if (!head)
                        return -2;
                    const double left = head->mapToScene({0, 0}).x();
                    // The left edge belongs to the column and the right edge to the next one, so a
                    // point on the border between two headers matches one of them only.
                    if (x >= left && x < left + head->width())
                        return w;
                }
                return -1;
            };
            // value() returns an empty string for the negative results, so a misplaced cell fails
            // the comparison instead of indexing out of range.
            QCOMPARE(names.value(column(one)), firstWeekdays.at(m));
            // Each later day one column on; a new row after Saturday.
            for (QDate d = first; d.month() == first.month(); d = d.addDays(1)) {
                DateRenderer *c = cell(QDateTime(d, QTime(0, 0)));
                QVERIFY(c);
                // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0, the
                // first column.
                QCOMPARE(column(c), d.dayOfWeek() % 7);
                // The blanks before the 1st are added to the days before d. For December 2014
                // there is one blank: the 6th gives (5 + 1) / 7 = 0, the first row, and Sunday the
                // 7th gives (6 + 1) / 7 = 1.
                const int row = (d.day() - 1 + first.dayOfWeek() % 7) / 7;
                // Cells are placed from the top of their own month's grid, so y divided by the
                // height is the row; rounding takes up fractions left by the layout.
                QCOMPARE(qRound(c->y() / c->height()), row);
            }
        }
        // One side is a QByteArray, so the contents of the tags are compared and not two pointers.
        if (QTest::currentDataTag() == QByteArray("Dec 2026: Tue, Fri, Mon")) {
            // February 2027 in view: it begins on a Monday.
            QQuickItem *feb = cell(day(2027, 2, 1));
            while (feb && !feb->inherits("CalendarBox"))
                feb = feb->parentItem();
            QVERIFY(feb);
            auto *flick = ui.item(QStringLiteral("dates"));
            // Mapping to the content item gives the month's place in the whole calendar,
            // regardless of how far the view is scrolled.
            const double y = feb->mapToItem(flick->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
            const double bottom = flick->property("contentHeight").toDouble() - flick->height();
            // The last scroll position is the content height less the view's own. It turns
            // negative if everything fits, and std::clamp needs its upper bound not to be below
            // the lower, hence the inner max.
            flick->setProperty("contentY", std::clamp(y, 0.0, std::max(0.0, bottom)));
            QTest::qWait(50);
            ui.shoot(QStringLiteral("WinChooseDate_feb"));
        }
    }

    void datePickerPresses_data()
    {
        QTest::addColumn<bool>("choosingCheckIn");
        QTest::addColumn<QDate>("pressed");
        QTest::addColumn<QDate>("checkOut");   // before the press
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QDate>("newIn");
        QTest::addColumn<QDate>("newOut");
        QTest::newRow("past day ignored") << true << QDate(2014, 12, 19) << QDate(2014, 12, 25) << false
                                          << QDate(2014, 12, 22) << QDate(2014, 12, 25);
        // The clock in this test stands at 23:30, and even so today must still be open as a
        // check-in day.
        QTest::newRow("today can be picked") << true << QDate(2014, 12, 20) << QDate(2014, 12, 25) << true
                                             << QDate(2014, 12, 20) << QDate(2014, 12, 25);
        // The stay must keep at least one night: check-in on the 25th passes the old check-out,
        // which therefore moves to the 26th. The next row shows that a check-out still later than
        // the new check-in is left alone.
        QTest::newRow("check-in past check-out moves it") << true << QDate(2014, 12, 25) << QDate(2014, 12, 22)
                                                          << true << QDate(2014, 12, 25) << QDate(2014, 12, 26);
        QTest::newRow("check-in before check-out keeps it") << true << QDate(2014, 12, 21) << QDate(2014, 12, 24)
                                                            << true << QDate(2014, 12, 21) << QDate(2014, 12, 24);
        // Check-out on the day of check-in would be a stay of no nights, so the press changes
        // nothing and the picker stays open.
        QTest::newRow("check-out: check-in day ignored") << false << QDate(2014, 12, 22) << QDate(2014, 12, 25)
                                                         << false << QDate(2014, 12, 22) << QDate(2014, 12, 25);
        QTest::newRow("check-out: before check-in ignored") << false << QDate(2014, 12, 21) << QDate(2014, 12, 25)
                                                            << false << QDate(2014, 12, 22) << QDate(2014, 12, 25);
        // From 22 December to 28 February is 9 + 31 + 28 = 68 nights, ending on the last day the
        // calendar draws.
        QTest::newRow("check-out: far day, no longest stay") << false << QDate(2015, 2, 28) << QDate(2014, 12, 25)
                                                             << true << QDate(2014, 12, 22) << QDate(2015, 2, 28);
    }
    void datePickerPresses()
    {
        QFETCH(bool, choosingCheckIn);
        QFETCH(QDate, pressed);
        QFETCH(QDate, checkOut);
        QFETCH(bool, picked);
        QFETCH(QDate, newIn);
        QFETCH(QDate, newOut);
        WinChooseDate::setClock([] { return QDateTime(QDate(2014, 12, 20), QTime(23, 30)); });
        condition()->set_check_in_date(day(2014, 12, 22));
        condition()->set_check_out_date(QDateTime(checkOut, QTime(0, 0)));
        // Opened from the form's date button, as a guest would.
        QVERIFY(ui.open(BOOKING));
        QVERIFY(ui.press(QLatin1String(choosingCheckIn ? "start" : "end")));
        QVERIFY(ui.waitForScreen(CHOOSE_DATE));
        ui.settle();
        // The button pressed on the form decides which end is chosen; the flag is checked here
        // because everything after it depends on that.
        QCOMPARE(ServiceControl::i()->settingStartDate(), choosingCheckIn);
        DateRenderer *c = cell(QDateTime(pressed, QTime(0, 0)));
        QVERIFY(c);
        // Far cells lie below the view: scroll there first.
        auto *flick = ui.item(QStringLiteral("dates"));
        const double y = c->mapToItem(flick->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
        // Stops 40 above the cell so that it does not sit right at the edge of the view, and never
        // scrolls above the top. The short wait lets the view follow before the press.
        flick->setProperty("contentY", std::max(0.0, y - 40));
        QTest::qWait(50);
        ui.press(c);
        if (picked) {
            QVERIFY(ui.waitForScreen(BOOKING));
            ui.settle();
            QVERIFY(ui.text(choosingCheckIn ? "start" : "end").contains(DateUtil::formatDate(QDateTime(pressed, QTime()))));
        } else {
            // An ignored press gives no sign to wait for, so the test allows time for a wrong
            // return to the form and then checks that the picker is still there.
            QTest::qWait(300);
            QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(CHOOSE_DATE));
        }
        // Both ends are compared in every row, since a press on one may move the other or must
        // leave it untouched.
        QCOMPARE(condition()->check_in_date().date(), newIn);
        QCOMPARE(condition()->check_out_date().date(), newOut);
    }

    // --- The result list ---------------------------------------------------

    void resultRowsWithAndWithoutAPosition()
    {
        useFake();
        // One hotel away from the guest, one at the guest's place, one without a position.
        fake.reply(QStringLiteral("search_hotel_rates"), R"({"room_avail_records":[
            {"hotel_id":"1201","hotel_name":"澜庭酒店（人民广场店）","latitude":31.32,"longitude":120.62,"logo":"hotels/1201/logo.png"},
            {"hotel_id":"1202","hotel_name":"澜庭酒店（陆家嘴店）","latitude":31.30,"longitude":120.60},
            {"hotel_id":"1203","hotel_name":"栖澜酒店（徐家汇店）","latitude":0,"longitude":0}]})");
        // The search is run twice because the guest's position is set in AppConfig in between, and
        // the rows of the second run are built with it known.
        auto run = [&] {
            QVERIFY(ui.open(BOOKING));
            QVERIFY(ui.press(QStringLiteral("searchBtn")));
            QVERIFY(ui.waitForScreen(RESULTS));
            ui.settle();
        };
        run();
        QStringList infos;
        for (auto *r : resultRows())
            infos << r->info();
        QCOMPARE(infos, (QStringList{"", "", ""})); // no near-by search in this run
        AppConfig::i()->set_latitude(31.30);
        AppConfig::i()->set_longitude(120.60);
        run();
        infos.clear();
        for (auto *r : resultRows()) {
            infos << r->info();
            QCOMPARE(r->findChild<QQuickItem *>("info")->property("text").toString(), r->info());
        }
        // A difference of 0.02 degrees is about 2.2 km in latitude and, this far north, about 1.9
        // km in longitude, together 2.93 km. Equal coordinates give 0, which is still shown, while
        // a hotel at 0, 0 counts as having no position and shows nothing.
        QCOMPARE(infos, (QStringList{"距离 2.93 Km", "距离 0 Km", ""}));
        // A reused row recomputes: handed the hotel without a position, it shows none.
        HotelSearchListItemRenderer *first = resultRows().first();
        // Records are exchanged on a live row, as a list does when it reuses one; text left over
        // from the previous hotel would show up here.
        first->setRecord(resultList()->get(2));
        QCOMPARE(first->info(), QString());
        first->setRecord(resultList()->get(0));
        QCOMPARE(first->info(), QStringLiteral("距离 2.93 Km"));
    }

    void resultsFromTheServerShowLogosAndOpenTheDetail()
    {
        AppConfig::i()->set_latitude(31.23);
        AppConfig::i()->set_longitude(121.47);
        QVERIFY(ui.open(BOOKING));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(RESULTS));
        RecordList *list = resultList();
        // Logos come through the download cache at a quarter of the app's width.
        for (int n = 0; n < list->count(); ++n) {
            const QUrl logo(list->get(n)->property("logoUrl").toString());
            // Dividing by 4.0 keeps a fraction: an app width of 750 would ask for 187.5. The
            // address must carry exactly that text.
            QCOMPARE(QUrlQuery(logo).queryItemValue("width"), QString::number(AppConfig::i()->width() / 4.0));
        }
        auto logosShown = [this] {
            const auto rows = resultRows();
            // all_of is true for an empty range, so without the first test a list that has no rows
            // yet would pass as fully loaded.
            return !rows.isEmpty() && std::all_of(rows.cbegin(), rows.cend(), [](HotelSearchListItemRenderer *r) {
                auto *logo = r->findChild<QQuickItem *>(QStringLiteral("logo"));
                return logo && logo->property("status").toInt() == 1; // Image.Ready
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(logosShown(), 10000);
        QVERIFY(!resultRows().first()->info().isEmpty());
        QCOMPARE(ui.text("map"), QStringLiteral("周边地图"));
        ui.shoot(QStringLiteral("WinHotelSearchResult"));
        // The id is taken before the tap, because resultList() reads the data of the current
        // screen, which is the detail afterwards.
        const QString id = resultList()->get(1)->property("hotel_id").toString();
        ui.tap(resultRows().at(1));
        QVERIFY(ui.waitForScreen(DETAIL));
        auto *hotel = qobject_cast<Hotel *>(ViewControl::i()->currentData().value<QObject *>());
        QVERIFY(hotel);
        QCOMPARE(hotel->hotel_id(), id);
        // The detail must get the hotel object held by the model, not the search result that was
        // tapped or a copy.
        QCOMPARE(hotel, ModelLocator::i()->getHotel(id));
    }

    // New dates chosen on the result screen: the same search again for them, on
    // the same screen, its rows replaced. An answer for dates the guest has left
    // since is dropped; a failed search says so and is tried again on a tap.
    void newDatesFromTheResultsSearchAgain()
    {
        useFake();
        auto dayText = [](int n) { return DateUtil::formatDate(DateUtil::addDate(today(), n)); };
        // Every stay has a price of its own.
        const QHash<QString, int> prices{{dayText(0) + dayText(1), 515}, {dayText(6) + dayText(7), 448},
                                          {dayText(6) + dayText(9), 431}, {dayText(6) + dayText(8), 420},
                                          {dayText(6) + dayText(10), 402}};
        // Answers the search by the dates it carries, so the test need not script a reply for each
        // step; for other methods an empty result leaves the answer to the fake's own handling.
        fake.setHandler([prices](const FakeGateway::Request &r) -> std::optional<FakeGateway::Answer> {
            if (r.method != QLatin1String("search_hotel_rates"))
                return std::nullopt;
            const int price = prices.value(r.value("condition.check_in_date") + r.value("condition.check_out_date"), 1);
            FakeGateway::Answer a;
            a.body = QStringLiteral(R"({"room_avail_records":[{"hotel_id":"1201","hotel_name":"澜庭酒店（人民广场店）",
                "room_type_statuses":[{"room_type_id":1,"nights":1,"prices":{"WEB":[%1]}}]}]})").arg(price).toUtf8();
            return a;
        });
        auto priceTexts = [this] {
            QStringList out;
            for (auto *r : resultRows())
                out << r->findChild<QQuickItem *>(QStringLiteral("price"))->property("text").toString();
            return out;
        };
        // From the result screen's date button, as a guest would.
        auto pick = [this](const char *button, int days) {
            // Reports failure by returning false, since Qt Test's macros return without a value
            // and cannot be used in a function that gives one. The caller wraps the call in
            // QVERIFY.
            if (!ui.press(QLatin1String(button)) || !ui.waitForScreen(CHOOSE_DATE))
                return false;
            ui.settle();
            DateRenderer *c = cell(DateUtil::addDate(today(), days));
            if (!c)
                return false;
            auto *flick = ui.item(QStringLiteral("dates"));
            const double y = c->mapToItem(flick->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
            flick->setProperty("contentY", std::max(0.0, y - 40));
            QTest::qWait(50);
            return ui.press(c) && ui.waitForScreen(RESULTS);
        };
        QVERIFY(ui.open(BOOKING));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(RESULTS));
        QTRY_COMPARE(priceTexts(), QStringList{"￥515起"});
        // The list and the first request are kept so that the later search can be compared with
        // them.
        RecordList *list = resultList();
        const int depth = ViewControl::i()->depth();
        const FakeGateway::Request first = fake.last(QStringLiteral("search_hotel_rates"));

        // Check-in six days on (the picker moves check-out to the day after).
        QVERIFY(pick("start", 6));
        QTRY_COMPARE(priceTexts(), QStringList{"￥448起"});
        QCOMPARE(fake.count(QStringLiteral("search_hotel_rates")), 2);
        const FakeGateway::Request again = fake.last(QStringLiteral("search_hotel_rates"));
        QCOMPARE(again.value("condition.check_in_date"), dayText(6));
        QCOMPARE(again.value("condition.check_out_date"), dayText(7));
        // Each parameter other than the two dates must be the same as before. The comparison of
        // keys after the loop also catches a parameter that the second search added.
        for (auto it = first.query.cbegin(); it != first.query.cend(); ++it)
            if (!it.key().startsWith(QLatin1String("condition.check_")))
                QCOMPARE(again.value(it.key()), it.value()); // the same condition otherwise
        QCOMPARE(again.query.keys(), first.query.keys());
        QCOMPARE(resultList(), list); // the same screen, its rows replaced
        QCOMPARE(ViewControl::i()->depth(), depth);
        QCOMPARE(ui.find(QStringLiteral("notice"))->isVisible(), false);
        QVERIFY(ui.text("start").contains(dayText(6)));

        // The guest changes check-out twice before any answer: the late answer
        // for the stay left behind does not come back over the newer one.
        fake.setHold(true);
        QVERIFY(pick("end", 9));
        // The count runs on from the two searches answered so far, so this is the third; it is now
        // held back with no answer.
        QVERIFY(fake.waitFor(QStringLiteral("search_hotel_rates"), 3));
        QVERIFY(priceTexts().isEmpty()); // the old prices are for another stay
        QVERIFY(ui.text("notice").startsWith(QStringLiteral("正在查询")));
        ui.shoot(QStringLiteral("WinHotelSearchResult_searching"));
        QVERIFY(pick("end", 8));
        QVERIFY(fake.waitFor(QStringLiteral("search_hotel_rates"), 4));
        QCOMPARE(fake.heldCount(), 2);
        // The held requests are numbered by arrival: 0 is the stay until day 9, priced 431, and 1
        // is the one until day 8, priced 420. Releasing the newer first makes the older answer
        // come last.
        fake.release(1);
        QTRY_COMPARE(priceTexts(), QStringList{"￥420起"});
        fake.release(0);
        // A dropped answer leaves nothing to wait for, so the test gives it time to do harm and
        // then looks at the price again.
        fake.settle(300);
        QCOMPARE(priceTexts(), QStringList{"￥420起"});
        fake.setHold(false);

        // A search that fails says so; a tap on the notice sends it again.
        fake.setFault(QStringLiteral("search_hotel_rates"), QStringLiteral("http500"));
        QVERIFY(pick("end", 10));
        QTRY_VERIFY(ui.text("notice").contains(QStringLiteral("点此重试")));
        QVERIFY(ui.text("notice").startsWith(QStringLiteral("未能查询")));
        QVERIFY(priceTexts().isEmpty());
        // Here a failure is told in the notice within the list, unlike on the search form, where
        // it opens an alert.
        QCOMPARE(ui.dialogCount(), 0);
        ui.shoot(QStringLiteral("WinHotelSearchResult_failed"));
        fake.clearFault(QStringLiteral("search_hotel_rates"));
        // Counted after the failed search and before the tap, so sent + 1 proves that one tap
        // sends exactly one request. The fault is already cleared, and the handler answers with
        // 402 for days 6 to 10.
        const int sent = fake.count(QStringLiteral("search_hotel_rates"));
        QVERIFY(ui.tap(QStringLiteral("notice")));
        QTRY_COMPARE(priceTexts(), QStringList{"￥402起"});
        QCOMPARE(fake.count(QStringLiteral("search_hotel_rates")), sent + 1);
        QCOMPARE(fake.last(QStringLiteral("search_hotel_rates")).value("condition.check_out_date"), dayText(10));
        QVERIFY(!ui.find(QStringLiteral("notice"))->isVisible());
    }

    // A result outside the group's list has no hotel to show: a message, and
    // the list stays.
    void resultOutsideTheGroupStaysOnTheList()
    {
        useFake();
        fake.reply(QStringLiteral("search_hotel_rates"),
                   R"({"room_avail_records":[{"hotel_id":"9999","hotel_name":"别家酒店"}]})");
        QVERIFY(ui.open(BOOKING));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(RESULTS));
        // The screen may be on top before its rows are built, and the tap needs one.
        QTRY_VERIFY(!resultRows().isEmpty());
        const int depth = ViewControl::i()->depth();
        ui.tap(resultRows().first());
        QTRY_COMPARE(ui.alertText(), QString::fromUtf8(WinHotelSearchResult::NO_DETAIL));
        QCOMPARE(ViewControl::i()->depth(), depth);
        ui.closeDialogs();
    }

    // --- The map page --------------------------------------------------------

    void mapCarriesEveryHotelAndIsDisposed()
    {
        // These two values come back at the end of the map address as lat=31.3 and lng=120.6.
        AppConfig::i()->set_latitude(31.3);
        AppConfig::i()->set_longitude(120.6);
        QVERIFY(ui.open(BOOKING));
        QVERIFY(ui.press(QStringLiteral("searchBtn")));
        QVERIFY(ui.waitForScreen(RESULTS));
        ui.settle();
        auto *screen = ui.screen<WinHotelSearchResult>();
        RecordList *list = resultList();
        QVERIFY(list->count() >= 3);
        // The ids are kept in list order, because both the address and the query received are
        // compared with them in that order.
        QStringList ids;
        for (int n = 0; n < list->count(); ++n)
            ids << list->get(n)->property("hotel_id").toString();
        QVERIFY(ui.press(QStringLiteral("map")));
        QVERIFY(screen->mapOpen());
        QCOMPARE(ui.text("map"), QStringLiteral("隐藏地图"));
        QQuickItem *view = screen->webView();
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("mapWebView"));
        // The web view belongs to the window's content and not to the result screen, so it does
        // not vanish with the screen by itself: the screen has to remove it, which the end of this
        // test checks.
        QCOMPARE(view->parentItem(), ui.win->contentItem());
        // Over the screen below its title bar, where the map control stays.
        QQuickItem *bar = ui.item(QStringLiteral("titleBar"));
        QCOMPARE(view->mapToScene({0, 0}), screen->mapToScene({0, bar->height()}));
        // The view starts lower by the height of the title bar and is shorter by the same amount,
        // so it ends level with the screen.
        QCOMPARE(view->size(), QSizeF(screen->width(), screen->height() - bar->height()));
        const QUrl url = view->property("url").toUrl();
        QStringList want;
        for (const QString &id : ids)
            want << QStringLiteral("hotel_ids=") + id;
        // The whole address is compared, including the order: hotel_ids once for each hotel, then
        // the locale, then the position.
        QCOMPARE(url.toString(), gw->host() + QStringLiteral("/gateway/hotel_list_map?") + want.join('&')
                                     + QStringLiteral("&locale=zh_CN&lat=31.3&lng=120.6"));
        // The page itself comes from the stand-in, through the web engine.
        QVERIFY2(gw->waitFor(QStringLiteral("hotel_list_map"), 1, 20000), "the web view never asked for the page");
        QCOMPARE(gw->last(QStringLiteral("hotel_list_map")).values("hotel_ids"), ids);
        // Starting the web engine and loading the page can take long, hence 20 seconds for each
        // step. The fixed wait afterwards lets the page be painted before the picture is taken.
        QTRY_COMPARE_WITH_TIMEOUT(view->property("loadProgress").toInt(), 100, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!view->property("loading").toBool(), 20000);
        QTest::qWait(500);
        ui.shoot(QStringLiteral("WinHotelSearchResult_map"));
        // Pressed again: gone.
        QPointer<QQuickItem> gone(view);
        QVERIFY(ui.press(QStringLiteral("map")));
        QVERIFY(!screen->mapOpen());
        QCOMPARE(ui.text("map"), QStringLiteral("周边地图"));
        // The QPointer turns null by itself when the item is destroyed. That may happen only after
        // control is back in the event loop, so the test waits for it.
        QTRY_VERIFY(!gone);
        // Open again and leave the screen: the view goes with it.
        QVERIFY(ui.press(QStringLiteral("map")));
        gone = screen->webView();
        QVERIFY(gone);
        ViewControl::i()->back();
        // The map must be closed as soon as the way back begins. The item itself may live a little
        // longer, so it has to be hidden first and is then waited for.
        QVERIFY(!screen->mapOpen()); // at once, not after the pop transition
        QVERIFY(!gone->isVisible());
        QTRY_VERIFY(!gone);
        // Looks for a view left over from either opening, which the pointer to the second one
        // alone would not reveal.
        QVERIFY(ui.win->contentItem()->findChildren<QQuickItem *>(QStringLiteral("mapWebView")).isEmpty());
    }

    void mapOfAnEmptyListOnlyAlerts()
    {
        // The search form stays put on an empty answer, so this screen is opened directly with an
        // empty list.
        QVERIFY(ui.open(RESULTS, QVariant::fromValue<QObject *>(new RecordList)));
        auto *screen = ui.screen<WinHotelSearchResult>();
        QVERIFY(ui.press(QStringLiteral("map")));
        QTRY_COMPARE(ui.alertText(), QStringLiteral("您附近没有符合 要求的酒店"));
        // No web view may be opened for a list without hotels, and the button must keep the label
        // that offers the map.
        QVERIFY(!screen->mapOpen());
        QCOMPARE(ui.text("map"), QStringLiteral("周边地图"));
        ui.shoot(QStringLiteral("WinHotelSearchResult_empty"));
        ui.closeDialogs();
    }

    // --- The branch list -----------------------------------------------------

    void branchListShowsTheGroupAndOpensTheDetail()
    {
        QVERIFY(ui.open(SUB_HOTELS));
        QQuickItem *list = ui.item(QStringLiteral("list"));
        QCOMPARE(list->property("count").toInt(), 12);
        // Logos through the download cache (from the server or the saved files).
        auto logosShown = [this] {
            const auto logos = ui.items(QStringLiteral("logo"));
            // Five loaded logos are enough, because a list need not build the rows far outside the
            // view; all that do exist must be loaded.
            return logos.size() >= 5 && std::all_of(logos.cbegin(), logos.cend(), [](QQuickItem *l) {
                       return l->property("status").toInt() == 1; // Image.Ready
                   });
        };
        QTRY_VERIFY_WITH_TIMEOUT(logosShown(), 10000);
        ui.shoot(QStringLiteral("WinSubHotelList"));
        Hotel *third = ModelLocator::i()->hotelList()->at<Hotel>(2);
        QQuickItem *row = nullptr;
        // The row is found by the hotel's name, so the test does not depend on the order in which
        // ui.items() returns the labels.
        for (QQuickItem *r : ui.items(QStringLiteral("hotelName")))
            if (r->property("text").toString() == third->name())
                row = r;
        QVERIFY(row);
        ui.press(row);
        QVERIFY(ui.waitForScreen(DETAIL));
        // As with a tapped search result, the detail must receive the model's own object.
        QCOMPARE(ViewControl::i()->currentData().value<QObject *>(), third);
        QVERIFY(ui.open(SUB_HOTELS));
        QVERIFY(ui.tap(QStringLiteral("home")));
        // Depth 1 means that only the bottom screen is left, so the home button clears the stack
        // rather than going back one step.
        QTRY_COMPARE(ViewControl::i()->depth(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated .moc file has to be
// included after it, under a name that matches this file's.
SOLVANE_SCREEN_TEST_MAIN(TestUiSearch)
#include "tst_ui_search.moc"
