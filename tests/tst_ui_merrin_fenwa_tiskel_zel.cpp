// The homes of four client editions on the real app, in front of the stand-in:
// their controls in order, what a press and a tap do, what each opens; Merrin's
// review switch and restaurant page, the member captions, Fenwa's near-by search
// without a time-out, and Tiskel's way into the shake game.

#include "DemoChains.h"
#include "EditionHarness.h"

#include "AppConfig.h"
#include "EditionConfig.h"
#include "ModelLocator.h"
#include "ServiceControl.h"
#include "model/Card.h"
#include "model/SearchCondition.h"
#include "views/FenwaHomeView.h"
#include "views/MerrinHomeView.h"
#include "views/TiskelHomeView.h"
#include "views/ZELHomeView.h"
#include "views/components/LoadingPanel.h"
#include "views/custom/ShakePhone.h"
#include "views/usercenter/WinUserLogin.h"

#include <QGeoPositionInfoSource>

namespace {

// A positioning source the test moves by hand.
class HandSource : public QGeoPositionInfoSource
{
public:
    // The newest source, set by the constructor, so a test can reach the one a home got from the
    // factory. Being a QPointer, it turns null when that source is destroyed, so checking it also
    // tells whether the source still exists.
    static inline QPointer<HandSource> last;
    explicit HandSource(QObject *parent) : QGeoPositionInfoSource(parent) { last = this; }
    // A default-constructed position is invalid, so a home finds no remembered place and has to
    // wait for fix().
    QGeoPositionInfo lastKnownPosition(bool = false) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    // Below the 3000 ms that the near-by test expects Fenwa to ask for, so that interval is one
    // this source accepts.
    int minimumUpdateInterval() const override { return 1000; }
    Error error() const override { return NoError; }
    void startUpdates() override { running = true; }
    void stopUpdates() override { running = false; }
    // Single requests are ignored: a position comes only from fix().
    void requestUpdate(int) override {}
    void fix(double lat, double lng)
    {
        // The current time is needed because Qt counts a position without a valid timestamp as
        // invalid. Slots connected directly run before fix() returns, so a test can check their
        // effect on the next line.
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(lat, lng), QDateTime::currentDateTime()));
    }
    // Follows startUpdates() and stopUpdates(), so a test can see whether the home is still
    // listening.
    bool running = false;
};

const char *const kTypeNews = HomeView::WIN_TYPE_NEWS_LIST;

// The screen constants are plain C strings, while the tables and waitForScreen() work with
// QString.
QString url(const char *u)
{
    return QString::fromLatin1(u);
}

} // namespace

// Runs the homes of four editions in one process over a single harness. showHome() switches the
// edition and opens its home; most tables then give a control with the screen, data and outside
// address expected from it, and checkActs() compares them. Configuration, login, caches, the clock
// and the position factory are shared by the whole process, so init() resets some of them before
// each row, and tests that change others put them back themselves.
class TestEditionHomes : public QObject
{
    Q_OBJECT
    EditionHarness h;
    ScreenDriver &d = h.d;

