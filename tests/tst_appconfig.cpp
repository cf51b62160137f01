/*
 * Feeds small XML documents to the single AppConfig instance and checks what its properties, mode
 * flags, change signals and error texts give back. The instance is shared by all the tests and
 * keeps the values of the last read, so each test that depends on particular values reads its own
 * document first. Only initTestCase looks at the values the packaged file supplies, and it has to
 * run before a readXml call replaces them. The table-driven tests pair a _data slot, which lists
 * the rows, with a slot of the same name that runs once for each row.
 */
#include "AppConfig.h"

#include <QtTest>
#include <cmath>

class TestAppConfig : public QObject
{
    Q_OBJECT

    static QByteArray doc(const QByteArray &children)
    {
        // The children go in unescaped, so a row can carry entities, CDATA or broken spacing
        // exactly as a file would. The declaration says UTF-8, which is why the Chinese text in
        // the rows must reach this point as UTF-8 bytes.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>" + children + "</data>";
    }

private slots:
    void initTestCase()
    {
        // Must precede the first AppConfig::i(), so that standard paths looked up from then on
        // lead to Qt's test locations and not to the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        // The first use reads the packaged file.
        QVERIFY2(AppConfig::i()->loadError().isEmpty(), qPrintable(AppConfig::i()->loadError()));
        QCOMPARE(AppConfig::i()->home_style(), QStringLiteral("g3"));
        QCOMPARE(AppConfig::i()->rate_code(), QStringLiteral("WEB"));
        QCOMPARE(AppConfig::i()->hotelgroup_id(), QStringLiteral("120"));
        // No hotel is a null string, not merely an empty one, and with group 120 set that gives
        // group mode.
        QVERIFY(AppConfig::i()->hotel_id().isNull());
        QVERIFY(AppConfig::i()->groupMode());
    }

