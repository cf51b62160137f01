// KalvoHomeView on the real app and stand-in: the fallback home's tiles with the
// orange icons, the exit / web-site rule on iOS and elsewhere, and the group
// introduction page.
#include "EditionHarness.h"

#include "views/KalvoHomeView.h"
#include "views/components/LoadingPanel.h"

class TestUiKalvo : public QObject
{
    Q_OBJECT
    EditionHarness h;

private slots:
    void initTestCase()
    {
        // A device without positioning: the near-by tile answers with its alert.
        HomeView::setPositionSourceFactory([](QObject *) -> QGeoPositionInfoSource * { return nullptr; });
        QString error;
        QVERIFY2(h.start(QStringLiteral("kalvo"), QStringLiteral("凯沃酒店集团"), &error), qPrintable(error));
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QStringLiteral("qrc:/Solvane/views/KalvoHomeView.qml")));
    }

    void exitOrWebsiteByPlatform_data()
    {
        QTest::addColumn<bool>("ios");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("Android") << false << "btnExit" << "btnWebsite";
        QTest::newRow("iOS") << true << "btnWebsite" << "btnExit";
    }
    void exitOrWebsiteByPlatform()
    {
        QFETCH(bool, ios);
        QFETCH(QString, last);
        QFETCH(QString, hidden);
        AppConfig::i()->set_isIOS(ios);
        h.freshHome();
        AppConfig::i()->set_isIOS(false);
        QCOMPARE(h.d.text(QStringLiteral("titleLabel")), QStringLiteral("凯沃酒店集团"));
        QVERIFY(!h.d.visible(QStringLiteral("appBackBtn")));
        QCOMPARE(h.controlOrder(), (QStringList{"btnMember", "btnBooking", "btnBranches", "btnNearby", "btnOrder", "btnNews",
                                                "btnContact", "btnPhone", "btnIntroduce", last}));
        // The other one is hidden and takes no room.
        QQuickItem *other = nullptr;
        for (QQuickItem *it : h.d.visualItems())
            if (it->objectName() == hidden)
                other = it;
        QVERIFY(other && !other->isVisible());
        QCOMPARE(other->height(), 0.0);
        // Every tile shows its orange icon over the chain's home picture.
        for (QQuickItem *it : h.d.visualItems())
            if (it->inherits("QQuickImage") && it->isVisible() && it->property("source").toString().contains(QLatin1String("orange_")))
                QVERIFY2(it->property("status").toInt() == 1, qPrintable(it->property("source").toString()));
        QVERIFY(h.d.item(QStringLiteral("backgroundImage"))->property("source").toUrl() == QUrl(QStringLiteral("qrc:/vendor/home_background.jpg")));
        h.d.shoot(ios ? QStringLiteral("KalvoHomeView_iOS") : QStringLiteral("KalvoHomeView"));
        if (ios) {
            const EditionHarness::Acts a = h.actOn(QStringLiteral("btnWebsite"));
            QCOMPARE(a.openedOnPress, 0);
            QCOMPARE(a.opened, QUrl(AppConfig::i()->website()));
        }
    }

    void tilesAct_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<bool>("onPress");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("alert");
        QTest::newRow("member") << "btnMember" << false << ViewControl::WIN_USER_LOGIN << "" << "";
        QTest::newRow("booking") << "btnBooking" << false << ViewControl::WIN_HOTEL_BOOKING << "" << "";
        QTest::newRow("branches") << "btnBranches" << false << "qrc:/Solvane/views/booking/WinSubHotelList.qml" << "" << "";
        QTest::newRow("near-by") << "btnNearby" << false << "" << "" << "您的设备不支持获取您的当前位置";
        QTest::newRow("order lookup") << "btnOrder" << false << HomeView::WIN_ORDER_SEARCH << "" << "";
        QTest::newRow("news") << "btnNews" << false << HomeView::WIN_NEWS_LIST << "" << "";
        QTest::newRow("contact") << "btnContact" << false << HomeView::WIN_CONTACT_US << "" << "";
        QTest::newRow("booking telephone") << "btnPhone" << false << "" << QStringLiteral("tel:") + AppConfig::i()->booking_phone() << "";
        QTest::newRow("group introduction") << "btnIntroduce" << false << KalvoHomeView::KALVO_INTRODUCE << "" << "";
        QTest::newRow("exit, on touch-down") << "btnExit" << true << "" << "" << "";
    }
    void tilesAct()
    {
        QFETCH(QString, tile);
        QFETCH(bool, onPress);
        QFETCH(QString, screen);
        QFETCH(QString, opened);
        QFETCH(QString, alert);
        h.freshHome();
        const EditionHarness::Acts a = h.actOn(tile);
        QCOMPARE(a.exitsOnPress, onPress ? 1 : 0);
        QCOMPARE(a.exits, onPress ? 1 : 0);
        QCOMPARE(a.pushesOnPress + a.openedOnPress, 0);
        QCOMPARE(a.pushed, QUrl(screen));
        QVERIFY(a.pushedData.isNull());
        QCOMPARE(a.opened, QUrl(opened));
        QCOMPARE(h.d.alertText(), alert);
        h.freshHome();
    }

    void introductionPage()
    {
        h.freshHome();
        h.actOn(QStringLiteral("btnIntroduce"));
        QVERIFY(h.d.waitForScreen(QString::fromLatin1(KalvoHomeView::KALVO_INTRODUCE)));
        h.d.settle();
        QCOMPARE(h.d.text(QStringLiteral("titleLabel")), QStringLiteral("集团介绍"));
        QVERIFY(h.d.text(QStringLiteral("introHeading")).contains(QStringLiteral("凯沃")));
        QCOMPARE(h.d.item(QStringLiteral("introImage"))->property("status").toInt(), 1);
        h.d.shoot(QStringLiteral("KalvoIntroduce"));
        // Only the app-wide back control, which pops on touch-down.
        QVERIFY(h.d.touchDown(QStringLiteral("appBackBtn")));
        QCOMPARE(ViewControl::i()->depth(), 1);
        QVERIFY(h.d.lift());
        QVERIFY(h.d.waitForScreen(QStringLiteral("KalvoHomeView")));
    }

    void cleanupTestCase() { h.stop(); }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiKalvo)
#include "tst_ui_kalvo.moc"
