/*
 * Checks what a gateway body turns into once JsonService::interpret() has made an Answer of it:
 * single values, nested objects, lists of records and texts cut to a bound. Each test feeds raw
 * JSON through answerOf(), so parsing is covered together with the readers. Records are created
 * either under a local QObject owner or in a unique_ptr, so none outlives its row.
 */
#include "model/Hotel.h"
#include "model/HotelSearchResult.h"
#include "model/RoomTypeSearchResult.h"
#include "model/Order.h"
#include "model/RateType.h"
#include "service/Answer.h"
#include "service/JsonService.h"
#include "util/CloneUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {
// Aborts the whole program on anything but a Result, because the QVERIFY macros return without a
// value and cannot be used in a function that returns one. Bodies meant to fail must call
// interpret() directly.
Answer answerOf(const QByteArray &body)
{
    Answer a;
    QString message;
    if (JsonService::interpret(body, &a, &message) != JsonService::Outcome::Result)
        qFatal("not a result: %s", body.constData());
    return a;
}
} // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data is not a test itself:
// it fills the rows for its namesake, whose QFETCH names and types must match the columns.
class TestAnswer : public QObject
{
    Q_OBJECT
private slots:
    // The readers go through the record conversion's value table.
    void readers_data()
    {
        // One JSON value per row, followed by what each of the four readers must give for it.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("whole");
        QTest::addColumn<double>("real");
        QTest::addColumn<bool>("flag");
        // The whole reader drops the fraction, so 12.5 gives 12, and numeric text converts like a
        // number.
        QTest::newRow("text of a number") << QByteArray("\"12.5\"") << "12.5" << 12 << 12.5 << true;
        QTest::newRow("integral number") << QByteArray("101") << "101" << 101 << 101.0 << true;
        // The text form is written out without the exponent.
        QTest::newRow("real") << QByteArray("2.5e6") << "2500000" << 2500000 << 2500000.0 << true;
        QTest::newRow("zero") << QByteArray("0") << "0" << 0 << 0.0 << false;
        QTest::newRow("true") << QByteArray("true") << "true" << 1 << 1.0 << true;
        QTest::newRow("empty text") << QByteArray("\"\"") << "" << 0 << 0.0 << false;
        // Text that is no number gives 0 as whole but NaN as real, and still counts as true
        // because it is not empty.
        QTest::newRow("word") << QByteArray("\"abc\"") << "abc" << 0 << qQNaN() << true;
        // 4294967297 is 2^32 + 1, so the low 32 bits leave 1, while the text and the real keep the
        // full value.
        QTest::newRow("wraps like the table") << QByteArray("4294967297") << "4294967297" << 1 << 4294967297.0 << true;
    }
    void readers()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QFETCH(int, whole);
        QFETCH(double, real);
        QFETCH(bool, flag);
        // The value is spliced in as raw JSON, so text rows carry their own quotes: 101 becomes
        // {"k":101}.
        const Answer a = answerOf("{\"k\":" + value + "}");
        QVERIFY(a.has("k"));
        QCOMPARE(a.text("k"), text);
        QCOMPARE(a.whole("k"), whole);
        // NaN is not equal to itself, so it is tested by kind instead of by comparison.
        if (std::isnan(real))
            QVERIFY(std::isnan(a.real("k")));
        else
            QCOMPARE(a.real("k"), real);
        QCOMPARE(a.flag("k"), flag);
    }

    // Absent keys, null values and answers that are none or no object read as none.
    void noneReadsAsNone_data()
    {
        QTest::addColumn<QByteArray>("body");
        // True only for an empty body and a JSON null. A list or a text is still an answer, though
        // no key can be read from it.
        QTest::addColumn<bool>("none");
        QTest::newRow("empty body") << QByteArray() << true;
        QTest::newRow("json null") << QByteArray("null") << true;
        QTest::newRow("a list") << QByteArray("[{\"k\":1}]") << false;
        QTest::newRow("a text") << QByteArray("\"k\"") << false;
        QTest::newRow("object without k") << QByteArray("{\"other\":1}") << false;
        QTest::newRow("k null") << QByteArray("{\"k\":null}") << false;
    }
    void noneReadsAsNone()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, none);
        const Answer a = answerOf(body);
        QCOMPARE(a.isNone(), none);
        // Checks for null because isEmpty() would also accept a key that is present with empty
        // text.
        QVERIFY(a.text("k").isNull());
        QCOMPARE(a.whole("k"), 0);
        QCOMPARE(a.real("k"), 0.0);
        QCOMPARE(a.flag("k"), false);
        QVERIFY(a.at("k").isNone());
        QVERIFY(!a.record<Hotel>("k"));
        QVERIFY(a.records<Hotel>("k").isEmpty());
        // The whole answer as a record: at its defaults.
        std::unique_ptr<Hotel> h(a.toRecord<Hotel>());
        // Unlike record(), which gives null for a missing key, toRecord() must give an object even
        // for an empty body.
        QVERIFY(h);
        QVERIFY(h->hotel_id().isNull());
    }

    // A list key that holds no list gives no records; elements that are not
    // objects are skipped, never read as records at their defaults.
    void recordsOfAList_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("records in order") << QByteArray(R"([{"name":"a"},{"name":"b"}])") << QStringList{"a", "b"};
        // Of the six elements only {} is an object, so one record with a null name remains; the
        // inner [] is skipped too.
        QTest::newRow("mixed elements") << QByteArray(R"([1, "x", null, true, [], {}])") << QStringList{QString()};
        QTest::newRow("objects among others") << QByteArray(R"([{"name":"a"}, 3, {"name":"b"}])")
                                              << QStringList{"a", "b"};
        QTest::newRow("empty list") << QByteArray("[]") << QStringList{};
        QTest::newRow("a text") << QByteArray("\"room\"") << QStringList{};
        // A lone object is not taken as a list of one.
        QTest::newRow("an object") << QByteArray(R"({"name":"a"})") << QStringList{};
        QTest::newRow("a number") << QByteArray("3") << QStringList{};
        QTest::newRow("null") << QByteArray("null") << QStringList{};
    }
    void recordsOfAList()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, names);
        const Answer a = answerOf("{\"room_avail_records\":" + list + "}");
        // Owns the records through the parent link checked below and deletes them when the row
        // ends.
        QObject owner;
        const QList<RateType *> got = a.records<RateType>("room_avail_records", &owner);
        QStringList seen;
        for (RateType *r : got) {
            QCOMPARE(r->parent(), &owner);
            seen << r->name();
        }
        QCOMPARE(seen, names);
        // The untyped form gives the same records.
        QCOMPARE(a.records("room_avail_records", &RateType::staticMetaObject, &owner).size(), names.size());
    }

    void nestedObjects()
    {
        // Types are crossed on purpose of the checks below: the money arrives as text and is read
        // as 380.0, and the card number arrives as a number and is read as "7".
        const Answer a = answerOf(R"({"order":{"room_order_id":"R9","total_order_money":"380","card":{"card_no":7}},
                                      "login_result":0,"orders":[{"room_order_id":"R1"}]})");
        QObject owner;
        Order *o = a.record<Order>("order", &owner);
        QVERIFY(o);
        QCOMPARE(o->parent(), &owner);
        QCOMPARE(o->room_order_id(), QStringLiteral("R9"));
        QCOMPARE(o->total_order_money(), 380.0);
        QCOMPARE(a.at("order").text("room_order_id"), QStringLiteral("R9"));
        QCOMPARE(a.at("order").at("card").text("card_no"), QStringLiteral("7"));
        QVERIFY(a.at("orders").isNone()); // a list is no object
        QVERIFY(!a.record<Order>("orders"));
        // A plain 0 gives no record, yet the next check reads the same key as text.
        QVERIFY(!a.record<Order>("login_result"));
        QCOMPARE(a.text("login_result"), QStringLiteral("0"));
        std::unique_ptr<Order> whole(a.at("order").toRecord<Order>());
        QCOMPARE(whole->room_order_id(), QStringLiteral("R9"));
    }

    // No text of an answer reaches a screen longer than the bound: record fields
    // (straight from JSON, from a variant map, nested), the readers, and the
    // server's failure text.
    void textsAreBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const qsizetype n = CloneUtil::maxTextChars;
        // Each of these characters takes three bytes in UTF-8, so a bound counted in bytes instead
        // of UTF-16 units would cut this row.
        const QString atBound(n, u'名');
        QTest::newRow("at the bound, kept") << atBound << atBound;
        // The ellipsis counts towards the bound: n - 1 characters are kept and the result is
        // exactly n long.
        QTest::newRow("5 M characters") << QString(5'000'000, u'x') << QString(n - 1, u'x') + QChar(0x2026);
        // A character outside the basic plane that the cut would split goes whole.
        const QString pair = QString(n - 2, u'a') + QString::fromUtf8("\xF0\x9F\x8F\xA8") + QStringLiteral("bbb");
        // The text is n + 3 units long. Keeping n - 1 would end on the first half of the pair, so
        // that half goes as well, leaving n - 2 letters and the ellipsis, n - 1 in all.
        QTest::newRow("pair at the cut") << pair << QString(n - 2, u'a') + QChar(0x2026);
    }
    void textsAreBounded()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Checks the table itself, so a row cannot expect more than the bound allows.
        QVERIFY(expected.size() <= CloneUtil::maxTextChars);
        // Places the same text in a record field, in a record nested inside it and under a
        // top-level key, so one body covers three paths.
        const QByteArray json = QJsonDocument(QJsonObject{{"room_avail_records", QJsonArray{QJsonObject{
            {"hotel_name", text}, {"room_type_statuses", QJsonArray{QJsonObject{{"room_type_name", text}}}}}}},
                                                          {"name", text}}).toJson(QJsonDocument::Compact);
        const Answer a = answerOf(json);
        QObject owner;
        const QList<HotelSearchResult *> rows = a.records<HotelSearchResult>("room_avail_records", &owner);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->hotel_name(), expected);
        const QVariantList rooms = rows.first()->room_type_statuses().toList();
        QCOMPARE(rooms.size(), 1);
        QCOMPARE(rooms.first().value<RoomTypeSearchResult *>()->room_type_name(), expected);
        QCOMPARE(a.text("name"), expected);
        // This conversion starts from a variant map, without any JSON parsing, and must cut the
        // text just the same.
        std::unique_ptr<RateType> r(CloneUtil::convertObject<RateType>(QVariantMap{{"name", text}}));
        QCOMPARE(r->name(), expected);

        Answer none;
        QString message;
        // The exception keys make interpret() report a server failure, and the description comes
        // back through message instead of the Answer.
        const QByteArray failure = QJsonDocument(QJsonObject{{"exception_code", "E1"}, {"exception_description", text}})
                                       .toJson(QJsonDocument::Compact);
        QCOMPARE(JsonService::interpret(failure, &none, &message), JsonService::Outcome::ServerFailure);
        QCOMPARE(message, expected);
    }
};

// Needs no window or display, since only data classes are used.
QTEST_GUILESS_MAIN(TestAnswer)
#include "tst_answer.moc"
