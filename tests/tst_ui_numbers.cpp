// Every number the guest reads, and every one the app puts into an address, is
// written by the one decimal formatter: no float tail (0.30000000000000004) and
// no exponent (1e-05), whichever screen shows it. Against the in-process fake,
// whose answers carry such numbers.
#include "FakeGateway.h"
#include "ScreenDriver.h"
#include "model/CardLog.h"
#include "model/MemberHistory.h"
#include "model/Order.h"
#include "model/SearchCondition.h"
#include "service/JsonService.h"
#include "util/CloneUtil.h"
#include "views/booking/HotelSearchListItemRenderer.h"
#include "views/booking/WinHotelSearchResult.h"
#include "views/hotel/RoomTypeStatusRenderer.h"

#include <QUrlQuery>

static const char *RESULTS = "qrc:/Solvane/views/booking/WinHotelSearchResult.qml";
static const char *GROUP_MAP = "qrc:/Solvane/views/hotel/WinHotelgroupMap.qml";

namespace {
// 0.1 + 0.2 as a double: what a server that adds prices in floating point sends.
const char *kTail = "0.30000000000000004";
} // namespace

// One table drives the whole test: each row's label goes to shown(), which walks the real screens
// to the place meant and hands back the text or address found there, and the test then looks for
// the short form of the number in it. The gateway answers are set once in initTestCase, while the
// coordinates are set again for each row.
class TestUiNumbers : public QObject
{
    Q_OBJECT
    FakeGateway gw;
    ScreenDriver ui;