    // The field column holds a property name, which fields() looks up at run time. The type inside
    // expected picks the comparison: a string row also compares nullness, while a bool or number
    // row compares the variants directly.
    void fields_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // A null string inside a valid variant. It differs from QVariant(""), which holds an empty
        // but non-null string: the two ids use null for "not set", whereas an ordinary text such
        // as website falls back to "".
        const QVariant none = QVariant(QString());
        QTest::newRow("host as written") << QByteArray("<host>http://gw.example:8080</host>") << "host"
                                         << QVariant("http://gw.example:8080");
        QTest::newRow("value trimmed") << QByteArray("<name>\n   澜庭酒店  \n</name>") << "name" << QVariant("澜庭酒店");
        QTest::newRow("missing text is empty") << QByteArray("") << "website" << QVariant("");
        QTest::newRow("blank hotel_id is none") << QByteArray("<hotel_id>   </hotel_id><hotelgroup_id>120</hotelgroup_id>")
                                                << "hotel_id" << none;
        QTest::newRow("empty hotel_id is none") << QByteArray("<hotel_id/>") << "hotel_id" << none;
        QTest::newRow("missing hotelgroup_id is none") << QByteArray("") << "hotelgroup_id" << none;
        QTest::newRow("hotel_id trimmed") << QByteArray("<hotel_id> 2001 </hotel_id>") << "hotel_id" << QVariant("2001");
        // A flag is on only when its trimmed text is exactly "1". So " 1 " counts, while "true",
        // "yes" and "01" are all off, as is a missing element.
        QTest::newRow("only_crs 1") << QByteArray("<only_crs>1</only_crs>") << "only_crs" << QVariant(true);
        QTest::newRow("only_crs word true") << QByteArray("<only_crs>true</only_crs>") << "only_crs" << QVariant(false);
        QTest::newRow("only_crs yes") << QByteArray("<only_crs>yes</only_crs>") << "only_crs" << QVariant(false);
        QTest::newRow("only_crs 01") << QByteArray("<only_crs>01</only_crs>") << "only_crs" << QVariant(false);
        QTest::newRow("only_crs padded 1") << QByteArray("<only_crs> 1 </only_crs>") << "only_crs" << QVariant(true);
        QTest::newRow("require_login missing") << QByteArray("") << "require_login" << QVariant(false);
        QTest::newRow("require_login 1") << QByteArray("<require_login>1</require_login>") << "require_login" << QVariant(true);
        QTest::newRow("colour with #") << QByteArray("<room_status_back_color1>#CCECFD</room_status_back_color1>")
                                       << "room_status_back_color1" << QVariant(0xCCECFDu);
        // The first character is dropped without regard to what it is, and the rest is read as
        // hex. "#CCECFD" gives 0xCCECFD, but "CCECFD" loses its leading C and gives 0xCECFD.
        QTest::newRow("colour without # loses first digit") << QByteArray("<room_status_back_color2>CCECFD</room_status_back_color2>")
                                                            << "room_status_back_color2" << QVariant(0xCECFDu);
        // Text that is not hex, a lone # and a missing element all come out as 0, so 0 cannot be
        // told apart from a configured black.
        QTest::newRow("colour not hex") << QByteArray("<room_status_back_color1>#ZZZ</room_status_back_color1>")
                                        << "room_status_back_color1" << QVariant(0u);
        QTest::newRow("colour missing") << QByteArray("") << "room_status_back_color1" << QVariant(0u);
        QTest::newRow("colour only #") << QByteArray("<room_status_back_color1>#</room_status_back_color1>")
                                       << "room_status_back_color1" << QVariant(0u);
        QTest::newRow("home_back_color as written") << QByteArray("<home_back_color>#F4F1EA</home_back_color>")
                                                    << "home_back_color" << QVariant("#F4F1EA");
        QTest::newRow("unknown elements ignored") << QByteArray("<bogus>1</bogus><city>上海市</city>") << "city" << QVariant("上海市");
        QTest::newRow("escaped text") << QByteArray("<address>A &amp; B &lt;1&gt;</address>") << "address" << QVariant("A & B <1>");
        QTest::newRow("CDATA") << QByteArray("<password><![CDATA[12&34]]></password>") << "password" << QVariant("12&34");
        QTest::newRow("order does not matter") << QByteArray("<website>w</website><host>h</host>") << "host" << QVariant("h");
        QTest::newRow("locale as written") << QByteArray("<locale>zh_CN</locale>") << "locale" << QVariant("zh_CN");
    }
    void fields()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        AppConfig *c = AppConfig::i();
        // Starts non-empty so that the check below proves a successful read clears the caller's
        // error text, not just that it leaves it alone.
        QString error = QStringLiteral("unset");
        QVERIFY(c->readXml(doc(xml), QStringLiteral("test.xml"), &error));
        QVERIFY(error.isEmpty());
        const QVariant got = c->property(qPrintable(field));
        // property() returns an invalid variant for a name the class does not declare, so a
        // misspelt field in a row fails here under its own name.
        QVERIFY2(got.isValid(), qPrintable(field));
        if (expected.typeId() == QMetaType::QString) {
            QCOMPARE(got.toString(), expected.toString());
            // QString equality treats null and empty as the same, so nullness needs a comparison
            // of its own to keep "none" apart from "".
            QCOMPARE(got.toString().isNull(), expected.toString().isNull());
        } else {
            QCOMPARE(got, expected);
        }
    }

    // The bar is hidden when the options contain a capital H. The match is case-sensitive, and
    // other letters around it, as in "abcH", do not matter.
    void hideHomeBar_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("abcH") << "abcH" << true;
        QTest::newRow("H alone") << "H" << true;
        QTest::newRow("small h") << "h" << false;
        QTest::newRow("empty") << "" << false;
    }
    void hideHomeBar()
    {
        QFETCH(QString, options);
        QFETCH(bool, hidden);
        AppConfig *c = AppConfig::i();
        QVERIFY(c->readXml(doc("<style_options>" + options.toUtf8() + "</style_options>"), "t.xml"));
        QCOMPARE(c->hideHomeBar(), hidden);
    }

    // The two modes exclude each other and a group id takes precedence: hotel 7 with group 120 is
    // group mode. A blank id counts as unset, so with both blank neither mode holds.
    void modes_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("single");
        QTest::newRow("blank hotel beside group 120") << QByteArray("<hotel_id>  </hotel_id><hotelgroup_id>120</hotelgroup_id>") << true << false;
        QTest::newRow("both set: group wins") << QByteArray("<hotel_id>7</hotel_id><hotelgroup_id>120</hotelgroup_id>") << true << false;
        QTest::newRow("hotel only") << QByteArray("<hotel_id>7</hotel_id>") << false << true;
        QTest::newRow("neither") << QByteArray("<hotel_id/><hotelgroup_id> </hotelgroup_id>") << false << false;
    }
    void modes()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, group);
        QFETCH(bool, single);
        AppConfig *c = AppConfig::i();
        QVERIFY(c->readXml(doc(xml), "t.xml"));
        QCOMPARE(c->groupMode(), group);
        QCOMPARE(c->singleHotelMode(), single);
    }

    void changesNotify()
    {
        AppConfig *c = AppConfig::i();
        // Sets known starting values before the spies attach, because the shared instance still
        // carries whatever an earlier test read.
        QVERIFY(c->readXml(doc("<host>a</host><style_options></style_options>"), "t.xml"));
        QSignalSpy host(c, &AppConfig::hostChanged);
        QSignalSpy style(c, &AppConfig::style_optionsChanged);
        QVERIFY(c->readXml(doc("<host>b</host><style_options>H</style_options>"), "t.xml"));
        QCOMPARE(host.count(), 1);
        QCOMPARE(style.count(), 1);
        // Reading identical values again must stay silent: the host count remains at the 1 from
        // the change of a to b.
        QVERIFY(c->readXml(doc("<host>b</host><style_options>H</style_options>"), "t.xml"));
        QCOMPARE(host.count(), 1);
    }

    // One row has mismatched tags, one has no content at all and one has text without markup. None
    // of them goes through doc(), since the wrapper would supply a valid root.
    void malformedFileIsReported_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("unclosed element") << QByteArray("<data><host>x</data>");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("not xml") << QByteArray("host=x");
    }
    void malformedFileIsReported()
    {
        QFETCH(QByteArray, xml);
        QString error;
        QVERIFY(!AppConfig::i()->readXml(xml, QStringLiteral("bad.xml"), &error));
        // The name passed to readXml is used only as a label here, and the message has to open
        // with it so that the reader knows which file is broken.
        QVERIFY2(error.startsWith(QLatin1String("bad.xml")), qPrintable(error));
    }

    void missingFileIsReported()
    {
        QString error;
        QVERIFY(!AppConfig::i()->readFile(QStringLiteral("/nonexistent/config.xml"), &error));
        QVERIFY(error.contains(QLatin1String("/nonexistent/config.xml")));
    }

    // Until a position is known both coordinates are NaN, since 0 would be a real place. None of
    // the documents read above supplies one.
    void positionStartsNotANumber()
    {
        QVERIFY(std::isnan(AppConfig::i()->latitude()));
        QVERIFY(std::isnan(AppConfig::i()->longitude()));
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
