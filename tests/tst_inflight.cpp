#include "ModelLocator.h"
#include "model/Card.h"
#include "service/InFlight.h"

#include <QSignalSpy>
#include <QtTest>

// The registry of sends on their way, and the member session that pending member
// answers are tied to.
class TestInFlight : public QObject
{
    Q_OBJECT

    static Card *card(const QString &no)
    {
        auto *c = new Card;
        c->set_card_no(no);
        return c;
    }

private slots:
    void init()
    {
        ModelLocator::i()->setUser(nullptr);
        InFlight::instance()->dropAll(QString());
    }

    void aSecondBeginIsRefusedUntilTheFirstEnds()
    {
        InFlight *f = InFlight::instance();
        QSignalSpy changed(f, &InFlight::changed);
        const quint64 t = f->begin("register");
        QVERIFY(t);
        QVERIFY(f->has("register"));
        QCOMPARE(f->begin("register"), quint64(0));
        QVERIFY(f->begin("review.7")); // other keys are free
        QCOMPARE(changed.count(), 2);
        f->end("register", t);
        QVERIFY(!f->has("register"));
        QVERIFY(f->begin("register"));
    }

    void anOldAnswerDoesNotEndANewerSend()
    {
        InFlight *f = InFlight::instance();
        const quint64 old = f->begin("member.pendingOrders");
        f->dropAll("member.");
        QVERIFY(!f->live("member.pendingOrders", old));
        const quint64 fresh = f->begin("member.pendingOrders");
        int ran = 0;
        InFlight::ending("member.pendingOrders", old, [&ran] { ++ran; })();
        QCOMPARE(ran, 1);
        QVERIFY(f->has("member.pendingOrders")); // still the newer one's
        InFlight::ending("member.pendingOrders", fresh, std::function<void()>())();
        QVERIFY(!f->has("member.pendingOrders"));
    }

    // Log-out and a switch to another member end the session; the same member's
    // card refreshed does not.
    void memberChangesEndTheSession_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then"); // "" for log-out
        QTest::addColumn<bool>("ends");
        QTest::newRow("log-out") << "8800001" << "" << true;
        QTest::newRow("another member") << "8800001" << "8800002" << true;
        QTest::newRow("same member, new card object") << "8800001" << "8800001" << false;
    }
    void memberChangesEndTheSession()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(bool, ends);
        ModelLocator *ml = ModelLocator::i();
        ml->setUser(card(first));
        InFlight::instance()->begin("member.histories");
        InFlight::instance()->begin("register");
        // Sends whose outcome stayed unknown: a new member is not asked about the last one's.
        InFlight::instance()->markUnsure("member.applyGift.1");
        InFlight::instance()->markUnsure("order.create.1");
        int ran = 0;
        auto answer = ModelLocator::forUser([&ran](int n) { ran += n; });
        ml->setUser(then.isEmpty() ? nullptr : card(then));
        answer(1);
        QCOMPARE(ran, ends ? 0 : 1);
        QCOMPARE(InFlight::instance()->has("member.histories"), !ends);
        QVERIFY(InFlight::instance()->has("register")); // not the member's
        QCOMPARE(InFlight::instance()->unsure("member.applyGift.1"), !ends);
        QVERIFY(InFlight::instance()->unsure("order.create.1"));
        InFlight::instance()->clearUnsure("order.create.1");
        QVERIFY(!InFlight::instance()->unsure("order.create.1"));
    }
};

QTEST_GUILESS_MAIN(TestInFlight)
#include "tst_inflight.moc"
