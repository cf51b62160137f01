#pragma once

#include "SendCase.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "service/Answer.h"
#include "service/UserManager.h"

#include <QtTest>
#include <memory>

// The member center's state-changing forms: registration, password reset and the
// profile. Each row works on a card of its own, registered on the stand-in for
// it: the stand-in refuses a second card with the same mobile or ID number, and a
// reset gives the card it finds a new password.
namespace memberSends {
inline int next()
{
    static int n = 0;
    return ++n;
}
inline QString mobileOf(int n) { return QStringLiteral("1591234%1").arg(n, 4, 10, QLatin1Char('0')); }
inline QString idOf(int n) { return QStringLiteral("11010119900101%1").arg(n, 4, 10, QLatin1Char('0')); }
inline const QString kPassword = QStringLiteral("Send#2027");
inline const QString kMarryDay = QStringLiteral("2019-05-20");

// Nobody signed in, no order, on the first screen.
inline void signedOut(ScreenDriver &ui)
{
    ui.home();
    ModelLocator::i()->setUser(nullptr);
    ModelLocator::i()->setOrder(nullptr);
}

// Card n on the stand-in, registered as the app does it; its number.
inline QString registered(ScreenDriver &ui, int n)
{
    Card card;
    card.set_user_name(QStringLiteral("测试会员%1").arg(n));
    card.set_password(kPassword);
    card.set_id_card_no(idOf(n));
    card.set_mobile(mobileOf(n));
    auto cardNo = std::make_shared<QString>();
    UserManager::registerCard(&card, [cardNo](const Answer &a) { *cardNo = a.text(QStringLiteral("card_no")); });
    (void)ui.waitFor([cardNo] { return !cardNo->isEmpty(); }, 8000);
    return *cardNo;
}

inline SendCase registerCase()
{
    SendCase c;
    c.name = QStringLiteral("register");
    c.method = QStringLiteral("register_card");
    c.open = [](ScreenDriver &ui, FakeGateway &) {
        signedOut(ui);
        const int n = next();
        if (!ui.open(ViewControl::WIN_USER_LOGIN) || !ui.tap(QStringLiteral("signUp"))
            || !ui.waitForScreen(QStringLiteral("WinRegister")))
            return false;
        return ui.type(QStringLiteral("userName"), QStringLiteral("测试会员%1").arg(n))
               && ui.type(QStringLiteral("password"), kPassword) && ui.type(QStringLiteral("idCardNo"), idOf(n))
               && ui.type(QStringLiteral("mobile"), mobileOf(n)) && ui.tap(QStringLiteral("agree"))
               && ui.find(QStringLiteral("agree"))->property("checked").toBool();
    };
    c.send = [](ScreenDriver &ui) { return ui.press(QStringLiteral("registerBtn")); };
    c.showsSuccess = [](ScreenDriver &ui) {
        return ModelLocator::i()->user() != nullptr || ui.alertText().startsWith(QStringLiteral("注册成功"));
    };
    return c;
}

inline SendCase resetPasswordCase()
{
    SendCase c;
    c.name = QStringLiteral("reset password");
    c.method = QStringLiteral("reset_card_password");
    c.open = [](ScreenDriver &ui, FakeGateway &) {
        signedOut(ui);
        const int n = next();
        if (registered(ui, n).isEmpty())
            return false;
        return ui.open(ViewControl::WIN_USER_LOGIN) && ui.tap(QStringLiteral("forgetPass"))
               && ui.waitForScreen(QStringLiteral("WinResetPassword"))
               && ui.type(QStringLiteral("idCardNo"), idOf(n)) && ui.type(QStringLiteral("mobile"), mobileOf(n));
    };
    c.send = [](ScreenDriver &ui) { return ui.press(QStringLiteral("resetBtn")); };
    // Done: back on the login screen, or told so elsewhere.
    c.showsSuccess = [](ScreenDriver &ui) {
        return ui.onScreen(QStringLiteral("WinUserLogin")) || ui.alertText().contains(QStringLiteral("密码已重置"));
    };
    return c;
}

inline SendCase profileCase()
{
    SendCase c;
    c.name = QStringLiteral("profile save");
    c.method = QStringLiteral("modify_card_profile");
    c.open = [](ScreenDriver &ui, FakeGateway &) {
        signedOut(ui);
        const QString cardNo = registered(ui, next());
        if (cardNo.isEmpty())
            return false;
        UserManager::signIn(cardNo, kPassword, {});
        if (!ui.waitFor([] { return ModelLocator::i()->user() != nullptr; }, 8000))
            return false;
        return ui.open(QStringLiteral("qrc:/Solvane/views/usercenter/WinUserDetail.qml"))
               && ui.tap(QStringLiteral("modify")) && ui.waitForScreen(QStringLiteral("WinModifyProfile"))
               && ui.type(QStringLiteral("marryDay"), kMarryDay);
    };
    c.send = [](ScreenDriver &ui) { return ui.tap(QStringLiteral("submitBtn")); };
    // Done: back on the card, the record holding the new day, or told so elsewhere.
    c.showsSuccess = [](ScreenDriver &ui) {
        Card *member = ModelLocator::i()->user();
        return ui.onScreen(QStringLiteral("WinUserDetail")) || (member && member->marry_day() == kMarryDay)
               || ui.alertText().contains(QStringLiteral("资料已修改"));
    };
    return c;
}
} // namespace memberSends

inline QList<SendCase> memberSendCases()
{
    return {memberSends::registerCase(), memberSends::resetPasswordCase(), memberSends::profileCase()};
}
