// The client editions' settings file: the packaged values, and the faults that stop
// start-up for a home style that needs the file (and only for one that does).
#include "DemoChains.h"
#include "EditionConfig.h"

#include <QMetaProperty>
#include <QtTest>

// All tests share the one EditionConfig object that i() returns, so what a test loads stays until
// the next readFile or readXml replaces it. A test therefore loads its own document before it
// checks anything. checkFor(style) gives an empty string when the loaded document serves the
// style, and otherwise the message that stops start-up.
class TestEditionConfig : public QObject
{
    Q_OBJECT

    static QByteArray doc(const QByteArray &children)
    {
        // The children are pasted in as raw XML, so a caller has to escape them itself, for
        // instance by writing &amp; for an ampersand.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<edition>" + children + "</edition>";
    }
    static QByteArray validTovu9()
    {
        // One banner is http and the other https, so this document also shows that both schemes
        // pass.
        return "<tovu9_banner_urls><item>http://a.example/1.gif</item><item>https://a.example/2.gif</item></tovu9_banner_urls>"
               "<tovu9_mobile_site>http://m.a.example/</tovu9_mobile_site>"
               "<tovu9_client_page>https://www.a.example/rooms.html</tovu9_client_page>";
    }

private slots:
    // Each demo chain packages an edition file exactly when its home style needs one,
    // and that file serves the style.
    void everyChainsFile()
    {
        EditionConfig *c = EditionConfig::i();
        QStringList withFile;
        for (const QString &chain : DemoChains::names()) {
            const QString style = DemoChains::value(chain, QStringLiteral("home_style"));
            const QString path = DemoChains::file(chain, QStringLiteral("edition.xml"));
            // The comparison works both ways: a file packaged for a style that needs none fails
            // just as a missing one does.
            QCOMPARE(QFile::exists(path), c->needsFile(style));
            if (!c->needsFile(style))
                continue;
            withFile << chain;
            // checkFor judges the document read last, so each chain's file has to be read just
            // before its check.
            QVERIFY2(c->readFile(path), qPrintable(c->loadError()));
            QCOMPARE(c->checkFor(style), QString());
        }
        // The list keeps the order of DemoChains::names(), so a new order there fails here too.
        // Naming the three chains also keeps the test from passing when the loop finds no chain at
        // all.
        QCOMPARE(withFile, (QStringList{"merrin", "tiskel", "tovu9"}));
    }

    void tovu9ChainsValues()
    {
        EditionConfig *c = EditionConfig::i();
        QVERIFY(c->readFile(DemoChains::file(QStringLiteral("tovu9"), QStringLiteral("edition.xml"))));
        QCOMPARE(c->checkFor(QStringLiteral("tovu9")), QString());
        // Five banners and two pages, all on the local stand-in.
        QCOMPARE(c->tovu9_banner_urls().size(), 5);
        // Puts the five banners and the two pages into one list, so the host check and the check
        // for duplicates cover all seven addresses.
        QStringList all = c->tovu9_banner_urls();
        all << c->tovu9_mobile_site() << c->tovu9_client_page();
        for (const QString &a : all)
            QVERIFY2(a.startsWith(QLatin1String("http://127.0.0.1:8960/")), qPrintable(a));
        // A set drops repeats, so the sizes agree only if all seven addresses differ; with one
        // repeated, it would be 6 against 7.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
        // Every key of the table is a field of the object, of a type that its kind fills.
        for (const EditionConfig::Key &k : EditionConfig::keys()) {
            // indexOfProperty() gives -1 for an unknown name, so the index is verified before
            // property(at) uses it. A key added to the table without a matching property stops
            // here, with the key's name as the message.
            const int at = c->metaObject()->indexOfProperty(k.name);
            QVERIFY2(at >= 0, k.name);
            const bool list = EditionConfig::isList(k.kind);
            // A list kind must be backed by a QStringList property and any other kind by a
            // QString.
            QCOMPARE(c->metaObject()->property(at).metaType(), list ? QMetaType::fromType<QStringList>() : QMetaType::fromType<QString>());
        }
    }

