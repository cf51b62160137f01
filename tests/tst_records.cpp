/*
 * Checks how server answers become model records, how those records compute display texts and
 * totals, and how they are turned back into request maps. JSON text takes two routes, one through
 * a decoded QVariantMap and one straight from a QJsonObject, and both have to produce equal
 * records. The later tests call setters and read computed properties, change signals and request
 * keys. Null, empty and missing values are treated as three different inputs throughout. Image
 * addresses depend on the host and width that initTestCase puts into the shared AppConfig;
 * otherwise each test builds its own records.
 */
#include "AppConfig.h"
#include "model/Card.h"
#include "model/CardLog.h"
#include "model/Gift.h"
#include "model/GiftApplication.h"
#include "model/Hotel.h"
#include "model/HotelSearchResult.h"
#include "model/News.h"
#include "model/Order.h"
#include "model/Photo.h"
#include "model/Question.h"
#include "model/RateType.h"
#include "model/Review.h"
#include "model/RoomTypeSearchResult.h"
#include "model/SearchCondition.h"
#include "model/Vouchers.h"
#include "util/CloneUtil.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include "views/hotel/RoomTypeStatusRenderer.h"
#include "service/JsonService.h"

#include <QtTest>
#include <cmath>

// A record with one field of each kind the conversion tells apart.
class Probe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString computed READ computed NOTIFY textChanged)
    Q_PROPERTY(QString plain MEMBER plain)
    SV_FIELD(QString, text) = QStringLiteral("dflt");
    // The default is a number no row of valueTable expects, so a field that was skipped can't pass
    // for one that was set to 0.
    SV_FIELD(int, whole) = 77;
    // Differs from every number expected of this field, so a kept default shows up as a failure.
    SV_FIELD(double, real) = 7.5;
    SV_FIELD(bool, flag) = false;
    SV_FIELD(QVariantList, list) = QVariantList{QStringLiteral("keep")};
    SV_FIELD(QVariant, map) = QStringLiteral("dflt");
    SV_FIELD(QDateTime, date) = QDateTime(QDate(2001, 2, 3), QTime(4, 5));

public:
    // Q_INVOKABLE registers the constructor in the meta-object, which lets generic code create a
    // Probe through QMetaObject::newInstance.
    Q_INVOKABLE explicit Probe(QObject *parent = nullptr) : QObject(parent) {}
    QString computed() const { return QStringLiteral("computed"); }
    // Exposed through MEMBER, so it can be written by property name although it has no setter and
    // no change signal. The two "plain" rows of valueTable run the text rules over such a
    // property.
    QString plain = QStringLiteral("dflt");
};

namespace {
// Text that doesn't parse, or whose top level is not an object, comes back as an empty map and not
// as an error. A caller whose checks would also pass on defaults has to look for its key first, as
// valueTable does.
QVariantMap json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).toVariant().toMap();
}

// Read at each call, so the expected addresses follow the host set in initTestCase.
const QString host()
{
    return AppConfig::i()->host();
}

// NaN is unequal even to itself, so a row expecting it can't go through QCOMPARE of variants;
// valueTable recognises it with std::isnan.
QVariant nan()
{
    return std::numeric_limits<double>::quiet_NaN();
}
} // namespace

