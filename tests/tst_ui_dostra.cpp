// DostraView on the real app and stand-in: no title bar, the eight picture
// buttons and where each leads, and the pictures chosen by the screen's size.
#include "EditionHarness.h"

#include "views/DostraView.h"

// Qt Test runs initTestCase first, then the test slots, and cleanupTestCase last, so they all
// share the one app that the harness member starts. A slot can't count on the window size or
// screen the previous one left, so each test calls resizeTo before it looks at anything.
class TestUiDostra : public QObject
{
    Q_OBJECT
    EditionHarness h;

    // Looked up again on each call, because freshHome may have replaced the view since the last
    // one; don't keep the pointer across a resizeTo.
    DostraView *home() { return h.d.screen<DostraView>(); }
    void resizeTo(int w, int hgt)
    {
        h.d.win->resize(w, hgt);
        // The resize may reach AppConfig only after events are processed, so these two lines poll
        // until it does. They come before freshHome so that the home screen is looked at with the
        // new size already in place. The casts are there because QCOMPARE wants both sides to have
        // the same type.
        QTRY_COMPARE(AppConfig::i()->height(), double(hgt));
        QTRY_COMPARE(AppConfig::i()->width(), double(w));
        h.freshHome();
        QVERIFY(home());
    }
    // Returns the first item in the visual tree with that objectName, shown or hidden, or null if
    // there is none.
    QQuickItem *picture(const char *name)
    {
        for (QQuickItem *it : h.d.visualItems())
            if (it->objectName() == QLatin1String(name))
                return it;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(h.start(QStringLiteral("dostra"), QStringLiteral("多思达酒店"), &error), qPrintable(error));
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QStringLiteral("qrc:/Solvane/views/DostraView.qml")));
        QVERIFY(home());
    }

    void noTitleBarAndButtonsInOrder()
    {
        resizeTo(360, 640);
        QVERIFY(!h.d.visible(QStringLiteral("titleBar")));
        QVERIFY(!h.d.visible(QStringLiteral("appBackBtn")));
        QCOMPARE(home()->title(), QString());
        // Compares the whole list, so an extra, missing or swapped button fails.
        QCOMPARE(h.controlOrder(), (QStringList{"btnBooking", "btnMember", "btnPromotion", "btnNews", "btnOrder",
                                                "btnContact", "btnContact2", "btnWebsite"}));
        // The plain skin in the chain's home colour; the buttons show their pictures.
        QCOMPARE(home()->backColor(), AppConfig::i()->home_back_color());
        for (const QString &name : h.controlOrder()) {
            QQuickItem *image = h.d.item(name)->findChild<QQuickItem *>(QStringLiteral("image"));
            QVERIFY2(image && image->property("status").toInt() == 1, qPrintable(name)); // Image.Ready
        }
        h.d.shoot(QStringLiteral("DostraView"));
    }

    void buttonsActOnTap_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("opened");
        QTest::newRow("booking") << "btnBooking" << ViewControl::WIN_HOTEL_BOOKING << "" << "";
        QTest::newRow("member, none signed in") << "btnMember" << ViewControl::WIN_USER_LOGIN << "" << "";
        QTest::newRow("promotions") << "btnPromotion" << HomeView::WIN_TYPE_NEWS_LIST << "优惠促销" << "";
        QTest::newRow("news") << "btnNews" << HomeView::WIN_NEWS_LIST << "" << "";
        QTest::newRow("order lookup") << "btnOrder" << HomeView::WIN_ORDER_SEARCH << "" << "";
        QTest::newRow("contact") << "btnContact" << HomeView::WIN_CONTACT_US << "" << "";
        QTest::newRow("contact, second") << "btnContact2" << HomeView::WIN_CONTACT_US << "" << "";
        // Qt Test calls this data function after initTestCase, so the address is read from the
        // configuration of the started app.
        QTest::newRow("web site") << "btnWebsite" << "" << "" << AppConfig::i()->website(); // the chain's own
    }
    void buttonsActOnTap()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QString, data);
        QFETCH(QString, opened);
        resizeTo(360, 640);
        const EditionHarness::Acts a = h.actOn(button);
        QCOMPARE(a.pushesOnPress + a.openedOnPress, 0); // nothing on touch-down
        // The row that expects a web address has no screen, and the others have no address, so
        // these checks also prove that a tap does not do both.
        QCOMPARE(a.pushed, QUrl(screen));
        QCOMPARE(a.pushedData.toString(), data);
        QCOMPARE(a.opened, QUrl(opened));
        QCOMPARE(a.exits, 0);
        // A picture button stays dimmed after a tap until the pointer leaves it.
        if (screen.isEmpty())
            QCOMPARE(h.d.item(button)->opacity(), 0.8);
        // The pushed address is checked for every row, but waiting for the screen to appear makes
        // sense only where built() reports that it exists.
        if (!screen.isEmpty() && EditionHarness::built(screen))
            QVERIFY2(h.d.waitForScreen(screen), qPrintable(screen));
        h.freshHome();
    }

    void picturesFollowTheScreenSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Order matters: the background comes first and the logo last, because the test picks them
        // with first() and last().
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("padding");
        // Two independent rules explain the rows. A width/height ratio of 0.75 or more gives bg2;
        // below that, the height decides between bg and bg1. A height above 960 gives logo1 and
        // padding 10, otherwise logo and 5. So 719 x 960 (0.749) keeps bg, while 720 x 960 (0.75)
        // takes bg2 with the small padding.
        QTest::newRow("320 x 480") << 320 << 480 << QStringList{"bg", "logo"} << 5;
        QTest::newRow("640 x 960, exactly 960 high") << 640 << 960 << QStringList{"bg", "logo"} << 5;
        QTest::newRow("540 x 961") << 540 << 961 << QStringList{"bg1", "logo1"} << 10;
        QTest::newRow("768 x 1024, ratio exactly 0.75") << 768 << 1024 << QStringList{"bg2", "logo1"} << 10;
        QTest::newRow("719 x 960, just under 0.75") << 719 << 960 << QStringList{"bg", "logo"} << 5;
        QTest::newRow("720 x 960, ratio 0.75, low") << 720 << 960 << QStringList{"bg2", "logo"} << 5;
        QTest::newRow("1024 x 768, landscape") << 1024 << 768 << QStringList{"bg2", "logo"} << 5;
    }
    void picturesFollowTheScreenSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, shown);
        QFETCH(int, padding);
        resizeTo(width, height);
        // Goes through all five pictures, not just the expected two, so a second background or
        // logo showing at the same time fails.
        for (const char *name : {"bg", "bg1", "bg2", "logo", "logo1"}) {
            QQuickItem *p = picture(name);
            QVERIFY2(p, name);
            const bool expected = shown.contains(QLatin1String(name));
            QCOMPARE(p->isVisible(), expected);
            // A hidden picture takes no room; a shown one is drawn at its proportions.
            if (expected)
                QVERIFY2(p->height() > 0 && p->property("status").toInt() == 1, name);
            else
                QCOMPARE(p->height(), 0.0);
        }
        QQuickItem *lay = picture("lay");
        QCOMPARE(lay->property("bottomPadding").toInt(), padding);
        // The shown background spans the screen and the buttons sit below the logo.
        QQuickItem *bg = picture(qPrintable(shown.first()));
        QCOMPARE(bg->width(), double(width));
        QQuickItem *logo = picture(qPrintable(shown.last()));
        // Both points are mapped to the scene because the items may have different parents. The
        // button's top may touch the logo's bottom edge but not lie above it.
        QVERIFY(h.d.item(QStringLiteral("btnBooking"))->mapToScene(QPointF()).y() >= logo->mapToScene(QPointF(0, logo->height())).y());
        if (width == 540)
            h.d.shoot(QStringLiteral("DostraView_tall"));
        if (width == 768)
            h.d.shoot(QStringLiteral("DostraView_wide"));
    }

    void cleanupTestCase()
    {
        // The last size row leaves the window at 1024 x 768, so it is set back before the harness
        // stops.
        h.d.win->resize(360, 640);
        h.stop();
    }
};

// The moc include below is needed because a class with Q_OBJECT is declared in this .cpp and not
// in a header.
SOLVANE_SCREEN_TEST_MAIN(TestUiDostra)
#include "tst_ui_dostra.moc"
