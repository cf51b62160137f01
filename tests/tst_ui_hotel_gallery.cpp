#include "views/booking/CalendarBox.h"
#include "model/Photo.h"
#include "model/RecordList.h"
#include "views/hotel/VGroupPhotos.h"

#include <QStandardPaths>
#include <QtTest>

// The photo pager's moves and the date picker's month titles.
class TestHotelGallery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void pagerStopsAtBothEnds()
    {
        VGroupPhotos pane;
        pane.setPhotoCount(3);
        pane.creationCompleteHandler();
        QCOMPARE(pane.pagerIndex(), 0);
        pane.l_clickHandler();
        QCOMPARE(pane.pagerIndex(), 0);
        pane.r_clickHandler();
        pane.r_clickHandler();
        QCOMPARE(pane.pagerIndex(), 2);
        pane.r_clickHandler();
        QCOMPARE(pane.pagerIndex(), 2);
    }

    void swipesPageByDirection_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<int>("expected");
        QTest::newRow("to the left: next") << -120.0 << 2;
        QTest::newRow("to the right: previous") << 120.0 << 0;
        QTest::newRow("too short: nothing") << 10.0 << 1;
    }
    void swipesPageByDirection()
    {
        QFETCH(double, dx);
        QFETCH(int, expected);
        VGroupPhotos pane;
        pane.setPhotoCount(4);
        pane.creationCompleteHandler();
        pane.r_clickHandler();
        pane.swipeEnded(dx);
        QCOMPARE(pane.pagerIndex(), expected);
    }

    void thumbnailOpensPagerAndBackKeepsSelections()
    {
        VGroupPhotos pane;
        pane.setPhotoCount(5);
        pane.creationCompleteHandler();
        QSignalSpy mode(&pane, &VGroupPhotos::showBigModeChanged);
        pane.selectThumb(3);
        QVERIFY(pane.showBigMode());
        QCOMPARE(pane.pagerIndex(), 3);
        pane.r_clickHandler(); // browsing does not move the thumbnail selection
        pane.goBack();
        QVERIFY(!pane.showBigMode());
        QCOMPARE(pane.thumbIndex(), 3);
        QCOMPARE(pane.pagerIndex(), 4);
        QCOMPARE(mode.count(), 2);
        // The same thumbnail again opens the pager at it.
        pane.selectThumb(3);
        QVERIFY(pane.showBigMode());
        QCOMPARE(pane.pagerIndex(), 3);
    }

    void noPhotosNoPager()
    {
        VGroupPhotos pane;
        pane.creationCompleteHandler();
        pane.selectThumb(0);
        QVERIFY(!pane.showBigMode());
    }

    // The pane stands at its first photo before the cache fills the list in place.
    void titleFollowsTheListAsItFills()
    {
        RecordList list;
        VGroupPhotos pane;
        pane.setPhotoList(&list);
        pane.creationCompleteHandler();
        QCOMPARE(pane.photoTitle(), QString());
        auto photo = [](const char *name) {
            auto *p = new Photo;
            p->set_name(QString::fromUtf8(name));
            return p;
        };
        list.append(QList<QObject *>{photo("酒店外观"), photo("大堂")});
        QCOMPARE(pane.photoCount(), 2);
        QCOMPARE(pane.photoTitle(), QStringLiteral("酒店外观"));
        pane.r_clickHandler();
        QCOMPARE(pane.photoTitle(), QStringLiteral("大堂"));
        list.at<Photo>(1)->set_name(QStringLiteral("新大堂"));
        QCOMPARE(pane.photoTitle(), QStringLiteral("新大堂"));
        list.clear();
        QCOMPARE(pane.photoCount(), 0);
        QCOMPARE(pane.photoTitle(), QString());
    }

    void monthTitles()
    {
        QCOMPARE(CalendarBox::titleFor(QDate(2015, 1, 31)), QStringLiteral("2015年1月"));
        QCOMPARE(CalendarBox::titleFor(QDate(2014, 12, 20)), QStringLiteral("2014年12月"));
    }
};

QTEST_MAIN(TestHotelGallery)
#include "tst_ui_hotel_gallery.moc"