// The properties (but the room type objects) on which two records differ.
QStringList differences(const QObject *a, const QObject *b)
{
    QStringList out;
    const QMetaObject *mo = a->metaObject();
    // Starting at QObject's own property count leaves out objectName and compares only what the
    // record classes declare.
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        // The two records hold separate room type objects, so comparing this property would
        // compare pointers. Callers that care walk roomTypes() and compare the entries pair by
        // pair.
        if (qstrcmp(p.name(), "room_type_statuses") == 0)
            continue;
        const QVariant x = p.read(a), y = p.read(b);
        // Two unset amounts are both NaN and would otherwise be listed as a difference, since NaN
        // != NaN. The type is tested first so that texts are not converted to numbers here.
        const bool bothNan = x.typeId() == QMetaType::Double && std::isnan(x.toDouble()) && std::isnan(y.toDouble());
        // The null state is compared besides the value, so a variant marked null does not match a
        // set one that happens to compare equal.
        if (!bothNan && (x != y || x.isNull() != y.isNull()))
            out << QString::fromLatin1(p.name());
    }
    return out;
}

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row; the column names and types there must match the
// QFETCH calls.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Comes before the first use of AppConfig, so that locations asked of QStandardPaths from
        // here on are the test ones and not the user's own settings and data.
        QStandardPaths::setTestModeEnabled(true);
        AppConfig::i()->set_host(QStringLiteral("http://img.test"));
        // The photo address in imageUrls is expected to carry this same 320 as its width.
        AppConfig::i()->set_width(320);
    }

    // Each row names a Probe field, gives the raw JSON written after the key, and the value the
    // field must hold afterwards. Three outcomes are told apart: converted, reset by null, or left
    // at the default because the kind of value does not fit.
    void valueTable_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("text from text") << "text" << QByteArray("\"abc\"") << QVariant("abc");
        QTest::newRow("text from integral number") << "text" << QByteArray("101") << QVariant("101");
        QTest::newRow("text from real") << "text" << QByteArray("31.25") << QVariant("31.25");
        // Plain digits give way to an exponent for very large numbers: 1e21 reads "1e+21", while
        // 2.5e6 in a row below is written out as "2500000".
        QTest::newRow("text from big real") << "text" << QByteArray("1e21") << QVariant("1e+21");
        QTest::newRow("text from 1e5") << "text" << QByteArray("1e5") << QVariant("100000");
        QTest::newRow("text from 2.5e6") << "text" << QByteArray("2.5e6") << QVariant("2500000");
        // Small numbers stay in plain decimals and do not become "1e-7".
        QTest::newRow("text from 1e-7") << "text" << QByteArray("1e-7") << QVariant("0.0000001");
        QTest::newRow("text from true") << "text" << QByteArray("true") << QVariant("true");
        QTest::newRow("text from false") << "text" << QByteArray("false") << QVariant("false");
        // Null clears the text to a null QString, and the default does not survive. This differs
        // from a missing key and from a list, which both leave the default.
        QTest::newRow("text from null is none") << "text" << QByteArray("null") << QVariant(QString());
        QTest::newRow("text from list keeps") << "text" << QByteArray("[1]") << QVariant("dflt");

        QTest::newRow("whole from text") << "whole" << QByteArray("\"12\"") << QVariant(12);
        // Number texts are read as reals and then cut, so "12.7" gives 12. Text without a number
        // gives 0, not the default 77.
        QTest::newRow("whole from real text") << "whole" << QByteArray("\"12.7\"") << QVariant(12);
        QTest::newRow("whole from padded text") << "whole" << QByteArray("\" 7 \"") << QVariant(7);
        QTest::newRow("whole from empty text") << "whole" << QByteArray("\"\"") << QVariant(0);
        QTest::newRow("whole from word") << "whole" << QByteArray("\"abc\"") << QVariant(0);
        QTest::newRow("whole cut toward zero") << "whole" << QByteArray("12.7") << QVariant(12);
        QTest::newRow("whole negative cut") << "whole" << QByteArray("-1.5") << QVariant(-1);
        // Out of range numbers keep their low 32 bits instead of being clamped: 4294967297 is 2^32
        // + 1, which leaves 1.
        QTest::newRow("whole wraps 2^32+1") << "whole" << QByteArray("4294967297") << QVariant(1);
        // 2^31 lands on the smallest int. It is spelled -2147483647 - 1 because the literal
        // 2147483648 does not fit an int.
        QTest::newRow("whole wraps 2^31") << "whole" << QByteArray("2147483648") << QVariant(-2147483647 - 1);
        // The fraction goes first, then the wrap: 4294967298.9 becomes 4294967298, which is 2^32 +
        // 2, and leaves 2.
        QTest::newRow("whole wraps real") << "whole" << QByteArray("4294967298.9") << QVariant(2);
        QTest::newRow("whole from true") << "whole" << QByteArray("true") << QVariant(1);
        QTest::newRow("whole from false") << "whole" << QByteArray("false") << QVariant(0);
        QTest::newRow("whole from null") << "whole" << QByteArray("null") << QVariant(0);

        QTest::newRow("real from text") << "real" << QByteArray("\"12.5\"") << QVariant(12.5);
        QTest::newRow("real from empty text") << "real" << QByteArray("\"\"") << QVariant(0.0);
        // A real field can say "not a number", so a word becomes NaN here where the whole field
        // gives 0. Empty text still counts as 0.
        QTest::newRow("real from word is NaN") << "real" << QByteArray("\"abc\"") << nan();
        QTest::newRow("real from 'inf' is NaN") << "real" << QByteArray("\"inf\"") << nan();
        QTest::newRow("real from number") << "real" << QByteArray("3.25") << QVariant(3.25);
        QTest::newRow("real from integer") << "real" << QByteArray("300") << QVariant(300.0);
        QTest::newRow("real from true") << "real" << QByteArray("true") << QVariant(1.0);
        QTest::newRow("real from null") << "real" << QByteArray("null") << QVariant(0.0);

        // Any text that isn't empty counts as true, whatever it says, so "false" in quotes turns
        // the flag on. Only the JSON value false turns it off by that word.
        QTest::newRow("flag from 'false' text") << "flag" << QByteArray("\"false\"") << QVariant(true);
        QTest::newRow("flag from empty text") << "flag" << QByteArray("\"\"") << QVariant(false);
        QTest::newRow("flag from 0") << "flag" << QByteArray("0") << QVariant(false);
        QTest::newRow("flag from 2") << "flag" << QByteArray("2") << QVariant(true);
        // The number is compared with zero before any cutting; going through int first would turn
        // 0.5 into false.
        QTest::newRow("flag from 0.5") << "flag" << QByteArray("0.5") << QVariant(true);
        QTest::newRow("flag from true") << "flag" << QByteArray("true") << QVariant(true);
        QTest::newRow("flag from null") << "flag" << QByteArray("null") << QVariant(false);

        // JSON whole numbers arrive as qlonglong inside lists and maps, so the expected value is
        // built with that type.
        QTest::newRow("list from list") << "list" << QByteArray("[1,\"a\"]")
                                        << QVariant(QVariantList{qlonglong(1), QStringLiteral("a")});
        QTest::newRow("list from text keeps") << "list" << QByteArray("\"x\"")
                                              << QVariant(QVariantList{QStringLiteral("keep")});
        QTest::newRow("list from null is none") << "list" << QByteArray("null") << QVariant(QVariantList());

        QTest::newRow("map from map") << "map" << QByteArray("{\"a\":[1]}")
                                      << QVariant(QVariantMap{{"a", QVariantList{qlonglong(1)}}});
        // A QVariant field has no kind of its own to enforce: text replaces its default just as a
        // map does, and null leaves an invalid variant.
        QTest::newRow("map takes any value") << "map" << QByteArray("\"x\"") << QVariant("x");
        QTest::newRow("map from null is none") << "map" << QByteArray("null") << QVariant();

        // Text is not parsed into a date, so the default of 2001 stays. Null still clears it, as
        // the next row shows.
        QTest::newRow("date untouched by text") << "date" << QByteArray("\"2024-01-01\"")
                                                << QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5)));
        QTest::newRow("date from null is none") << "date" << QByteArray("null") << QVariant(QDateTime());

        QTest::newRow("plain member from number") << "plain" << QByteArray("5") << QVariant("5");
        QTest::newRow("plain member from null") << "plain" << QByteArray("null") << QVariant(QString());
    }

    void valueTable()
    {
        QFETCH(QString, field);
        QFETCH(QByteArray, value);
        QFETCH(QVariant, expected);
        // The value is pasted in as raw JSON, so text rows bring their own quotes: field "whole"
        // with value "\"12\"" makes {"whole":"12"}.
        const QByteArray body = "{\"" + field.toLatin1() + "\":" + value + "}";
        const QVariantMap source = json(body);
        // Guards against a row with broken JSON. Its map would be empty, the field would keep its
        // default, and a row that expects the default would pass without testing anything.
        QVERIFY(source.contains(field));
        // The same table from the decoded map and straight from the JSON object.
        std::unique_ptr<Probe> fromMap(CloneUtil::convertObject<Probe>(source));
        std::unique_ptr<Probe> fromJson(CloneUtil::convertJsonObject<Probe>(QJsonDocument::fromJson(body).object()));
        for (Probe *p : {fromMap.get(), fromJson.get()}) {
            QVERIFY(p);
            const QVariant got = p->property(field.toLatin1());
            // NaN rows are checked by kind and skip the comparison below, which they could not
            // pass.
            if (expected.typeId() == QMetaType::Double && std::isnan(expected.toDouble())) {
                QVERIFY2(std::isnan(got.toDouble()), qPrintable(got.toString()));
                continue;
            }
            // A null QString equals an empty one, so the comparison below can't tell them apart.
            // The extra check makes "none" and "" distinct results.
            if (expected.typeId() == QMetaType::QString)
                QCOMPARE(got.toString().isNull(), expected.toString().isNull());
            QCOMPARE(got, expected);
        }
    }

    // Compares a record filled from three useless keys with a fresh Order, property by property.
    void missingAndUnknownKeys()
    {
        // Missing keys keep defaults; unknown keys, computed names and objectName are ignored.
        std::unique_ptr<Order> o(CloneUtil::convertObject<Order>(
            json(R"({"nothing":1,"earliestArriveDesc":"x","objectName":"evil"})")));
        Order fresh;
        const QMetaObject *mo = o->metaObject();
        // Starts at 0, unlike differences(), because objectName is one of the keys that must not
        // get through.
        for (int i = 0; i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            const QVariant a = p.read(o.get()), b = p.read(&fresh);
            // Order has amounts that start as NaN; they match when the fresh record is NaN as
            // well.
            if (a.typeId() == QMetaType::Double && std::isnan(a.toDouble()))
                QVERIFY2(std::isnan(b.toDouble()), p.name());
            else
                QVERIFY2(a == b, p.name());
        }
        QVERIFY(o->objectName().isEmpty());
        // The computed text still comes from the arrival number, 1200 by default, and not from the
        // "x" in the answer.
        QCOMPARE(o->earliestArriveDesc(), QStringLiteral("12:00"));
    }

    void hotelFromAnswer()
    {
        std::unique_ptr<Hotel> h(CloneUtil::convertObject<Hotel>(
            json(R"({"hotel_id":101,"star":null,"logo":null,"allow_anonymous":"false","name":"A","logoUrl":"x"})")));
        QCOMPARE(h->hotel_id(), QStringLiteral("101"));
        QCOMPARE(h->star(), 0);
        // A null logo stays null, and this decides logoUrl: no logo gives an empty address, and
        // the "logoUrl" sent in the answer has no effect on it.
        QVERIFY(h->logo().isNull());
        QCOMPARE(h->logoUrl(), QStringLiteral(""));
        // The quoted "false" is text that isn't empty, hence true. As true is also the default,
        // the next record sends a real false to show that the field does get written.
        QCOMPARE(h->allow_anonymous(), true);
        std::unique_ptr<Hotel> h2(CloneUtil::convertObject<Hotel>(json(R"({"allow_anonymous":false})")));
        QCOMPARE(h2->allow_anonymous(), false);
        Hotel fresh;
        QCOMPARE(fresh.allow_anonymous(), true);
    }

    // An entry that is not an object, here 3, still yields a record with its defaults. The result
    // therefore has as many entries as the source, and positions line up.
    void arrayConversionKeepsOrder()
    {
        const QVariantList src = QJsonDocument::fromJson(R"([{"name":"a"},{"name":"b"},3])").toVariant().toList();
        const QList<RateType *> list = CloneUtil::convertArrayObjects<RateType>(src);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0)->name(), QStringLiteral("a"));
        QCOMPARE(list.at(1)->name(), QStringLiteral("b"));
        QVERIFY(list.at(2)->name().isNull());
        // The converted records are handed over without an owner, so the caller deletes them.
        qDeleteAll(list);
    }

    void roomTypeStatuses()
    {
        std::unique_ptr<HotelSearchResult> h(CloneUtil::convertObject<HotelSearchResult>(json(R"({
            "hotel_id":"H1","room_type_statuses":[
              {"room_type_id":"7","room_type_name":"大床房","nights":3,"room_quantity":2,"quantity_status":2,
               "prices":{"WEB":[300,280,320]},"min_price":1},
              {"room_type_id":8}]})")));
        QVERIFY(h->hasRoomTypes());
        QCOMPARE(h->roomTypes().size(), 2);
        RoomTypeSearchResult *r = h->roomTypes().at(0);
        // Room types are children of their hotel and are deleted with it by Qt's parent rule.
        QCOMPARE(r->parent(), h.get());
        QCOMPARE(r->room_type_id(), 7);
        QCOMPARE(r->room_type_name(), QStringLiteral("大床房"));
        // Computed from the price list: the least of 300, 280 and 320. The "min_price":1 in the
        // answer is ignored.
        QCOMPARE(r->min_price(), 280.0);
        QCOMPARE(r->first_day_price(), 300.0);
        // Sum of the nights times the rooms: (300 + 280 + 320) * 2 = 1800.
        QCOMPARE(r->total_price(), 1800.0);
        QCOMPARE(r->can_booking(), true);
        // A booking needs one price per night. With three prices and two nights the counts no
        // longer match, and can_booking turns false.
        r->set_nights(2);
        QCOMPARE(r->can_booking(), false);
        // The label takes the least price over the rooms. Room 8 has no prices and does not pull
        // it down to -1.
        QCOMPARE(h->minListPriceDesc(), QStringLiteral("￥280起"));

        // Writing none keeps the room types; a list replaces them and notifies.
        QSignalSpy spy(h.get(), &HotelSearchResult::room_type_statusesChanged);
        CloneUtil::fill(h.get(), json(R"({"room_type_statuses":null})"));
        h->set_room_type_statuses(QVariant());
        QCOMPARE(h->roomTypes().size(), 2);
        QCOMPARE(spy.count(), 0);
        // The list replaces the held room types and is not appended, so one is left and the signal
        // comes once. The pointer r belongs to the former list and is not read after this.
        h->set_room_type_statuses(QVariantList{QVariantMap{{"room_type_id", 9}}});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(h->roomTypes().size(), 1);
        QCOMPARE(h->roomTypes().at(0)->room_type_id(), 9);

        // QML and JS see a list of objects.
        QJSEngine engine;
        QJSValue obj = engine.newQObject(h.get());
        // newQObject hands an object without a parent to the engine, which may then delete it. The
        // unique_ptr already owns the hotel, so ownership stays with C++ to avoid a second delete.
        QJSEngine::setObjectOwnership(h.get(), QJSEngine::CppOwnership);
        engine.globalObject().setProperty("h", obj);
        QCOMPARE(engine.evaluate("h.room_type_statuses.length").toInt(), 1);
        QCOMPARE(engine.evaluate("h.room_type_statuses[0].room_type_id").toInt(), 9);
        // Room 9 came without prices, and script code sees the same -1 marker as C++.
        QCOMPARE(engine.evaluate("h.room_type_statuses[0].first_day_price").toNumber(), -1.0);
    }

    // Records made straight from JSON equal those made from the decoded map,
    // nested room types included.
    void jsonAndMapAgree()
    {
        // The body mixes fitting values with ones of the wrong kind: a list and a map for texts,
        // numbers as texts, a number beyond 32 bits, a bare 3 among the room types, and texts
        // where lists belong. Each route has to convert, clear or keep in the same way.
        const QByteArray body = R"({"hotel_id":101,"star":"4","latitude":"31.2","review_rate":null,"logo":["x"],
            "hotel_name":{"a":1},"check_in_date":2.5e6,"review_count":4294967297,
            "room_type_statuses":[{"room_type_id":"7","prices":{"WEB":[300,"280",320]},"nights":3,
                                   "room_quantity":2,"quantity_status":2,"room_type_name":true,
                                   "breakfasts":{"WEB":[2,2,0]},"quantities":[3,"0",null],
                                   "disabled_payment_ids":null},
                                  3, {"room_type_id":8,"prices":null,"breakfasts":"x","quantities":"x",
                                      "disabled_payment_ids":{"a":1}}]})";
        std::unique_ptr<HotelSearchResult> m(CloneUtil::convertObject<HotelSearchResult>(json(body)));
        std::unique_ptr<HotelSearchResult> j(
            CloneUtil::convertJsonObject<HotelSearchResult>(QJsonDocument::fromJson(body).object()));
        // Leaves out the room types, so they are compared one by one in the loop below.
        QCOMPARE(differences(m.get(), j.get()), QStringList());
        // The bare 3 still counts as a room type, so the list has three entries and not two.
        QCOMPARE(j->roomTypes().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(j->roomTypes().at(i)->parent(), j.get());
            QCOMPARE(differences(m->roomTypes().at(i), j->roomTypes().at(i)), QStringList());
        }
        // Agreement alone would also hold if both routes failed alike, so known results are
        // checked too. The price "280" is text and still counts as the least.
        QCOMPARE(j->roomTypes().at(0)->min_price(), 280.0);
        QCOMPARE(j->minListPriceDesc(), QStringLiteral("￥280起"));

        // Room types that are no list (or none) keep the held ones.
        for (const char *other : {R"({"room_type_statuses":{"a":1}})", R"({"room_type_statuses":null})",
                                  R"({"room_type_statuses":"x"})"}) {
            // Fills the record that already holds three room types. A map, null and text must each
            // leave those in place.
            CloneUtil::fillJson(j.get(), QJsonDocument::fromJson(other).object());
            QCOMPARE(j->roomTypes().size(), 3);
        }
    }

    void roomTypeWithoutPrices()
    {
        RoomTypeSearchResult r;
        // Uses the status of the bookable room in roomTypeStatuses, so that it is the prices that
        // decide can_booking here.
        r.set_quantity_status(2);
        // Without prices the single prices read -1, while the total is a sum over nothing and
        // reads 0.
        QCOMPARE(r.min_price(), -1.0);
        QCOMPARE(r.first_day_price(), -1.0);
        QCOMPARE(r.total_price(), 0.0);
        QCOMPARE(r.can_booking(), false);
        QVERIFY(!r.daily_prices().isValid());
        // An entry of the wrong kind counts as no prices at all, the same as an empty record.
        r.set_prices(QJsonObject{{"WEB", QStringLiteral("not a list")}});
        QVERIFY(!r.daily_prices().isValid());
        r.set_prices(QJsonObject{{"WEB", QJsonArray{}}});
        QCOMPARE(r.first_day_price(), -1.0);
        QCOMPARE(r.total_price(), 0.0);
        // An empty list is still a list: its length 0 matches 0 nights.
        QCOMPARE(r.can_booking(), true);
    }

    // Totals are summed to the cent and every money text comes from one place.
    void moneyTotalsAndTexts_data()
    {
        QTest::addColumn<QByteArray>("prices");
        QTest::addColumn<int>("rooms");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("totalText");
        QTest::addColumn<QString>("firstNightText");
        // Each row gives the nightly prices, the rooms, the total, and the texts for the total and
        // for the first night.
        QTest::newRow("three nights at 268.8") << QByteArray("[268.8,268.8,268.8]") << 1 << 806.4 << "￥806.4" << "￥268.8";
        // Added as doubles, 0.1 and 0.2 make 0.30000000000000004; rounding the sum to cents brings
        // it back to 0.3.
        QTest::newRow("tenths that add up") << QByteArray("[0.1,0.2]") << 1 << 0.3 << "￥0.3" << "￥0.1";
        // 199.99 + 288.01 + 100.05 = 588.05, times 2 rooms is 1176.10. The text drops the closing
        // zero.
        QTest::newRow("two rooms, cents") << QByteArray("[199.99,288.01,100.05]") << 2 << 1176.1 << "￥1176.1" << "￥199.99";
        QTest::newRow("prices as texts") << QByteArray(R"(["268.8","268.8","268.8"])") << 1 << 806.4 << "￥806.4" << "￥268.8";
        QTest::newRow("whole amounts, large") << QByteArray("[50000,50000]") << 1 << 100000.0 << "￥100000" << "￥50000";
        QTest::newRow("free stay") << QByteArray("[0,0]") << 1 << 0.0 << "无价" << "无价";
        // Both texts say there is no price, though the numbers behind them differ: the total is 0
        // and the first night is -1.
        QTest::newRow("no nights") << QByteArray("[]") << 1 << 0.0 << "无价" << "无价";
    }
    // A positive total must also leave JsonService as the shown text without its ￥, so "￥806.4" is
    // sent as "806.4". Totals of 0 read 无价 and have no digits to compare.
    void moneyTotalsAndTexts()
    {
        QFETCH(QByteArray, prices);
        QFETCH(int, rooms);
        QFETCH(double, total);
        QFETCH(QString, totalText);
        QFETCH(QString, firstNightText);
        // Prices sit in a map under a key, so two rooms at one night of 10 would be
        // {"room_quantity":2,"prices":{"WEB":[10]}}.
        std::unique_ptr<RoomTypeSearchResult> r(CloneUtil::convertObject<RoomTypeSearchResult>(
            json("{\"room_quantity\":" + QByteArray::number(rooms) + ",\"prices\":{\"WEB\":" + prices + "}}")));
        QCOMPARE(r->total_price(), total); // exactly, not within a float tail
        QCOMPARE(RoomTypeStatusRenderer::moneyText(r->total_price()), totalText);
        QCOMPARE(RoomTypeStatusRenderer::priceTextFor(r->first_day_price()), firstNightText);
        // The total goes on the wire as the same short decimal.
        if (total > 0)
            QCOMPARE(JsonService::valueText(r->total_price()), totalText.mid(1));
    }

    // Covers the three ways an amount is written: rounded to cents with closing zeros dropped,
    // with its own digits where cents don't suit its size, or as 无价.
    void moneyText_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("float tail") << 806.4000000000001 << "￥806.4";
        QTest::newRow("two places") << 187.456 << "￥187.46";
        // 0.125 is held exactly in binary, so this is a true tie, and it goes up to 0.13.
        QTest::newRow("half a cent up") << 0.125 << "￥0.13";
        QTest::newRow("whole") << 198.0 << "￥198";
        QTest::newRow("large") << 2.5e6 << "￥2500000";
        // Zero, negative, NaN and infinite amounts share one text, so the -1 and NaN markers for a
        // missing price never reach the screen as numbers.
        QTest::newRow("zero") << 0.0 << "无价";
        QTest::newRow("negative") << -5.0 << "无价";
        QTest::newRow("not a number") << qQNaN() << "无价";
        QTest::newRow("infinite") << qInf() << "无价";
        // A positive amount never reads as 0, and no digit is made up.
        QTest::newRow("below a cent") << 1e-05 << "￥0.00001";
        // Rounded to cents this would read 0, so the amount keeps its own digits. From 0.005 on,
        // rounding gives 0.01 and the cents rule applies again.
        QTest::newRow("just below half a cent") << 0.004 << "￥0.004";
        QTest::newRow("half a cent") << 0.005 << "￥0.01";
        QTest::newRow("past the cents") << 1e21 << "￥1e+21";
        QTest::newRow("largest with cents") << 9999999999999.99 << "￥9999999999999.99";
        // Doubles of this size lie 16 apart, so the last digit carries no information. The text
        // gives the shortest digits that identify the number and fills up with a zero.
        QTest::newRow("past the cents, whole") << 98765432109876543.0 << "￥98765432109876540";
    }
    void moneyText()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(RoomTypeStatusRenderer::moneyText(amount), text);
    }

    // The labels follow the moneyText rules with 起 added, except that 无价 stands alone.
    void minListPriceDesc_data()
    {
        QTest::addColumn<QByteArray>("rooms");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << QByteArray("null") << "无价";
        QTest::newRow("empty") << QByteArray("[]") << "无价";
        QTest::newRow("no prices") << QByteArray(R"([{},{}])") << "无价";
        // A price of 0 is a real price and wins as the least, so the label says 无价 although
        // another room costs 200.
        QTest::newRow("least 0") << QByteArray(R"([{"prices":{"a":[0]}},{"prices":{"a":[200]}}])") << "无价";
        // The room without prices is left out of the search; if its -1 took part, this label would
        // be 无价.
        QTest::newRow("198") << QByteArray(R"([{"prices":{"a":[198,250]}},{}])") << "￥198起";
        // The least is taken across rooms: 187.5 from the second beats 198 from the first. The
        // price key is "a" here and "WEB" elsewhere, and both are read.
        QTest::newRow("187.5") << QByteArray(R"([{"prices":{"a":[198]}},{"prices":{"a":[187.5]}}])") << "￥187.5起";
        QTest::newRow("1e-05") << QByteArray(R"([{"prices":{"a":[1e-05]}}])") << "￥0.00001起";
        QTest::newRow("1e21") << QByteArray(R"([{"prices":{"a":[1e21]}},{"prices":{"a":[2e21]}}])") << "￥1e+21起";
    }

    void minListPriceDesc()
    {
        QFETCH(QByteArray, rooms);
        QFETCH(QString, label);
        std::unique_ptr<HotelSearchResult> h(
            CloneUtil::convertObject<HotelSearchResult>(json("{\"room_type_statuses\":" + rooms + "}")));
        QCOMPARE(h->minListPriceDesc(), label);
    }

    // The width is added only when it is worth sending, and the path is percent-encoded. In "x/a
    // b&width=1#frag" the slash stays, while the space, &, = and # become %20, %26, %3D and %23,
    // so the whole text remains one path value.
    void imageUrls()
    {
        QCOMPARE(BaseEntity::getImageURL("a/b.jpg"), host() + "/crs_images/?path=a/b.jpg");
        QCOMPARE(BaseEntity::getImageURL("a.jpg", 90), host() + "/crs_images/?path=a.jpg&width=90");
        QCOMPARE(BaseEntity::getImageURL("a.jpg", 187.5), host() + "/crs_images/?path=a.jpg&width=187.5");
        // A width of 0.01 is dropped just like NaN; the address then asks for no particular size.
        QCOMPARE(BaseEntity::getImageURL("a.jpg", 0.01), host() + "/crs_images/?path=a.jpg");
        QCOMPARE(BaseEntity::getImageURL("a.jpg", std::nan("")), host() + "/crs_images/?path=a.jpg");
        // A path cannot add parameters or cut the address.
        QCOMPARE(BaseEntity::getImageURL("x/a b&width=1#frag"),
                 host() + "/crs_images/?path=x/a%20b%26width%3D1%23frag");

        HotelSearchResult hr;
        QCOMPARE(hr.logoUrl(), QStringLiteral(""));
        // An empty logo is not the same as none: null gives no address, but "" gives one with an
        // empty path. Testing with isEmpty() in place of isNull() would merge the two.
        hr.set_logo(QStringLiteral(""));
        QCOMPARE(hr.logoUrl(), host() + "/crs_images/?path=&width=80");
        Hotel h;
        h.set_logo(QStringLiteral(""));
        QCOMPARE(h.logoUrl(), host() + "/crs_images/?path=");
        Photo p;
        QCOMPARE(p.photoUrl(), QStringLiteral(""));
        p.set_path(QStringLiteral("p/1.jpg"));
        QCOMPARE(p.photoUrl(), host() + "/crs_images/?path=p/1.jpg&width=320");
        Gift g;
        g.set_logo(QStringLiteral("g.png"));
        QCOMPARE(g.logoUrl(), host() + "/crs_images/?path=g.png");
        News n;
        QCOMPARE(n.logoUrl(), QStringLiteral(""));
    }

    void computedPropertiesNotify()
    {
        // A binding to a computed property follows the field it reads.
        auto notifyOf = [](QObject *o, const char *prop) {
            // Looks the signal up by property name. An unknown name, or a property without a
            // signal, gives an invalid method with an empty name, and the comparison fails.
            const QMetaObject *mo = o->metaObject();
            const QMetaProperty p = mo->property(mo->indexOfProperty(prop));
            return p.notifySignal();
        };
        Hotel h;
        QCOMPARE(notifyOf(&h, "logoUrl").name(), QByteArray("logoChanged"));
        RoomTypeSearchResult r;
        QSignalSpy price(&r, &RoomTypeSearchResult::priceChanged);
        r.set_prices(QJsonObject{{"a", QJsonArray{1}}});
        r.set_nights(1);
        r.set_room_quantity(2);
        r.set_quantity_status(2);
        // Prices, nights, rooms and status share one signal, because the totals and can_booking
        // are computed from them. Four changes give four signals.
        QCOMPARE(price.count(), 4);
        QCOMPARE(notifyOf(&r, "can_booking").name(), QByteArray("priceChanged"));
        CardLog log;
        QSignalSpy desc(&log, &CardLog::scoreLogDescChanged);
        log.set_score(5);
        log.set_score_type(2);
        // The description depends on both the score and its type, so each of the two setters has
        // to announce it.
        QCOMPARE(desc.count(), 2);
        SearchCondition c;
        QCOMPARE(notifyOf(&c, "checkInDateDesc").name(), QByteArray("check_in_dateChanged"));
        Review rv;
        QCOMPARE(notifyOf(&rv, "secret_user_name").name(), QByteArray("user_nameChanged"));
    }

    void searchRequest()
    {
        SearchCondition c;
        QVariantMap m = c.toSearchRequest();
        const QStringList always{"condition.hotel_id", "condition.hotelgroup_id", "condition.check_in_date",
                                 "condition.check_out_date", "condition.rate_codes", "condition.room_quantity",
                                 "condition.city_name", "condition.city_code", "condition.name_or_address",
                                 "condition.biz_source_id"};
        // QVariantMap returns its keys sorted, so the expected list is sorted as well. Comparing
        // whole lists also shows that no optional key slipped in.
        QCOMPARE(QStringList(m.keys()), [&] { QStringList s = always; s.sort(); return s; }());
        // value() gives null for a missing key too; this only means "sent as none" because the key
        // list was checked just before.
        QVERIFY(m.value("condition.city_code").isNull());
        QVERIFY(m.value("condition.hotel_id").isNull());
        // Without dates the two keys still go, as empty texts (not none).
        QCOMPARE(m.value("condition.check_in_date"), QVariant(QStringLiteral("")));
        QVERIFY(!m.value("condition.check_in_date").toString().isNull());
        QVERIFY(!m.value("condition.check_out_date").toString().isNull());
        QCOMPARE(m.value("condition.room_quantity"), QVariant(1));
        QCOMPARE(m.value("condition.biz_source_id"), QVariant(12));

        // A latitude this close to 0 counts as not set and its key is left out, while 121.4 is
        // sent.
        c.set_latitude(0.05);
        c.set_longitude(121.4);
        c.set_brand(QStringLiteral(""));
        c.set_room_type_id(0);
        // Only the day goes into the request; the 15:30 is dropped.
        c.set_check_in_date(QDateTime(QDate(2025, 3, 1), QTime(15, 30)));
        m = c.toSearchRequest();
        QVERIFY(!m.contains("condition.latitude"));
        QCOMPARE(m.value("condition.longitude"), QVariant(121.4));
        QVERIFY(!m.contains("condition.brand"));
        QVERIFY(!m.contains("condition.room_type_id"));
        QCOMPARE(m.value("condition.check_in_date"), QVariant("2025-03-01"));
        QVERIFY(!m.contains("condition.adult_quantity"));

        c.set_brand(QStringLiteral("X"));
        c.set_room_type_id(4);
        // Southern latitudes must still go out, so it is the distance from 0 that matters and not
        // whether the number is positive.
        c.set_latitude(-31.2);
        m = c.toSearchRequest();
        QCOMPARE(m.value("condition.brand"), QVariant("X"));
        QCOMPARE(m.value("condition.room_type_id"), QVariant(4));
        QCOMPARE(m.value("condition.latitude"), QVariant(-31.2));
    }

    void orderRecord()
    {
        Order o;
        QCOMPARE(o.currency_code(), QStringLiteral("CNY"));
        QCOMPARE(o.exchange_rate(), 1.0);
        QCOMPARE(o.earliestArriveDesc(), QStringLiteral("12:00"));
        QCOMPARE(o.latestArriveDesc(), QStringLiteral("18:00"));
        // Arrival times are numbers of the form hour * 100 + minutes, so 800 reads "8:00", with no
        // leading zero on the hour.
        o.set_earliest_arrive(800);
        QCOMPARE(o.earliestArriveDesc(), QStringLiteral("8:00"));

        const QVariantMap m = Order().toCreateOrderRequest();
        // Seven keys carry the values checked below and eleven are present but null, which makes
        // 18.
        QCOMPARE(m.size(), 18);
        QCOMPARE(m.value("order.payment_mode_id"), QVariant(0));
        QCOMPARE(m.value("order.earliest_arrive"), QVariant(1200));
        QCOMPARE(m.value("order.latest_arrive"), QVariant(1800));
        QCOMPARE(m.value("order.biz_source_id"), QVariant(12));
        QCOMPARE(m.value("order.room_type_id"), QVariant(0));
        QCOMPARE(m.value("order.room_quantity"), QVariant(0));
        // The total starts as NaN and not 0, so an order without a total can't be taken for a free
        // one.
        QVERIFY(std::isnan(m.value("order.total_order_money").toDouble()));
        for (const char *k : {"order.hotel_id", "order.check_in_date", "order.check_out_date", "order.rate_code",
                              "order.contacter", "order.mobile", "order.email", "order.card_type_id",
                              "order.card_no", "order.arrive_info", "order.note"})
            QVERIFY2(m.contains(k) && m.value(k).isNull(), k);

        // setCard copies none as none.
        Card card;
        card.set_card_no("C1");
        card.set_card_type_id("T");
        card.set_rate_code("MEM");
        card.set_user_name("张三");
        card.set_email("a@b.c");
        // The card has no mobile. Setting one on the order first shows that setCard overwrites it
        // with none and does not keep the former number.
        o.set_mobile("13800000000");
        o.set_rate_code("WEB");
        o.setCard(&card);
        QVERIFY(o.mobile().isNull());
        QCOMPARE(o.contacter(), QStringLiteral("张三"));
        QCOMPARE(o.rate_code(), QStringLiteral("MEM"));
        QCOMPARE(o.card_no(), QStringLiteral("C1"));
        QCOMPARE(o.card_type_id(), QStringLiteral("T"));
        QCOMPARE(o.email(), QStringLiteral("a@b.c"));
    }

    void memberRecords()
    {
        Card c;
        QCOMPARE(c.id_card_type_id(), 11);
        QCOMPARE(c.is_actived(), true);
        QCOMPARE(c.deposit(), 0.0);
        QCOMPARE(c.card_score(), 0.0);
        const QVariantMap reg = c.toRegisterRequest();
        QCOMPARE(reg.size(), 9);
        QCOMPARE(reg.value("card.is_actived"), QVariant(true));
        QCOMPARE(reg.value("card.id_card_type_id"), QVariant(11));
        QCOMPARE(reg.value("card.gender"), QVariant(0));
        // Unset fields still travel as null, so contains() is asked as well; value() alone would
        // be null for an absent key.
        QVERIFY(reg.contains("card.password") && reg.value("card.password").isNull());
        const QVariantMap prof = c.toProfileRequest();
        // The full key list is compared, in the sorted order of the map, so a field added to the
        // profile request has to be added here too.
        QCOMPARE(QStringList(prof.keys()), QStringList({"card.card_no", "card.card_type_id", "card.email",
                                                        "card.marry_day", "card.mobile"}));

        GiftApplication a;
        a.set_gift_id(3);
        a.set_gift_quantity(2);
        a.set_note("never sent");
        const QVariantMap apply = a.toApplyRequest();
        QCOMPARE(apply.size(), 5);
        QVERIFY(apply.contains("apply.exchange_hotel_id") && apply.value("apply.exchange_hotel_id").isNull());
        QCOMPARE(apply.value("apply.gift_id"), QVariant(3));
        QCOMPARE(GiftApplication::DECLINE, 3);

        Vouchers v;
        // NaN stands for "not known" in these counts and scores, unlike the card's deposit and
        // score above, which start at 0.
        QVERIFY(std::isnan(v.left_times()));
        Gift g;
        QVERIFY(std::isnan(g.score()));

        CardLog log;
        // Read before any score is set, so the expected texts don't depend on what the default
        // type is called.
        const QString type = log.scoreTypeDesc();
        log.set_score(50);
        QCOMPARE(log.scoreLogDesc(), type + QStringLiteral(" 增加50分"));
        // The sign picks the word and is then dropped: -20 reads "减少20分", not "-20". A score of 0
        // gives an empty text, without even the type.
        log.set_score(-20);
        QCOMPARE(log.scoreLogDesc(), type + QStringLiteral(" 减少20分"));
        log.set_score(0);
        QCOMPARE(log.scoreLogDesc(), QStringLiteral(""));
    }

    void contentRecords()
    {
        Review r;
        QCOMPARE(r.secret_user_name(), QStringLiteral(""));
        r.set_user_name(QStringLiteral("李四"));
        // The first character is followed by five stars whatever the length: two characters and
        // ten give the same pattern, so the length of the name is not revealed.
        QCOMPARE(r.secret_user_name(), QStringLiteral("李*****"));
        r.set_user_name(QStringLiteral("abcdefghij"));
        QCOMPARE(r.secret_user_name(), QStringLiteral("a*****"));
        QVERIFY(std::isnan(r.score()));
        QCOMPARE(r.hasReply(), false);
        r.set_reply(QStringLiteral(""));
        // An empty reply counts as no reply, the same as null. Only text with content makes
        // hasReply true.
        QCOMPARE(r.hasReply(), false);
        r.set_reply(QStringLiteral("谢谢"));
        QCOMPARE(r.hasReply(), true);

        Question q;
        q.asker_name = QStringLiteral("王五");
        q.content = QStringLiteral("有停车场吗");
        const QVariantMap m = q.toAddQuestionRequest();
        QCOMPARE(m.size(), 6);
        QCOMPARE(m.value("question.is_private"), QVariant(false));
        QVERIFY(m.contains("question.ip") && m.value("question.ip").isNull());
        QCOMPARE(m.value("question.asker_name"), QVariant("王五"));

        // Question is a plain value and not a QObject, so it is returned by value and needs no
        // owner. The field rules are the same: 5 becomes "5", and the quoted "false" becomes true.
        const Question g = CloneUtil::convertGadget<Question>(json(R"({"asker_name":5,"is_private":"false"})"));
        QCOMPARE(g.asker_name, QStringLiteral("5"));
        QCOMPARE(g.is_private, true);
    }

    void cloneIsDeep()
    {
        std::unique_ptr<HotelSearchResult> h(CloneUtil::convertObject<HotelSearchResult>(
            json(R"({"hotel_id":"H","star":4,"room_type_statuses":[{"room_type_id":5,"prices":{"a":[10]}}]})")));
        std::unique_ptr<HotelSearchResult> c(h->cloneAs<HotelSearchResult>());
        QVERIFY(c);
        QCOMPARE(c->hotel_id(), QStringLiteral("H"));
        QCOMPARE(c->star(), 4);
        QCOMPARE(c->roomTypes().size(), 1);
        // The copy must own separate room types. With shared pointers, deleting one hotel would
        // leave the other pointing at deleted objects.
        QVERIFY(c->roomTypes().at(0) != h->roomTypes().at(0));
        QCOMPARE(c->roomTypes().at(0)->room_type_id(), 5);
        QCOMPARE(c->roomTypes().at(0)->first_day_price(), 10.0);
        // Making the copy must not move the source's room types over to it by changing their
        // parent.
        QCOMPARE(h->roomTypes().at(0)->parent(), h.get());
        QCOMPARE(BaseEntity::zeroIfNull(QVariant()), QVariant(0));
        QCOMPARE(BaseEntity::zeroIfNull(QVariant(5)), QVariant(5));
    }
};

// Creates the application object and runs the tests. The moc output included below is needed
// because Probe and TestRecords declare Q_OBJECT in a .cpp, and it must come after both classes.
QTEST_MAIN(TestRecords)
#include "tst_records.moc"
