// The member login on a device whose credential store cannot be reached (this
// test runs on a dead session bus): a login asked to remember the password tells
// the member once that it could not, and the next start has nothing to sign in with.
#include "FakeGateway.h"
#include "ModelLocator.h"
#include "ScreenDriver.h"
#include "ViewControl.h"
#include "util/SysUtil.h"
#include "views/usercenter/WinUserLogin.h"

namespace {
const QByteArray memberAnswer =
    R"({"login_result":"0","card":{"card_no":"8001","card_type_id":"1","user_name":"张三","rate_code":"MEM"}})";
const QString passwordKey = QString::fromLatin1(ViewControl::SAVED_PASSWORD);
} // namespace

class TestUiLoginNoStore : public QObject
{
    Q_OBJECT
    FakeGateway gw;
    ScreenDriver ui;

    bool login(bool remember)
    {
        ui.home();
        ModelLocator::i()->setUser(nullptr);
        ViewControl::i()->toUserHome();
        if (!ui.waitForScreen("WinUserLogin") || !ui.type("cardNo", QStringLiteral("8001"))
            || !ui.type("password", QStringLiteral("lanting123")))
            return false;
        if (remember != ui.find("savePassword")->property("checked").toBool() && !ui.tap("savePassword"))
            return false;
        return ui.press("loginBtn") && ui.waitFor([] { return ModelLocator::i()->user() != nullptr; });
    }
    // The credential store has answered every write asked so far.
    bool settled() { return ui.waitFor([] { return !SysUtil::credentialBusy(); }, 20000); }

private slots:
    void initTestCase()
    {
        QVERIFY2(qgetenv("DBUS_SESSION_BUS_ADDRESS").contains("nonexistent"),
                 "run by CTest, on a session bus that is not there");
        SysUtil::setCredentialTimeoutMs(3000);
        gw.reply("get_sub_hotel_list", R"({"hotels":[]})");
        gw.reply("card_login", memberAnswer);
        ScreenDriver::Options o;
        o.host = gw.host();
        o.plainHome = true;
        QVERIFY(ui.start(o));
    }
    void cleanupTestCase() { ui.stop(); }

    void toldOnceThatThePasswordWasNotRemembered()
    {
        // Not asked to remember: nothing to tell.
        QVERIFY(login(false));
        QVERIFY(settled());
        QTest::qWait(100);
        QCOMPARE(ui.dialogCount(), 0);

        QVERIFY(login(true));
        QVERIFY(settled());
        QVERIFY(SysUtil::lastCredentialError());
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), QString::fromUtf8(WinUserLogin::NOT_REMEMBERED));
        QCOMPARE(ui.dialogCount(), 1);
        ui.shoot(QStringLiteral("WinUserLogin_notRemembered"));
        QVERIFY(ui.pressAlertOk());

        // Once: a second remembered login on the same device says nothing more.
        QVERIFY(login(true));
        QVERIFY(settled());
        QTest::qWait(100);
        QCOMPARE(ui.dialogCount(), 0);

        // The next start finds no password to sign in with.
        SysUtil::resetForTest();
        QString saved = QStringLiteral("<unanswered>");
        SysUtil::readCookie(passwordKey, QString(), [&](const QString &v) { saved = v; });
        QTRY_VERIFY_WITH_TIMEOUT(saved != QStringLiteral("<unanswered>"), 20000);
        QVERIFY(saved.isEmpty());
    }
};

QTEST_MAIN(TestUiLoginNoStore)
#include "tst_ui_login_nostore.moc"
