/*
 * Runs the shared application state against a loopback server and checks what it holds and sends
 * from start-up to a fresh order. A case sets the configuration, saved cookies and canned answers
 * first, then rebuilds the singleton, because the state reads them while it is built and sends its
 * start-up requests at once. The checks then compare the resulting state, the requests the server
 * recorded, and the city look-ups and alerts collected through two installed hooks. Much of the
 * checking turns on the difference between a null text, meaning no value, and an empty one, which
 * is still sent.
 */
#include "AccountParams.h"
#include "AppConfig.h"
#include "ModelLocator.h"
#include "FakeGateway.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/Hotel.h"
#include "model/Order.h"
#include "model/RecordList.h"
#include "model/SearchCondition.h"
#include "service/JsonService.h"
#include "util/SysUtil.h"

#include <QSignalSpy>
#include <QtTest>

class TestModelLocator : public QObject
{
    Q_OBJECT

    FakeGateway server;
    // Codes passed to the test look-up, in call order, so a case can prove that a repeated code is
    // asked for once.
    QStringList lookups;
    // Messages the service layer would have shown to the user; failure cases count them, and the
    // silent sign-in must leave this empty.
    QStringList alerts;

    // A fresh state, built as at start-up.
    ModelLocator *rebuild()
    {
        // The order matters. The old state is dropped, then objects queued with deleteLater are
        // really destroyed, since no event loop may run before the next line. The server's record
        // is cleared last, so that request counts in a case start from zero when i() builds the
        // new state.
        ModelLocator::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        server.forget();
        return ModelLocator::i();
    }

