// NolvekHomeView on the real app and stand-in: the groups and where each leads,
// the three typed news lists with their type names, and the exit control in the
// title bar on every platform.
#include "EditionHarness.h"

#include "views/NolvekHomeView.h"

// Qt Test runs initTestCase once, then the other slots in the order they are declared, each as
// often as its _data table has rows. All of them share the one running app in h, so every test
// puts up a fresh home screen before it touches a control.
class TestUiNolvek : public QObject
{
    Q_OBJECT
    EditionHarness h;

private slots:
    void initTestCase()
    {
        // With no position source the near-by group cannot locate the guest; the "near-by" row
        // further down counts on this for its alert. The factory is in place before the app
        // starts.
        HomeView::setPositionSourceFactory([](QObject *) -> QGeoPositionInfoSource * { return nullptr; });
        QString error;
        QVERIFY2(h.start(QStringLiteral("nolvek"), QStringLiteral("诺维克酒店"), &error), qPrintable(error));
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QStringLiteral("qrc:/Solvane/views/NolvekHomeView.qml")));
    }

    void exitInTheTitleBarOnEveryPlatform_data()
    {
        QTest::addColumn<bool>("ios");
        QTest::newRow("Android") << false;
        QTest::newRow("iOS") << true;
    }
    void exitInTheTitleBarOnEveryPlatform()
    {
        QFETCH(bool, ios);
        // The flag is on just while the home screen is put up, and goes off again before the first
        // check. A failing QCOMPARE or QVERIFY returns from the function at once, so a later reset
        // could be skipped and leave the next tests on iOS.
        AppConfig::i()->set_isIOS(ios);
        h.freshHome();
        AppConfig::i()->set_isIOS(false);
        QCOMPARE(h.d.text(QStringLiteral("titleLabel")), QStringLiteral("诺维克酒店"));
        QVERIFY(!h.d.visible(QStringLiteral("appBackBtn")));
        QVERIFY(h.d.find(QStringLiteral("titleBar"))->isAncestorOf(h.d.item(QStringLiteral("btnExit"))));
        QCOMPARE(h.controlOrder(), (QStringList{"btnExit", "btnBooking", "btnProducts", "btnNearby", "btnNews", "btnPromotion",
                                                "btnBranches", "btnContact", "btnPhone", "btnMember"}));
        QVERIFY(!h.d.visible(QStringLiteral("btnWebsite")));
        QVERIFY(!h.d.visible(QStringLiteral("btnOrder")));
        // Status 1 is Image.Ready. A visible image whose file is missing reports Error, and one
        // without a source reports Null, so both fail here with the source printed.
        for (QQuickItem *it : h.d.visualItems())
            if (it->inherits("QQuickImage") && it->isVisible())
                QVERIFY2(it->property("status").toInt() == 1, qPrintable(it->property("source").toString()));
        QVERIFY(h.d.item(QStringLiteral("backgroundImage"))->property("source").toUrl() == QUrl(QStringLiteral("qrc:/vendor/home_background.jpg")));
        // The exit acts on tap, not on touch-down.
        const EditionHarness::Acts a = h.actOn(QStringLiteral("btnExit"));
        QVERIFY(a.shown);
        QCOMPARE(a.exitsOnPress, 0);
        QCOMPARE(a.exits, 1);
        if (!ios)
            h.d.shoot(QStringLiteral("NolvekHomeView"));
    }

    void groupsActOnTap_data()
    {
        // An empty column demands that the effect does not happen. The "near-by" row, for example,
        // leaves screen, type and opened empty: nothing may be pushed or opened, and the alert
        // text alone is expected.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("alert");
        const QString typed = QString::fromLatin1(HomeView::WIN_TYPE_NEWS_LIST);
        QTest::newRow("booking") << "btnBooking" << ViewControl::WIN_HOTEL_BOOKING << "" << "" << "";
        QTest::newRow("products") << "btnProducts" << typed << "Nolvek产品" << "" << "";
        QTest::newRow("near-by") << "btnNearby" << "" << "" << "" << "您的设备不支持获取您的当前位置";
        QTest::newRow("news flash") << "btnNews" << typed << "Nolvek快讯" << "" << "";
        QTest::newRow("latest offers") << "btnPromotion" << typed << "最新优惠" << "" << "";
        QTest::newRow("branches") << "btnBranches" << "qrc:/Solvane/views/booking/WinSubHotelList.qml" << "" << "" << "";
        QTest::newRow("contact") << "btnContact" << HomeView::WIN_CONTACT_US << "" << "" << "";
        // The expected number is read from the configuration when the table is built, which is
        // after initTestCase, so the row follows the edition that was started.
        QTest::newRow("booking telephone") << "btnPhone" << "" << "" << QStringLiteral("tel:") + AppConfig::i()->booking_phone() << "";
        QTest::newRow("member, none signed in") << "btnMember" << ViewControl::WIN_USER_LOGIN << "" << "" << "";
    }
    void groupsActOnTap()
    {
        QFETCH(QString, group);
        QFETCH(QString, screen);
        QFETCH(QString, type);
        QFETCH(QString, opened);
        QFETCH(QString, alert);
        h.freshHome();
        // Three rows end in a list_news request. What an earlier row asked for must not satisfy
        // the wait for this row's request.
        h.gw.forget();
        const EditionHarness::Acts a = h.actOn(group);
        QVERIFY(a.shown);
        QCOMPARE(a.pushesOnPress + a.openedOnPress, 0);
        // A QUrl made from an empty string equals a default one, so the rows without a screen pass
        // here when nothing was pushed.
        QCOMPARE(a.pushed, QUrl(screen));
        QCOMPARE(a.pushedData.toString(), type);
        QCOMPARE(a.opened, QUrl(opened));
        QCOMPARE(h.d.alertText(), alert);
        if (!type.isEmpty() && EditionHarness::built(screen)) {
            // The list asks for its type alone and shows only news of it.
            QVERIFY(h.d.waitForScreen(screen));
            QVERIFY(h.gw.waitFor(QStringLiteral("list_news")));
            QCOMPARE(h.gw.lastQuery(QStringLiteral("list_news")).value(QStringLiteral("news_type_name")), type);
            QVERIFY(h.d.waitFor([&] { return h.d.text(QStringLiteral("titleLabel")) == type; }));
            // The stand-in's two news of the type, and only those.
            auto *list = h.d.top()->property("news").value<RecordList *>();
            QVERIFY(list);
            QVERIFY(h.d.waitFor([&] { return list->count() == 2; }));
            for (int i = 0; i < list->count(); ++i)
                QCOMPARE(list->get(i)->property("news_type_name").toString(), type);
        }
        // A failed check above skips this line, which is why the test also starts with a fresh
        // home screen.
        h.freshHome();
    }

    void cleanupTestCase() { h.stop(); }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiNolvek)
#include "tst_ui_nolvek.moc"
