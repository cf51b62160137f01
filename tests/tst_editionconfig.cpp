// The client editions' settings file: the packaged values, and the faults that stop
// start-up for a home style that needs the file (and only for one that does).
#include "EditionConfig.h"

#include <QMetaProperty>
#include <QtTest>

class TestEditionConfig : public QObject
{
    Q_OBJECT

    static QByteArray doc(const QByteArray &children)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<edition>" + children + "</edition>";
    }
    static QByteArray validTovu9()
    {
        return "<tovu9_banner_urls><item>http://a.example/1.gif</item><item>https://a.example/2.gif</item></tovu9_banner_urls>"
               "<tovu9_mobile_site>http://m.a.example/</tovu9_mobile_site>"
               "<tovu9_client_page>https://www.a.example/rooms.html</tovu9_client_page>";
    }

private slots:
    void packagedFile()
    {
        EditionConfig *c = EditionConfig::i();
        QVERIFY2(c->loadError().isEmpty(), qPrintable(c->loadError()));
        QCOMPARE(c->checkFor(QStringLiteral("tovu9")), QString());
        // Five banners and two pages, all on the local stand-in.
        QCOMPARE(c->tovu9_banner_urls().size(), 5);
        QStringList all = c->tovu9_banner_urls();
        all << c->tovu9_mobile_site() << c->tovu9_client_page();
        for (const QString &a : all)
            QVERIFY2(a.startsWith(QLatin1String("http://127.0.0.1:8960/")), qPrintable(a));
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
        // Every key of the table is a field of the object, of a type that its kind fills.
        for (const EditionConfig::Key &k : EditionConfig::keys()) {
            const int at = c->metaObject()->indexOfProperty(k.name);
            QVERIFY2(at >= 0, k.name);
            const bool list = k.kind == EditionConfig::Kind::TextList || k.kind == EditionConfig::Kind::AddressList;
            QCOMPARE(c->metaObject()->property(at).metaType(), list ? QMetaType::fromType<QStringList>() : QMetaType::fromType<QString>());
        }
    }

    void readsValues()
    {
        EditionConfig *c = EditionConfig::i();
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
        QTest::newRow("banners without items") << doc("<tovu9_banner_urls>http://a.example/1.gif</tovu9_banner_urls>" + pages)
                                               << "tovu9_banner_urls holds no <item>";
        QTest::newRow("an empty banner") << doc("<tovu9_banner_urls><item>http://a.example/1.gif</item><item> </item></tovu9_banner_urls>" + pages)
                                         << "tovu9_banner_urls, item 2, is empty";
        QTest::newRow("banner not on the web") << doc("<tovu9_banner_urls><item>file:///etc/passwd</item></tovu9_banner_urls>" + pages)
                                               << "tovu9_banner_urls, item 1, is not an http or https address";
        QTest::newRow("page missing") << doc(banners + "<tovu9_mobile_site>http://m.a.example/</tovu9_mobile_site>")
                                      << "tovu9_client_page is missing";
        QTest::newRow("page empty") << doc(banners + "<tovu9_mobile_site/><tovu9_client_page>http://a.example/p</tovu9_client_page>")
                                    << "tovu9_mobile_site is empty";
        QTest::newRow("page a script") << doc(banners + "<tovu9_mobile_site>javascript:alert(1)</tovu9_mobile_site>"
                                                        "<tovu9_client_page>http://a.example/p</tovu9_client_page>")
                                       << "tovu9_mobile_site is not an http or https address";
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
        c->readXml(xml, QStringLiteral("/pkg/vendor/edition.xml"));
        const QString error = c->checkFor(QStringLiteral("tovu9"));
        QVERIFY2(error.startsWith(QLatin1String("/pkg/vendor/edition.xml: ")), qPrintable(error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        // Homes that need none of it start anyway; the style match is exact.
        for (const char *style : {"g3", "dostra", "kalvo", "nolvek", "", "Tovu9"})
            QCOMPARE(c->checkFor(QLatin1String(style)), QString());
        QVERIFY(c->needsFile(QStringLiteral("tovu9")));
        QVERIFY(!c->needsFile(QStringLiteral("g3")));
        // Mending the file mends the check.
        QVERIFY(c->readXml(doc(validTovu9()), QStringLiteral("edition.xml")));
        QCOMPARE(c->checkFor(QStringLiteral("tovu9")), QString());
    }

    void unreadableFile()
    {
        EditionConfig *c = EditionConfig::i();
        QString error;
        QVERIFY(!c->readFile(QStringLiteral("/nonexistent/vendor/edition.xml"), &error));
        QVERIFY2(error.startsWith(QLatin1String("/nonexistent/vendor/edition.xml: cannot be read")), qPrintable(error));
        QCOMPARE(c->checkFor(QStringLiteral("tovu9")), error);
        QCOMPARE(c->checkFor(QStringLiteral("g3")), QString());
        QVERIFY(c->readFile(QString::fromLatin1(EditionConfig::defaultPath)));
        QCOMPARE(c->checkFor(QStringLiteral("tovu9")), QString());
    }
};

QTEST_MAIN(TestEditionConfig)
#include "tst_editionconfig.moc"
