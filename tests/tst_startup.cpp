/*
 * Checks the configuration, the translated texts, the main QML file and one gateway round trip in
 * a single process. The slots share the AppConfig singleton and run in the order they are
 * declared, so a locale set in one is still in force in the next. The gateway slot therefore sets
 * host and locale itself, queues a reply in a local FakeGateway, and then compares the recorded
 * request with the configuration.
 */
#include "AppConfig.h"
#include "FakeGateway.h"
#include "service/GatewayService.h"
#include "util/I18nUtil.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QtTest>

// The app library comes up headless: packaged configuration and bundles, the QML
// modules, and a gateway request that reaches a server and comes back.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the other slots, so paths from QStandardPaths point to test folders from the
    // start.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void packagedConfigurationIsRead()
    {
        AppConfig *c = AppConfig::i();
        QVERIFY2(c->loadError().isEmpty(), qPrintable(c->loadError()));
        QCOMPARE(c->home_style(), QStringLiteral("g3"));
        QCOMPARE(c->rate_code(), QStringLiteral("WEB"));
        QCOMPARE(c->only_crs(), false);
        QCOMPARE(c->require_login(), false);
        QVERIFY(!c->sob_code().isEmpty());
        QVERIFY(!c->password().isEmpty());
        QVERIFY(!c->host().endsWith(QLatin1Char('/')));
        QVERIFY(c->groupMode() || c->singleHotelMode());
    }

    void bundlesArePackaged()
    {
        AppConfig::i()->set_locale(QStringLiteral("zh_CN"));
        // The same code, 11, is looked up under both locales: the text follows the locale set at
        // that moment.
        QCOMPARE(I18nUtil::idCardType(11), QStringLiteral("身份证"));
        AppConfig::i()->set_locale(QStringLiteral("en"));
        QCOMPARE(I18nUtil::idCardType(11), QStringLiteral("ID card"));
        AppConfig::i()->set_locale(QStringLiteral("zh_CN"));
    }

    void qmlModulesLoad()
    {
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // A QML file that fails to load leaves no root object, so a list with an entry means
        // success.
        engine.load(QUrl(QStringLiteral("qrc:/Solvane/views/Main.qml")));
        QVERIFY(!engine.rootObjects().isEmpty());
    }

    void gatewayRequestIsAnswered()
    {
        FakeGateway gw;
        AppConfig *c = AppConfig::i();
        const QString sobCode = c->sob_code(), group = c->hotelgroup_id();
        c->set_host(gw.host());
        c->set_locale(QStringLiteral("zh_CN"));
        gw.reply("get_sub_hotel_list", R"({"hotels":[{"hotel_id":"7","name":"澜庭外滩店"}]})");
        Answer answer;
        bool answered = false;
        GatewayService::getSubHotelList({}, [&](const Answer &a) {
            answer = a;
            answered = true;
        });
        // The answer arrives through the event loop, which this macro keeps running for up to five
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
        const QJsonArray hotels = answer.value()["hotels"].toArray();
        QCOMPARE(hotels.size(), 1);
        QCOMPARE(hotels[0]["name"].toString(), QStringLiteral("澜庭外滩店"));
        QCOMPARE(gw.count("get_sub_hotel_list"), 1);
        const auto r = gw.lastRequest();
        QCOMPARE(r.path, QStringLiteral("/gateway/get_sub_hotel_list"));
        QCOMPARE(r.query.value("sob.sob_code"), sobCode);
        QCOMPARE(r.query.value("locale"), QStringLiteral("zh_CN"));
        // A null group id means none is configured, and then there is no value to compare.
        if (!group.isNull())
            QCOMPARE(r.query.value("sob.hotelgroup_id"), group);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