    // Keeps the visible rows that hold a record and sorts them by y. Delegates need not be found
    // in the order they appear on screen, so without the sort first() might not be the top row.
    template <class T>
    QList<T *> rows()
    {
        QList<T *> out;
        for (T *r : ui.all<T>())
            if (r->isVisible() && r->record())
                out << r;
        std::sort(out.begin(), out.end(), [](T *a, T *b) { return a->y() < b->y(); });
        return out;
    }
    // A missing item comes back as text, for example "<no price>", so the comparison fails with a
    // readable message instead of reading through a null pointer.
    static QString textOf(QQuickItem *root, const char *name)
    {
        QQuickItem *it = ScreenDriver::find(QString::fromLatin1(name), root);
        return it ? it->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    QList<QQuickItem *> webViews() { return ui.items(QStringLiteral("mapWebView"), ui.win->contentItem()); }
    RecordList *listOf(QObject *record)
    {
        auto *list = new RecordList;
        list->append(record);
        return list;
    }
    // The chain stops at the first step that fails. The last wait matters to the callers: they
    // take rows().first(), which needs a list that is not empty, and the rows come after the
    // gateway's answer.
    bool searchResults()
    {
        return ui.open(ViewControl::WIN_HOTEL_BOOKING) && ui.press(QStringLiteral("searchBtn"))
               && ui.waitForScreen(RESULTS) && ui.waitFor([this] { return !rows<HotelSearchListItemRenderer>().isEmpty(); });
    }
    // The amount is parsed from the same digits the gateway sends, so the order carries the double
    // next to 0.3 just as one read from an answer would.
    Order *order()
    {
        auto *o = new Order;
        o->set_room_order_id(QStringLiteral("R1"));
        o->set_hotel_name(QStringLiteral("澜庭酒店"));
        o->set_total_order_money(CloneUtil::parseNumber(QString::fromLatin1(kTail)));
        return o;
    }

    // What shows, or what the address carries, for one label of the table.
    QString shown(const QString &label)
    {
        // Each branch reports a step that failed as a bracketed word or an empty string. Neither
        // contains the expected text, so the row fails and prints how far it came.
        if (label == "result row price") {
            if (!searchResults())
                return QStringLiteral("<no results>");
            return textOf(rows<HotelSearchListItemRenderer>().first(), "price");
        }
        if (label == "room row first night" || label == "room row total") {
            if (!searchResults())
                return QStringLiteral("<no results>");
            ui.tap(rows<HotelSearchListItemRenderer>().first());
            if (!ui.waitForScreen(ViewControl::WIN_HOTEL_DETAIL)
                || !ui.waitFor([this] { return !rows<RoomTypeStatusRenderer>().isEmpty(); }))
                return QStringLiteral("<no room rows>");
            return textOf(rows<RoomTypeStatusRenderer>().first(), label.endsWith("total") ? "total" : "price");
        }
        if (label == "order form total") {
            Order *o = order();
            // The order form shows the order in progress, so it has to be set before the screen
            // opens. The order detail below gets its order as the pushed data instead.
            ModelLocator::i()->setOrder(o);
            return ui.open(ViewControl::WIN_CREATE_ORDER) ? ui.text("totalMoney") : QString();
        }
        if (label == "order detail total")
            return ui.open(ViewControl::WIN_ORDER_DETAIL, QVariant::fromValue<QObject *>(order())) ? ui.text("totalMoney")
                                                                                                    : QString();
        if (label == "stays row fee") {
            auto *stay = new MemberHistory;
            stay->set_hotel_name(QStringLiteral("澜庭酒店"));
            stay->set_total_fee(CloneUtil::parseNumber(QString::fromLatin1(kTail)));
            // A small value that a general number format would write as 1e-07. The row expects it
            // in full, as 0.0000001.
            stay->set_points(1e-7);
            return ui.open(ViewControl::WIN_MEMBER_HISTORIES, QVariant::fromValue<QObject *>(listOf(stay)))
                       ? ui.text("fee")
                       : QString();
        }
        if (label == "points log deposit") {
            auto *log = new CardLog;
            log->set_deposit_money(CloneUtil::parseNumber(QString::fromLatin1(kTail)));
            return ui.open(ViewControl::WIN_SCORE_LOGS, QVariant::fromValue<QObject *>(listOf(log))) ? ui.text("desc")
                                                                                                     : QString();
        }
        if (label == "result map address") {
            if (!searchResults() || !ui.press(QStringLiteral("map")))
                return QStringLiteral("<no map>");
            QQuickItem *view = ui.screen<WinHotelSearchResult>()->webView();
            return view ? view->property("url").toUrl().toString() : QStringLiteral("<no web view>");
        }
        if (label == "group map address") {
            // Waiting for exactly one web view makes the call to first() below valid.
            if (!ui.open(GROUP_MAP) || !ui.waitFor([this] { return webViews().size() == 1; }))
                return QStringLiteral("<no map>");
            return webViews().first()->property("url").toUrl().toString();
        }
        if (label == "sent order total") {
            // This order goes to no screen and not to the ModelLocator, so it is deleted here. The
            // request is encoded but not sent.
            std::unique_ptr<Order> o(order());
            return QString::fromUtf8(JsonService::encodeQuery(o->toCreateOrderRequest()));
        }
        return QStringLiteral("<unknown label>");
    }

private slots:
    void initTestCase()
    {
        // One hotel of the group, whose only room type costs 0.1 + 0.2 a night.
        gw.reply(QStringLiteral("get_sub_hotel_list"),
                 R"({"hotels":[{"hotel_id":"1201","name":"澜庭酒店","allow_anonymous":true}]})");
        // The raw string is split so that kTail enters the JSON digit for digit, giving
        // "WEB":[0.30000000000000004]. With one night and one room the first night and the total
        // are the same amount, hence the same 0.3 in both rows.
        gw.reply(QStringLiteral("search_hotel_rates"), QByteArray(R"({"room_avail_records":[{"hotel_id":"1201",
            "hotel_name":"澜庭酒店","room_type_statuses":[{"room_type_id":1,"room_type_name":"大床房",
            "room_type_desc":"一张大床","nights":1,"room_quantity":1,"quantity_status":2,
            "prices":{"WEB":[)") + kTail + "]}}]}]}");
        QString error;
        QVERIFY2(ui.start(gw.host(), &error), qPrintable(error));
        // The hotel list may arrive after start() has returned, and the rows that search need it.
        QTRY_COMPARE_WITH_TIMEOUT(ModelLocator::i()->hotelList()->count(), 1, 10000);
    }
    void init()
    {
        // A position fix near the null island: both coordinates are tiny.
        AppConfig::i()->set_latitude(1e-05);
        // Written with an exponent the two would read 1e-05 and -1.23e-05; the map rows expect
        // 0.00001 and -0.0000123. The search condition is shared between rows and goes back to 0,
        // and the addresses are still expected to carry the position set here.
        AppConfig::i()->set_longitude(-1.23e-05);
        ModelLocator::i()->condition()->set_latitude(0);
        ModelLocator::i()->condition()->set_longitude(0);
    }
    void cleanup() { ui.closeDialogs(); }

    void everyNumberShownOrSent_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("result row price") << "result row price" << "￥0.3起";
        QTest::newRow("room row first night") << "room row first night" << "￥0.3";
        QTest::newRow("room row total") << "room row total" << "共1晚 总价 ￥0.3";
        QTest::newRow("order form total") << "order form total" << "￥0.3";
        QTest::newRow("order detail total") << "order detail total" << "￥0.3";
        QTest::newRow("stays row fee") << "stays row fee" << "消费 ￥0.3  积分 0.0000001";
        QTest::newRow("points log deposit") << "points log deposit" << "￥0.3";
        QTest::newRow("result map address") << "result map address" << "&lat=0.00001&lng=-0.0000123";
        QTest::newRow("group map address") << "group map address" << "&lat=0.00001&lng=-0.0000123";
        QTest::newRow("sent order total") << "sent order total" << "order.total_order_money=0.3";
    }
    void everyNumberShownOrSent()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        const QString text = shown(label);
        // This check alone would let a tail through, because "￥0.30000000000000004" also contains
        // "￥0.3". The run of ten zeros below catches it: the tail has fifteen, while 0.0000001 has
        // six in a row after the point.
        QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("0000000000")), qPrintable(text));
        // The whole text is searched, addresses included, so a new address parameter with "e-" or
        // "e+" in its name or value would fail here too.
        QVERIFY2(!text.contains(QLatin1String("e-")) && !text.contains(QLatin1String("e+")), qPrintable(text));
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiNumbers)
#include "tst_ui_numbers.moc"
