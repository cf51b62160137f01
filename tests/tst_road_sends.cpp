#include "GatewayProcess.h"
#include "sends/BookingSends.h"
#include "sends/ListSends.h"
#include "sends/MemberSends.h"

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
};

SOLVANE_SCREEN_TEST_MAIN(TestRoadSends)
#include "tst_road_sends.moc"
