// Answers of a hostile or broken server that are far too large: a body past the
// bound is a failure the guest reads, the rest of it never read; a text within
// the bound but longer than any real one shows cut. The app stays up, and its
// memory stays within twice that of a sound search. The fake makes each body as
// it sends it, so the test holds none of them.
#include "FakeGateway.h"
#include "ScreenDriver.h"
#include "service/JsonService.h"
#include "util/CloneUtil.h"
#include "views/GroupHome3View.h"
#include "views/booking/HotelSearchListItemRenderer.h"

#include <QFile>

namespace {
const char *BOOKING = ViewControl::WIN_HOTEL_BOOKING;
const char *RESULTS = GroupHome3View::WIN_HOTEL_SEARCH_RESULT;

// The peak resident memory of this process so far, in bytes.
qint64 peakResident()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

const QByteArray HOTEL_HEAD = "{\"room_avail_records\":[{\"hotel_id\":\"1201\",\"hotel_address\":\"上海市静安区南京西路1600号\","
                              "\"room_type_statuses\":[{\"room_type_name\":\"大床房\",\"first_day_price\":388}],"
                              "\"hotel_name\":\"";
const QByteArray HOTEL_TAIL = "\"}]}";

FakeGateway::Answer streamed(const QByteArray &head, qint64 total, const QByteArray &tail)
{
    FakeGateway::Answer a;
    a.stream = FakeGateway::streamOf(head, 'N', total, tail);
    return a;
}
} // namespace

class TestUiOversized : public QObject
{
    Q_OBJECT
    FakeGateway gw;
    ScreenDriver ui;

    QQuickItem *firstHotelName()
    {
        for (auto *row : ui.all<HotelSearchListItemRenderer>())
            if (row->isVisible() && row->record())
                return row->findChild<QQuickItem *>(QStringLiteral("hotelName"));
        return nullptr;
    }
    // Searches from the form and waits for the result list or an alert.
    bool search()
    {
        ui.closeDialogs();
        if (!ui.open(BOOKING) || !ui.press(QStringLiteral("searchBtn")))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000) {
            if (!ui.alertText().isEmpty() || ViewControl::i()->currentUrl().toString() == QLatin1String(RESULTS))
                return true;
            QTest::qWait(10);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(ui.start(gw.host(), &error), qPrintable(error));
    }

    void oversizedAnswersAreCutAndShownBounded()
    {
        // A sound search first: its peak is the yardstick.
        gw.reply(QStringLiteral("search_hotel_rates"), HOTEL_HEAD + "澜庭酒店（静安寺店）" + HOTEL_TAIL);
        QVERIFY(search());
        QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(RESULTS));
        QTRY_COMPARE(firstHotelName() ? firstHotelName()->property("text").toString() : QString(),
                     QStringLiteral("澜庭酒店（静安寺店）"));
        const qint64 sound = peakResident();
        QVERIFY(sound > 0);

        // A 300 MB name: past the bound, a failure the guest reads.
        gw.setAnswer(QStringLiteral("search_hotel_rates"), streamed(HOTEL_HEAD, 300LL * 1024 * 1024, HOTEL_TAIL));
        QVERIFY(search());
        QVERIFY2(ui.alertText().contains(JsonService::tooLargeText()), qPrintable(ui.alertText()));
        QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(BOOKING));
        QVERIFY(gw.streamedBytes() < JsonService::maxAnswerBytes() + 16LL * 1024 * 1024);
        ui.shoot(QStringLiteral("WinHotelBooking_oversized_answer"));

        // A 4 MB name within the bound: the row shows it cut.
        gw.setAnswer(QStringLiteral("search_hotel_rates"), streamed(HOTEL_HEAD, 4LL * 1024 * 1024, HOTEL_TAIL));
        QVERIFY(search());
        QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(RESULTS));
        QTRY_VERIFY(firstHotelName() && firstHotelName()->property("text").toString().size() > 1000);
        const QString name = firstHotelName()->property("text").toString();
        QCOMPARE(name.size(), CloneUtil::maxTextChars);
        QVERIFY(name.endsWith(QChar(0x2026)));
        QTest::qWait(50); // drawn
        ui.shoot(QStringLiteral("WinHotelSearchResult_long_name"));

        // A server failure with a 5 M-character text: the alert shows it cut.
        gw.setAnswer(QStringLiteral("search_hotel_rates"),
                     streamed("{\"exception_code\":\"E1\",\"exception_description\":\"", 5'000'000, "\"}"));
        QVERIFY(search());
        const QString alert = ui.alertText();
        QVERIFY2(alert.size() <= CloneUtil::maxTextChars && alert.size() > 1000, qPrintable(QString::number(alert.size())));
        QVERIFY(alert.endsWith(QChar(0x2026)));
        QTest::qWait(50);
        ui.shoot(QStringLiteral("WinHotelBooking_long_failure"));
        ui.closeDialogs();

        // The app is sound: the next search lists as before.
        gw.reply(QStringLiteral("search_hotel_rates"), HOTEL_HEAD + "澜庭酒店（静安寺店）" + HOTEL_TAIL);
        QVERIFY(search());
        QCOMPARE(ViewControl::i()->currentUrl().toString(), QString::fromLatin1(RESULTS));
        const qint64 peak = peakResident();
        qInfo("peak resident: sound search %lld MB, after the oversized answers %lld MB", sound >> 20, peak >> 20);
#if !defined(__SANITIZE_ADDRESS__)
        // (Under AddressSanitizer freed blocks stay resident in its quarantine: the
        // figure there measures the sanitizer, not the app.)
        QVERIFY2(peak <= 2 * sound, qPrintable(QStringLiteral("%1 MB against %2 MB").arg(peak >> 20).arg(sound >> 20)));
#endif
    }
};

QTEST_MAIN(TestUiOversized)
#include "tst_ui_oversized.moc"
