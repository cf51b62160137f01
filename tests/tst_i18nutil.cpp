/*
 * Checks that code-to-text lookups follow the configured locale, and that the two JSON bundles
 * stay complete and in step. A test sets the locale on the shared AppConfig, calls an I18nUtil
 * lookup or a GiftApplication description, and compares the text. The table from families() drives
 * the completeness test, while bundleKeys() reads the bundle files directly, past I18nUtil. The
 * locale is process-wide state, so cleanup() puts it back after each test row.
 */
#include "AppConfig.h"
#include "model/GiftApplication.h"
#include "util/I18nUtil.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <functional>

class TestI18nUtil : public QObject
{
    Q_OBJECT

    using Lookup = std::function<QString(int)>;
    // One lookup function with the codes it must know. The name serves only the failure message,
    // so it need not match the key prefix in the bundle.
    struct Family
    {
        const char *name;
        Lookup fn;
        QList<int> codes;
    };
    static QList<Family> families()
    {
        // A code added to the application is covered by the completeness test only once it is also
        // listed here.
        return {
            {"gender", I18nUtil::gender, {0, 1}},
            {"idCardType", I18nUtil::idCardType, {11, 93, 13, 31, 41, 90, 91, 92, 32, 40, 99, 116, 124}},
            {"depositCardLogType", I18nUtil::depositCardLogType, {0, 1, 2, 3, 4, 5}},
            {"scoreType", I18nUtil::scoreType, {0, 1, 2, 3, 4, 5}},
            {"reviewScore", I18nUtil::reviewScore, {1, 2, 3, 4, 5}},
            {"giftApplicationStatus", I18nUtil::giftApplicationStatus, {0, 1, 2, 3, 4}},
            {"cardLoginResult", I18nUtil::cardLoginResult, {1, 2, 3, 4, 5}},
        };
    }

    // Gives the sorted top-level keys of one bundle. A file that cannot be opened and one that is
    // not a JSON object both give an empty list, so callers must rule out emptiness themselves.
    static QStringList bundleKeys(const QString &locale)
    {
        QFile f(QStringLiteral(":/assets/locale/Global_%1.json").arg(locale));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList keys = QJsonDocument::fromJson(f.readAll()).object().keys();
        keys.sort();
        return keys;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs even after a failed comparison, which leaves the test function early, so an English row
    // cannot leak into the next test.
    void cleanup() { AppConfig::i()->set_locale(QStringLiteral("zh_CN")); }

    void localeSelectsBundle_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("loginResult3");
        QTest::addColumn<QString>("giftStatus4");
        QTest::newRow("en") << "en" << "en" << "Card not activated" << "Cancelled";
        QTest::newRow("zh_CN") << "zh_CN" << "zh_CN" << "会员卡未激活" << "已取消";
        // Any locale without a bundle of its own falls back to Chinese, not to English: "fr" must
        // report zh_CN as the bundle in use.
        QTest::newRow("other locale reads zh_CN") << "fr" << "zh_CN" << "会员卡未激活" << "已取消";
        QTest::newRow("empty locale reads zh_CN") << "" << "zh_CN" << "会员卡未激活" << "已取消";
    }
    void localeSelectsBundle()
    {
        QFETCH(QString, locale);
        QFETCH(QString, bundle);
        QFETCH(QString, loginResult3);
        QFETCH(QString, giftStatus4);
        AppConfig::i()->set_locale(locale);
        QCOMPARE(I18nUtil::bundleLocale(), bundle);
        QCOMPARE(I18nUtil::cardLoginResult(3), loginResult3);
        QCOMPARE(I18nUtil::giftApplicationStatus(4), giftStatus4);
    }

    void localeChangeAtStartIsNoticed()
    {
        AppConfig::i()->set_locale(QStringLiteral("zh_CN"));
        QCOMPARE(I18nUtil::gender(0), QStringLiteral("男"));
        // No reload() comes between this change and the next lookup, so texts loaded for the
        // earlier locale must not be served again.
        AppConfig::i()->set_locale(QStringLiteral("en"));
        QCOMPARE(I18nUtil::gender(0), QStringLiteral("Male"));
        // An explicit reload keeps the current locale, hence English is still expected afterwards.
        I18nUtil::reload();
        QCOMPARE(I18nUtil::gender(1), QStringLiteral("Female"));
    }

