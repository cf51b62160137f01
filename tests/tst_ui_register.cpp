// Registration on its real screens against the stand-in: the checks in their
// order, the ID types, the card kept across the picker and the agreement page,
// refusals of the stand-in, and the sign-in without any stored login.
#include "tst_member_steps.h"

#include "model/Order.h"
#include "views/usercenter/WinChooseIdCardType.h"
#include "views/usercenter/WinRegister.h"

#include <QFile>

namespace {
const QString kName = QStringLiteral("林晓澜");
// The tests search everything printed and the settings file for this exact text, so it must stay
// something that no ordinary message would contain.
const QString kPassword = QStringLiteral("Lan7ing#88");
// Eighteen characters, which type 11 accepts. The "17 characters, type 11" row is this number
// without its last digit.
const QString kId = QStringLiteral("320102199501015678");
const QString kMobile = QStringLiteral("13911112222");
const QString kEmail = QStringLiteral("xiaolan.lin@example.com");

// Everything the app prints while the tests run.
QStringList g_printed;
// Stays null until initTestCase installs capture, hence the check before forwarding.
QtMessageHandler g_previous = nullptr;
// Keeps a copy of the message text and hands the message on to the handler that was there before,
// so the usual test log still shows it.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_printed.append(message);
    if (g_previous)
        g_previous(type, context, message);
}
} // namespace

// Each test opens the form through the login screen, fills it, presses registerBtn and then looks
// at three places: the alert or screen the guest gets, the request counted and kept by m.gw, and
// the user held by ModelLocator. The same card data is registered again and again, so the tests
// rely on init() clearing what the one before left.
class TestUiRegister : public QObject
{
    Q_OBJECT
    MemberScreens m;
    // Refers into m, so m has to stay declared above it: members are built in the order of their
    // declaration.
    ScreenDriver &ui = m.ui;

    // Takes the guest's way through the login screen, which leaves WinUserLogin below the form.
    // backDropsTheCard needs it there to go back to.
    bool openForm()
    {
        if (!ui.open(ViewControl::WIN_USER_LOGIN))
            return false;
        return ui.tap(QStringLiteral("signUp")) && ui.waitForScreen(QStringLiteral("WinRegister"));
    }
    // Looks the form up anew at each call, since the screen may have been made again in between.
    // Null when WinRegister is not found, so callers that use the result directly open the form
    // first.
    Card *card() { return ui.screen<WinRegister>() ? ui.screen<WinRegister>()->card() : nullptr; }
    // Types the five text fields and stops at the first that fails. The ID type, the sex and the
    // agreement are set separately.
    bool fill(const QString &name, const QString &password, const QString &id, const QString &mobile, const QString &email)
    {
        return ui.type(QStringLiteral("userName"), name) && ui.type(QStringLiteral("password"), password)
               && ui.type(QStringLiteral("idCardNo"), id) && ui.type(QStringLiteral("mobile"), mobile)
               && ui.type(QStringLiteral("email"), email);
    }
    // A tap toggles the box, so one that is already checked is left alone. After a tap the box is
    // read again, so a tap that did not take effect gives false.
    bool agree()
    {
        if (ui.find(QStringLiteral("agree"))->property("checked").toBool())
            return true;
        return ui.tap(QStringLiteral("agree")) && ui.find(QStringLiteral("agree"))->property("checked").toBool();
    }
    // The password is compared with kPassword, so this suits only forms filled with it. A QCOMPARE
    // that fails here marks the test as failed but returns from this helper alone; the calling
    // test runs on.
    void checkFormShows(const QString &name, const QString &id, const QString &mobile, const QString &email)
    {
        QCOMPARE(ui.text("userName"), name);
        QCOMPARE(ui.text("password"), kPassword);
        QCOMPARE(ui.text("idCardNo"), id);
        QCOMPARE(ui.text("mobile"), mobile);
        QCOMPARE(ui.text("email"), email);
    }

private slots:
    void initTestCase()
    {
        // Installed before the app starts, so that what it prints while starting is searched as
        // well.
        g_previous = qInstallMessageHandler(capture);
        QVERIFY(m.start());
    }
    // The failure text is fixed and leaves out the offending line, because printing that line
    // would put the password into the test log.
    void cleanupTestCase()
    {
        // No registration password in anything the app printed.
        for (const QString &line : std::as_const(g_printed))
            QVERIFY2(!line.contains(kPassword), "a password was printed");
        m.stop();
        // Restored last, after the app has stopped, so messages printed while stopping still pass
        // through capture.
        qInstallMessageHandler(g_previous);
    }
    void init() { QVERIFY(m.clean()); }

