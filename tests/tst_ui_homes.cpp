// The generic homes "g2", "crs_g1" and "crs_h1", driven on the real screens
// against the gateway stand-in.
#include "GatewayProcess.h"
#include "ScreenDriver.h"
#include "model/SearchCondition.h"
#include "views/HomeView.h"
#include "views/booking/WinHotelBooking.h"
#include "views/hotel/WinTypeNewsList.h"

#include <QDesktopServices>
#include <cmath>

class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestUiHomes : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    ScreenDriver ui;
    UrlSink sink;
    int exits = 0;

    bool showHome(const QString &style)
    {
        ui.closeDialogs();
        ViewControl::i()->setFirstScreen(Solvane::homeScreenUrl(style));
        const QString name = Solvane::homeScreenName(style);
        return QTest::qWaitFor([&] { return ui.top() && QString::fromLatin1(ui.top()->metaObject()->className()).startsWith(name); }, 5000)
               && (ui.settle(), true);
    }
    bool tap(const QString &name)
    {
        QQuickItem *it = ui.item(name);
        if (!it)
            return false;
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(it));
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        for (const char *scheme : {"tel", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "open");
        HomeView::setExitFunction([this] { ++exits; });
        QString error;
        QVERIFY2(ui.start(server.url(), &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(ModelLocator::i()->hotelList()->count(), 12, 10000);
    }
    void cleanupTestCase()
    {
        for (const char *scheme : {"tel", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        HomeView::setExitFunction({});
    }
    void init()
    {
        AppConfig *c = AppConfig::i();
        c->set_hotelgroup_id(QStringLiteral("120"));
        c->set_hotel_id(QString());
        c->set_isIOS(false);
        c->set_style_options(QString());
        c->set_require_login(false);
        ModelLocator::i()->setUser(nullptr);
        sink.opened.clear();
        exits = 0;
    }

    void g2TitleBarAndExit_data()
    {
        QTest::addColumn<bool>("ios");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<bool>("exit");
        QTest::newRow("android") << false << "" << true << true;
        QTest::newRow("ios") << true << "" << true << false;
        QTest::newRow("no home bar") << false << "H" << false << true;
    }
    void g2TitleBarAndExit()
    {
        QFETCH(bool, ios);
        QFETCH(QString, options);
        QFETCH(bool, titleBar);
        QFETCH(bool, exit);
        AppConfig::i()->set_isIOS(ios);
        AppConfig::i()->set_style_options(options);
        QVERIFY(showHome(QStringLiteral("g2")));
        QCOMPARE(ui.item(QStringLiteral("titleBar")) != nullptr, titleBar);
        QCOMPARE(ui.item(QStringLiteral("lblTitle")) != nullptr, titleBar);
        QCOMPARE(ui.item(QStringLiteral("btnExit")) != nullptr, exit);
        QVERIFY(!ui.item(QStringLiteral("btnWebsite")));
        QVERIFY(!ui.item(QStringLiteral("appBackBtn")));
        for (const char *entry : {"btnBooking", "btnMember", "btnNews", "btnOrder", "btnContact"})
            QVERIFY2(ui.item(QString::fromLatin1(entry)), entry);
        if (!ios && titleBar) {
            QVERIFY(ui.text(QStringLiteral("lblTitle")).startsWith(AppConfig::i()->name()));
            ui.shoot(QStringLiteral("GroupHome2View"));
            QVERIFY(tap(QStringLiteral("lblTitle")));
            QCOMPARE(sink.opened, QList<QUrl>{HomeView::telUrl(AppConfig::i()->booking_phone())});
            QVERIFY(tap(QStringLiteral("btnExit")));
            QCOMPARE(exits, 1);
        }
    }

    void entries_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("screen");
        const auto row = [](const char *style, const char *control, const char *file) {
            QTest::addRow("%s %s", style, control) << QString::fromLatin1(style) << QString::fromLatin1(control)
                                                   << QStringLiteral("qrc:/Solvane/views/%1.qml").arg(QLatin1String(file));
        };
        row("g2", "btnBooking", "booking/WinHotelBooking");
        row("g2", "btnMember", "usercenter/WinUserLogin");
        row("g2", "btnNews", "hotel/WinNewsList");
        row("g2", "btnOrder", "order/WinOrderSearch");
        row("g2", "btnContact", "hotel/WinContactUs");
        row("crs_g1", "btnHotelBooking", "booking/WinHotelBooking");
        row("crs_g1", "btnOrder", "order/WinOrderSearch");
        row("crs_g1", "btnPromotion", "hotel/WinTypeNewsList");
        row("crs_g1", "btnBranches", "booking/WinSubHotelList");
        row("crs_g1", "btnContact", "hotel/WinHotelGroupContactUs");
        row("crs_h1", "btnRoomBooking", "booking/WinHotelBooking");
        row("crs_h1", "btnOrder", "order/WinOrderSearch");
        row("crs_h1", "btnNews", "hotel/WinNewsList");
        row("crs_h1", "btnPromotion", "booking/WinPromotionRateList");
        row("crs_h1", "btnTraffic", "hotel/WinTrafficInfo");
        row("crs_h1", "btnMap", "hotel/WinHotelMap");
        row("crs_h1", "btnContact", "hotel/WinContactUs");
    }
    void entries()
    {
        QFETCH(QString, style);
        QFETCH(QString, control);
        QFETCH(QString, screen);
        QVERIFY(showHome(style));
        QVERIFY(tap(control) || ui.press(control));
        QVERIFY2(ui.waitForScreen(screen.toLatin1().constData()), qPrintable(ViewControl::i()->currentUrl().toString()));
        ui.settle();
        if (screen.endsWith(QLatin1String("WinTypeNewsList.qml"))) {
            QCOMPARE(ViewControl::i()->currentData().toString(), QStringLiteral("优惠促销"));
            QCOMPARE(ui.text(QStringLiteral("titleLabel")), QStringLiteral("优惠促销"));
        }
        if (screen.endsWith(QLatin1String("WinHotelGroupContactUs.qml")))
            QTRY_VERIFY(ui.items(QStringLiteral("linePhone")).size() >= 3);
        ui.closeDialogs();
    }

    void crsHomesLook_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("crs_g1") << "crs_g1" << QStringList{"btnExit", "btnHotelBooking", "btnOrder", "btnPromotion", "btnBranches", "btnContact"};
        QTest::newRow("crs_h1") << "crs_h1" << QStringList{"btnExit", "btnRoomBooking", "btnOrder", "btnNews", "btnPromotion", "btnTraffic",
                                                           "btnMap", "btnContact", "btnPhone", "btnWebsite"};
    }
    void crsHomesLook()
    {
        QFETCH(QString, style);
        QFETCH(QStringList, controls);
        // Their exit control has no iOS rule of its own.
        AppConfig::i()->set_isIOS(true);
        QVERIFY(showHome(style));
        QCOMPARE(ui.text(QStringLiteral("titleLabel")), AppConfig::i()->name());
        for (const QString &c : controls)
            QVERIFY2(ui.item(c), qPrintable(c));
        AppConfig::i()->set_isIOS(false);
        QVERIFY(showHome(style));
        ui.shoot(Solvane::homeScreenName(style));
    }

    void singleHomeLeavesThePositionAlone_data()
    {
        QTest::addColumn<bool>("group");
        QTest::newRow("group configured") << true;
        QTest::newRow("single hotel") << false;
    }
    void singleHomeLeavesThePositionAlone()
    {
        QFETCH(bool, group);
        if (!group) {
            AppConfig::i()->set_hotelgroup_id(QString());
            AppConfig::i()->set_hotel_id(QStringLiteral("1201"));
        }
        SearchCondition *c = ModelLocator::i()->condition();
        c->set_latitude(std::nan(""));
        c->set_longitude(std::nan(""));
        QVERIFY(showHome(QStringLiteral("crs_h1")));
        QVERIFY(tap(QStringLiteral("btnRoomBooking")));
        const char *form = group ? ViewControl::WIN_HOTEL_BOOKING : ViewControl::WIN_ROOM_BOOKING;
        QVERIFY(ui.waitForScreen(form));
        QVERIFY(std::isnan(c->latitude()));
        if (group) {
            QVERIFY(!ui.screen<WinHotelBooking>()->cityRowVisible());
            QVERIFY(!ui.item(QStringLiteral("cities")));
        }
    }

    void singleHomeDialAndWebsite()
    {
        QVERIFY(showHome(QStringLiteral("crs_h1")));
        QVERIFY(tap(QStringLiteral("btnPhone")));
        QVERIFY(tap(QStringLiteral("btnWebsite")));
        QCOMPARE(sink.opened, (QList<QUrl>{HomeView::telUrl(AppConfig::i()->booking_phone()), QUrl(AppConfig::i()->website())}));
        QVERIFY(tap(QStringLiteral("btnExit")));
        QCOMPARE(exits, 1);
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiHomes)
#include "tst_ui_homes.moc"