    // Each edition's home as its own chain (chains/<style>/) configures it: its name,
    // its group on the stand-in and its edition values.
    bool showHome(const QString &style)
    {
        // The edition comes first, then the first screen, then the fresh home, because a home made
        // before the switch would start from the previous edition's values. A failed switch
        // returns false, so the caller's QVERIFY stops at once.
        if (!DemoChains::showAs(style))
            return false;
        ViewControl::i()->setFirstScreen(Solvane::homeScreenUrl(style));
        h.freshHome();
        return d.waitForScreen(Solvane::homeScreenName(style));
    }
    void signIn(bool member)
    {
        // Sets the login state directly, without a request: a null user is a guest, and a card
        // with just a number and a type is enough for a member. Homes decide on it when they
        // arrive, so call this before showHome().
        if (!member) {
            ModelLocator::i()->setUser(nullptr);
            return;
        }
        auto *card = new Card;
        card->set_card_no(QStringLiteral("8800001"));
        card->set_card_type_id(QStringLiteral("1"));
        ModelLocator::i()->setUser(card);
    }
    // What a control does: nothing on touch-down alone, then its move on the lift.
    void checkActs(const QString &name, const QString &pushed, const QVariant &data, const QString &opened)
    {
        // One call covers both halves of the gesture: the counts on press are taken before the
        // finger lifts, and the pushed screen and opened address tell what the whole tap did.
        const EditionHarness::Acts a = h.actOn(name);
        QVERIFY2(a.shown, qPrintable(name));
        QCOMPARE(a.pushesOnPress, 0);
        QCOMPARE(a.openedOnPress, 0);
        // An empty expectation is a check too. The telephone row expects "" here, so a tap that
        // dials and also pushes a screen fails.
        QCOMPARE(a.pushed.toString(), pushed);
        // Data belongs to a pushed screen, so it is not compared for controls that only open an
        // outside address.
        if (!pushed.isEmpty())
            QCOMPARE(a.pushedData, data);
        QCOMPARE(a.opened.toString(), opened);
    }

private slots:
    void initTestCase()
    {
        // Installed before the harness starts, so no home in this run asks the machine for a real
        // position source.
        HomeView::setPositionSourceFactory([](QObject *parent) { return new HandSource(parent); });
        QVERIFY(DemoChains::useEditionValues(QStringLiteral("merrin")));
        QString error;
        QVERIFY2(h.start(QStringLiteral("merrin"), QStringLiteral("美林酒店"), &error), qPrintable(error));
        // The values that the telephone and web site rows expect to be opened; the phone number is
        // also Tiskel's title.
        AppConfig::i()->set_booking_phone(QStringLiteral("400-820-1234"));
        AppConfig::i()->set_website(QStringLiteral("http://www.lanting.example"));
    }
    void cleanupTestCase() { h.stop(); }
    void init()
    {
        // Each row starts as a guest. The rows that expect the login screen depend on this, and a
        // test that needs a member signs in itself.
        signIn(false);
        AppConfig::i()->set_isIOS(false);
        AppConfig::i()->set_style_options(QString());
        // An empty function takes away a clock left by merrinReviewSwitch. That clock refers to a
        // local variable of the test, so it must not outlive a row that stopped at a failed check
        // before its own reset.
        MerrinHomeView::setClock({});
        d.closeDialogs();
    }

