// The shake game's pure rules: what counts as a shake, and the voucher number.

#include "views/custom/ShakePhone.h"

#include <QRegularExpression>
#include <QtTest>
#include <cmath>

// Each test slot has a _data twin that lists its rows; Qt Test runs the slot once per row and
// names the row in a failure.
class TestShakeRule : public QObject
{
    Q_OBJECT

private slots:
    void shake_data()
    {
        QTest::addColumn<QList<double>>("previous");
        QTest::addColumn<QList<double>>("sample");
        QTest::addColumn<bool>("shake");
        const double nan = std::nan("");
        // NaN marks an axis with no sample before it. Each ordered comparison with NaN is false,
        // so no axis can count as moved.
        QTest::newRow("first sample: no previous") << QList<double>{nan, nan, nan} << QList<double>{3, 3, 3} << false;
        QTest::newRow("still") << QList<double>{0, 1, 0} << QList<double>{0, 1, 0} << false;
        QTest::newRow("one axis far") << QList<double>{0, 1, 0} << QList<double>{2.5, 1, 0} << false;
        // Both differences are 0.8, the offset itself. An axis must differ by more than that, so
        // none counts here.
        QTest::newRow("two axes exactly the offset") << QList<double>{0, 0, 0} << QList<double>{0.8, -0.8, 0} << false;
        QTest::newRow("two axes just under") << QList<double>{0, 1, 0} << QList<double>{0.79, 1.79, 0} << false;
        QTest::newRow("two axes just over") << QList<double>{0, 0, 0} << QList<double>{0.81, 0, -0.81} << true;
        // The differences are -1.5 and +1.5: their size counts, not their sign.
        QTest::newRow("two axes, both directions") << QList<double>{1, 1, 1} << QList<double>{-0.5, 2.5, 1} << true;
        QTest::newRow("three axes") << QList<double>{0, 1, 0} << QList<double>{1, 0, 1} << true;
        // Only the first axis passes 0.8. The other two sit exactly on it, which leaves one axis
        // where two are needed.
        QTest::newRow("one axis over, two near") << QList<double>{0, 0, 0} << QList<double>{1.5, 0.8, 0.8} << false;
    }
    void shake()
    {
        QFETCH(QList<double>, previous);
        QFETCH(QList<double>, sample);
        QFETCH(bool, shake);
        QCOMPARE(ShakePhone::isShake(previous[0], previous[1], previous[2], sample[0], sample[1], sample[2]), shake);
    }

    void voucherNumber_data()
    {
        QTest::addColumn<double>("random");
        QTest::addColumn<QString>("number");
        // The number is 910000000 plus the draw times 89999999, rounded.
        QTest::newRow("lowest") << 0.0 << QStringLiteral("910000000");
        QTest::newRow("highest") << 1.0 << QStringLiteral("999999999");
        QTest::newRow("rounded up") << 0.5 << QStringLiteral("955000000"); // 44,999,999.5 rounds up
        // The product is about 0.4, which rounds to 0.
        QTest::newRow("rounded down") << 1.0 / 89999999.0 * 0.4 << QStringLiteral("910000000");
        // Unclamped, 1.5 would give 1044999999, a number of ten digits.
        QTest::newRow("outside the range, clamped") << 1.5 << QStringLiteral("999999999");
    }
    void voucherNumber()
    {
        QFETCH(double, random);
        QFETCH(QString, number);
        QCOMPARE(ShakePhone::drawVoucherNo(random), number);
    }

    // Nine digits, the first 9 and the second never 0, whatever the draw.
    void drawnNumbersAreNineDigits()
    {
        const QRegularExpression shape(QStringLiteral("^9[1-9][0-9]{7}$"));
        // The 1001 draws include both ends, 0.0 and 1.0.
        for (int i = 0; i <= 1000; ++i) {
            const QString n = ShakePhone::drawVoucherNo(i / 1000.0);
            QVERIFY2(shape.match(n).hasMatch(), qPrintable(n));
        }
    }
};

QTEST_GUILESS_MAIN(TestShakeRule)
#include "tst_shakerule.moc"
