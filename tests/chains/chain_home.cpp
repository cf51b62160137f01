// One demo chain as its own build packages it: this program links no chain and
// registers the chain's package (<build>/chains/<chain>.rcc, made from
// chains/<chain>/ as the app's vendor/ is) before anything reads vendor/. Against
// the real stand-in it shows the chain's home from that configuration, checks that
// every picture on it is loaded from a packaged path, takes
// build/screenshots/chain-<chain>.png, and opens the chain's own content. The
// chain comes from SOLVANE_TEST_CHAIN (one CTest test per chain).

#include "DemoChains.h"
#include "FakeGateway.h"
#include "GatewayProcess.h"
#include "ScreenDriver.h"
#include "views/HomeView.h"
#include "views/Tovu9HomeView.h"
#include "views/components/ShuttersCore.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QGeoPositionInfoSource>
#include <QResource>
#include <QtTest>

class TestChainHome : public QObject
{
    Q_OBJECT
    QString chain;
    QString style;
    GatewayProcess server;
    FakeGateway gw;
    ScreenDriver d;

    // Waits until no picture on the screen is still loading; false when one failed.
    bool picturesLoaded(QStringList *sources)
    {
        bool ok = true;
        d.waitFor([&] {
            ok = true;
            sources->clear();
            for (QQuickItem *it : d.visualItems()) {
                if (!it->inherits("QQuickImage") || !it->isVisible())
                    continue;
                const QUrl source = it->property("source").toUrl();
                if (source.isEmpty())
                    continue;
                *sources << source.toString();
                const int status = it->property("status").toInt(); // Image.Ready is 1, Image.Error 3
                if (status != 1)
                    ok = false;
            }
            return ok;
        });
        return ok;
    }

    void checkPictures()
    {
        QStringList sources;
        const bool loaded = picturesLoaded(&sources);
        QVERIFY2(loaded, qPrintable(sources.join(u' ')));
        QVERIFY(!sources.isEmpty());
        for (const QString &s : sources)
            QVERIFY2(s.startsWith(QLatin1String("qrc:/vendor/")) || s.startsWith(QLatin1String("qrc:/assets/"))
                         || s.startsWith(QLatin1String("image:")) || s.startsWith(QLatin1String("http://127.0.0.1:")),
                     qPrintable(s));
    }

private slots:
    void initTestCase()
    {
        chain = qEnvironmentVariable("SOLVANE_TEST_CHAIN");
        QVERIFY2(!chain.isEmpty(), "SOLVANE_TEST_CHAIN names the chain");
        const QString rcc = QStringLiteral(SOLVANE_BINARY_DIR "/chains/%1.rcc").arg(chain);
        QVERIFY2(QResource::registerResource(rcc), qPrintable(rcc));
        style = DemoChains::value(chain, QStringLiteral("home_style"));

        HomeView::setPositionSourceFactory([](QObject *) -> QGeoPositionInfoSource * { return nullptr; });
        HomeView::setExitFunction([] {});
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        gw.forwardTo(server.url());
        // The chain's client-site addresses name the stand-in at its usual port.
        EditionConfig *e = EditionConfig::i();
        auto here = [this](QString a) { return a.replace(QLatin1String("http://127.0.0.1:8960"), gw.host()); };
        for (const EditionConfig::Key &k : EditionConfig::keys()) {
            if (k.kind == EditionConfig::Kind::Address) {
                e->setProperty(k.name, here(e->property(k.name).toString()));
            } else if (k.kind == EditionConfig::Kind::AddressList) {
                QStringList list = e->property(k.name).toStringList();
                for (QString &a : list)
                    a = here(a);
                e->setProperty(k.name, list);
            }
        }
        QString error;
        ScreenDriver::Options o;
        o.host = gw.host();
        QVERIFY2(d.start(o, &error), qPrintable(error));
    }
    void cleanupTestCase()
    {
        d.stop();
        server.stop();
    }

