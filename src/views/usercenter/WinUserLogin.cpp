#include "views/usercenter/WinUserLogin.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Order.h"
#include "service/InFlight.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "util/I18nUtil.h"
#include "util/SysUtil.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"

#include <QPointer>
#include <cmath>

WinUserLogin::WinUserLogin(QQuickItem *parent) : QQuickItem(parent)
{
    connect(InFlight::instance(), &InFlight::changed, this, &WinUserLogin::sendingChanged);
    connect(ModelLocator::i(), &ModelLocator::orderChanged, this, &WinUserLogin::bookingVisibleChanged);
    connect(ModelLocator::i(), &ModelLocator::userChanged, this, &WinUserLogin::bookingVisibleChanged);
}

void WinUserLogin::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
    emit bookingVisibleChanged();
}

bool WinUserLogin::bookingVisible() const
{
    // Only a room-type row passes a flag, and only while its order is in progress.
    return m_screenData.typeId() == QMetaType::Bool && m_screenData.toBool() && ModelLocator::i()->order()
           && !ModelLocator::i()->user();
}

QString WinUserLogin::checkMessage(const QString &cardNo, const QString &password)
{
    if (cardNo.trimmed().isEmpty())
        return QStringLiteral("卡号不能为空");
    if (password.trimmed().isEmpty())
        return QStringLiteral("密码不能为空");
    return QString();
}

bool WinUserLogin::isSuccess(const QVariant &loginResult)
{
    const QString text = CloneUtil::toText(loginResult).trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && v == 0;
}

QString WinUserLogin::resultText(const QVariant &loginResult)
{
    const QString text = I18nUtil::cardLoginResult(CloneUtil::toWhole(loginResult));
    // A code the bundle does not know still tells the member the login failed.
    return text.isEmpty() ? QStringLiteral("登录失败") : text;
}

void WinUserLogin::init()
{
    m_savedCardNo = SysUtil::getCookieString(QString::fromLatin1(ViewControl::SAVED_CARD_NO), QStringLiteral(""));
    emit savedCardNoChanged();
}

bool WinUserLogin::sending()
{
    return InFlight::instance()->has(QLatin1String(SENDING_KEY));
}

QString WinUserLogin::failureText(const Fault &fault)
{
    if (fault.kind() == Fault::Refused)
        return fault.message();
    // A login changes nothing on the server: trying again is safe.
    return QStringLiteral("登录失败（") + fault.message() + QStringLiteral("），请稍后再试。");
}

void WinUserLogin::login(const QString &cardNo, const QString &password, bool savePassword)
{
    if (sending())
        return;
    const QString message = checkMessage(cardNo, password);
    if (!message.isNull()) {
        Dialog::alert(message, this);
        return;
    }
    const QString key = QLatin1String(SENDING_KEY);
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return;
    // The answer is handled by the login itself, not by this screen: the guest may
    // have opened registration over it, or left it.
    const QVariant data = m_screenData;
    const bool nobodyBefore = !ModelLocator::i()->user();
    QPointer<WinUserLogin> self(this);
    UserManager::signIn(cardNo, password,
                        InFlight::ending(key, ticket,
                                         [self, cardNo, password, savePassword, data, nobodyBefore](const Answer &answer) {
                                             if (self && isTopScreen(self))
                                                 self->onComplete(answer, cardNo, password, savePassword);
                                             else
                                                 answered(answer, cardNo, password, savePassword, data, nobodyBefore);
                                         }),
                        InFlight::ending(key, ticket, [](const Fault &fault) {
                            Dialog::alert(failureText(fault), shownScreen<WinUserLogin>());
                        }));
}

void WinUserLogin::store(const QString &cardNo, const QString &password, bool savePassword)
{
    // Stored whatever the result, as the member typed them.
    SysUtil::setCookie(QString::fromLatin1(ViewControl::SAVED_CARD_NO), cardNo);
    if (savePassword)
        SysUtil::setCookie(QString::fromLatin1(ViewControl::SAVED_PASSWORD), password, [](bool stored) {
            // The next start would sign nobody in: say so, but not at every login.
            static bool told = false;
            if (stored || told)
                return;
            told = true;
            Dialog::alert(QString::fromUtf8(NOT_REMEMBERED));
        });
}

void WinUserLogin::goOn(const QVariant &screenData)
{
    ViewControl *vc = ViewControl::i();
    Order *order = ModelLocator::i()->order();
    if (order)
        vc->showHotelDetail(order->hotel_id());
    else if (screenData.typeId() == QMetaType::QString && screenData.toString() == QLatin1String(SHAKE_PHONE))
        vc->push(WIN_SHAKE_PHONE);
    else
        vc->toUserHome();
}

int WinUserLogin::loginLevel()
{
    return int(ViewControl::i()->levelUrls().lastIndexOf(QUrl(QString::fromLatin1(ViewControl::WIN_USER_LOGIN))));
}

void WinUserLogin::answered(const Answer &answer, const QString &cardNo, const QString &password, bool savePassword,
                            const QVariant &screenData, bool nobodyBefore)
{
    if (WinUserLogin *form = shownScreen<WinUserLogin>()) {
        form->onComplete(answer, cardNo, password, savePassword);
        return;
    }
    ModelLocator *ml = ModelLocator::i();
    const int level = loginLevel();
    if (level < 1) {
        // The guest backed out of the login: it takes no effect, and nothing is stored.
        if (nobodyBefore && ml->user()) {
            ml->setUser(nullptr);
            Dialog::alert(QString::fromUtf8(NOT_TAKEN_TEXT));
        }
        return;
    }
    // The login screen is still in the stack under another screen (registration,
    // password reset, the order form): the login takes its whole effect.
    store(cardNo, password, savePassword);
    const QString result = QStringLiteral("login_result");
    if (!isSuccess(answer.text(result))) {
        Dialog::alert(resultText(answer.whole(result)));
        return;
    }
    ViewControl::i()->popTo(level);
    goOn(screenData);
    Dialog::alert(signedInText(cardNo));
}

QString WinUserLogin::signedInText(const QString &cardNo)
{
    return QStringLiteral("登录成功，您已用卡号%1登录。").arg(cardNo);
}

void WinUserLogin::onComplete(const Answer &answer, const QString &cardNo, const QString &password,
                              bool savePassword)
{
    store(cardNo, password, savePassword);

    const QString result = QStringLiteral("login_result");
    if (!isSuccess(answer.text(result))) {
        Dialog::alert(resultText(answer.whole(result)), this);
        return;
    }
    // Read before the pop: this screen goes with it.
    const QVariant data = m_screenData;
    ViewControl::i()->back();
    goOn(data);
}

void WinUserLogin::back()
{
    ViewControl::i()->back();
    ModelLocator::i()->setOrder(nullptr);
}

void WinUserLogin::booking()
{
    ViewControl::i()->showOrderForm();
}

void WinUserLogin::signUp()
{
    ViewControl::i()->push(WIN_REGISTER);
}

void WinUserLogin::forget()
{
    ViewControl::i()->push(WIN_RESET_PASSWORD);
}
