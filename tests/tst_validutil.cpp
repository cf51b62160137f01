/*
 * Checks five text validators against tables of accepted and refused input. Each _data function
 * fills rows of text and expected verdict, and its partner runs once per row, passes the text to
 * one ValidUtil function and compares the result. The rows share no state and can run in any
 * order. Many sit just on either side of a limit, so together they record how strict or lenient
 * each rule is, and a changed rule should come with changed rows.
 */
#include "util/ValidUtil.h"

#include <QtTest>

// To add a case, add a row; the tag before the values is what QTest prints when it fails.
class TestValidUtil : public QObject
{
    Q_OBJECT
private slots:
    // Test mode points the standard paths at separate test folders, so a run does not touch the
    // user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void mobile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("139 eleven digits") << "13912345678" << true;
        QTest::newRow("14x") << "14712345678" << true;
        QTest::newRow("15x") << "15012345678" << true;
        QTest::newRow("18x") << "18612345678" << true;
        QTest::newRow("179 prefix") << "17912345678" << false;
        QTest::newRow("16x prefix") << "16612345678" << false;
        QTest::newRow("ten digits") << "1391234567" << false;
        QTest::newRow("twelve digits") << "139123456789" << false;
        // Nine digits pass whatever they begin with, while eleven digits must also have an
        // accepted prefix: 179 and 166 are refused at the right length.
        QTest::newRow("any nine digits") << "000000000" << true;
        QTest::newRow("blank in front") << " 13912345678" << false;
        QTest::newRow("blank behind") << "13912345678 " << false;
        // In many regular expressions "$" also matches just before a final newline. This row, like
        // its partners for e-mail and date, keeps the end of the match strict.
        QTest::newRow("trailing newline") << "13912345678\n" << false;
        QTest::newRow("letter") << "1391234567a" << false;
        QTest::newRow("full-width digits") << QString::fromUtf16(u"１３９１２３４５６７８") << false;
        // There are nine characters here, so the length fits the nine-digit rule and the kind of
        // digit alone must refuse them. A test for Unicode digits would let them through.
        QTest::newRow("arabic-indic nine") << QString::fromUtf16(u"١٢٣٤٥٦٧٨٩") << false;
        QTest::newRow("plus sign") << "+13912345678" << false;
        QTest::newRow("empty") << "" << false;
        // A null QString and an empty one are different to isNull(), so both are tried, and both
        // must be refused.
        QTest::newRow("none") << QString() << false;
    }
    void mobile()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(ValidUtil::validateCnMobile(text), ok);
    }

    void email_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("runs joined by dot, hyphen, plus") << "a.b-c+d@mail.example.com" << true;
        QTest::newRow("domain hyphen and dot") << "user@my-site.cn" << true;
        // Underscores are accepted on both sides of the at sign, and a last part of one letter is
        // enough.
        QTest::newRow("underscores") << "first_last@x_y.z" << true;
        QTest::newRow("domain without dot") << "user@localhost" << false;
        // A hyphen may join parts of the domain but does not replace the dot: my-site.cn passes
        // above and my-site does not.
        QTest::newRow("domain with hyphen only") << "user@my-site" << false;
        QTest::newRow("two dots in local part") << "a..b@example.com" << false;
        QTest::newRow("two dots in domain") << "ab@example..com" << false;
        QTest::newRow("local part begins with dot") << ".ab@example.com" << false;
        QTest::newRow("local part ends with plus") << "ab+@example.com" << false;
        QTest::newRow("domain ends with dot") << "ab@example.com." << false;
        QTest::newRow("domain begins with hyphen") << "ab@-example.com" << false;
        QTest::newRow("plus in domain") << "ab@exa+mple.com" << false;
        QTest::newRow("second at") << "a@b@example.com" << false;
        QTest::newRow("blank") << "a b@example.com" << false;
        QTest::newRow("trailing newline") << "ab@example.com\n" << false;
        QTest::newRow("non-ascii letter") << QString::fromUtf16(u"é@example.com") << false;
        QTest::newRow("chinese domain") << QString::fromUtf16(u"ab@例子.com") << false;
        QTest::newRow("no local part") << "@example.com" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("none") << QString() << false;
    }
    void email()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(ValidUtil::validateEmail(text), ok);
    }

    void idCard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // The number splits into 110105, the birth date 1949-12-31 and the ending 002X, which
        // makes 6 + 8 + 4 = 18 characters.
        QTest::newRow("18 with X, 19xx, month 12, day 31") << "11010519491231002X" << true;
        // A small x counts as well. By the national weighted sum this number would end in 2, so
        // its acceptance shows that the last character is checked for its form and not for its
        // value.
        QTest::newRow("18 with x") << "11010520001231002x" << true;
        QTest::newRow("18 all digits, day 00") << "110105200012000021" << true;
        QTest::newRow("month 13") << "11010519491331002X" << false;
        QTest::newRow("month 00") << "11010519490031002X" << false;
        QTest::newRow("day 32") << "11010519491232002X" << false;
        QTest::newRow("birth year 18xx") << "11010518491231002X" << false;
        QTest::newRow("birth year 21xx") << "11010521001231002X" << false;
        QTest::newRow("X not last") << "1101051949123100X2" << false;
        QTest::newRow("other letter last") << "11010519491231002Y" << false;
        // The short form has a two-digit year: 110105, 49-02-30 and 002. The day is held to a
        // range and not to its month, so 30 February passes here, unlike in the date check.
        QTest::newRow("15 digits, month 02 day 30") << "110105490230002" << true;
        QTest::newRow("15 with month 13") << "110105491330002" << false;
        QTest::newRow("15 with day 32") << "110105490232002" << false;
        QTest::newRow("15 with X") << "11010549023000X" << false;
        QTest::newRow("16 characters") << "1101054902300021" << false;
        QTest::newRow("full-width digit") << QString::fromUtf16(u"１10105490230002") << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("none") << QString() << false;
    }
    void idCard()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(ValidUtil::validateIDCard(text), ok);
    }

    void date_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("2000-01-01") << "2000-01-01" << true;
        // 2000 can be divided by 400 and has a 29 February; 1900 can be divided by 100 but not by
        // 400 and has none.
        QTest::newRow("leap century 2000-2-29") << "2000-2-29" << true;
        QTest::newRow("2016-02-29") << "2016-02-29" << true;
        QTest::newRow("2015-02-29") << "2015-02-29" << false;
        QTest::newRow("1900-02-29") << "1900-02-29" << false;
        QTest::newRow("2015-4-31") << "2015-4-31" << false;
        QTest::newRow("2015-4-30") << "2015-4-30" << true;
        QTest::newRow("2015-12-31") << "2015-12-31" << true;
        QTest::newRow("month 3") << "2015-3-1" << true;
        QTest::newRow("month 00") << "2015-00-01" << false;
        // Month and day take one or two digits, so a third is refused even where the value would
        // be a real month.
        QTest::newRow("month 003") << "2015-003-01" << false;
        QTest::newRow("month 13") << "2015-13-01" << false;
        QTest::newRow("day 0") << "2015-01-0" << false;
        // This row and the next fix the lower limit: the last day of 1599 is out and the first of
        // 1600 is in.
        QTest::newRow("year 1599") << "1599-12-31" << false;
        QTest::newRow("year 1600") << "1600-01-01" << true;
        QTest::newRow("five-digit year") << "12015-01-01" << false;
        QTest::newRow("slashes") << "2015/01/01" << false;
        QTest::newRow("blank") << "2015-01-01 " << false;
        QTest::newRow("time part") << "2015-01-01 10:00" << false;
        QTest::newRow("trailing newline") << "2015-01-01\n" << false;
        QTest::newRow("full-width digit") << QString::fromUtf16(u"２015-01-01") << false;
        QTest::newRow("none") << QString() << false;
    }
    void date()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(ValidUtil::validateDate(text), ok);
    }

    void stringRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("least");
        QTest::addColumn<QString>("greatest");
        QTest::addColumn<bool>("ok");
        QTest::newRow("no bounds") << "abc" << QString() << QString() << true;
        QTest::newRow("empty bounds are not given") << "abc" << "" << "" << true;
        QTest::newRow("inside") << "5" << "1" << "9" << true;
        // Length is compared before order. As plain text "50" sorts after "100" and before "99",
        // so it would pass both bounds; it fails because it has two characters and the least has
        // three.
        QTest::newRow("least longer than greatest") << "50" << "100" << "99" << false;
        QTest::newRow("shorter than least") << "9" << "10" << QString() << false;
        // At equal length the order of the characters decides, and "09" comes before "10".
        QTest::newRow("sorts before least") << "09" << "10" << QString() << false;
        QTest::newRow("longer than greatest") << "100" << QString() << "99" << false;
        QTest::newRow("sorts after greatest") << "b" << QString() << "a" << false;
        // Both bounds belong to the range.
        QTest::newRow("equal to both") << "m" << "m" << "m" << true;
    }
    void stringRange()
    {
        QFETCH(QString, text);
        QFETCH(QString, least);
        QFETCH(QString, greatest);
        QFETCH(bool, ok);
        QCOMPARE(ValidUtil::validateStringRange(text, least, greatest), ok);
    }
};

// The validators need no window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestValidUtil)
#include "tst_validutil.moc"
