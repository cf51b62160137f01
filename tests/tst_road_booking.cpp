// The main road, end to end against the stand-in server: the shipped home's inline
// search, the result list, the hotel detail, book, log in as a demo member, the
// detail again at the member's rate, book, the order form, success; then the
// lookup with the new number and the mobile, the detail and its cancellation.
// Every step leaves a numbered picture under build/screenshots/road/.
#include "tst_ui_order_harness.h"

#include "GatewayProcess.h"
#include "model/Card.h"
#include "util/SysUtil.h"

#include <QRegularExpression>

class TestRoadBooking : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    ScreenHarness h;
    int step = 0;

    void shot(const char *what) { h.shoot(QStringLiteral("road/%1_%2").arg(++step, 2, 10, QLatin1Char('0')).arg(QLatin1String(what))); }

    // The price label of the first room row, as a number.
    double firstRoomPrice()
    {
        QQuickItem *price = h.item("price");
        if (!price)
            return -1;
        QString t = price->property("text").toString();
        t.remove(QStringLiteral("￥"));
        return t.toDouble();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QVERIFY(h.start(server.url()));
        QVERIFY(h.waitForScreen("GroupHome3View"));
        QTRY_VERIFY(!h.item("splash")->isVisible());
    }
    void cleanupTestCase()
    {
        h.stop();
        server.stop();
    }

    void bookCancelRoad()
    {
        SysUtil::deleteCookie(QString::fromLatin1(ViewControl::SAVED_PASSWORD));
        shot("home");

        // The home's own search lists the configured city's hotels.
        QVERIFY(h.press("searchBtn"));
        QVERIFY(h.waitForScreen("WinHotelSearchResult"));
        QTRY_VERIFY(h.item("hotels")->property("count").toInt() > 0);
        shot("results");

        // The first hotel (it takes bookings without login too).
        QQuickItem *firstHotel = h.item("hotelName");
        QVERIFY(firstHotel);
        const QString hotelName = firstHotel->property("text").toString();
        QVERIFY(h.tap(firstHotel));
        QVERIFY(h.waitForScreen("WinHotelDetail"));
        QTRY_VERIFY(h.item("roomList")->property("count").toInt() > 0);
        QTRY_VERIFY(firstRoomPrice() > 0);
        const double publicPrice = firstRoomPrice();
        const QString roomName = h.text("rname");
        shot("hotel_detail");

        // Book: nobody is signed in, so the login comes first.
        QVERIFY(h.press("book"));
        QVERIFY(h.waitForScreen("WinUserLogin"));
        QVERIFY(ModelLocator::i()->order());
        QVERIFY(h.item("bookingBtn")->isVisible());
        QVERIFY(h.type("cardNo", QStringLiteral("8800001")));
        QVERIFY(h.type("password", QStringLiteral("lanting123")));
        shot("login");
        QVERIFY(h.press("loginBtn"));

        // Back on the hotel's detail, now at the member's rate.
        QTRY_VERIFY(ModelLocator::i()->user());
        QVERIFY(h.waitForScreen("WinHotelDetail"));
        QCOMPARE(ModelLocator::i()->user()->rate_code(), QStringLiteral("MEM"));
        QTRY_VERIFY(h.item("roomList")->property("count").toInt() > 0);
        QTRY_VERIFY(firstRoomPrice() > 0 && firstRoomPrice() < publicPrice);
        QCOMPARE(h.text("rname"), roomName);
        shot("hotel_detail_member");

        QVERIFY(h.press("book"));
        QVERIFY(h.waitForScreen("WinCreateOrder"));
        QCOMPARE(h.text("roomTypeName"), roomName);
        // The member's name and contact data are filled in.
        QVERIFY(!h.text("contacter").isEmpty());
        QString mobile = h.text("mobile");
        if (mobile.isEmpty()) {
            mobile = QStringLiteral("13800138000");
            QVERIFY(h.type("mobile", mobile));
        }
        QVERIFY(h.type("note", QStringLiteral("高层安静房间")));
        shot("order_form");
        QVERIFY(h.press("confirmBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(h.item("orderInfo")->isVisible(), 10000);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("订单号是 (\\S+) ，")).match(h.text("orderInfo"));
        QVERIFY2(m.hasMatch(), qPrintable(h.text("orderInfo")));
        const QString orderNo = m.captured(1);
        QCOMPARE(ModelLocator::i()->order(), nullptr);
        shot("order_success");

        // Home, then the order lookup with the new number and the mobile.
        QVERIFY(h.tap("home"));
        QVERIFY(h.waitForScreen("GroupHome3View"));
        QVERIFY(h.tap("actions_2"));
        QVERIFY(h.waitForScreen("WinOrderSearch"));
        QVERIFY(h.type("roomOrderId", orderNo));
        QVERIFY(h.type("mobileOrEmail", mobile));
        shot("order_lookup");
        QVERIFY(h.press("searchBtn"));
        QVERIFY(h.waitForScreen("WinOrderDetail"));
        QTRY_COMPARE(h.text("roomOrderId"), orderNo);
        QCOMPARE(h.text("hotelName"), hotelName);
        QCOMPARE(h.text("roomTypeName"), roomName);
        shot("order_detail");

        QVERIFY(h.tap("cancelBtn"));
        QVERIFY(h.waitForAlert());
        QCOMPARE(h.alertText(), QStringLiteral("取消成功"));
        shot("order_cancelled");
        QVERIFY(h.pressAlertOk());
        QVERIFY(h.waitForScreen("WinOrderSearch"));

        // The server knows it is cancelled: the detail now says so. (The form was
        // made anew on the way back, with empty inputs.)
        QVERIFY(h.type("roomOrderId", orderNo));
        QVERIFY(h.type("mobileOrEmail", mobile));
        QVERIFY(h.press("searchBtn"));
        QVERIFY(h.waitForScreen("WinOrderDetail"));
        QTRY_COMPARE(h.text("roomOrderId"), orderNo);
        shot("order_detail_cancelled");
        // A second cancellation is refused by the server's rule and says why.
        QVERIFY(h.tap("cancelBtn"));
        QVERIFY(h.waitForAlert());
        QVERIFY(h.alertText() != QStringLiteral("取消成功"));
        QVERIFY(h.pressAlertOk());
    }
};

QTEST_MAIN(TestRoadBooking)
#include "tst_road_booking.moc"