    // The package is the chain's folder, file for file, at the paths its home names.
    void packagedAsItsFolder()
    {
        QStringList packaged;
        QDirIterator it(QStringLiteral(":/vendor"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            packaged << it.next().mid(QStringLiteral(":/vendor/").size());
        packaged.sort();
        QCOMPARE(packaged, DemoChains::files(chain));
        for (const QString &path : DemoChains::packagedFor(style))
            QVERIFY2(packaged.contains(path), qPrintable(path));
        QCOMPARE(AppConfig::i()->name(), DemoChains::value(chain, QStringLiteral("name")));
        QCOMPARE(AppConfig::i()->home_style(), style);
    }

    // The chain's home, every picture on it loaded from the package or the shared assets.
    void home()
    {
        QVERIFY(d.waitForScreen(Solvane::homeScreenName(style), 10000));
        if (QQuickItem *carousel = d.find(QStringLiteral("imageSwither"))) {
            // The banners of the chain's client site, the shown one uncovered.
            QVERIFY(d.waitFor([] { return Tovu9HomeView::topSource().size() == 5; }, 10000));
            auto *core = carousel->property("core").value<ShuttersCore *>();
            QVERIFY(core);
            auto fetched = [&] {
                for (const QImage &img : Tovu9HomeView::topSource())
                    if (img.cacheKey() == core->bitmap().cacheKey())
                        return true;
                return false;
            };
            QVERIFY(d.waitFor([&] { return !core->revealing() && core->currMaskHeight() == 0 && fetched(); }, 8000));
        }
        checkPictures();
        // The home's first request for its own hotels names the chain's group or hotel.
        QVERIFY(gw.waitFor(QStringLiteral("get_sub_hotel_list")));
        const auto sent = gw.lastQuery(QStringLiteral("get_sub_hotel_list"));
        QCOMPARE(sent.value(QStringLiteral("sob.hotelgroup_id")), DemoChains::value(chain, QStringLiteral("hotelgroup_id")));
        QCOMPARE(sent.value(QStringLiteral("sob.hotel_id")), DemoChains::value(chain, QStringLiteral("hotel_id")));
        d.shoot(QStringLiteral("chain-") + chain);
    }

    // A list the home opens shows the chain's own news from the stand-in.
    void ownContent_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("type"); // of a typed list; "" for the introduction
        QTest::addColumn<QString>("shot");
        if (style == QLatin1String("merrin")) {
            QTest::newRow("introduction") << "btnIntroduce" << "" << "introduction";
            QTest::newRow("news") << "newsLink" << "新闻资讯" << "news";
        } else if (style == QLatin1String("fenwa")) {
            QTest::newRow("offers") << "btnOffers" << "优惠活动" << "offers";
        } else if (style == QLatin1String("tiskel")) {
            QTest::newRow("chain news") << "btnNews" << "Tiskel动态" << "news";
        } else if (style == QLatin1String("zel")) {
            QTest::newRow("privileges") << "btnVipRight" << "会员特权" << "privileges";
        } else if (style == QLatin1String("nolvek")) {
            QTest::newRow("products") << "btnProducts" << "Nolvek产品" << "products";
        } else {
            QTest::newRow("none") << "" << "" << "";
        }
    }
    void ownContent()
    {
        QFETCH(QString, control);
        QFETCH(QString, type);
        QFETCH(QString, shot);
        if (control.isEmpty())
            QSKIP("the home lists nothing of this chain's own (its news screens are the shared ones)");
        d.home();
        QVERIFY(d.waitForScreen(Solvane::homeScreenName(style)));
        QVERIFY(d.tap(control));
        if (type.isEmpty()) {
            QVERIFY(d.waitForScreen(QStringLiteral("WinNewsDetail"), 10000));
            auto *news = qvariant_cast<QObject *>(ViewControl::i()->currentData());
            QVERIFY(news);
            QCOMPARE(news->property("hotelgroup_id").toString(), DemoChains::value(chain, QStringLiteral("hotelgroup_id")));
            QVERIFY(news->property("content").toString().contains(AppConfig::i()->name().left(2)));
        } else {
            QVERIFY(d.waitForScreen(QStringLiteral("WinTypeNewsList"), 10000));
            auto *list = d.top()->property("news").value<RecordList *>();
            QVERIFY(list);
            QVERIFY(d.waitFor([&] { return list->count() >= 2; }, 10000));
            for (int i = 0; i < list->count(); ++i) {
                QCOMPARE(list->get(i)->property("news_type_name").toString(), type);
                QCOMPARE(list->get(i)->property("hotelgroup_id").toString(),
                         DemoChains::value(chain, QStringLiteral("hotelgroup_id")));
            }
        }
        QStringList sources;
        QVERIFY2(picturesLoaded(&sources), qPrintable(sources.join(u' ')));
        d.shoot(QStringLiteral("chain-%1-%2").arg(chain, shot));
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestChainHome)
#include "chain_home.moc"
