// Tovu9HomeView on the real app: the banner carousel against the real stand-in
// (each banner downloaded once per run and shown in turn), banners that arrive out
// of order or fail (held and broken by the loopback fake), the banners kept across
// re-creation, the timer stopped when the home is covered, and the tiles.
#include "EditionHarness.h"

#include "EditionConfig.h"
#include "manager/LoadManager.h"
#include "views/Tovu9HomeView.h"
#include "views/components/ShuttersCore.h"

#include <QBuffer>
#include <QSignalSpy>

class TestUiTovu9 : public QObject
{
    Q_OBJECT
    EditionHarness h;
    QStringList standIn; // the five banners of the stand-in, through the fake

    Tovu9HomeView *home() { return h.d.screen<Tovu9HomeView>(); }
    static QImage shownImage(Tovu9HomeView *v) { return v->banner().value<QImage>(); }
    // A picture of one colour, as a client's site would send it.
    static QByteArray picture(QColor c)
    {
        QImage img(64, 30, QImage::Format_RGB32);
        img.fill(c);
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        return bytes;
    }
    static QColor colourOf(const QImage &img) { return img.isNull() ? QColor() : img.pixelColor(1, 1); }
    static QList<QColor> colours(const QList<QImage> &images)
    {
        QList<QColor> out;
        for (const QImage &i : images)
            out << colourOf(i);
        return out;
    }
    void held(const QString &path, QColor c)
    {
        FakeGateway::Answer a;
        a.body = picture(c);
        a.contentType = "image/png";
        a.hold = true;
        h.gw.setAnswer(path, a);
    }
    // A new run of the app's banners over these addresses of the fake.
    void newRun(const QStringList &paths)
    {
        QStringList urls;
        for (const QString &p : paths)
            urls << h.gw.url(p);
        EditionConfig::i()->set_tovu9_banner_urls(urls);
        Tovu9HomeView::resetRun();
        h.gw.forget();
    }

    // A new home whose ticks are too slow to move on while the test looks: what
    // shows is what its creation showed.
    void recreateWithoutTicks()
    {
        Tovu9HomeView::setTickMs(60000);
        h.freshHome();
        Tovu9HomeView::setTickMs(150);
    }

private slots:
    void init() { Tovu9HomeView::setTickMs(150); }