    void readsValues()
    {
        EditionConfig *c = EditionConfig::i();
        // Starts non-empty, so the isEmpty() check below passes only if a successful read clears
        // the caller's string.
        QString error = QStringLiteral("unset");
        QVERIFY(c->readXml(doc("<unknown>x</unknown>\n<tovu9_banner_urls>\n  <item> http://a.example/1.gif </item>\n"
                               "  <!-- a note --><item>http://a.example/2.gif</item>\n</tovu9_banner_urls>"
                               "<tovu9_mobile_site>\n  http://m.a.example/?a=1&amp;b=2 </tovu9_mobile_site>"
                               "<tovu9_client_page><![CDATA[https://www.a.example/p.html]]></tovu9_client_page>"),
                           QStringLiteral("edition.xml"), &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(c->tovu9_banner_urls(), (QStringList{"http://a.example/1.gif", "http://a.example/2.gif"}));
        QCOMPARE(c->tovu9_mobile_site(), QStringLiteral("http://m.a.example/?a=1&b=2"));
        QCOMPARE(c->tovu9_client_page(), QStringLiteral("https://www.a.example/p.html"));
        QCOMPARE(c->checkFor(QStringLiteral("tovu9")), QString());
    }

    void faultsStopTheStyleThatNeedsThem_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("expected"); // part of the message after the file name
        const QByteArray banners = "<tovu9_banner_urls><item>http://a.example/1.gif</item></tovu9_banner_urls>";
        const QByteArray pages = "<tovu9_mobile_site>http://m.a.example/</tovu9_mobile_site>"
                                 "<tovu9_client_page>http://a.example/p</tovu9_client_page>";
        QTest::newRow("not well-formed") << QByteArray("<edition><tovu9_mobile_site>x</edition>") << "line 1, column";
        QTest::newRow("empty file") << QByteArray("") << "line 1";
        QTest::newRow("banners missing") << doc(pages) << "tovu9_banner_urls is missing";
        // An address written straight into the list key, outside any item, does not count as a
        // banner.
        QTest::newRow("banners without items") << doc("<tovu9_banner_urls>http://a.example/1.gif</tovu9_banner_urls>" + pages)
                                               << "tovu9_banner_urls holds no <item>";
        // An item holding one space is empty once trimmed. Items are numbered from 1 in the
        // messages, so the second one is "item 2".
        QTest::newRow("an empty banner") << doc("<tovu9_banner_urls><item>http://a.example/1.gif</item><item> </item></tovu9_banner_urls>" + pages)
                                         << "tovu9_banner_urls, item 2, is empty";
        QTest::newRow("banner not on the web") << doc("<tovu9_banner_urls><item>file:///etc/passwd</item></tovu9_banner_urls>" + pages)
                                               << "tovu9_banner_urls, item 1, is not an http or https address";
        QTest::newRow("page missing") << doc(banners + "<tovu9_mobile_site>http://m.a.example/</tovu9_mobile_site>")
                                      << "tovu9_client_page is missing";
        // A self-closed key is present but empty, and its message differs from the one for a key
        // that is absent.
        QTest::newRow("page empty") << doc(banners + "<tovu9_mobile_site/><tovu9_client_page>http://a.example/p</tovu9_client_page>")
                                    << "tovu9_mobile_site is empty";
        QTest::newRow("page a script") << doc(banners + "<tovu9_mobile_site>javascript:alert(1)</tovu9_mobile_site>"
                                                        "<tovu9_client_page>http://a.example/p</tovu9_client_page>")
                                       << "tovu9_mobile_site is not an http or https address";
        // The scheme is right, but nothing stands between the second and third slash, so there is
        // no host and the address is refused.
        QTest::newRow("page without host") << doc(banners + "<tovu9_mobile_site>http:///m</tovu9_mobile_site>"
                                                            "<tovu9_client_page>http://a.example/p</tovu9_client_page>")
                                           << "tovu9_mobile_site is not an http or https address";
        QTest::newRow("page given as a list") << doc(banners + "<tovu9_mobile_site><item>http://m.a.example/</item></tovu9_mobile_site>"
                                                               "<tovu9_client_page>http://a.example/p</tovu9_client_page>")
                                              << "tovu9_mobile_site holds elements";
    }
    void faultsStopTheStyleThatNeedsThem()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, expected);
        EditionConfig *c = EditionConfig::i();
        // The result is not tested, because the rows mix broken XML with well-formed documents
        // that hold bad values. Both sorts must surface through checkFor. The path is only the
        // name the messages open with, since the content comes from xml.
        c->readXml(xml, QStringLiteral("/pkg/vendor/edition.xml"));
        const QString error = c->checkFor(QStringLiteral("tovu9"));
        QVERIFY2(error.startsWith(QLatin1String("/pkg/vendor/edition.xml: ")), qPrintable(error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        // Homes that need none of it start anyway; the style match is exact.
        for (const char *style : {"g3", "dostra", "kalvo", "nolvek", "", "Tovu9"})
            QCOMPARE(c->checkFor(QLatin1String(style)), QString());
        // Asked while the faulty document is still loaded: whether a style needs the file must not
        // depend on what was read.
        QVERIFY(c->needsFile(QStringLiteral("tovu9")));
        QVERIFY(!c->needsFile(QStringLiteral("g3")));
        // Mending the file mends the check.
        QVERIFY(c->readXml(doc(validTovu9()), QStringLiteral("edition.xml")));
        QCOMPARE(c->checkFor(QStringLiteral("tovu9")), QString());
    }

    // The values of the restaurant home and the shake game: packaged, and refused when unusable.
    static QByteArray validMerrin()
    {
        // The four telephone numbers cover the accepted forms: a hyphen, a leading plus with
        // spaces, a space together with a hyphen, and digits alone. The fault rows below find
        // their target by exact text, such as "4008208820" or "2014-12-30". If a value changes
        // here without its replace() call, that call finds nothing and the row tests a valid
        // document.
        return "<merrin_client_page1>http://m.a.example/news/1</merrin_client_page1>"
               "<merrin_client_page2>https://m.a.example/news/2</merrin_client_page2>"
               "<merrin_food_phones><item>021-1234567</item><item>+86 21 7654321</item><item>021 5555-01</item><item>4008208820</item></merrin_food_phones>"
               "<merrin_review_date>2014-12-30</merrin_review_date><tbqolreuma>1201</tbqolreuma>";
    }
    // Builds count items numbered from 1, each of 19 digits and "LTSV"; the first is
    // 2027110100000000001LTSV. A non-empty odd takes the place of item 2 as it stands, with no
    // suffix added, so it needs a count of at least 2 to have any effect.
    static QByteArray voucherTypes(int count, const QByteArray &odd = {})
    {
        QByteArray items;
        for (int i = 1; i <= count; ++i)
            items += "<item>" + (i == 2 && !odd.isEmpty() ? odd : QByteArray::number(2027110100000000000LL + i) + "LTSV") + "</item>";
        return "<shake_voucher_types>" + items + "</shake_voucher_types>";
    }
    void restaurantHomeAndGameChainsValues()
    {
        EditionConfig *c = EditionConfig::i();
        QVERIFY(c->readFile(DemoChains::file(QStringLiteral("merrin"), QStringLiteral("edition.xml"))));
        QCOMPARE(c->checkFor(QStringLiteral("merrin")), QString());
        QCOMPARE(c->merrin_food_phones().size(), 4);
        QCOMPARE(c->merrin_review_date(), QStringLiteral("2014-12-30"));
        // The second read replaces the merrin values, so the merrin checks have to come before it.
        QVERIFY(c->readFile(DemoChains::file(QStringLiteral("tiskel"), QStringLiteral("edition.xml"))));
        QCOMPARE(c->checkFor(QStringLiteral("tiskel")), QString());
        QCOMPARE(c->shake_voucher_types().size(), 9);
        // With the size, the first and the last item show that the list arrives whole and in file
        // order.
        QCOMPARE(c->shake_voucher_types().first(), QStringLiteral("2027110100000000001LTSV"));
        QCOMPARE(c->shake_voucher_types().last(), QStringLiteral("2027110100000000009LTSV"));
    }
    void lastFourFaults_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("expected");
        QTest::newRow("eight voucher types") << "tiskel" << doc(voucherTypes(8)) << "shake_voucher_types holds 8 items where 9 belong";
        QTest::newRow("ten voucher types") << "tiskel" << doc(voucherTypes(10)) << "holds 10 items";
        // The odd item has 18 digits before "LTSV" where the generated ones have 19.
        QTest::newRow("a short voucher type") << "tiskel" << doc(voucherTypes(9, "202711010000000002LTSV"))
                                              << "shake_voucher_types, item 2, is not a voucher type";
        // The XML reader turns &amp; into &, so the value checked is "2027110100000000002&a=1":
        // the right digits, but with a query in place of the suffix.
        QTest::newRow("a voucher type with a query") << "tiskel" << doc(voucherTypes(9, "2027110100000000002&amp;a=1"))
                                                     << "item 2, is not a voucher type";
        QTest::newRow("no voucher types") << "tiskel" << doc("") << "shake_voucher_types is missing";
        // Serves as the template for the merrin rows. replace() changes its array in place, so
        // each row works on a copy and starts from the valid document with a single fault.
        QByteArray m = validMerrin();
        QTest::newRow("a telephone with a command") << "merrin"
            << doc(QByteArray(m).replace("4008208820", "400;reboot")) << "merrin_food_phones, item 4, is not a telephone number";
        QTest::newRow("a review date that is not one") << "merrin"
            << doc(QByteArray(m).replace("2014-12-30", "30.12.2014")) << "merrin_review_date is not a date";
        // A day as written, never rolled over into another one.
        for (const char *day : {"2014-12-32", "2014-13-01", "2014-00-00", "12-30-2014", "2015-02-29", "2014-12-3", "2014-12-30T00:00"})
            QTest::newRow(qPrintable(QStringLiteral("review date %1").arg(QLatin1String(day)))) << "merrin"
                << doc(QByteArray(m).replace("2014-12-30", day))
                << QStringLiteral("merrin_review_date is not a date YYYY-MM-DD: \"%1\"").arg(QLatin1String(day));
        // The restaurant page has four labels: exactly four numbers.
        QTest::newRow("three restaurant numbers") << "merrin"
            << doc(QByteArray(m).replace("<item>4008208820</item>", "")) << "merrin_food_phones holds 3 items where 4 belong";
        QTest::newRow("five restaurant numbers") << "merrin"
            << doc(QByteArray(m).replace("<item>4008208820</item>", "<item>4008208820</item><item>021-7777777</item>"))
            << "merrin_food_phones holds 5 items where 4 belong";
        QTest::newRow("a client page not on the web") << "merrin"
            << doc(QByteArray(m).replace("https://m.a.example/news/2", "file:///etc/hosts")) << "merrin_client_page2 is not an http or https address";
        QTest::newRow("no hotel id") << "merrin"
            << doc(QByteArray(m).replace("<tbqolreuma>1201</tbqolreuma>", "")) << "tbqolreuma is missing";
    }
    void lastFourFaults()
    {
        QFETCH(QString, style);
        QFETCH(QByteArray, xml);
        QFETCH(QString, expected);
        EditionConfig *c = EditionConfig::i();
        c->readXml(xml, QStringLiteral("edition.xml"));
        const QString error = c->checkFor(style);
        QVERIFY2(error.contains(expected), qPrintable(error));
        // Each style is stopped only by its own keys.
        QCOMPARE(c->checkFor(QStringLiteral("g3")), QString());
        // One document holds the keys of both styles, so it must satisfy whichever style the row
        // names, and the other style's keys must do no harm.
        QVERIFY(c->readXml(doc(validMerrin() + voucherTypes(9)), QStringLiteral("edition.xml")));
        QCOMPARE(c->checkFor(style), QString());
        // Each row that passes leaves the shared object with the packaged tovu9 file instead of
        // its own test document.
        QVERIFY(c->readFile(DemoChains::file(QStringLiteral("tovu9"), QStringLiteral("edition.xml"))));
    }