    void everyCodeHasTextInBothBundles_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("zh_CN") << "zh_CN";
        QTest::newRow("en") << "en";
    }
    void everyCodeHasTextInBothBundles()
    {
        QFETCH(QString, locale);
        AppConfig::i()->set_locale(locale);
        for (const Family &f : families()) {
            QSet<QString> seen;
            for (int code : f.codes) {
                const QString text = f.fn(code);
                // The message names the exact gap, for example "gender(1)".
                QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("%1(%2)").arg(f.name).arg(code)));
                seen.insert(text);
            }
            // A set drops duplicates: if two of the 13 idCardType codes had the same text, seen
            // would hold 12 entries and the comparison would fail.
            QCOMPARE(seen.size(), f.codes.size()); // no two codes share a text
        }
    }

    // The texts follow the application's status constants: a cancelled application
    // (the status the gateway sets on cancelling) must not read as collected.
    void giftApplicationStatusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QString>("en");
        QTest::newRow("PENDING") << int(GiftApplication::PENDING) << "待审核" << "Pending";
        QTest::newRow("APPROVE") << int(GiftApplication::APPROVE) << "已批准" << "Approved";
        QTest::newRow("COMPLETE") << int(GiftApplication::COMPLETE) << "已领取" << "Collected";
        QTest::newRow("DECLINE") << int(GiftApplication::DECLINE) << "未通过" << "Rejected";
        QTest::newRow("CANCEL") << int(GiftApplication::CANCEL) << "已取消" << "Cancelled";
    }
    void giftApplicationStatusTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, zh);
        QFETCH(QString, en);
        // The same object is asked in both languages with its status set once, so the description
        // has to be worked out when it is read, not when the status is set.
        GiftApplication app;
        app.set_apply_status(status);
        AppConfig::i()->set_locale(QStringLiteral("zh_CN"));
        QCOMPARE(app.applyStatusDesc(), zh);
        AppConfig::i()->set_locale(QStringLiteral("en"));
        QCOMPARE(app.applyStatusDesc(), en);
    }

    void bundlesHoldTheSameKeys()
    {
        const QStringList zh = bundleKeys(QStringLiteral("zh_CN"));
        // Two unreadable bundles would both give empty lists and compare equal, so one is proved
        // non-empty first.
        QVERIFY(!zh.isEmpty());
        QCOMPARE(bundleKeys(QStringLiteral("en")), zh);
    }

    void missingKeyIsNull_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("negative") << -1;
        QTest::newRow("unknown") << 77;
    }
    void missingKeyIsNull()
    {
        QFETCH(int, code);
        // isNull() is stricter than isEmpty(): a missing key must yield a null string, not merely
        // a blank one.
        QVERIFY(I18nUtil::gender(code).isNull());
        QVERIFY(I18nUtil::idCardType(code).isNull());
        QVERIFY(I18nUtil::cardLoginResult(code).isNull());
        QVERIFY(I18nUtil::text(QStringLiteral("no.such.key")).isNull());
    }

    void keyIsFamilyAndDecimalCode()
    {
        // Pins the key format, a dotted prefix followed by the plain decimal code: idCardType(11)
        // reads "id.card.11". Renaming a prefix in the bundles alone breaks these lookups.
        QCOMPARE(I18nUtil::text(QStringLiteral("id.card.11")), I18nUtil::idCardType(11));
        QCOMPARE(I18nUtil::text(QStringLiteral("card.login.3")), I18nUtil::cardLoginResult(3));
        QCOMPARE(I18nUtil::text(QStringLiteral("deposit.card.log.type.2")), I18nUtil::depositCardLogType(2));
        QCOMPARE(I18nUtil::text(QStringLiteral("card.score.type.2")), I18nUtil::scoreType(2));
        QCOMPARE(I18nUtil::text(QStringLiteral("review.score.5")), I18nUtil::reviewScore(5));
    }
};

QTEST_GUILESS_MAIN(TestI18nUtil)
#include "tst_i18nutil.moc"
