// Rules of the hotel-content screens that need no screen: the question form's
// checks and request, the booking-telephone rule, the news paging test and the
// group map's parameters.
#include "AppConfig.h"
#include "ViewControl.h"
#include "model/Hotel.h"
#include "model/Question.h"
#include "model/RecordList.h"
#include "util/CloneUtil.h"
#include "views/hotel/WinContactUs.h"
#include "views/hotel/WinHotelgroupMap.h"
#include "views/hotel/WinNewsList.h"

#include <QtTest>
#include <cmath>

// Qt Test runs the private slots; one whose name ends in _data first fills the table for the slot
// it is named after. A QFETCH must repeat a column's name and type exactly, or the run aborts.
class TestContentRules : public QObject
{
    Q_OBJECT
private slots:
    // check() returns the message of the first rule that fails, or an empty text when all of them
    // pass. The row with two malformed contacts fixes the order: the mobile number is reported
    // before the mail address.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        const QString q = QStringLiteral("有无障碍客房吗？");
        QTest::newRow("blank name") << " \t" << "13800138000" << "" << q << "请输入您的姓名";
        // Blanks alone count as no mobile number, so this asks for a contact instead of
        // complaining about the number's format.
        QTest::newRow("blank contacts") << "李四" << "  " << "\t" << q << "请输入您的手机号码或电子邮箱";
        // The number is matched as typed: these eleven digits pass in another row, and one blank
        // before or after them makes them fail.
        QTest::newRow("mobile, leading blank") << "李四" << " 13800138000" << "" << q << "您输入的手机号码格式不正确";
        QTest::newRow("mobile, trailing blank") << "李四" << "13800138000 " << "" << q << "您输入的手机号码格式不正确";
        QTest::newRow("bad mobile before bad mail") << "李四" << "12345" << "x@" << q << "您输入的手机号码格式不正确";
        QTest::newRow("good mobile, bad mail") << "李四" << "13800138000" << "x@y" << q << "您输入的电子邮箱格式不正确";
        QTest::newRow("blank question") << "李四" << "" << "li4@example.com" << " \n " << "请输入您的问题";
        // One contact is enough, because a blank one skips its format check.
        QTest::newRow("mail only") << "李四" << "" << "li4@example.com" << q << "";
        QTest::newRow("mobile only") << "李四" << "15900001111" << "" << q << "";
        QTest::newRow("both valid") << "李四" << "15900001111" << "li4@example.com" << q << "";
    }
    void checksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(QString, content);
        QFETCH(QString, message);
        QCOMPARE(WinContactUs::check(name, mobile, email, content), message);
    }

    // Nothing is trimmed on the way into the request, so blanks and line ends must arrive as they
    // were typed.
    void questionAsTyped()
    {
        const Question q = WinContactUs::question(QStringLiteral(" 李四 "), QString(), QStringLiteral("li4@example.com "),
                                                  QStringLiteral("  问题\n"));
        const QVariantMap m = q.toAddQuestionRequest();
        QCOMPARE(m.value(QStringLiteral("question.asker_name")).toString(), QStringLiteral(" 李四 "));
        QCOMPARE(m.value(QStringLiteral("question.asker_email")).toString(), QStringLiteral("li4@example.com "));
        QCOMPARE(m.value(QStringLiteral("question.content")).toString(), QStringLiteral("  问题\n"));
        QVERIFY(m.value(QStringLiteral("question.ip")).isNull());
        // Compared as a QVariant and not through toBool(), which would also read false from an
        // absent key.
        QCOMPARE(m.value(QStringLiteral("question.is_private")), QVariant(false));
    }

    // The rule holds when the digits 400 stand together anywhere: 021-6400-1234 has them inside
    // 6400, while a dash splits them in 021-40-0123.
    void bookingPhoneRule_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("shown");
        QTest::newRow("400 first") << "4008206688" << true;
        QTest::newRow("400 inside") << "021-6400-1234" << true;
        QTest::newRow("400 last") << "0512-8888-8400" << true;
        QTest::newRow("40 0 apart") << "021-40-0123" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("none") << QString() << false;
    }
    void bookingPhoneRule()
    {
        QFETCH(QString, phone);
        QFETCH(bool, shown);
        QCOMPARE(WinContactUs::showsBookingPhone(phone), shown);
    }

    void newsPagingTest_data()
    {
        QTest::addColumn<double>("contentY");
        QTest::addColumn<double>("contentHeight");
        QTest::addColumn<double>("viewport");
        QTest::addColumn<bool>("loads");
        // 2000 of content in a 500 viewport: the greatest position is 1500, the
        // test passes from 1500 - 500 - 20 = 980 on.
        QTest::newRow("at the top") << 0.0 << 2000.0 << 500.0 << false;
        QTest::newRow("just short") << 979.0 << 2000.0 << 500.0 << false;
        // The mark itself counts: 979 fails and 980 passes.
        QTest::newRow("at the mark") << 980.0 << 2000.0 << 500.0 << true;
        QTest::newRow("at the end") << 1500.0 << 2000.0 << 500.0 << true;
        // Content of 300 cannot be scrolled in a viewport of 500, so position 0 has to pass, or a
        // short first page would never bring the next one.
        QTest::newRow("shorter than the viewport") << 0.0 << 300.0 << 500.0 << true;
    }
    void newsPagingTest()
    {
        QFETCH(double, contentY);
        QFETCH(double, contentHeight);
        QFETCH(double, viewport);
        QFETCH(bool, loads);
        QCOMPARE(WinNewsList::scrolledToEnd(contentY, contentHeight, viewport), loads);
    }

    void groupMapTexts()
    {
        RecordList hotels;
        QVERIFY(WinHotelgroupMap::mapTexts(&hotels).isEmpty());
        QVERIFY(WinHotelgroupMap::mapTexts(nullptr).isEmpty());
        // AppConfig::i() is shared by the whole run, so the test sets host and position itself
        // before it asks for an address.
        AppConfig::i()->set_host(QStringLiteral("http://gw.example"));
        AppConfig::i()->set_latitude(std::nan(""));
        AppConfig::i()->set_longitude(std::nan(""));
        // No hotels: the page is asked for without any hotel_ids.
        const QUrl empty = ViewControl::i()->multiHotelMapUrl(WinHotelgroupMap::mapTexts(&hotels));
        QVERIFY(!QUrlQuery(empty).hasQueryItem(QStringLiteral("hotel_ids")));
        for (const char *id : {"11", "12"})
            hotels.append(CloneUtil::convertObject<Hotel>({{QStringLiteral("hotel_id"), QString::fromLatin1(id)}}));
        QCOMPARE(WinHotelgroupMap::mapTexts(&hotels), (QStringList{"hotel_ids=11", "hotel_ids=12"}));
        AppConfig::i()->set_latitude(31.3);
        AppConfig::i()->set_longitude(120.6);
        // The whole address is compared, so order counts: the given texts first, with hotel_ids
        // repeated for each hotel, then locale, lat and lng.
        QCOMPARE(ViewControl::i()->multiHotelMapUrl(WinHotelgroupMap::mapTexts(&hotels)).toString(),
                 QStringLiteral("http://gw.example/gateway/hotel_list_map?hotel_ids=11&hotel_ids=12&locale=zh_CN&lat=31.3&lng=120.6"));
    }
};

// Starts a QCoreApplication only, so the tests run without a display, and the code they call must
// not need a window.
QTEST_GUILESS_MAIN(TestContentRules)
#include "tst_content_rules.moc"
