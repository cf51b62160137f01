#pragma once

#include "service/Answer.h"
#include "service/Fault.h"
#include <QQuickItem>
#include <QString>
#include <QVariant>

// The member login: card number and password, the remembered card number and,
// when asked, the remembered password; the way on after a login.
class WinUserLogin : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Nothing, the hotel's allow_anonymous flag (from a room-type row), or "ShakePhone".
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QString savedCardNo READ savedCardNo NOTIFY savedCardNoChanged)
    // The book-without-login control: a booking is under way at a hotel that allows it.
    Q_PROPERTY(bool bookingVisible READ bookingVisible NOTIFY bookingVisibleChanged)
    // A login is on its way: the login control does nothing.
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
public:
    static constexpr const char *SHAKE_PHONE = "ShakePhone";
    static constexpr const char *WIN_SHAKE_PHONE = "qrc:/Solvane/views/custom/ShakePhone.qml";
    static constexpr const char *WIN_REGISTER = "qrc:/Solvane/views/usercenter/WinRegister.qml";
    static constexpr const char *WIN_RESET_PASSWORD = "qrc:/Solvane/views/usercenter/WinResetPassword.qml";
    static constexpr const char *SENDING_KEY = "login";
    // A login whose answer came after the guest left the login screen.
    static constexpr const char *NOT_TAKEN_TEXT = "您已离开登录页面，这次登录没有生效。如需登录，请重新登录。";
    // Said once a run when the device could not keep a password to remember.
    static constexpr const char *NOT_REMEMBERED = "未能记住密码：本机无法安全保存密码，下次启动请重新登录。";

    explicit WinUserLogin(QQuickItem *parent = nullptr);

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    QString savedCardNo() const { return m_savedCardNo; }
    bool bookingVisible() const;
    static bool sending();

    // The first failed check's message, or a null text.
    static QString checkMessage(const QString &cardNo, const QString &password);
    // "0" or 0 (any number equal to 0) is success.
    static bool isSuccess(const QVariant &loginResult);
    static QString resultText(const QVariant &loginResult);
    // What the member reads when no login result came: the server's refusal, or
    // why the answer did not come.
    static QString failureText(const Fault &fault);
    // What the member reads when the login took effect under another screen.
    static QString signedInText(const QString &cardNo);

    Q_INVOKABLE void init();
    Q_INVOKABLE void login(const QString &cardNo, const QString &password, bool savePassword);
    Q_INVOKABLE void onComplete(const Answer &answer, const QString &cardNo, const QString &password,
                                bool savePassword);
    Q_INVOKABLE void back();
    Q_INVOKABLE void booking();
    // The registration link ("register" is a C++ keyword).
    Q_INVOKABLE void signUp();
    Q_INVOKABLE void forget();

signals:
    void screenDataChanged();
    void savedCardNoChanged();
    void bookingVisibleChanged();
    void sendingChanged();

private:
    // A login's answer, whatever screen is up: all of its effect or none.
    static void answered(const Answer &answer, const QString &cardNo, const QString &password, bool savePassword,
                         const QVariant &screenData, bool nobodyBefore);
    // The saved card number and, when asked, the password.
    static void store(const QString &cardNo, const QString &password, bool savePassword);
    // Where a login leads, once the login screen is gone.
    static void goOn(const QVariant &screenData);
    // The index of the login screen's level in the stack, -1 when it is gone.
    static int loginLevel();

    QVariant m_screenData;
    QString m_savedCardNo;
};
