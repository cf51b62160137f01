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
    std::unique_ptr<GatewayRecorder> rec;
    std::unique_ptr<StandInOrders> stored;
    ScreenHarness h;

    bool showHome(const char *style)
    {
        h.closeDialogs();
        ViewControl::i()->setFirstScreen(Solvane::homeScreenUrl(QString::fromLatin1(style)));
        return h.waitForScreen(Solvane::homeScreenName(QString::fromLatin1(style)).toLatin1().constData());
    }

private slots:
    void initTestCase()
    {
        QDir(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/road-content")).removeRecursively();
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        rec = std::make_unique<GatewayRecorder>(server.url());
        stored = std::make_unique<StandInOrders>(server.dataDir());
        QVERIFY(h.start(rec->host()));
        QVERIFY(h.waitForScreen("GroupHome3View"));
        QTRY_VERIFY(!h.item("splash")->isVisible());
        QTRY_COMPARE(ModelLocator::i()->hotelList()->count(), 12);
        AppConfig::i()->set_isIOS(false);
    }
    void cleanupTestCase()
    {
        h.stop();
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
        Road r(h, QStringLiteral("road-content"));
        QVERIFY(showHome("crs_h1"));
        rec->clear();
        r.shot("crs_h1_home");

        QVERIFY(h.tap("btnPromotion"));
        QVERIFY(h.waitForScreen("WinPromotionRateList"));
        QQuickItem *stay3 = nullptr;
        QTRY_VERIFY((stay3 = r.withText("promotionName", QStringLiteral("连住三晚优惠"))) != nullptr);
        QCOMPARE(rec->count("get_promotion_rate_types"), 1);
        r.shot("promotions");

        QVERIFY(h.tap(stay3));
        QVERIFY(h.waitForScreen("WinRoomBooking"));
        QCOMPARE(h.text("lblPromotion"), QStringLiteral("连住三晚优惠"));
        QCOMPARE(h.text("start"), day(0));
        QCOMPARE(h.text("end"), day(3));
        r.shot("room_booking");

        QVERIFY(h.press("searchBtn"));
        QVERIFY(h.waitForScreen("WinHotelDetail"));
        QVERIFY(rec->waitFor(QStringLiteral("search_hotel_rates"), 1));
        const GatewayRecorder::Request search = rec->last("search_hotel_rates");
        QCOMPARE(search.value("condition.hotel_id"), QStringLiteral("1202"));
        QCOMPARE(search.value("condition.rate_codes"), QStringLiteral("STAY3"));
        QCOMPARE(search.value("condition.check_out_date"), day(3));
        QTRY_VERIFY(roadMoney(r.roomText(kTwin, "price")) > 0);
        r.shot("hotel_detail");

        QVERIFY(r.book(kTwin));
        QVERIFY(h.waitForScreen("WinCreateOrder"));
        const Guest g{QStringLiteral("孟晓晴"), QStringLiteral("13700137000"), QString(), QStringLiteral("无烟楼层"), 1000, 1600};
        QVERIFY(r.fill(g));
        const double total = roadMoney(h.text("totalMoney"));
        r.shot("order_form");
        const QStringList before = stored->ids();
        QVERIFY(h.press("confirmBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!r.successNumber().isEmpty(), 10000);
        const QString orderNo = r.successNumber();
        r.shot("order_success");
        Booked b{QStringLiteral("1202"), kTwin, QStringLiteral("STAY3"), QString(), total, true};
        b.nights = 3;
        checkStoredOrder(*stored, before, orderNo, b, g);
        if (QTest::currentTestFailed())
            return;

        // Home, and the lookup from its tile.
        QVERIFY(h.tap("home"));
        QVERIFY(h.waitForScreen("CrsSingleHome1View"));
        QVERIFY(h.tap("btnOrder"));
        QVERIFY(h.waitForScreen("WinOrderSearch"));
        QVERIFY(h.type("roomOrderId", orderNo));
        QVERIFY(h.type("mobileOrEmail", g.mobile));
        QVERIFY(h.press("searchBtn"));
        QVERIFY(h.waitForScreen("WinOrderDetail"));
        QTRY_COMPARE(h.text("roomOrderId"), orderNo);
        QCOMPARE(h.text("roomTypeName"), kTwin);
        QCOMPARE(rec->last("get_crs_order_detail").value("room_order_id"), orderNo);
        r.shot("order_detail");
        AppConfig::i()->set_only_crs(false);
        AppConfig::i()->set_hotelgroup_id(QStringLiteral("120"));
        AppConfig::i()->set_hotel_id(QString());
    }

    // The g2 home: the news list, a news item, back, and the same row again.
    void newsRoad()
    {
        Road r(h, QStringLiteral("road-content"));
        r.step = 20;
        QVERIFY(showHome("g2"));
        r.shot("g2_home");
        QVERIFY(h.tap("btnNews"));
        QVERIFY(h.waitForScreen("WinNewsList"));
        QTRY_VERIFY(r.all("newsTitle").size() >= 3);
        r.shot("news_list");
        const QString title = r.all("newsTitle").at(1)->property("text").toString();
        for (int round = 0; round < 2; ++round) {
            QQuickItem *row = r.withText("newsTitle", title);
            QVERIFY(h.tap(row));
            QVERIFY(h.waitForScreen("WinNewsDetail"));
            QCOMPARE(h.text("titleLabel"), title);
            QTRY_VERIFY(h.item("img") && h.item("img")->isVisible());
            if (round == 0)
                r.shot("news_detail");
            QVERIFY(h.press("appBackBtn"));
            QVERIFY(h.waitForScreen("WinNewsList"));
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
        Road r(h, QStringLiteral("road-content"));
        r.step = 30;
        QVERIFY(showHome("g2"));
        QVERIFY(h.tap("btnContact"));
        QVERIFY(h.waitForScreen("WinContactUs"));
        const QString content = QStringLiteral("请问苏州平江路店可以\n提供婴儿床吗？");
        QVERIFY(h.type("user_name", QStringLiteral("葛云")));
        QVERIFY(h.type("email", QStringLiteral("ge.yun@example.com")));
        QVERIFY(h.type("content", content));
        r.shot("contact_form");
        QVERIFY(h.tap("submitBtn"));
        QVERIFY(h.waitForAlert());
        QCOMPARE(h.alertText(), QStringLiteral("留言成功"));
        r.shot("question_sent");
        QVERIFY(h.pressAlertOk());
        QVERIFY(h.waitForScreen("GroupHome2View"));
        QCOMPARE(stored->count(QStringLiteral("SELECT COUNT(*) FROM questions WHERE asker_name = ? AND asker_email = ? "
                                              "AND asker_mobile = '' AND content = ? AND is_private = 0"),
                               {QStringLiteral("葛云"), QStringLiteral("ge.yun@example.com"), content}),
                 1);
    }
};

QTEST_MAIN(TestRoadContent)
#include "tst_road_content.moc"