    // Every home style of the four opens its own screen.
    void eachStyleOpensItsHome_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("screen");
        QTest::newRow("merrin") << "merrin" << "MerrinHomeView";
        QTest::newRow("fenwa") << "fenwa" << "FenwaHomeView";
        QTest::newRow("tiskel") << "tiskel" << "TiskelHomeView";
        QTest::newRow("zel") << "zel" << "ZELHomeView";
    }
    void eachStyleOpensItsHome()
    {
        QFETCH(QString, style);
        QFETCH(QString, screen);
        QCOMPARE(Solvane::homeScreenUrl(style), QUrl(QStringLiteral("qrc:/Solvane/views/%1.qml").arg(screen)));
        QVERIFY(showHome(style));
        // The engine may add a suffix after an underscore to the class name of a QML type, as in
        // MerrinHomeView_QMLTYPE_12; the part before the first underscore is the screen's name.
        QCOMPARE(QString::fromLatin1(d.top()->metaObject()->className()).section(u'_', 0, 0), screen);
        // checkFor() reports through its string, so an empty result is the passing one.
        QCOMPARE(EditionConfig::i()->checkFor(style), QString());
    }

    // ---- Merrin

    void merrinControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("opened");
        // Qt Test calls this function before the test and its showHome(), while the previous test
        // ended on zel. Without the switch, the client page addresses read below would not be
        // Merrin's.
        QVERIFY(DemoChains::useEditionValues(QStringLiteral("merrin")));
        const EditionConfig *e = EditionConfig::i();
        QTest::newRow("web site") << "websiteLink" << "" << QVariant() << "http://www.lanting.example";
        QTest::newRow("restaurant") << "btnFood" << url(MerrinHomeView::MERRIN_FOOD) << QVariant() << "";
        QTest::newRow("member, signed out") << "btnMember" << url(ViewControl::WIN_USER_LOGIN) << QVariant() << "";
        QTest::newRow("comments: the question form") << "btnComment" << url(HomeView::WIN_CONTACT_US) << QVariant() << "";
        QTest::newRow("contact: the group's list") << "btnContact" << url(MerrinHomeView::WIN_HOTEL_GROUP_CONTACT_US) << QVariant() << "";
        QTest::newRow("client page 1") << "btn1" << "" << QVariant() << e->merrin_client_page1();
        QTest::newRow("client page 2") << "btn2" << "" << QVariant() << e->merrin_client_page2();
        QTest::newRow("telephone") << "phoneLink" << "" << QVariant() << "tel:400-820-1234";
        // News and promotions push the same list screen; only the caption passed as data tells
        // them apart, which is why the data column is compared as well.
        QTest::newRow("news") << "newsLink" << url(kTypeNews) << QVariant(QStringLiteral("新闻资讯")) << "";
        QTest::newRow("promotions") << "promotionLink" << url(kTypeNews) << QVariant(QStringLiteral("优惠促销")) << "";
        QTest::newRow("map") << "mapLink" << url(MerrinHomeView::WIN_HOTELGROUP_MAP) << QVariant() << "";
    }
    void merrinControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, pushed);
        QFETCH(QVariant, data);
        QFETCH(QString, opened);
        QVERIFY(showHome(QStringLiteral("merrin")));
        checkActs(name, pushed, data, opened);
    }

    void merrinFrame()
    {
        QVERIFY(showHome(QStringLiteral("merrin")));
        auto *home = d.screen<MerrinHomeView>();
        QVERIFY(home);
        // The bar is hidden, yet the home still carries its title, as the next check shows.
        QVERIFY(!d.visible(QStringLiteral("titleBar")));
        QCOMPARE(home->title(), QStringLiteral("美林酒店"));
        // Three sixteenths of the configured width: 60 at a width of 320.
        QCOMPARE(home->imageWidth(), 3 * AppConfig::i()->width() / 16);
        // Looked up with find() and not visible(): these controls must not exist on this home at
        // all, so a merely hidden one fails.
        for (const char *absent : {"btnExit", "btnBranches", "btnNearby", "btnOrder"})
            QVERIFY2(!d.find(QLatin1String(absent)), absent);
        // Compared as a whole list, so an extra, missing or swapped control fails. The link items
        // tapped in merrinControls are not part of this order.
        QCOMPARE(h.controlOrder(), (QStringList{"btnIntroduce", "btnBooking", "btnFood", "btnMember", "btnComment",
                                                "btnContact", "btn1", "btn2"}));
        // The client pages wear the chain's colours, not a stock button's grey.
        for (const char *name : {"btn1", "btn2"}) {
            QQuickItem *page = d.item(QLatin1String(name));
            QVERIFY2(!page->inherits("QQuickAbstractButton"), name);
            // QColor gives saturation from 0 to 255 and any grey has 0, so a value above 60 rules
            // out grey of any brightness.
            QVERIFY2(page->property("color").value<QColor>().hsvSaturation() > 60, name);
        }
        d.shoot(QStringLiteral("MerrinHomeView"));
    }

    // The plain skin paints the configured home colour, read on each arrival.
    void merrinHomeColour()
    {
        // Kept for the end of the test, as init() does not reset this colour.
        const QString shipped = AppConfig::i()->home_back_color();
        for (const char *colour : {"#123456", "#F6F3EA"}) {
            AppConfig::i()->set_home_back_color(QLatin1String(colour));
            // The home is opened anew for each colour, because it takes the setting up on arrival.
            // The two checks then cover the value the home holds and the colour its background
            // really has.
            QVERIFY(showHome(QStringLiteral("merrin")));
            QCOMPARE(d.screen<MerrinHomeView>()->backColor(), QLatin1String(colour));
            QCOMPARE(d.item(QStringLiteral("homeBackground"))->property("color").value<QColor>(), QColor(QLatin1String(colour)));
        }
        AppConfig::i()->set_home_back_color(shipped);
    }

    // The introduction: news 6101 opens its detail; an empty answer does nothing;
    // a refusal shows the server's text.
    void merrinIntroduction_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("alert");
        QTest::newRow("the news item") << QByteArray(R"({"id":6101,"title":"集团介绍","content":"美林酒店集团","news_type_name":"品牌介绍"})") << true << "";
        // The empty alert column is an expectation: after an empty answer the member must see no
        // message, where the refused row must show the server's own text.
        QTest::newRow("empty") << QByteArray("") << false << "";
        QTest::newRow("refused") << QByteArray(R"({"exception_code":1005,"exception_description":"新闻不存在"})") << false << "新闻不存在";
    }
    void merrinIntroduction()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, opens);
        QFETCH(QString, alert);
        QVERIFY(showHome(QStringLiteral("merrin")));
        h.gw.reply(QStringLiteral("get_news_detail"), answer);
        QVERIFY(d.tap(QStringLiteral("btnIntroduce")));
        QVERIFY(h.gw.waitFor(QStringLiteral("get_news_detail")));
        // The id asked for comes from the home; it is checked in the request, since the canned
        // answer would come back for any id.
        QCOMPARE(h.gw.lastQuery(QStringLiteral("get_news_detail")).value(QStringLiteral("news_id")), QStringLiteral("6101"));
        if (opens) {
            QVERIFY(d.waitForScreen(url(MerrinHomeView::WIN_NEWS_DETAIL)));
            // The screen's data is the news object itself. Its title is read as a property, so the
            // class need not be known here.
            auto *news = qvariant_cast<QObject *>(ViewControl::i()->currentData());
            QVERIFY(news);
            QCOMPARE(news->property("title").toString(), QStringLiteral("集团介绍"));
        } else {
            // A fixed wait, because staying on the home gives no event to wait for.
            QTest::qWait(200);
            QVERIFY(d.onScreen(QStringLiteral("MerrinHomeView")));
            QCOMPARE(d.alertText(), alert);
        }
        h.gw.clearFault(QStringLiteral("get_news_detail"));
        h.gw.clear();
        h.gw.forwardTo(h.server.url());
    }

    // The review switch: on iOS before the configured day the client pages are gone
    // and booking searches the fixed hotel; read anew on every use.
    void merrinReviewSwitch_data()
    {
        QTest::addColumn<bool>("ios");
        QTest::addColumn<QDateTime>("createdAt");
        QTest::addColumn<QDateTime>("tappedAt");
        QTest::addColumn<bool>("pagesShown");
        QTest::addColumn<bool>("fixedHotel");
        // One second before the switch, so together with the next value it pins the boundary:
        // 23:59:59 is still before, and 00:00 already counts as after.
        const QDateTime before(QDate(2014, 12, 29), QTime(23, 59, 59));
        const QDateTime midnight(QDate(2014, 12, 30), QTime(0, 0));
        const QDateTime later(QDate(2027, 1, 1), QTime(9, 0));
        QTest::newRow("iOS, before") << true << before << before << false << true;
        QTest::newRow("iOS, at midnight") << true << midnight << midnight << true << false;
        QTest::newRow("iOS, now") << true << later << later << true << false;
        QTest::newRow("Android, before") << false << before << before << true << false;
        // Shows when each decision is taken. The pages were decided on arrival and stay hidden,
        // while booking looks at the clock on the tap and so keeps hotel 1205.
        QTest::newRow("iOS, made before, tapped after") << true << before << midnight << false << false;
    }
    void merrinReviewSwitch()
    {
        QFETCH(bool, ios);
        QFETCH(QDateTime, createdAt);
        QFETCH(QDateTime, tappedAt);
        QFETCH(bool, pagesShown);
        QFETCH(bool, fixedHotel);
        AppConfig::i()->set_isIOS(ios);
        QDateTime clock = createdAt;
        // Captured by reference, so assigning `clock` further down moves the time without
        // installing a new function.
        MerrinHomeView::setClock([&clock] { return clock; });
        SearchCondition *sc = ModelLocator::i()->condition();
        // Marks left by an earlier search. The hotel shows whether booking replaced it, and the
        // latitude, being other than zero, shows that booking clears the position in each row.
        sc->set_hotel_id(QStringLiteral("1205"));
        sc->set_latitude(31.2);
        QVERIFY(showHome(QStringLiteral("merrin")));
        for (const char *name : {"btn1", "btn2", "space1", "space2"})
            QCOMPARE(d.visible(QLatin1String(name)), pagesShown);
        // Hidden, they take no room: their row leaves the layout.
        QCOMPARE(d.visible(QStringLiteral("clientPages")), pagesShown);
        clock = tappedAt;
        QVERIFY(d.tap(QStringLiteral("btnBooking")));
        QVERIFY(d.waitForScreen(url(ViewControl::WIN_HOTEL_BOOKING)));
        // With the switch active the edition's own value replaces 1205; otherwise the 1205 set
        // above must come through untouched.
        QCOMPARE(sc->hotel_id(), fixedHotel ? EditionConfig::i()->tbqolreuma() : QStringLiteral("1205"));
        QCOMPARE(sc->latitude(), 0.0);
        QCOMPARE(sc->longitude(), 0.0);
        // Must go before the local clock does, since the installed function refers to it.
        MerrinHomeView::setClock({});
        sc->set_hotel_id(QString());
    }

    // Arriving at Merrin's home leaves old caches in place; the other homes clear them.
    void cachesOnArrival_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("kept");
        QTest::newRow("merrin") << "merrin" << true;
        QTest::newRow("fenwa") << "fenwa" << false;
        QTest::newRow("tiskel") << "tiskel" << false;
        QTest::newRow("zel") << "zel" << false;
    }
    void cachesOnArrival()
    {
        QFETCH(QString, style);
        QFETCH(bool, kept);
        ServiceControl *sc = ServiceControl::i();
        // News older than 5 hours, gifts older than 2.
        sc->set_cache_news(new RecordList(sc));
        // The lists can be empty, as only their presence is checked afterwards. The stamps lie 6
        // and 3 hours back, an hour past each limit, so age alone is the reason to drop them.
        sc->set_news_cache_updated_at(QDateTime::currentDateTime().addSecs(-6 * 3600));
        sc->set_cache_gifts(new RecordList(sc));
        sc->set_gifts_cache_updated_at(QDateTime::currentDateTime().addSecs(-3 * 3600));
        QVERIFY(showHome(style));
        QCOMPARE(sc->cache_news() != nullptr, kept);
        QCOMPARE(sc->cache_gifts() != nullptr, kept);
    }

    void merrinFood()
    {
        QVERIFY(showHome(QStringLiteral("merrin")));
        QVERIFY(d.tap(QStringLiteral("btnFood")));
        QVERIFY(d.waitForScreen(url(MerrinHomeView::MERRIN_FOOD)));
        QCOMPARE(d.text(QStringLiteral("titleLabel")), QStringLiteral("餐饮预订"));
        QVERIFY(d.visible(QStringLiteral("appBackBtn")));
        const QStringList phones = EditionConfig::i()->merrin_food_phones();
        // Also guards the loop below, where at() needs four entries.
        QCOMPARE(phones.size(), 4);
        d.shoot(QStringLiteral("MerrinFood"));
        for (int i = 0; i < 4; ++i) {
            // Emptied for each number, so the comparison after the tap proves that exactly one
            // address was opened and that it belongs to this row.
            h.sink.opened.clear();
            // Touching down must not dial yet; only the full tap may.
            QVERIFY(d.press(QStringLiteral("food%1").arg(i)));
            QVERIFY(h.sink.opened.isEmpty());
            QVERIFY(d.tap(QStringLiteral("food%1").arg(i)));
            QCOMPARE(h.sink.opened, QList<QUrl>{QUrl(QStringLiteral("tel:") + phones.at(i))});
        }
        QCOMPARE(d.dialogCount(), 0); // no confirmation
    }

    // ---- Fenwa and Zel

    void captions_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("opens");
        for (const char *style : {"fenwa", "zel"}) {
            // Each style gets both login states, which makes four rows with names such as "fenwa,
            // signed in".
            QTest::addRow("%s, signed in", style) << style << true << "会员后台" << url(ViewControl::WIN_USER_CENTER);
            QTest::addRow("%s, signed out", style) << style << false << "会员登录" << url(ViewControl::WIN_USER_LOGIN);
        }
    }
    void captions()
    {
        QFETCH(QString, style);
        QFETCH(bool, member);
        QFETCH(QString, caption);
        QFETCH(QString, opens);
        signIn(member);
        QVERIFY(showHome(style));
        QCOMPARE(d.find(QStringLiteral("btnMember"))->property("caption").toString(), caption);
        // The caption and the target must agree: 会员后台 leads to the user centre and 会员登录 to the
        // login.
        checkActs(QStringLiteral("btnMember"), opens, QVariant(), QString());
        // Back home after a change of login: decided again on arrival.
        signIn(!member);
        QVERIFY(showHome(style));
        QCOMPARE(d.find(QStringLiteral("btnMember"))->property("caption").toString(),
                 member ? QStringLiteral("会员登录") : QStringLiteral("会员后台"));
    }

    void tileHomes_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("fenwa") << "fenwa" << QStringList{"btnMember", "btnBooking", "btnBranches", "btnNearby", "btnOrder",
                                                        "btnOffers", "btnContact", "btnPhone", "btnWebsite"};
        // Differs from Fenwa's order in the fourth and fifth places, where btnVipRight and
        // btnJoinUs stand instead of btnNearby and btnOrder.
        QTest::newRow("zel") << "zel" << QStringList{"btnMember", "btnBooking", "btnBranches", "btnVipRight", "btnJoinUs",
                                                    "btnOffers", "btnContact", "btnPhone", "btnWebsite"};
    }
    void tileHomes()
    {
        QFETCH(QString, style);
        QFETCH(QStringList, order);
        QVERIFY(showHome(style));
        QVERIFY(!d.visible(QStringLiteral("titleBar")));
        QVERIFY(!d.visible(QStringLiteral("btnExit"))); // in the hidden bar
        QCOMPARE(h.controlOrder(), order);
        // The title is set even though the bar that would show it is hidden.
        QCOMPARE(d.top()->property("title").toString(), style == QLatin1String("zel") ? QStringLiteral("泽尔酒店") : QStringLiteral("芬华酒店"));
        d.shoot(style == QLatin1String("zel") ? QStringLiteral("ZELHomeView") : QStringLiteral("FenwaHomeView"));
    }

    void tileActs_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("opened");
        // The acts both homes share. The rows after the loop belong to one home each; btnMember is
        // covered by captions() and Fenwa's btnNearby by the two tests that follow.
        for (const char *style : {"fenwa", "zel"}) {
            QTest::addRow("%s booking", style) << style << "btnBooking" << url(ViewControl::WIN_HOTEL_BOOKING) << QVariant() << "";
            QTest::addRow("%s branches", style) << style << "btnBranches" << url(HomeView::WIN_SUB_HOTEL_LIST) << QVariant() << "";
            QTest::addRow("%s offers", style) << style << "btnOffers" << url(kTypeNews) << QVariant(QStringLiteral("优惠活动")) << "";
            QTest::addRow("%s contact", style) << style << "btnContact" << url(HomeView::WIN_CONTACT_US) << QVariant() << "";
            QTest::addRow("%s telephone", style) << style << "btnPhone" << "" << QVariant() << "tel:400-820-1234";
            QTest::addRow("%s web site", style) << style << "btnWebsite" << "" << QVariant() << "http://www.lanting.example";
        }
        QTest::newRow("fenwa order lookup") << "fenwa" << "btnOrder" << url(HomeView::WIN_ORDER_SEARCH) << QVariant() << "";
        // Opens the same news list as the offers; only the caption in the data differs.
        QTest::newRow("zel privileges") << "zel" << "btnVipRight" << url(kTypeNews) << QVariant(QStringLiteral("会员特权")) << "";
        QTest::newRow("zel franchise") << "zel" << "btnJoinUs" << url(kTypeNews) << QVariant(QStringLiteral("合作加盟")) << "";
    }
    void tileActs()
    {
        QFETCH(QString, style);
        QFETCH(QString, name);
        QFETCH(QString, pushed);
        QFETCH(QVariant, data);
        QFETCH(QString, opened);
        QVERIFY(showHome(style));
        checkActs(name, pushed, data, opened);
    }

    // Fenwa's near-by search has no time-out: it waits for a usable fix for as long
    // as it takes, the busy panel gone at the first update.
    void fenwaNearByWithoutTimeOut()
    {
        // Short enough that a home which did use the time-out would give up well within the 300 ms
        // wait below. The value is shared by all homes, so the last line puts the default back.
        HomeView::setGeoTimeoutMs(50);
        QVERIFY(showHome(QStringLiteral("fenwa")));
        QVERIFY(d.tap(QStringLiteral("btnNearby")));
        // The tap must both create a source and start it; the pointer is checked first, as it is
        // null when no source exists.
        QVERIFY(HandSource::last && HandSource::last->running);
        QCOMPARE(HandSource::last->updateInterval(), 3000);
        QVERIFY(LoadingPanel::panel());
        // To Qt, 0, 0 is a valid coordinate, so it is the home that must not take it as usable. It
        // still counts as the first update, so the busy panel goes while the search keeps
        // listening.
        HandSource::last->fix(0, 0);
        QVERIFY(!LoadingPanel::panel());
        QTest::qWait(300); // well past the family's time-out
        QVERIFY(d.onScreen(QStringLiteral("FenwaHomeView")));
        // Neither the useless fix nor the passed time may have stopped or destroyed the source.
        QVERIFY(HandSource::last && HandSource::last->running);
        QCOMPARE(d.dialogCount(), 0);
        HandSource::last->fix(31.23, 121.47);
        QVERIFY(d.waitForScreen(url(ViewControl::WIN_HOTEL_BOOKING)));
        // The position goes to two places: the search condition, checked by its latitude, and
        // AppConfig, checked by its longitude.
        QCOMPARE(ModelLocator::i()->condition()->latitude(), 31.23);
        QCOMPARE(AppConfig::i()->longitude(), 121.47);
        HomeView::setGeoTimeoutMs(HomeView::defaultGeoTimeoutMs);
    }

    void fenwaWithoutPositioning()
    {
        // A factory that returns null plays a device without positioning.
        HomeView::setPositionSourceFactory([](QObject *) { return nullptr; });
        QVERIFY(showHome(QStringLiteral("fenwa")));
        QVERIFY(d.tap(QStringLiteral("btnNearby")));
        QVERIFY(d.waitForAlert());
        QCOMPARE(d.alertText(), QStringLiteral("您的设备不支持获取您的当前位置"));
        // init() does not restore the factory, so the hand-moved source is put back here for later
        // tests.
        HomeView::setPositionSourceFactory([](QObject *parent) { return new HandSource(parent); });
    }

    // ---- Tiskel

    void tiskelTitleBar_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("bar");
        QTest::newRow("shown") << "" << true;
        // An H in the style options takes the title bar away. init() empties the options before
        // each row, so the setting does not reach other tests.
        QTest::newRow("hidden by H") << "H" << false;
    }
    void tiskelTitleBar()
    {
        QFETCH(QString, options);
        QFETCH(bool, bar);
        AppConfig::i()->set_style_options(options);
        QVERIFY(showHome(QStringLiteral("tiskel")));
        QCOMPARE(d.visible(QStringLiteral("titleBar")), bar);
        // Tiskel uses the booking phone number as its title, and the home holds it whether or not
        // the bar is shown.
        QCOMPARE(d.top()->property("title").toString(), QStringLiteral("400-820-1234"));
        if (bar) {
            QCOMPARE(d.text(QStringLiteral("titleLabel")), QStringLiteral("400-820-1234"));
            QVERIFY(!d.visible(QStringLiteral("appBackBtn")));
            QCOMPARE(h.controlOrder(), (QStringList{"btnBooking", "btnMember", "btnPromotions", "btnNews", "btnShake",
                                                    "btnOrder", "btnContact", "btnWebsite"}));
            d.shoot(QStringLiteral("TiskelHomeView"));
        }
        for (const char *absent : {"btnExit", "btnPhone", "btnBranches", "btnNearby"})
            QVERIFY2(!d.find(QLatin1String(absent)), absent);
        // On a 360x640 phone every group stands whole above the footer strip.
        QCOMPARE(QSize(d.win->width(), d.win->height()), QSize(360, 640));
        // Scene coordinates grow downwards, so a group fits when its lower edge is at or above
        // this value. With a footer at 600, a group at 520 that is 80 high ends at 600 and just
        // passes.
        const double footerTop = d.item(QStringLiteral("footer"))->mapToScene({0, 0}).y();
        for (const QString &name : h.controlOrder()) {
            QQuickItem *group = d.item(name);
            const double bottom = group->mapToScene({0, group->height()}).y();
            QVERIFY2(bottom <= footerTop, qPrintable(QStringLiteral("%1 ends at %2, the footer starts at %3")
                                                         .arg(name).arg(bottom).arg(footerTop)));
        }
        if (!bar)
            d.shoot(QStringLiteral("TiskelHomeView_nobar"));
    }

    void tiskelActs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("opened");
        QTest::newRow("booking") << "btnBooking" << url(ViewControl::WIN_HOTEL_BOOKING) << QVariant() << "";
        QTest::newRow("member") << "btnMember" << url(ViewControl::WIN_USER_LOGIN) << QVariant() << "";
        QTest::newRow("promotions") << "btnPromotions" << url(kTypeNews) << QVariant(QStringLiteral("优惠促销")) << "";
        QTest::newRow("chain news") << "btnNews" << url(kTypeNews) << QVariant(QStringLiteral("Tiskel动态")) << "";
        // The data tells the login where to go on to; the plain member row opens the same login
        // without any.
        QTest::newRow("shake, guest") << "btnShake" << url(ViewControl::WIN_USER_LOGIN) << QVariant(QStringLiteral("ShakePhone")) << "";
        QTest::newRow("order lookup") << "btnOrder" << url(HomeView::WIN_ORDER_SEARCH) << QVariant() << "";
        QTest::newRow("contact") << "btnContact" << url(HomeView::WIN_CONTACT_US) << QVariant() << "";
        QTest::newRow("web site") << "btnWebsite" << "" << QVariant() << "http://www.lanting.example";
    }
    void tiskelActs()
    {
        QFETCH(QString, name);
        QFETCH(QString, pushed);
        QFETCH(QVariant, data);
        QFETCH(QString, opened);
        QVERIFY(showHome(QStringLiteral("tiskel")));
        checkActs(name, pushed, data, opened);
    }

    // The game: at once for a member; through the login for a guest, on to the game
    // after a successful login when no order is in progress.
    void tiskelShakeGame()
    {
        signIn(true);
        QVERIFY(showHome(QStringLiteral("tiskel")));
        checkActs(QStringLiteral("btnShake"), url(TiskelHomeView::WIN_SHAKE_PHONE), QVariant(), QString());

        // Back to a guest, and the home is opened again so that the shake control starts from the
        // new state.
        signIn(false);
        ModelLocator::i()->setOrder(nullptr);
        QVERIFY(showHome(QStringLiteral("tiskel")));
        QVERIFY(d.tap(QStringLiteral("btnShake")));
        QVERIFY(d.waitForScreen(QStringLiteral("WinUserLogin")));
        QCOMPARE(ViewControl::i()->currentData(), QVariant(QStringLiteral("ShakePhone")));
        QVERIFY(d.type(QStringLiteral("cardNo"), QStringLiteral("8800001")));
        QVERIFY(d.type(QStringLiteral("password"), QStringLiteral("lanting123")));
        QVERIFY(d.press(QStringLiteral("loginBtn")));
        QVERIFY(d.waitForScreen(url(TiskelHomeView::WIN_SHAKE_PHONE), 10000));
        // The user was null before, so the card found here can only come from this login.
        QCOMPARE(ModelLocator::i()->user()->card_no(), QStringLiteral("8800001"));
        // The login level is gone: just the home and the game remain, so going back from the game
        // leads to the home and not to the login form.
        QCOMPARE(ViewControl::i()->levelUrls(), (QList<QUrl>{Solvane::homeScreenUrl(QStringLiteral("tiskel")),
                                                             QUrl(url(TiskelHomeView::WIN_SHAKE_PHONE))}));
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestEditionHomes)
#include "tst_ui_merrin_fenwa_tiskel_zel.moc"