    void initTestCase()
    {
        // The first home of the run fetches from the stand-in's client site.
        for (int n = 1; n <= 5; ++n)
            standIn << h.gw.url(QStringLiteral("/client/tovu9/banner%1.gif").arg(n));
        EditionConfig::i()->set_tovu9_banner_urls(standIn);
        Tovu9HomeView::setTickMs(150);
        QString error;
        QVERIFY2(h.start(QStringLiteral("tovu9"), QStringLiteral("途悠9酒店"), &error), qPrintable(error));
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QStringLiteral("qrc:/Solvane/views/Tovu9HomeView.qml")));
    }

    void carouselAgainstTheStandIn()
    {
        QVERIFY(h.d.waitFor([] { return Tovu9HomeView::topSource().size() == 5; }, 10000));
        // Fetched one at a time from the last address to the first, each once.
        QStringList paths;
        for (const FakeGateway::Request &r : h.gw.requests())
            if (r.path.startsWith(QLatin1String("/client/")))
                paths << r.path;
        QCOMPARE(paths, (QStringList{"/client/tovu9/banner5.gif", "/client/tovu9/banner4.gif", "/client/tovu9/banner3.gif",
                                     "/client/tovu9/banner2.gif", "/client/tovu9/banner1.gif"}));
        QVERIFY(Tovu9HomeView::topUrl().isEmpty());
        for (const QImage &img : Tovu9HomeView::topSource())
            QCOMPARE(img.size(), QSize(640, 260));

        // The banners show in turn, wrapping after the last.
        Tovu9HomeView *v = home();
        QList<qint64> shown;
        connect(v, &Tovu9HomeView::bannerChanged, this, [&] { shown << shownImage(v).cacheKey(); });
        QVERIFY(h.d.waitFor([&] { return shown.size() >= 7; }, 5000));
        const QList<QImage> source = Tovu9HomeView::topSource();
        const int first = int(std::find_if(source.begin(), source.end(), [&](const QImage &i) { return i.cacheKey() == shown[0]; })
                              - source.begin());
        QVERIFY(first < 5);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(shown[i], source[(first + i) % 5].cacheKey());

        // A home created again fetches nothing and shows the first fetched banner
        // (the last address's) at once.
        h.gw.forget();
        recreateWithoutTicks();
        QCOMPARE(colourOf(shownImage(home())), colourOf(source.first()));
        QCOMPARE(shownImage(home()).cacheKey(), source.first().cacheKey());
        QCOMPARE(home()->topIndex(), 1);
        h.gw.settle(300);
        QCOMPARE(h.gw.count(), 0);
        QCOMPARE(Tovu9HomeView::requested().size(), 5);

        // The guest's view, with the fetched banner uncovered.
        ShuttersCore *core = h.d.find(QStringLiteral("imageSwither"))->property("core").value<ShuttersCore *>();
        QVERIFY(core);
        QVERIFY(h.d.waitFor([&] { return !core->revealing() && core->currMaskHeight() == 0; }, 4000));
        QCOMPARE(core->bitmap().cacheKey(), source.first().cacheKey());
        h.d.shoot(QStringLiteral("Tovu9HomeView"));
    }

    void bannersOutOfOrderAndFailing()
    {
        held(QStringLiteral("/ban/a.png"), Qt::red);
        held(QStringLiteral("/ban/b.png"), Qt::green);
        held(QStringLiteral("/ban/c.png"), Qt::blue);
        h.gw.reply(QStringLiteral("/ban/broken.png"), "Not Found", 404);
        newRun({"/ban/a.png", "/ban/b.png", "/ban/broken.png", "/ban/c.png"});

        // The first home asks for the last address and waits on it.
        h.freshHome();
        QVERIFY(h.gw.waitFor(QStringLiteral("/ban/c.png")));
        QCOMPARE(colourOf(shownImage(home())), colourOf(Tovu9HomeView::defaultImage()));
        // Created again while that fetch runs: a second chain goes on with the rest;
        // the broken one is dropped and the next asked for.
        h.freshHome();
        QVERIFY(h.gw.waitFor(QStringLiteral("/ban/b.png")));
        QCOMPARE(h.gw.heldCount(), 2);
        // The later request answers first: the pictures keep the order of arrival.
        h.gw.release(1);
        QVERIFY(h.d.waitFor([] { return Tovu9HomeView::topSource().size() == 1; }));
        QVERIFY(h.gw.waitFor(QStringLiteral("/ban/a.png")));
        h.gw.release(0);
        QVERIFY(h.d.waitFor([] { return Tovu9HomeView::topSource().size() == 2; }));
        h.gw.releaseAll();
        QVERIFY(h.d.waitFor([] { return Tovu9HomeView::topSource().size() == 3; }));
        QCOMPARE(colours(Tovu9HomeView::topSource()), (QList<QColor>{Qt::green, Qt::blue, Qt::red}));
        // Each address once, the broken one too; nothing is tried again.
        h.gw.settle(300);
        for (const char *p : {"/ban/a.png", "/ban/b.png", "/ban/c.png", "/ban/broken.png"})
            QCOMPARE(h.gw.count(QLatin1String(p)), 1);
        QCOMPARE(Tovu9HomeView::requested(), (QStringList{h.gw.url("/ban/c.png"), h.gw.url("/ban/broken.png"),
                                                          h.gw.url("/ban/b.png"), h.gw.url("/ban/a.png")}));

        // The home on screen cycles through them in that order.
        Tovu9HomeView *v = home();
        QList<QColor> seen;
        connect(v, &Tovu9HomeView::bannerChanged, this, [&] { seen << colourOf(shownImage(v)); });
        QVERIFY(h.d.waitFor([&] { return seen.size() >= 4; }, 3000));
        const int at = int(seen.indexOf(QColor(Qt::green)));
        QVERIFY(at >= 0 && at + 3 <= seen.size());
        // Created again, the home finds them all and shows the first at once.
        h.gw.forget();
        recreateWithoutTicks();
        QCOMPARE(colourOf(shownImage(home())), QColor(Qt::green));
        QCOMPARE(home()->topIndex(), 1);
        h.gw.settle(200);
        QCOMPARE(h.gw.count(), 0);
    }

    // A client's site that streams a 500 MB "banner": the fetch is cut at the
    // pictures' limit, having taken little more than it, and the next banner comes.
    void streamedBannerIsCutAtThePictureLimit()
    {
        h.gw.clear();
        FakeGateway::Answer endless;
        endless.contentType = "image/png";
        endless.stream = FakeGateway::streamOf(picture(Qt::red), 'x', 500LL * 1024 * 1024);
        h.gw.setAnswer(QStringLiteral("/huge/banner.png"), endless);
        h.gw.reply(QStringLiteral("/huge/next.png"), picture(Qt::blue));
        newRun({"/huge/next.png", "/huge/banner.png"});
        h.freshHome();
        QVERIFY(h.gw.waitFor(QStringLiteral("/huge/next.png"), 1, 20000));
        QVERIFY(h.d.waitFor([] { return Tovu9HomeView::topSource().size() == 1; }));
        QCOMPARE(colours(Tovu9HomeView::topSource()), QList<QColor>{QColor(Qt::blue)});
        const qint64 limit = LoadManager::instance()->maxPictureBytes();
        QVERIFY2(h.gw.streamedBytes() < limit + 16LL * 1024 * 1024, qPrintable(QString::number(h.gw.streamedBytes())));
    }

    void everyBannerFailing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("server error") << "http500";
        QTest::newRow("connection closed") << "close";
        QTest::newRow("not a picture") << "html";
    }
    void everyBannerFailing()
    {
        QFETCH(QString, fault);
        h.gw.clear();
        h.gw.forwardTo(h.server.url());
        for (const char *p : {"/bad/1.gif", "/bad/2.gif"})
            QVERIFY(h.gw.setFault(QLatin1String(p), fault));
        newRun({"/bad/1.gif", "/bad/2.gif"});
        h.freshHome();
        Tovu9HomeView *v = home();
        QVERIFY(h.gw.waitFor(QStringLiteral("/bad/1.gif")));
        h.gw.settle(200);
        QVERIFY(Tovu9HomeView::topSource().isEmpty());
        // The default banner stays; ticks change nothing.
        QSignalSpy changes(v, &Tovu9HomeView::bannerChanged);
        QTest::qWait(500);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(shownImage(v).cacheKey(), Tovu9HomeView::defaultImage().cacheKey());
        QCOMPARE(h.gw.count(QStringLiteral("/bad/2.gif")), 1);
        h.gw.clear();
        h.gw.forwardTo(h.server.url());
    }

    void oneBannerRevealsOnce()
    {
        held(QStringLiteral("/one/only.png"), QColor(0x336699));
        newRun({"/one/only.png"});
        h.freshHome();
        QVERIFY(h.gw.waitFor(QStringLiteral("/one/only.png")));
        ShuttersCore *core = h.d.find(QStringLiteral("imageSwither"))->property("core").value<ShuttersCore *>();
        QVERIFY(core);
        QSignalSpy reveals(core, &ShuttersCore::bitmapChanged);
        h.gw.releaseAll();
        // It replaces the default at the next tick, then stays without a new reveal.
        QVERIFY(h.d.waitFor([&] { return colourOf(core->bitmap()) == QColor(0x336699); }, 3000));
        QTest::qWait(600); // several more ticks
        QCOMPARE(reveals.count(), 1);
        QVERIFY(home()->topIndex() == 1);
        h.gw.clear();
        h.gw.forwardTo(h.server.url());
    }

    void timerStopsWhenCovered()
    {
        h.freshHome();
        QPointer<Tovu9HomeView> v = home();
        QVERIFY(v && v->ticking());
        QCOMPARE(v->timer()->interval(), 150);
        QVERIFY(h.d.tap(QStringLiteral("btnOrder")));
        // Stopped as soon as a screen covers it, before the stack discards it.
        QVERIFY(!v || !v->ticking());
        QVERIFY(h.d.waitFor([&] { return v.isNull(); }, 3000));
        // Back home: a new screen with a timer of its own.
        h.freshHome();
        QVERIFY(home() && home()->ticking());
    }

    void tilesAndExit_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("exits");
        QTest::newRow("booking") << "btnBooking" << ViewControl::WIN_HOTEL_BOOKING << "" << 0;
        QTest::newRow("booking telephone") << "btnPhone" << "" << QStringLiteral("tel:") + AppConfig::i()->booking_phone() << 0;
        QTest::newRow("member, none signed in") << "btnMember" << ViewControl::WIN_USER_LOGIN << "" << 0;
        QTest::newRow("order lookup") << "btnOrder" << HomeView::WIN_ORDER_SEARCH << "" << 0;
        QTest::newRow("news") << "btnNews" << HomeView::WIN_NEWS_LIST << "" << 0;
        QTest::newRow("client mobile site") << "btnMobileSite" << "" << "http://127.0.0.1:8960/client/tovu9/m/" << 0;
        QTest::newRow("client page") << "btnClientPage" << "" << "http://127.0.0.1:8960/client/tovu9/rooms.html" << 0;
        QTest::newRow("exit in the title bar") << "btnExit" << "" << "" << 1;
    }
    void tilesAndExit()
    {
        QFETCH(QString, tile);
        QFETCH(QString, screen);
        QFETCH(QString, opened);
        QFETCH(int, exits);
        h.freshHome();
        const EditionHarness::Acts a = h.actOn(tile);
        QVERIFY(a.shown);
        QCOMPARE(a.pushesOnPress + a.openedOnPress + a.exitsOnPress, 0);
        QCOMPARE(a.pushed, QUrl(screen));
        QCOMPARE(a.opened, QUrl(opened));
        QCOMPARE(a.exits, exits);
        h.freshHome();
    }

    void layoutOnEveryPlatform_data()
    {
        QTest::addColumn<bool>("ios");
        QTest::newRow("Android") << false;
        QTest::newRow("iOS") << true;
    }
    void layoutOnEveryPlatform()
    {
        QFETCH(bool, ios);
        AppConfig::i()->set_isIOS(ios);
        h.freshHome();
        AppConfig::i()->set_isIOS(false);
        QCOMPARE(h.d.text(QStringLiteral("titleLabel")), QStringLiteral("途悠9酒店"));
        QVERIFY(!h.d.visible(QStringLiteral("appBackBtn")));
        QVERIFY(h.d.find(QStringLiteral("titleBar"))->isAncestorOf(h.d.item(QStringLiteral("btnExit"))));
        QCOMPARE(h.controlOrder(), (QStringList{"btnExit", "btnBooking", "btnPhone", "btnMember", "btnOrder", "btnNews",
                                                "btnMobileSite", "btnClientPage"}));
        // White whatever the chain's home colour; the banner above the tiles.
        QCOMPARE(home()->backColor(), QStringLiteral("#FFFFFF"));
        QVERIFY(AppConfig::i()->home_back_color() != QStringLiteral("#FFFFFF"));
        QQuickItem *banner = h.d.item(QStringLiteral("imageSwither"));
        QVERIFY(banner && banner->height() > 0);
        QVERIFY(banner->mapToScene(QPointF(0, banner->height())).y() <= h.d.item(QStringLiteral("btnBooking"))->mapToScene(QPointF()).y());
    }

    void cleanupTestCase() { h.stop(); }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiTovu9)
#include "tst_ui_tovu9.moc"
