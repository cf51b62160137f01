/*
 * Passes plain values to static helpers of the search and hotel views and compares the text, look,
 * tab list or yes/no they return, so no view is built. Qt Test runs initTestCase first; a slot
 * with a _data partner then runs once per row of that table and fetches the columns by name. The
 * test slots share no members, so none depends on another having run.
 */
#include "views/booking/DateRenderer.h"
#include "views/booking/HotelSearchListItemRenderer.h"
#include "views/hotel/RoomTypeStatusRenderer.h"
#include "views/hotel/WinHotelDetail.h"

#include <QStandardPaths>
#include <QtTest>
#include <cmath>

// The rules of the search and hotel screens that need no screen around them.
class TestSearchRules : public QObject
{
    Q_OBJECT
    static QDateTime day(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

private slots:
    // Points QStandardPaths at test locations, so that a run leaves the user's real settings and
    // caches alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void distanceText_data()
    {
        QTest::addColumn<double>("hotelLat");
        QTest::addColumn<double>("hotelLng");
        QTest::addColumn<double>("deviceLat");
        QTest::addColumn<QString>("text");
        // 0.02 degrees north is about 2.2 km and 0.02 degrees east at this latitude about 1.9 km,
        // which makes 2.93 km along the diagonal.
        QTest::newRow("near") << 31.32 << 120.62 << 31.30 << QStringLiteral("距离 2.93 Km");
        // A distance of zero still gives a text, without decimals; only a missing position gives
        // an empty one.
        QTest::newRow("same place") << 31.30 << 120.60 << 31.30 << QStringLiteral("距离 0 Km");
        // Latitude and longitude both 0 count as no position, not as a point on the equator.
        QTest::newRow("hotel without position") << 0.0 << 0.0 << 31.30 << QString();
        // One NaN is enough: the device longitude stays a valid 120.60 in this row too.
        QTest::newRow("no device fix") << 31.32 << 120.62 << double(NAN) << QString();
    }
    void distanceText()
    {
        QFETCH(double, hotelLat);
        QFETCH(double, hotelLng);
        QFETCH(double, deviceLat);
        QFETCH(QString, text);
        QCOMPARE(HotelSearchListItemRenderer::distanceText(hotelLat, hotelLng, deviceLat, 120.60), text);
    }

    void roomTexts()
    {
        QCOMPARE(RoomTypeStatusRenderer::priceTextFor(268), QStringLiteral("￥268"));
        QCOMPARE(RoomTypeStatusRenderer::priceTextFor(268.5), QStringLiteral("￥268.5"));
        QCOMPARE(RoomTypeStatusRenderer::priceTextFor(0), QStringLiteral("无价"));
        // Zero and negative prices share one text, so neither is shown as an amount.
        QCOMPARE(RoomTypeStatusRenderer::priceTextFor(-1), QStringLiteral("无价"));
        QCOMPARE(RoomTypeStatusRenderer::statusTextFor(2), QStringLiteral("有房"));
        QCOMPARE(RoomTypeStatusRenderer::statusTextFor(1), QStringLiteral("房紧"));
        QCOMPARE(RoomTypeStatusRenderer::statusTextFor(0), QStringLiteral("房满"));
        // A status outside 0 to 2 falls back to full, so an unknown value never promises a room.
        QCOMPARE(RoomTypeStatusRenderer::statusTextFor(3), QStringLiteral("房满"));
    }

    void dayCellLooks_data()
    {
        using L = DateRenderer::Look;
        QTest::addColumn<QDateTime>("cell");
        QTest::addColumn<bool>("choosingCheckIn");
        QTest::addColumn<int>("look");
        // Today 2014-12-20 15:00, stay 2014-12-22 to 2014-12-25.
        QTest::newRow("past") << day(2014, 12, 19) << true << int(L::Past);
        QTest::newRow("today, any time") << day(2014, 12, 20) << true << int(L::Plain);
        // The cell is midnight and the stay begins at 09:00, so comparing times instead of dates
        // would give BeforeCheckIn here.
        QTest::newRow("check-in") << day(2014, 12, 22) << false << int(L::End);
        QTest::newRow("between") << day(2014, 12, 23) << true << int(L::Between);
        QTest::newRow("check-out") << day(2014, 12, 25) << true << int(L::End);
        QTest::newRow("before check-in, choosing check-out") << day(2014, 12, 21) << false << int(L::BeforeCheckIn);
        QTest::newRow("before check-in, choosing check-in") << day(2014, 12, 21) << true << int(L::Plain);
        QTest::newRow("after the stay") << day(2015, 2, 28) << false << int(L::Plain);
    }
    void dayCellLooks()
    {
        QFETCH(QDateTime, cell);
        QFETCH(bool, choosingCheckIn);
        QFETCH(int, look);
        QCOMPARE(int(DateRenderer::lookFor(cell, day(2014, 12, 20, 15), day(2014, 12, 22, 9), day(2014, 12, 25, 9),
                                           choosingCheckIn)),
                 look);
    }

    void pressesIgnoredOnPastAndCheckInWhileChoosingCheckOut()
    {
        const QDateTime today = day(2014, 12, 20, 15), in = day(2014, 12, 22, 9);
        QVERIFY(!DateRenderer::pressAllowed(day(2014, 12, 19), today, in, true));
        QVERIFY(DateRenderer::pressAllowed(day(2014, 12, 20), today, in, true));
        // The check-in day itself is refused as check-out, which keeps a stay at least one night
        // long.
        QVERIFY(!DateRenderer::pressAllowed(day(2014, 12, 22), today, in, false));
        QVERIFY(DateRenderer::pressAllowed(day(2014, 12, 23), today, in, false));
    }

    void detailTabs()
    {
        auto names = [](const QVariantList &tabs) {
            QStringList n;
            for (const QVariant &t : tabs)
                n << t.toMap().value(QStringLiteral("name")).toString();
            return n;
        };
        QCOMPARE(names(WinHotelDetail::tabsFor(false)),
                 (QStringList{QStringLiteral("房型"), QStringLiteral("简介"), QStringLiteral("评论"),
                              QStringLiteral("图片"), QStringLiteral("地图")}));
        // With the flag set only the reviews tab goes; the others keep their order.
        QCOMPARE(names(WinHotelDetail::tabsFor(true)),
                 (QStringList{QStringLiteral("房型"), QStringLiteral("简介"), QStringLiteral("图片"),
                              QStringLiteral("地图")}));
    }

    void reviewPagingTest()
    {
        // Content 2000, viewport 500: greatest scroll 1500; passes from 980 on.
        QVERIFY(!WinHotelDetail::scrolledToEnd(979, 2000, 500));
        // The limit is inclusive: at 980 the viewport ends at 1480, with 520 of the content still
        // below it.
        QVERIFY(WinHotelDetail::scrolledToEnd(980, 2000, 500));
        // Shorter than its viewport: every touch scroll passes.
        QVERIFY(WinHotelDetail::scrolledToEnd(0, 300, 500));
    }
};

QTEST_MAIN(TestSearchRules)
#include "tst_ui_search_rules.moc"
