#include "GatewayProcess.h"
#include "sends/BookingSends.h"
#include "sends/ListSends.h"
#include "sends/MemberSends.h"
#include "AppConfig.h"
#include "service/InFlight.h"
#include "service/JsonService.h"

#include <QtTest>

// Every state-changing control of the app on a guest's real network: pressed
// twice on a slow answer it sends once; when the connection drops after the
// server did the work, it sent once and says the outcome is not known; an empty
// answer is never shown as done.
class TestRoadSends : public QObject
{
    Q_OBJECT

    GatewayProcess server;
    FakeGateway gw;
    ScreenDriver ui;
    QList<SendCase> cases;

    const SendCase *find(const QString &name) const
    {
        for (const SendCase &c : cases)
            if (c.name == name)
                return &c;
        return nullptr;
    }

    static bool idle(ScreenDriver &ui) { return listsends::idle(ui); }

    // The words every unknown-outcome message carries.
    static bool saysOutcomeUnknown(const QString &text) { return text.contains(QStringLiteral("结果未知")); }

private slots:
    void initTestCase()
    {
        cases = memberSendCases() + bookingSendCases() + listSendCases();
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        gw.forwardTo(server.url());
        ScreenDriver::Options o;
        o.host = gw.host();
        o.languages = {QStringLiteral("zh-CN")};
        QVERIFY(ui.start(o));
        QVERIFY(ui.waitFor([] { return ModelLocator::i()->hotelList()->count() > 0; }, 10000));
    }

    void cleanup()
    {
        gw.clear();
        gw.forwardTo(server.url());
        ui.closeDialogs();
        // Rows share members and gifts: none starts with the last row's unsure send.
        idle(ui);
        InFlight::instance()->dropAll(QString());
        AppConfig::i()->set_only_crs(false);
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
    }

    void sends_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mode");
        if (cases.isEmpty())
            QSKIP("no state-changing control registered yet");
        for (const SendCase &c : std::as_const(cases))
            for (const char *mode : {"pressed twice", "dropped after the work", "empty answer"})
                QTest::newRow(qPrintable(c.name + QLatin1Char(' ') + QLatin1String(mode)))
                    << c.name << QString::fromLatin1(mode);
    }
    void sends()
    {
        QFETCH(QString, name);
        QFETCH(QString, mode);
        const SendCase *c = find(name);
        QVERIFY(c);
        QVERIFY2(c->open(ui, gw), "the form did not come up");
        gw.forget();
        if (mode == QLatin1String("pressed twice")) {
            QVERIFY(gw.setFault(c->method, QStringLiteral("slow"), 1500));
            QVERIFY(c->send(ui));
            QTest::qWait(150);
            c->send(ui); // may find the control shut: that is the point
            QTest::qWait(2500);
            QCOMPARE(gw.count(c->method), 1);
        } else if (mode == QLatin1String("dropped after the work")) {
            QVERIFY(gw.setFault(c->method, QStringLiteral("drop")));
            QVERIFY(c->send(ui));
            QVERIFY(gw.waitFor(c->method));
            QVERIFY(ui.waitFor([this] { return saysOutcomeUnknown(ui.alertText()); }, 8000));
            QTest::qWait(300);
            QCOMPARE(gw.count(c->method), 1);
            QVERIFY(!c->showsSuccess(ui));
        } else {
            QVERIFY(gw.setFault(c->method, QStringLiteral("empty")));
            QVERIFY(c->send(ui));
            QVERIFY(ui.waitFor([this] { return saysOutcomeUnknown(ui.alertText()); }, 8000));
            QCOMPARE(gw.count(c->method), 1);
            QVERIFY(!c->showsSuccess(ui));
        }
    }

    // After a dropped answer the stand-in has done the work; the same control
    // pressed again sends nothing until the guest says so, in a question that
    // says the first may have gone through; "不提交" leaves the form usable and
    // "再次提交" sends once more.
    void pressedAgainAfterUnknown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("crs");
        QTest::addColumn<QString>("fault"); // "drop", or "timeout": the stand-in answers after the app gave up
        QTest::addColumn<QString>("shot");
        QTest::newRow("order") << QStringLiteral("order submit") << false << QStringLiteral("drop")
                               << QStringLiteral("WinCreateOrder_unknownAgain");
        QTest::newRow("order, CRS, time-out") << QStringLiteral("order submit") << true << QStringLiteral("timeout") << QString();
        QTest::newRow("question") << QStringLiteral("question") << false << QStringLiteral("drop") << QString();
        QTest::newRow("gift application") << QStringLiteral("gift application") << false << QStringLiteral("drop") << QString();
        QTest::newRow("review") << QStringLiteral("review") << false << QStringLiteral("drop") << QString();
    }
    void pressedAgainAfterUnknown()
    {
        QFETCH(QString, name);
        QFETCH(bool, crs);
        QFETCH(QString, fault);
        QFETCH(QString, shot);
        const SendCase *c = find(name);
        QVERIFY(c);
        AppConfig::i()->set_only_crs(crs);
        const QString method = crs ? QStringLiteral("create_crs_order") : c->method;
        QVERIFY2(c->open(ui, gw), "the form did not come up");
        gw.forget();
        if (fault == QLatin1String("timeout")) {
            JsonService::setTimeoutMs(1000);
            QVERIFY(gw.setFault(method, QStringLiteral("slow"), 2500));
        } else {
            QVERIFY(gw.setFault(method, fault));
        }
        QVERIFY(c->send(ui));
        QVERIFY(ui.waitFor([this] { return saysOutcomeUnknown(ui.alertText()); }, 8000));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(idle(ui)); // a late answer too
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        QVERIFY(gw.clearFault(method));
        QCOMPARE(gw.count(method), 1);

        // A bare press: asked, nothing sent.
        QVERIFY(c->send(ui));
        QTest::qWait(300);
        QCOMPARE(gw.count(method), 1);
        QCOMPARE(ui.dialogCount(), 1);
        QCOMPARE(ui.text(QStringLiteral("panelTitle")), QStringLiteral("确认"));
        QVERIFY2(ui.alertText().contains(QStringLiteral("结果未知")) && ui.alertText().contains(QStringLiteral("可能已经成功")),
                 qPrintable(ui.alertText()));
        QCOMPARE(ui.text(QStringLiteral("okBtn")), QStringLiteral("再次提交"));
        QCOMPARE(ui.text(QStringLiteral("cancelBtn")), QStringLiteral("不提交"));
        if (!shot.isEmpty())
            ui.shoot(shot);
        QVERIFY(ui.tap(QStringLiteral("cancelBtn")));
        QTest::qWait(300);
        QCOMPARE(ui.dialogCount(), 0);
        QCOMPARE(gw.count(method), 1);

        // Asked again on the next press; the guest's word sends it.
        QVERIFY(c->send(ui));
        QVERIFY(ui.waitFor([this] { return ui.dialogCount() == 1; }));
        QCOMPARE(gw.count(method), 1);
        QVERIFY(ui.tap(QStringLiteral("okBtn")));
        QVERIFY(gw.waitFor(method, 2));
        QVERIFY(idle(ui));
        QCOMPARE(gw.count(method), 2);
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestRoadSends)
#include "tst_road_sends.moc"