    void waitForHotelList(ModelLocator *ml, int count)
    {
        QTRY_COMPARE(ml->hotelList()->count(), count);
    }

private slots:
    // Runs once. Test mode comes first so that paths taken from QStandardPaths lead to test
    // directories instead of the user's own. The host, the alert hook and the city look-up stay in
    // place for all cases, so a case that replaces one must put it back.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AppConfig::i()->set_host(server.host());
        JsonService::setAlertHandler([this](const QString &m) { alerts.append(m); });
        ModelLocator::setCityNameLookup([this](const QString &code) {
            lookups.append(code);
            return code == QLatin1String("A") ? QStringLiteral("上海市")
                 : code == QLatin1String("B") ? QStringLiteral("杭州市")
                                              : QString();
        });
    }

    // Runs before each case and each data row. It restores group mode, empty answers and no saved
    // sign-in, so a case only sets what differs, and must do so before it calls rebuild().
    void init()
    {
        lookups.clear();
        alerts.clear();
        server.setHandler({});
        server.reply("get_sub_hotel_list", "{}");
        server.reply("card_login", "{}");
        SysUtil::deleteCookie(ViewControl::SAVED_PASSWORD);
        SysUtil::deleteCookie(ViewControl::SAVED_CARD_NO);
        AppConfig::i()->set_hotel_id(QStringLiteral(""));
        AppConfig::i()->set_hotelgroup_id(QStringLiteral("120"));
    }

    void groupModeStart()
    {
        // Read before the state is built, because the expected stay is from today to tomorrow.
        const QDate today = QDate::currentDate();
        ModelLocator *ml = rebuild();
        SearchCondition *c = ml->condition();
        QVERIFY(c->hotel_id().isNull());
        QCOMPARE(c->hotelgroup_id(), QStringLiteral("120"));
        QCOMPARE(c->city_name(), AppConfig::i()->city());
        QCOMPARE(c->rate_codes(), AppConfig::i()->rate_code());
        QCOMPARE(c->check_in_date().date(), today);
        QCOMPARE(c->check_out_date().date(), today.addDays(1));
        QCOMPARE(c->room_quantity(), 1);
        QVERIFY(ml->currentHotelId().isNull());
        QVERIFY(!ml->user());
        QVERIFY(!ml->order());

        // The one start-up request: the hotel list with the account parameters alone.
        QVERIFY(server.waitForRequests(1));
        // A short wait gives an unwanted second request time to arrive; without it the count of
        // one could pass too early.
        QTest::qWait(50);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().at(0).method, QStringLiteral("get_sub_hotel_list"));
        QCOMPARE(server.requests().at(0).query, withAccountParams({}));
    }

    // A configuration without city or rate code gives empty texts, not none, so the
    // search still sends an empty condition.city_name and condition.rate_codes.
    void emptyConfiguredTextsStayEmptyTexts()
    {
        // The configured values are put back right after the rebuild and before the first check,
        // because a failing check leaves the function and would carry the empty texts into later
        // cases. The condition must therefore hold the values it took at start-up.
        const QString city = AppConfig::i()->city(), rate = AppConfig::i()->rate_code();
        AppConfig::i()->set_city(QStringLiteral(""));
        AppConfig::i()->set_rate_code(QStringLiteral(""));
        ModelLocator *ml = rebuild();
        AppConfig::i()->set_city(city);
        AppConfig::i()->set_rate_code(rate);
        SearchCondition *c = ml->condition();
        QVERIFY(!c->city_name().isNull());
        QVERIFY(c->city_name().isEmpty());
        QVERIFY(!c->rate_codes().isNull());
        const QVariantMap request = c->toSearchRequest();
        QVERIFY(!JsonService::isNone(request.value("condition.city_name")));
        QVERIFY(!JsonService::isNone(request.value("condition.rate_codes")));
        const QString query = QString::fromLatin1(JsonService::encodeQuery(request));
        // The pattern needs the name at the start or after an ampersand, and nothing between the
        // equals sign and the next ampersand or the end. It matches when the parameter is present
        // with no value and fails when it is left out.
        QVERIFY2(query.contains(QRegularExpression("(^|&)condition\\.city_name=(&|$)")), qPrintable(query));
        QVERIFY(server.waitForRequests(1));
    }

    // With an empty group id the state belongs to one hotel: the condition, the current hotel and
    // the start-up request all carry H7, and the group id becomes null instead of staying empty.
    void singleHotelModeStart()
    {
        AppConfig::i()->set_hotel_id(QStringLiteral("H7"));
        AppConfig::i()->set_hotelgroup_id(QStringLiteral(""));
        ModelLocator *ml = rebuild();
        QCOMPARE(ml->condition()->hotel_id(), QStringLiteral("H7"));
        QVERIFY(ml->condition()->hotelgroup_id().isNull());
        QCOMPARE(ml->currentHotelId(), QStringLiteral("H7"));
        QVERIFY(server.waitForRequests(1));
        QCOMPARE(server.requests().at(0).query.value("sob.hotel_id"), QStringLiteral("H7"));
    }

    // Whatever else is configured, group mode starts with no hotel of its own.
    void startHotelByMode_data()
    {
        // QString() in the expected columns is a null text, while "" in the input columns is an
        // empty one. The test checks that difference, so the two must not be exchanged.
        QTest::addColumn<QString>("hotelId");
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<QString>("conditionHotel");
        QTest::addColumn<QString>("currentHotel");
        QTest::newRow("group only") << "" << "120" << QString() << QString();
        QTest::newRow("both: group wins") << "H7" << "120" << QString() << QString();
        QTest::newRow("hotel only") << "H7" << "" << "H7" << "H7";
    }
    void startHotelByMode()
    {
        QFETCH(QString, hotelId);
        QFETCH(QString, groupId);
        QFETCH(QString, conditionHotel);
        QFETCH(QString, currentHotel);
        AppConfig::i()->set_hotel_id(hotelId);
        AppConfig::i()->set_hotelgroup_id(groupId);
        ModelLocator *ml = rebuild();
        // QCOMPARE treats a null and an empty QString as equal, so each value is compared a second
        // time by isNull().
        QCOMPARE(ml->condition()->hotel_id(), conditionHotel);
        QCOMPARE(ml->condition()->hotel_id().isNull(), conditionHotel.isNull());
        QCOMPARE(ml->currentHotelId(), currentHotel);
        QCOMPARE(ml->currentHotelId().isNull(), currentHotel.isNull());
        // A group search leaves the hotel out, so it covers the whole group.
        QCOMPARE(JsonService::isNone(ml->condition()->toSearchRequest().value("condition.hotel_id")),
                 conditionHotel.isNull());
        // A new order takes its hotel from the current one, so it has none in the two group rows
        // and one in the hotel-only row.
        ml->resetOrder();
        QCOMPARE(ml->order()->hotel_id().isNull(), currentHotel.isNull());
        QVERIFY(server.waitForRequests(1));
    }

    // Five rows with four distinct ids: 102 comes twice, so the list keeps five entries while the
    // map keeps four. The first id is a JSON number and the others are texts.
    void hotelListAnswer()
    {
        server.reply("get_sub_hotel_list", R"({"hotels":[
            {"hotel_id":101,"name":"一","city_code":"A","brand":""},
            {"hotel_id":"102","name":"二","city_code":"B","brand":"X"},
            {"hotel_id":"103","name":"三","city_code":"A","brand":"X"},
            {"hotel_id":"102","name":"二乙","city_code":"C","brand":"Y"},
            {"hotel_id":"104","name":"四"}]})");
        ModelLocator *ml = rebuild();
        // The spy is attached in time although the request is already under way, because the
        // answer is only handled once the event loop runs in the wait below.
        QSignalSpy cities(ml, &ModelLocator::hotelCityNamesChanged);
        waitForHotelList(ml, 5);
        QCOMPARE(ml->hotelList()->at<Hotel>(0)->name(), QStringLiteral("一"));
        QCOMPARE(ml->hotelList()->at<Hotel>(3)->name(), QStringLiteral("二乙"));
        QCOMPARE(ml->hotels().size(), 4);
        QVERIFY(ml->getHotel("101")); // a number id is found under its text
        QCOMPARE(ml->getHotel("102")->name(), QStringLiteral("二乙")); // the later one wins in the map
        QVERIFY(!ml->getHotel("999"));
        // One look-up per distinct code; a code the database lacks and a hotel
        // without a code each give a none entry.
        QCOMPARE(lookups, QStringList({"A", "B", "C"}));
        // The codes A, B, A, C and a missing one give four entries: two names, then a null for the
        // unknown C and a null for the missing code.
        QCOMPARE(ml->hotelCityNames().size(), 4);
        QCOMPARE(ml->hotelCityNames().at(0), QStringLiteral("上海市"));
        QCOMPARE(ml->hotelCityNames().at(1), QStringLiteral("杭州市"));
        QVERIFY(ml->hotelCityNames().at(2).isNull());
        QVERIFY(ml->hotelCityNames().at(3).isNull());
        // The empty brand and the missing one are left out and X is listed once, in order of first
        // appearance.
        QCOMPARE(ml->hotelBrands(), QStringList({"X", "Y"}));
        // The names are announced once for the whole answer, not once per hotel.
        QCOMPARE(cities.count(), 1);
    }

    // Without a test look-up the names come from the packaged database, all
    // codes in one pass, in order of first appearance.
    void hotelListCityNamesFromTheDatabase()
    {
        // The same look-up as in initTestCase, written out again so that it can be reinstalled
        // below.
        ModelLocator::CityNameLookup saved = [this](const QString &code) {
            lookups.append(code);
            return code == QLatin1String("A") ? QStringLiteral("上海市")
                 : code == QLatin1String("B") ? QStringLiteral("杭州市")
                                              : QString();
        };
        ModelLocator::setCityNameLookup({});
        server.reply("get_sub_hotel_list", R"({"hotels":[
            {"hotel_id":1,"city_code":"330100"},{"hotel_id":2},{"hotel_id":3,"city_code":"999999"},
            {"hotel_id":4,"city_code":"310100"},{"hotel_id":5,"city_code":"330100"},{"hotel_id":6,"city_code":""}]})");
        ModelLocator *ml = rebuild();
        waitForHotelList(ml, 6);
        // Reinstalled before the checks, so that a failing one cannot leave later cases on the
        // database.
        ModelLocator::setCityNameLookup(saved);
        const QStringList names = ml->hotelCityNames();
        // Six hotels give five entries: the second 330100 is merged with the first, but a missing
        // code and an empty code count as two different ones.
        QCOMPARE(names.size(), 5);
        QCOMPARE(names.at(0), QStringLiteral("杭州市"));
        QVERIFY(names.at(1).isNull()); // no code
        QVERIFY(names.at(2).isNull()); // not in the database
        QCOMPARE(names.at(3), QStringLiteral("上海市"));
        QVERIFY(names.at(4).isNull()); // the empty code
    }

    // Only the answer carrying an exception code raises an alert, with the server's description as
    // its text. An empty body, a missing key and a body that is not JSON pass silently.
    void hotelListFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("alerted");
        QTest::newRow("empty body") << QByteArray("") << false;
        QTest::newRow("no hotels key") << QByteArray(R"({"total":0})") << false;
        QTest::newRow("server failure") << QByteArray(R"({"exception_code":"9","exception_description":"账号错误"})")
                                        << true;
        QTest::newRow("not json") << QByteArray("<html>") << false;
    }

    void hotelListFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, alerted);
        server.reply("get_sub_hotel_list", body);
        ModelLocator *ml = rebuild();
        QVERIFY(server.waitForRequests(1));
        // Nothing signals a failed list, so the case waits a fixed time for the answer to be
        // handled before it checks that nothing was filled in.
        QTest::qWait(100);
        QCOMPARE(ml->hotelList()->count(), 0);
        QVERIFY(ml->hotelCityNames().isEmpty());
        QCOMPARE(alerts.size(), alerted ? 1 : 0);
        if (alerted)
            QCOMPARE(alerts.at(0), QStringLiteral("账号错误"));
    }

    // Result 1, as a number or a text, deletes the saved password; result 2 leaves it but signs
    // nobody in. In the last row no card number is saved: the request still goes out with an empty
    // one, and a card object without fields is enough to make a member.
    void silentSignIn_data()
    {
        QTest::addColumn<QString>("cardNo");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("passwordKept");
        QTest::addColumn<bool>("member");
        QTest::newRow("success") << "8800123" << QByteArray(R"({"login_result":"0","card":{"card_no":"8800123"}})")
                                 << true << true;
        QTest::newRow("result number 1 forgets") << "8800123" << QByteArray(R"({"login_result":1})") << false
                                                 << false;
        QTest::newRow("result text 1 forgets") << "8800123" << QByteArray(R"({"login_result":"1"})") << false
                                               << false;
        QTest::newRow("result 2 keeps") << "8800123" << QByteArray(R"({"login_result":2})") << true << false;
        QTest::newRow("no card number") << "" << QByteArray(R"({"login_result":"0","card":{}})") << true << true;
    }

    void silentSignIn()
    {
        QFETCH(QString, cardNo);
        QFETCH(QByteArray, answer);
        QFETCH(bool, passwordKept);
        QFETCH(bool, member);
        // The hash sign would end a query if sent raw, so finding pw#1 in the recorded request
        // also shows that the value is escaped.
        SysUtil::setCookie(ViewControl::SAVED_PASSWORD, "pw#1");
        if (!cardNo.isEmpty())
            SysUtil::setCookie(ViewControl::SAVED_CARD_NO, cardNo);
        server.reply("card_login", answer);
        ModelLocator *ml = rebuild();
        // Two requests are expected at start-up: the hotel list and the sign-in.
        QVERIFY(server.waitForRequests(2));
        const auto login = server.requests("card_login");
        QCOMPARE(login.size(), 1);
        QCOMPARE(login.at(0).query, withAccountParams({{"card_no", cardNo}, {"password", "pw#1"}}));
        QTRY_COMPARE(SysUtil::getCookieString(ViewControl::SAVED_PASSWORD).isEmpty(), !passwordKept);
        QTest::qWait(50);
        // Checked again after the wait, because in the rows that keep the password the retrying
        // check above passes at once, before the answer may have been handled.
        QCOMPARE(SysUtil::getCookieString(ViewControl::SAVED_PASSWORD).isEmpty(), !passwordKept);
        QCOMPARE(bool(ml->user()), member);
        QCOMPARE(SysUtil::getCookieString(ViewControl::SAVED_CARD_NO), cardNo);
        QVERIFY(alerts.isEmpty());
    }

    // A card number alone does not start a sign-in; the saved password decides.
    void noSavedPasswordNoSignIn()
    {
        SysUtil::setCookie(ViewControl::SAVED_CARD_NO, "8800123");
        rebuild();
        QVERIFY(server.waitForRequests(1));
        QTest::qWait(50);
        QCOMPARE(server.requests("card_login").size(), 0);
    }

    void resetOrder()
    {
        ModelLocator *ml = rebuild();
        SearchCondition *c = ml->condition();
        // The time of day must not reach the order, which holds plain dates such as 2025-06-01.
        c->set_check_in_date(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
        c->set_check_out_date(QDateTime(QDate(2025, 6, 4), QTime(9, 0)));
        c->set_room_quantity(2);
        c->set_adult_quantity(3);
        c->set_rate_codes("PROMO");

        ml->resetOrder();
        Order *o = ml->order();
        QVERIFY(o);
        QVERIFY(o->hotel_id().isNull()); // group mode, no hotel opened yet
        QCOMPARE(o->check_in_date(), QStringLiteral("2025-06-01"));
        QCOMPARE(o->check_out_date(), QStringLiteral("2025-06-04"));
        QCOMPARE(o->room_quantity(), 2);
        QCOMPARE(o->adult_quantity(), 3);
        QCOMPARE(o->rate_code(), QStringLiteral("PROMO"));
        // The empty text, not none: the order request carries an empty note.
        QVERIFY(!o->note().isNull() && o->note().isEmpty());
        QVERIFY(JsonService::encodeQuery(o->toCreateOrderRequest()).contains("order.note="));
        QVERIFY(o->card_no().isNull());

        // Second half: with a member signed in and a hotel opened, a new order takes the card's
        // number, name and rate code. MEM replaces the PROMO still set in the condition.
        auto *card = new Card;
        card->set_card_no("8800123");
        card->set_rate_code("MEM");
        card->set_user_name("张三");
        ml->setUser(card);
        ml->setCurrentHotelId("H2");
        QSignalSpy spy(ml, &ModelLocator::orderChanged);
        ml->resetOrder();
        QCOMPARE(spy.count(), 1);
        // Only the pointers are compared, to show that a reset builds a new order instead of
        // refilling the old one.
        QVERIFY(ml->order() != o);
        QCOMPARE(ml->order()->rate_code(), QStringLiteral("MEM"));
        QCOMPARE(ml->order()->hotel_id(), QStringLiteral("H2"));
        QCOMPARE(ml->order()->contacter(), QStringLiteral("张三"));
        QCOMPARE(ml->order()->card_no(), QStringLiteral("8800123"));
    }
};

// Generates main(), which runs the private slots as test cases. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestModelLocator)
#include "tst_modellocator.moc"
