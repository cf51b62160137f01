// The content roads end to end against the stand-in server: on the single-hotel
// CRS home a promotion leads through the single-hotel form and the hotel detail
// to an order and its lookup; on the "g2" home the news list and its detail are
// read and read again, and a question is sent and found in the stand-in's
// database. Pictures of every step under build/screenshots/road-content/.
#include "tst_road_steps.h"

#include "Solvane.h"

class TestRoadContent : public QObject
{
    Q_OBJECT
    GatewayProcess server;
    std::unique_ptr<FakeGateway> rec; // in front of the stand-in
    std::unique_ptr<StandInOrders> stored;
    ScreenDriver ui;

    bool showHome(const char *style)
    {
        ui.closeDialogs();
        ViewControl::i()->setFirstScreen(Solvane::homeScreenUrl(QString::fromLatin1(style)));
        return ui.waitForScreen(Solvane::homeScreenName(QString::fromLatin1(style)).toLatin1().constData());
    }

private slots:
    void initTestCase()
    {
        QDir(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/road-content")).removeRecursively();
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        rec = std::make_unique<FakeGateway>();
        rec->forwardTo(server.url());
        stored = std::make_unique<StandInOrders>(server.dataDir());
        QVERIFY(Road::startApp(ui, rec->host()));
        QVERIFY(ui.waitForScreen("GroupHome3View"));
        QTRY_VERIFY(!ui.find("splash")->isVisible());
        QTRY_COMPARE(ModelLocator::i()->hotelList()->count(), 12);
        AppConfig::i()->set_isIOS(false);
    }
    void cleanupTestCase()
    {
        ui.stop();
        server.stop();
    }

    // One hotel, a CRS build: promotions → a promotion → the single-hotel form →
    // the detail → the order → its lookup.
    void singleHotelPromotionRoad()
    {
        AppConfig::i()->set_only_crs(true);
        AppConfig::i()->set_hotelgroup_id(QString());
        AppConfig::i()->set_hotel_id(QStringLiteral("1202"));
        ModelLocator::i()->setCurrentHotelId(QStringLiteral("1202"));
        Road r(ui, QStringLiteral("road-content"));
        QVERIFY(showHome("crs_h1"));
        rec->forget();
        r.shot("crs_h1_home");

        QVERIFY(ui.tap("btnPromotion"));
        QVERIFY(ui.waitForScreen("WinPromotionRateList"));
        QQuickItem *stay3 = nullptr;
        QTRY_VERIFY((stay3 = r.withText("promotionName", QStringLiteral("连住三晚优惠"))) != nullptr);
        QCOMPARE(rec->count("get_promotion_rate_types"), 1);
        r.shot("promotions");

        QVERIFY(ui.tap(stay3));
        QVERIFY(ui.waitForScreen("WinRoomBooking"));
        QCOMPARE(ui.text("lblPromotion"), QStringLiteral("连住三晚优惠"));
        QCOMPARE(ui.text("start"), day(0));
        QCOMPARE(ui.text("end"), day(3));
        r.shot("room_booking");

        QVERIFY(ui.press("searchBtn"));
        QVERIFY(ui.waitForScreen("WinHotelDetail"));
        QVERIFY(rec->waitFor(QStringLiteral("search_hotel_rates"), 1));
        const FakeGateway::Request search = rec->last("search_hotel_rates");
        QCOMPARE(search.value("condition.hotel_id"), QStringLiteral("1202"));
        QCOMPARE(search.value("condition.rate_codes"), QStringLiteral("STAY3"));
        QCOMPARE(search.value("condition.check_out_date"), day(3));
        QTRY_VERIFY(roadMoney(r.roomText(kTwin, "price")) > 0);
        r.shot("hotel_detail");

        QVERIFY(r.book(kTwin));
        QVERIFY(ui.waitForScreen("WinCreateOrder"));
        const Guest g{QStringLiteral("孟晓晴"), QStringLiteral("13700137000"), QString(), QStringLiteral("无烟楼层"), 1000, 1600};
        QVERIFY(r.fill(g));
        const double total = roadMoney(ui.text("totalMoney"));
        r.shot("order_form");
        const QStringList before = stored->ids();
        QVERIFY(ui.press("confirmBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!r.successNumber().isEmpty(), 10000);
        const QString orderNo = r.successNumber();
        r.shot("order_success");
        Booked b{QStringLiteral("1202"), kTwin, QStringLiteral("STAY3"), QString(), total, true};
        b.nights = 3;
        checkStoredOrder(*stored, before, orderNo, b, g);
        if (QTest::currentTestFailed())
            return;

        // Home, and the lookup from its tile.
        QVERIFY(ui.tap("home"));
        QVERIFY(ui.waitForScreen("CrsSingleHome1View"));
        QVERIFY(ui.tap("btnOrder"));
        QVERIFY(ui.waitForScreen("WinOrderSearch"));
        QVERIFY(ui.type("roomOrderId", orderNo));
        QVERIFY(ui.type("mobileOrEmail", g.mobile));
        QVERIFY(ui.press("searchBtn"));
        QVERIFY(ui.waitForScreen("WinOrderDetail"));
        QTRY_COMPARE(ui.text("roomOrderId"), orderNo);
        QCOMPARE(ui.text("roomTypeName"), kTwin);
        QCOMPARE(rec->last("get_crs_order_detail").value("room_order_id"), orderNo);
        r.shot("order_detail");
        AppConfig::i()->set_only_crs(false);
        AppConfig::i()->set_hotelgroup_id(QStringLiteral("120"));
        AppConfig::i()->set_hotel_id(QString());
    }

    // The g2 home: the news list, a news item, back, and the same row again.
    void newsRoad()
    {
        Road r(ui, QStringLiteral("road-content"));
        r.step = 20;
        QVERIFY(showHome("g2"));
        r.shot("g2_home");
        QVERIFY(ui.tap("btnNews"));
        QVERIFY(ui.waitForScreen("WinNewsList"));
        QTRY_VERIFY(r.all("newsTitle").size() >= 3);
        r.shot("news_list");
        const QString title = r.all("newsTitle").at(1)->property("text").toString();
        for (int round = 0; round < 2; ++round) {
            QQuickItem *row = r.withText("newsTitle", title);
            QVERIFY(ui.tap(row));
            QVERIFY(ui.waitForScreen("WinNewsDetail"));
            QCOMPARE(ui.text("titleLabel"), title);
            QTRY_VERIFY(ui.find("img") && ui.find("img")->isVisible());
            if (round == 0)
                r.shot("news_detail");
            QVERIFY(ui.press("appBackBtn"));
            QVERIFY(ui.waitForScreen("WinNewsList"));
            QTRY_VERIFY(r.withText("newsTitle", title));
        }
        // The list comes from the cache: the first return finds a full page and
        // asks for the second, the short second page ends the paging.
        QCOMPARE(rec->count("list_news"), 2);
        QCOMPARE(rec->last("list_news").value("page"), QStringLiteral("2"));
    }

    // The g2 home's contact page: a question sent and stored as typed.
    void questionRoad()
    {
        Road r(ui, QStringLiteral("road-content"));
        r.step = 30;
        QVERIFY(showHome("g2"));
        QVERIFY(ui.tap("btnContact"));
        QVERIFY(ui.waitForScreen("WinContactUs"));
        const QString content = QStringLiteral("请问苏州平江路店可以\n提供婴儿床吗？");
        QVERIFY(ui.type("user_name", QStringLiteral("葛云")));
        QVERIFY(ui.type("email", QStringLiteral("ge.yun@example.com")));
        QVERIFY(ui.type("content", content));
        r.shot("contact_form");
        QVERIFY(ui.tap("submitBtn"));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QStringLiteral("留言成功"));
        r.shot("question_sent");
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.waitForScreen("GroupHome2View"));
        QCOMPARE(stored->count(QStringLiteral("SELECT COUNT(*) FROM questions WHERE asker_name = ? AND asker_email = ? "
                                              "AND asker_mobile = '' AND content = ? AND is_private = 0"),
                               {QStringLiteral("葛云"), QStringLiteral("ge.yun@example.com"), content}),
                 1);
    }
};

QTEST_MAIN(TestRoadContent)
#include "tst_road_content.moc"