    void opensAsANewCard()
    {
        QVERIFY(openForm());
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("会员注册"));
        // The label is followed by a blank and more text, so only the part before the first blank
        // is compared.
        QCOMPARE(ui.text("idCardType").section(' ', 0, 0), QStringLiteral("身份证"));
        // A new card starts with this box checked, which goes out as gender 0. Tests that want
        // gender 1 tap it once.
        QVERIFY(ui.find(QStringLiteral("sex"))->property("checked").toBool());
        QVERIFY(!ui.find(QStringLiteral("agree"))->property("checked").toBool());
        QVERIFY(fill(kName, kPassword, kId, kMobile, kEmail));
        // The password echoes as dots, also in the picture.
        QCOMPARE(ui.find(QStringLiteral("password"))->property("echoMode").toInt(), 2);
        // displayText is what the field draws. The text property still holds the typed characters,
        // which is why checkFormShows can compare them.
        QVERIFY(ui.find(QStringLiteral("password"))->property("displayText").toString() != kPassword);
        ui.shoot(QStringLiteral("WinRegister"));
    }

    // The rows follow the order of the checks: name, password, ID number present, ID number
    // format, a mobile or an e-mail present, mobile format, e-mail format, agreement. A new check
    // needs its row at its own place, with the later fields left wrong as well.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        // The codes are those listed in idTypePicker: 11 is the ID card, 93 the passport and 40
        // the Taiwan pass.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QString>("alert");
        // Each row breaks one check and every later one, so only the order gives its message.
        QTest::newRow("blank name") << "   " << " " << 11 << "" << "" << "bad" << false << "请输入您的姓名";
        QTest::newRow("blank password") << kName << "   " << 11 << "" << "" << "" << false << "请输入您的密码";
        // The mobile "12" and the e-mail "x" are wrong too, yet the missing number is what gets
        // reported, since it is checked before both.
        QTest::newRow("no number") << kName << kPassword << 11 << "" << "12" << "x" << false << "请输入您的证件号";
        // Three blanks count as no number, and a type other than 11 still has to have one.
        QTest::newRow("blank number, other type") << kName << kPassword << 93 << "   " << "" << "" << false << "请输入您的证件号";
        QTest::newRow("17 characters, type 11") << kName << kPassword << 11 << "32010219950101567" << "" << "" << false
                                                << "您输入的证件号格式不正确";
        QTest::newRow("blank mobile and e-mail") << kName << kPassword << 11 << kId << "   " << "  " << false
                                                 << "请输入您的手机号码或电子邮箱";
        // The mobile is not trimmed before its format is checked, so one trailing blank makes a
        // good number fail. A mobile of blanks alone counts as absent instead, as the row above
        // shows.
        QTest::newRow("mobile with a trailing blank") << kName << kPassword << 11 << kId << kMobile + " " << "bad" << false
                                                      << "您输入的手机号码格式不正确";
        QTest::newRow("bad e-mail") << kName << kPassword << 11 << kId << kMobile << "lin@" << false
                                    << "您输入的电子邮箱格式不正确";
        QTest::newRow("not agreed") << kName << kPassword << 11 << kId << kMobile << kEmail << false << "请遵守注册协议";
        QTest::newRow("type 40 ignores a bad number") << kName << kPassword << 40 << "???" << "" << "" << true
                                                      << "请输入您的手机号码或电子邮箱";
    }
    void checksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(bool, agreed);
        QFETCH(QString, alert);
        QVERIFY(openForm());
        // Sets the type on the card itself, without the picker, which has tests of its own.
        card()->set_id_card_type_id(type);
        QVERIFY(fill(name, password, id, mobile, email));
        if (agreed)
            QVERIFY(agree());
        QVERIFY(ui.press(QStringLiteral("registerBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), alert);
        // The first failed check ends the run; the later ones, broken as well, must not add alerts
        // of their own.
        QCOMPARE(ui.dialogCount(), 1);
        if (QTest::currentDataTag() == QByteArray("bad e-mail"))
            ui.shoot(QStringLiteral("WinRegister_check"));
        QVERIFY(ui.pressAlertOk());
        // Leaves time for a request sent by mistake to reach the gateway. Counted at once, it
        // could be missed and the zero below would prove nothing.
        QTest::qWait(100);
        QCOMPARE(m.gw.count(QStringLiteral("register_card")), 0);
        QVERIFY(ui.onScreen(QStringLiteral("WinRegister")));
        QCOMPARE(ui.text("userName"), name);
    }

    // Numbers that pass, and the request the stand-in takes.
    void registersWithTheCard_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("sexOn");
        // What the request must carry as the ID number. It equals the typed one except for type
        // 40, where "H1234567" is typed and an empty number goes out.
        QTest::addColumn<QString>("sentId");
        QTest::newRow("ID card, both contacts") << 11 << kId << kMobile << kEmail << true << kId;
        // Blanks, dash and slash pass for a passport and are sent unchanged; the format check that
        // refuses 17 characters concerns type 11.
        QTest::newRow("passport, any number") << 93 << "E 12-34/x" << kMobile << "" << false << "E 12-34/x";
        QTest::newRow("type 40, number cleared") << 40 << "H1234567" << "" << kEmail << true << "";
        // The blank mobile is no obstacle as long as there is an e-mail: one contact is enough.
        QTest::newRow("only an e-mail") << 11 << kId << "  " << kEmail << false << kId;
    }
    void registersWithTheCard()
    {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(bool, sexOn);
        QFETCH(QString, sentId);
        QVERIFY(openForm());
        card()->set_id_card_type_id(type);
        QVERIFY(fill(kName, kPassword, id, mobile, email));
        // The box starts checked, so a single tap clears it.
        if (!sexOn)
            QVERIFY(ui.tap(QStringLiteral("sex")));
        QVERIFY(agree());
        QVERIFY(ui.press(QStringLiteral("registerBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
        // The login screen and the form must both be gone, not merely covered, so that back cannot
        // lead into a finished registration.
        QCOMPARE(m.levelNames(), QStringList{"TestHome"});
        // Told once, the card number to log in with.
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.dialogCount(), 1);
        QVERIFY(ui.alertText().startsWith(QStringLiteral("注册成功")));
        QVERIFY2(ui.alertText().contains(ModelLocator::i()->user()->card_no()), qPrintable(ui.alertText()));

        const auto q = m.gw.lastQuery(QStringLiteral("register_card"));
        QCOMPARE(q.value("card.user_name"), kName);
        QCOMPARE(q.value("card.password"), kPassword);
        QCOMPARE(q.value("card.id_card_type_id"), QString::number(type));
        QCOMPARE(q.value("card.id_card_no"), sentId);
        QCOMPARE(q.value("card.gender"), sexOn ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(q.value("card.is_actived"), QStringLiteral("true"));
        // The key itself must be missing; an empty card number in the request would fail here too.
        QVERIFY(!q.contains("card.card_no"));

        // Signed in as the stand-in's new card, with nothing stored on the device.
        Card *member = ModelLocator::i()->user();
        QVERIFY(member);
        // toLongLong gives 0 for an empty text or one that is not a number, so such a card number
        // fails here as well.
        QVERIFY(member->card_no().toLongLong() > 8800004);
        QCOMPARE(member->card_type_id(), QStringLiteral("1"));
        QCOMPARE(member->rate_code(), QStringLiteral("MEM"));
        QCOMPARE(member->user_name(), kName);
        // The member kept in memory carries no password either, though the request was sent with
        // one.
        QCOMPARE(member->password(), QString());
        QCOMPARE(SysUtil::getCookieString(QString::fromLatin1(ViewControl::SAVED_CARD_NO)), QString());
        QCOMPARE(SysUtil::getCookieString(QString::fromLatin1(ViewControl::SAVED_PASSWORD)), QString());
        QFile settings(SysUtil::settingsFileName());
        // With nothing stored the file may not exist, and then there is nothing to search; failing
        // to open it is no failure of the test.
        if (settings.open(QIODevice::ReadOnly))
            QVERIFY(!settings.readAll().contains(kPassword.toUtf8()));
        // The stand-in knows the card with that password.
        const QString cardNo = member->card_no();
        // cardNo is a copy, so the comparison below does not depend on what signing in does to the
        // Card that member points to.
        QVERIFY(m.signIn(cardNo, kPassword));
        QCOMPARE(ModelLocator::i()->user()->card_no(), cardNo);
    }

    void idTypePicker()
    {
        QVERIFY(openForm());
        QVERIFY(ui.tap(QStringLiteral("idCardType")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinChooseIdCardType")));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("选择证件类型"));
        const QStringList expected{"身份证", "护照", "户口簿", "港澳居民来往内地通行证", "台湾居民来往大陆通行证", "军官证", "警官证",
                                   "士兵证", "港澳通行证", "台湾通行证", "其他证件", "外国人永久居留证", "驾驶证"};
        const QVariantList items = ui.screen<WinChooseIdCardType>()->items();
        QStringList labels;
        QList<int> codes;
        for (const QVariant &i : items) {
            labels << i.toMap().value("label").toString();
            codes << i.toMap().value("id").toInt();
        }
        QCOMPARE(labels, expected);
        // Labels and codes are compared as two lists, and the position pairs them: the tenth
        // label, 台湾通行证, belongs to the tenth code, 40. A new type has to be added to both at the
        // same place.
        QCOMPARE(codes, (QList<int>{11, 93, 13, 31, 41, 90, 91, 92, 32, 40, 99, 116, 124}));
        ui.shoot(QStringLiteral("WinChooseIdCardType"));
    }

    void cardKeptAcrossPickerAndAgreement()
    {
        QVERIFY(openForm());
        // Typed while the type is still 11, for which eight characters would be refused. Nothing
        // checks the number until registerBtn is pressed, and by then the type is 93.
        QVERIFY(fill(kName, kPassword, QStringLiteral("E7654321"), kMobile, kEmail));
        QVERIFY(ui.tap(QStringLiteral("sex")));
        QVERIFY(agree());
        // Kept to compare the pointer itself later: the form has to come back with the very same
        // Card, and a copy with equal values would fail.
        Card *before = card();

        QVERIFY(ui.tap(QStringLiteral("idCardType")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinChooseIdCardType")));
        // The rows of the picker are named by their code, here 93 for the passport.
        QVERIFY(ui.tap(QStringLiteral("idCardType_93")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinRegister")));
        QCOMPARE(card(), before);
        QCOMPARE(ui.text("idCardType").section(' ', 0, 0), QStringLiteral("护照"));
        checkFormShows(kName, QStringLiteral("E7654321"), kMobile, kEmail);

        QVERIFY(ui.press(QStringLiteral("agreementLink")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAgreement")));
        QCOMPARE(ui.text("titleLabel"), QStringLiteral("注册协议"));
        const QString statement = ui.text("lbl");
        // The length and the four section headings stand in for the whole text, so its wording can
        // change without breaking the test, while an empty page or a short error text still fails.
        QVERIFY2(statement.size() > 500, qPrintable(QString::number(statement.size())));
        for (const char *heading : {"一、", "二、", "三、", "四、"})
            QVERIFY2(statement.contains(QString::fromUtf8(heading)), heading);
        ui.shoot(QStringLiteral("WinAgreement"));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinRegister")));
        QCOMPARE(card(), before);
        QCOMPARE(ui.text("idCardType").section(' ', 0, 0), QStringLiteral("护照"));
        checkFormShows(kName, QStringLiteral("E7654321"), kMobile, kEmail);
        // The two boxes survive the trip as well: the sex as cleared above, the agreement as
        // ticked.
        QVERIFY(!ui.find(QStringLiteral("sex"))->property("checked").toBool());
        QVERIFY(ui.find(QStringLiteral("agree"))->property("checked").toBool());

        // Leaving the picker by the back key, or by its own back control, keeps the type.
        for (bool key : {true, false}) {
            QVERIFY(ui.tap(QStringLiteral("idCardType")));
            QVERIFY(ui.waitForScreen(QStringLiteral("WinChooseIdCardType")));
            QVERIFY(key ? ui.back() : ui.press(QStringLiteral("appBackBtn")));
            QVERIFY(ui.waitForScreen(QStringLiteral("WinRegister")));
            QCOMPARE(card(), before);
            QCOMPARE(card()->id_card_type_id(), 93);
            checkFormShows(kName, QStringLiteral("E7654321"), kMobile, kEmail);
        }

        // And the registration goes out with all of it.
        QVERIFY(ui.press(QStringLiteral("registerBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
        const auto q = m.gw.lastQuery(QStringLiteral("register_card"));
        QCOMPARE(q.value("card.id_card_type_id"), QStringLiteral("93"));
        QCOMPARE(q.value("card.gender"), QStringLiteral("1"));
        QCOMPARE(q.value("card.email"), kEmail);
    }

    // What the stand-in refuses shows its text; the form keeps everything.
    void takenByAnotherMember_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("alert");
        QTest::newRow("mobile") << kId << "13800138001" << "" << "该手机号码已注册会员";
        QTest::newRow("e-mail") << kId << "" << "xiaolan.wang@example.com" << "该电子邮箱已注册会员";
        QTest::newRow("ID number") << "310101199003071234" << kMobile << "" << "该证件号码已注册会员";
    }
    void takenByAnotherMember()
    {
        QFETCH(QString, id);
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(QString, alert);
        QVERIFY(openForm());
        QVERIFY(fill(kName, kPassword, id, mobile, email));
        QVERIFY(agree());
        QVERIFY(ui.press(QStringLiteral("registerBtn")));
        QVERIFY(ui.waitForAlert());
        QCOMPARE(ui.alertText(), alert);
        if (QTest::currentDataTag() == QByteArray("mobile"))
            ui.shoot(QStringLiteral("WinRegister_taken"));
        QVERIFY(ui.pressAlertOk());
        QVERIFY(ui.onScreen(QStringLiteral("WinRegister")));
        checkFormShows(kName, id, mobile, email);
        // A refusal signs nobody in.
        QCOMPARE(ModelLocator::i()->user(), nullptr);

        // Mended, the same control registers.
        QVERIFY(ui.type(QStringLiteral("idCardNo"), kId));
        QVERIFY(ui.type(QStringLiteral("mobile"), kMobile));
        QVERIFY(ui.type(QStringLiteral("email"), kEmail));
        QVERIFY(ui.press(QStringLiteral("registerBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
        QVERIFY(ModelLocator::i()->user());
    }

    void duringABookingEndsOnTheOrderForm()
    {
        ModelLocator::i()->setCurrentHotelId(QStringLiteral("1202"));
        // The room type below has to be set on the order that exists after this reset, which is
        // also the one compared at the end.
        ModelLocator::i()->resetOrder();
        Order *order = ModelLocator::i()->order();
        order->set_room_type_id(12022);
        ui.home();
        // The true marks a login during a booking. It is what makes the registration end on the
        // order form and not on the home screen, where openForm's way leads.
        ViewControl::i()->showLogin(true);
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        QVERIFY(ui.tap(QStringLiteral("signUp")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinRegister")));
        QVERIFY(fill(kName, kPassword, kId, kMobile, kEmail));
        QVERIFY(agree());
        QVERIFY(ui.press(QStringLiteral("registerBtn")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinCreateOrder")));
        // WinCreateOrder takes the place of the registration form, and the login screen stays
        // below it.
        QCOMPARE(m.levelNames(), (QStringList{"TestHome", "WinUserLogin", "WinCreateOrder"}));
        // The booking goes on with the same Order. The checks after this show that the new
        // member's card number, contact data and rate code were written into it.
        QCOMPARE(ModelLocator::i()->order(), order);
        QVERIFY(ModelLocator::i()->user());
        QCOMPARE(order->card_no(), ModelLocator::i()->user()->card_no());
        QCOMPARE(order->contacter(), kName);
        QCOMPARE(order->mobile(), kMobile);
        QCOMPARE(order->email(), kEmail);
        QCOMPARE(order->rate_code(), QStringLiteral("MEM"));
    }

    // The answer arrives while the guest reads the agreement: the new member is
    // signed in and told the card number over that page; once read, the
    // registration's screens go as the form would have left them.
    void lateAnswerUnderTheAgreement_data()
    {
        QTest::addColumn<bool>("booking");
        QTest::newRow("no booking") << false;
        QTest::newRow("during a booking") << true;
    }
    void lateAnswerUnderTheAgreement()
    {
        QFETCH(bool, booking);
        Order *order = nullptr;
        if (booking) {
            ModelLocator::i()->setCurrentHotelId(QStringLiteral("1202"));
            ModelLocator::i()->resetOrder();
            order = ModelLocator::i()->order();
            order->set_room_type_id(12022);
            ui.home();
            ViewControl::i()->showLogin(true);
            QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
            QVERIFY(ui.tap(QStringLiteral("signUp")));
            QVERIFY(ui.waitForScreen(QStringLiteral("WinRegister")));
        } else {
            QVERIFY(openForm());
        }
        QVERIFY(fill(kName, kPassword, kId, kMobile, kEmail));
        QVERIFY(agree());
        // The delay must outlast the press and the opening of the agreement, or the answer would
        // still find the form on top. It must also stay well below the 5000 allowed for the alert.
        QVERIFY(m.gw.setFault(QStringLiteral("register_card"), QStringLiteral("slow"), 1500));
        QVERIFY(ui.press(QStringLiteral("registerBtn")));
        // The form is left only once the request has reached the gateway, so the test is surely
        // about a late answer and not about one never asked for.
        QVERIFY(m.gw.waitFor(QStringLiteral("register_card")));
        QVERIFY(ui.press(QStringLiteral("agreementLink")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAgreement")));

        QVERIFY(ui.waitForAlert(5000));
        Card *member = ModelLocator::i()->user();
        QVERIFY(member);
        QVERIFY(member->card_no().toLongLong() > 8800004);
        QCOMPARE(member->user_name(), kName);
        QCOMPARE(member->password(), QString());
        QVERIFY2(ui.alertText().contains(member->card_no()), qPrintable(ui.alertText()));
        // The alert lies over the agreement, and that page stays until the guest has confirmed it.
        // Only then do the screens change.
        QVERIFY(ui.onScreen(QStringLiteral("WinAgreement")));
        QCOMPARE(ui.dialogCount(), 1);
        if (!booking)
            ui.shoot(QStringLiteral("WinRegister_lateAnswer"));
        QVERIFY(ui.pressAlertOk());
        if (booking) {
            QVERIFY(ui.waitForScreen(QStringLiteral("WinCreateOrder")));
            QCOMPARE(m.levelNames(), (QStringList{"TestHome", "WinUserLogin", "WinCreateOrder"}));
            QCOMPARE(order->card_no(), member->card_no());
            QCOMPARE(order->contacter(), kName);
        } else {
            QVERIFY(ui.waitForScreen(QStringLiteral("TestHome")));
            QCOMPARE(m.levelNames(), QStringList{"TestHome"});
        }
        // The card number is told once: no second alert may follow when the screens go.
        QCOMPARE(ui.dialogCount(), 0);
        QCOMPARE(m.gw.count(QStringLiteral("register_card")), 1);
        QCOMPARE(ModelLocator::i()->user(), member);
    }

    // While the registration is on its way the form is shut, also when it is made
    // again on the way back from the agreement; the answer then finds it on top.
    void shutUntilItsAnswer()
    {
        QVERIFY(openForm());
        QVERIFY(fill(kName, kPassword, kId, kMobile, kEmail));
        QVERIFY(agree());
        // Longer than in the test above, because the guest also goes back to the form, and every
        // control is checked there before the answer may arrive.
        QVERIFY(m.gw.setFault(QStringLiteral("register_card"), QStringLiteral("slow"), 2500));
        QVERIFY(ui.press(QStringLiteral("registerBtn")));
        QVERIFY(m.gw.waitFor(QStringLiteral("register_card")));
        QVERIFY(ui.press(QStringLiteral("agreementLink")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinAgreement")));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinRegister")));
        // Shows that the answer is still outstanding. Were the member already signed in, the
        // checks below would look at the wrong moment.
        QVERIFY(ModelLocator::i()->user() == nullptr);
        for (const char *name : {"registerBtn", "userName", "password", "idCardNo", "mobile", "email", "idCardType",
                                 "sex", "agree"})
            QVERIFY2(!ui.item(QLatin1String(name))->isEnabled(), name);
        QCOMPARE(ui.text("registerBtn"), QStringLiteral("正在注册…"));
        ui.shoot(QStringLiteral("WinRegister_sending"));
        // These two only have to be carried out as input. That they have no effect is shown by the
        // form staying on top and, at the end, by the single request counted.
        QVERIFY(ui.press(QStringLiteral("registerBtn")));
        QVERIFY(ui.tap(QStringLiteral("idCardType")));
        QVERIFY(ui.onScreen(QStringLiteral("WinRegister")));

        QVERIFY(ui.waitForScreen(QStringLiteral("TestHome"), 5000));
        QVERIFY(ModelLocator::i()->user());
        QVERIFY(ui.waitForAlert());
        QVERIFY2(ui.alertText().contains(ModelLocator::i()->user()->card_no()), qPrintable(ui.alertText()));
        QCOMPARE(ui.dialogCount(), 1);
        QCOMPARE(m.gw.count(QStringLiteral("register_card")), 1);
    }

    // Leaving the form towards the login screen gives the card up, unlike a visit to the picker or
    // the agreement, so the next form starts empty, the password included.
    void backDropsTheCard()
    {
        QVERIFY(openForm());
        QVERIFY(fill(kName, kPassword, kId, kMobile, kEmail));
        QVERIFY(ui.back());
        QVERIFY(ui.waitForScreen(QStringLiteral("WinUserLogin")));
        QVERIFY(ui.tap(QStringLiteral("signUp")));
        QVERIFY(ui.waitForScreen(QStringLiteral("WinRegister")));
        QCOMPARE(ui.text("userName"), QString());
        QCOMPARE(ui.text("password"), QString());
        QCOMPARE(m.gw.count(QStringLiteral("register_card")), 0);
    }
};

QTEST_MAIN(TestUiRegister)
#include "tst_ui_register.moc"