    // Real days pass, leap day included; nothing else does.
    void datesAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("date");
        QTest::newRow("the shipped day") << "2014-12-30" << true;
        QTest::newRow("a leap day") << "2016-02-29" << true;
        // The same day and month as the row above: 2016 is divisible by 4 and has a 29 February,
        // 2015 is not.
        QTest::newRow("no leap day that year") << "2015-02-29" << false;
        QTest::newRow("day 32") << "2014-12-32" << false;
        QTest::newRow("month 13") << "2014-13-01" << false;
        QTest::newRow("zeros") << "2014-00-00" << false;
        QTest::newRow("month first") << "12-30-2014" << false;
        QTest::newRow("unpadded") << "2014-1-05" << false;
        // These are ten characters in the right pattern, and Unicode counts the first four as
        // digits. Only a check limited to 0 to 9 refuses them.
        QTest::newRow("full-width digits") << QString::fromUtf8("２０１４-12-30") << false;
        QTest::newRow("empty") << "" << false;
    }
    void datesAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(bool, date);
        QCOMPARE(EditionConfig::isDate(text), date);
    }

    void unreadableFile()
    {
        EditionConfig *c = EditionConfig::i();
        QString error;
        QVERIFY(!c->readFile(QStringLiteral("/nonexistent/vendor/edition.xml"), &error));
        QVERIFY2(error.startsWith(QLatin1String("/nonexistent/vendor/edition.xml: cannot be read")), qPrintable(error));
        // The failed read must be remembered: checkFor repeats the very message that readFile
        // handed out, while a style that needs no file is not held up.
        QCOMPARE(c->checkFor(QStringLiteral("tovu9")), error);
        QCOMPARE(c->checkFor(QStringLiteral("g3")), QString());
        // A later successful read must clear the remembered failure.
        QVERIFY(c->readFile(DemoChains::file(QStringLiteral("tovu9"), QStringLiteral("edition.xml"))));
        QCOMPARE(c->checkFor(QStringLiteral("tovu9")), QString());
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included after it, or
// the link fails.
QTEST_MAIN(TestEditionConfig)
#include "tst_editionconfig.moc"
