#include "ViewControl.h"

#include "AppConfig.h"
#include "model/RecordList.h"
#include "views/components/Dialog.h"
#include "views/components/Modals.h"

#include <QDebug>
#include <QJSEngine>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUrlQuery>
#include <cmath>

#include "util/Callback.h"
#include "ModelLocator.h"
#include "ServiceControl.h"
#include "model/Card.h"
#include "model/CardLog.h"
#include "model/MemberHistory.h"
#include "model/Order.h"
#include "model/Vouchers.h"
#include "model/Hotel.h"
#include "service/InFlight.h"
#include "service/UserManager.h"
#include "views/components/SendFailure.h"
#include "util/CloneUtil.h"

void ViewControl::setNavigator(QObject *stack)
{
    if (m_navigator == stack)
        return;
    m_navigator = stack;
    emit navigatorChanged();
}

QQuickItem *ViewControl::app() const
{
    return m_app;
}

void ViewControl::setApp(QQuickItem *app)
{
    if (m_app == app)
        return;
    m_app = app;
    emit appChanged();
}

QList<QUrl> ViewControl::levelUrls() const
{
    QList<QUrl> urls;
    for (const Level &l : m_levels)
        urls << l.url;
    return urls;
}

namespace {
// Marks an object that went down as a return object: it is never deleted here.
constexpr const char *handedDownKey = "_svHandedDown";
} // namespace

// Data objects without an owner (lists built by a move, for instance) belong to
// the stack while their level lives; QML must never collect them.
QVariant ViewControl::keep(const QVariant &value)
{
    if (QObject *o = value.value<QObject *>()) {
        if (!o->parent())
            o->setParent(this);
        QJSEngine::setObjectOwnership(o, QJSEngine::CppOwnership);
    }
    return value;
}

bool ViewControl::show(const Level &level, bool pop)
{
    if (!m_navigator)
        return true; // nothing to show on yet: the level stands
    QVariantMap props;
    if (level.data.isValid() && !level.data.isNull())
        props.insert(QStringLiteral("screenData"), level.data);
    if (pop && m_returnData.isValid() && !m_returnData.isNull())
        props.insert(QStringLiteral("returnData"), m_returnData);
    // The stack's go() answers the screen it made, or why it could not make one.
    QVariant result;
    if (!QMetaObject::invokeMethod(m_navigator, "go", Q_RETURN_ARG(QVariant, result),
                                   Q_ARG(QVariant, QVariant(level.url)), Q_ARG(QVariant, QVariant(props)),
                                   Q_ARG(QVariant, QVariant(pop))))
        return true;
    if (result.value<QObject *>()) {
        m_shownUrl = level.url;
        return true;
    }
    qWarning().noquote() << "screen not available:" << level.url.toString() << result.toString();
    return false;
}

QQuickItem *ViewControl::currentScreen() const
{
    return m_navigator ? m_navigator->property("currentItem").value<QQuickItem *>() : nullptr;
}

void ViewControl::setFirstScreen(const QUrl &url)
{
    m_levels = {Level{url, {}}};
    m_returnData = {};
    emit stackChanged();
    show(m_levels.last(), false);
}

// A screen that cannot be made records no level: the guest stays where they
// are, and the next back leaves the screen on display.
void ViewControl::push(const QUrl &url, const QVariant &screenData)
{
    emit pushRequested(url, screenData);
    const QVariant returnBefore = m_returnData;
    m_levels.append(Level{url, keep(screenData)});
    m_returnData = {};
    if (!show(m_levels.last(), false)) {
        m_levels.removeLast();
        m_returnData = returnBefore;
        return;
    }
    emit stackChanged();
}

bool ViewControl::referenced(QObject *o) const
{
    for (const Level &l : m_levels)
        if (l.data.value<QObject *>() == o)
            return true;
    return m_returnData.value<QObject *>() == o;
}

// Data the stack took over is deleted once the screen that showed it has gone
// (after its pop transition), unless a level still shows it or it went down as
// a return object: a screen below may hold that as long as it likes.
void ViewControl::retire(const QVariant &data)
{
    QObject *o = data.value<QObject *>();
    if (!o || o->parent() != this || referenced(o))
        return;
    QTimer::singleShot(2000, this, [this, p = QPointer<QObject>(o)]() {
        if (p && p->parent() == this && !referenced(p) && !p->property(handedDownKey).toBool())
            p->deleteLater();
    });
}

void ViewControl::back(const QVariant &returnObject)
{
    if (m_levels.size() < 2)
        return;
    const Level left = m_levels.takeLast();
    m_returnData = keep(returnObject);
    if (QObject *o = m_returnData.value<QObject *>())
        o->setProperty(handedDownKey, true);
    retire(left.data);
    emit stackChanged();
    show(m_levels.last(), true);
}

void ViewControl::screenBack()
{
    QQuickItem *top = currentScreen();
    if (top && !m_inScreenBack && top->metaObject()->indexOfMethod("back()") >= 0) {
        QScopedValueRollback guard(m_inScreenBack, true);
        QMetaObject::invokeMethod(top, "back");
        return;
    }
    back(top ? top->property("returnObject") : QVariant());
}

bool ViewControl::deviceBack()
{
    if (Modals::i()->active()) {
        Modals::i()->back();
        return true;
    }
    if (m_levels.size() < 2)
        return false;
    screenBack();
    return true;
}

int ViewControl::levelOf(const QObject *data) const
{
    for (int i = int(m_levels.size()) - 1; i >= 0; --i)
        if (data && m_levels.at(i).data.value<QObject *>() == data)
            return i;
    return -1;
}

void ViewControl::keepCurrentData(const QVariant &data)
{
    if (m_levels.isEmpty())
        return;
    m_levels.last().data = keep(data);
    emit stackChanged();
}

void ViewControl::popToFirst()
{
    popTo(1);
}

void ViewControl::popTo(int depth)
{
    if (m_levels.isEmpty() || depth < 1 || depth > m_levels.size())
        return;
    QList<Level> left;
    while (m_levels.size() > depth)
        left << m_levels.takeLast();
    m_returnData = {};
    for (const Level &l : left)
        retire(l.data);
    emit stackChanged();
    show(m_levels.last(), true);
}

void ViewControl::reset()
{
    m_levels.clear();
    m_returnData = {};
    emit stackChanged();
}

void ViewControl::toUserHome()
{
    if (ModelLocator::i()->user()) {
        // The hub shows its gift controls once the gift list is known; nothing else
        // on the way to it asks for the list.
        if (!ServiceControl::i()->cache_gifts())
            ServiceControl::i()->getGifts();
        push(WIN_USER_CENTER);
        return;
    }
    push(WIN_USER_LOGIN);
}

void ViewControl::showSearchForm(QObject *rateType)
{
    AppConfig *config = AppConfig::i();
    if (config->require_login() && !ModelLocator::i()->user()) {
        toUserHome();
        return;
    }
    const QVariant data = rateType ? QVariant::fromValue(rateType) : QVariant();
    if (!config->hotelgroup_id().isEmpty())
        push(WIN_HOTEL_BOOKING, data);
    else if (!config->hotel_id().isEmpty())
        push(WIN_ROOM_BOOKING, data);
}

void ViewControl::showOrderForm()
{
    push(WIN_CREATE_ORDER);
}

void ViewControl::showOrderDetail(QObject *order)
{
    push(WIN_ORDER_DETAIL, QVariant::fromValue(order));
}

void ViewControl::showLogin(bool allowAnonymous)
{
    push(WIN_USER_LOGIN, allowAnonymous);
}

void ViewControl::showHotelDetail(const QString &hotelId)
{
    ModelLocator *ml = ModelLocator::i();
    QObject *hotel = ml->getHotel(hotelId);
    // Before the hotel list came (or after it failed) the detail opens by the
    // hotel's id: it asks for the list and fills itself once the hotel is known.
    const bool listPending = ml->hotelListState() != ModelLocator::HotelListState::Loaded;
    if (!hotel && (hotelId.isEmpty() || !listPending))
        return;
    // A login during a booking comes back onto the detail it started from: that
    // screen is shown again (and searches again at the member's rate), not a copy.
    if (currentUrl() == QUrl(QString::fromLatin1(WIN_HOTEL_DETAIL))) {
        const QVariant data = currentData();
        QObject *shown = data.value<QObject *>();
        const QString shownId = shown ? shown->property("hotel_id").toString() : data.toString();
        if (shownId == hotelId)
            return;
    }
    push(WIN_HOTEL_DETAIL, hotel ? QVariant::fromValue(hotel) : QVariant(hotelId));
}

namespace {
template <class R>
void openList(ViewControl *vc, const Answer &answer, const char *key, const char *empty, const char *url)
{
    auto *list = new RecordList;
    list->append(answer.records(QLatin1String(key), &R::staticMetaObject));
    if (list->count() == 0) {
        delete list;
        Dialog::alert(QString::fromUtf8(empty), vc->app());
        return;
    }
    vc->push(url, QVariant::fromValue<QObject *>(list));
}

// One fetch at a time per move, for the member who asked: a second tap while the
// list is on its way does nothing, and an answer that arrives after the member
// logged out (or another signed in) opens nothing.
template <class R, class Fetch>
void fetchThenOpen(ViewControl *vc, const char *move, const char *what, Fetch fetch, const char *key,
                   const char *empty, const char *url)
{
    if (!ModelLocator::i()->user())
        return;
    const QString flight = ViewControl::moveKey(QLatin1String(move));
    const quint64 ticket = InFlight::instance()->begin(flight);
    if (!ticket)
        return;
    auto opened = [vc, key, empty, url](const Answer &answer) { openList<R>(vc, answer, key, empty, url); };
    // Nothing opens; the guest learns why, and the control is usable again.
    auto failed = [what](const Fault &fault) { Dialog::alert(SendFailure::readText(fault, QString::fromUtf8(what))); };
    fetch(InFlight::ending(flight, ticket, ModelLocator::forUser(opened)),
          InFlight::ending(flight, ticket, ModelLocator::forUser(failed)));
}
} // namespace

QString ViewControl::moveKey(const QString &move)
{
    return QLatin1String(InFlight::MEMBER_PREFIX) + move;
}

bool ViewControl::fetching(const QString &move) const
{
    return InFlight::instance()->has(moveKey(move));
}

void ViewControl::showScoreLog()
{
    fetchThenOpen<CardLog>(this, "showScoreLog", "积分日志",
                           [](GatewayResult r, GatewayFault f) { UserManager::getCardScoreLogs(r, f); }, "logs",
                           "您还没有积分的操作记录", WIN_SCORE_LOGS);
}

void ViewControl::showCardVouchers()
{
    fetchThenOpen<Vouchers>(this, "showCardVouchers", "电子劵",
                            [](GatewayResult r, GatewayFault f) { UserManager::getVouchersApplications(r, f); },
                            "vouchers", "您还没有获得优惠劵", WIN_VOUCHERS);
}

void ViewControl::showCardPendingOrders()
{
    fetchThenOpen<Order>(this, "showCardPendingOrders", "待入住订单",
                         [](GatewayResult r, GatewayFault f) { UserManager::getCardOrders(0, r, f); }, "orders",
                         "您当前没有待入住的订单", WIN_USER_PENDING_ORDERS);
}

void ViewControl::showMemberHistories()
{
    fetchThenOpen<MemberHistory>(this, "showMemberHistories", "入住历史",
                                 [](GatewayResult r, GatewayFault f) { UserManager::getCardCheckRecords(r, f); },
                                 "histories", "您当前没有入住成功的记录", WIN_MEMBER_HISTORIES);
}

// Map pages. The texts come as "name=value"; names, values and coordinates are
// percent-encoded so that no id can add or change a query parameter.
static QString encodePart(const QString &s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

static QString coordinate(double v)
{
    return CloneUtil::numberText(v); // NaN before any fix
}

QUrl ViewControl::multiHotelMapUrl(const QStringList &texts) const
{
    AppConfig *config = AppConfig::i();
    QStringList parts;
    for (const QString &t : texts) {
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        parts << (eq < 0 ? encodePart(t) : encodePart(t.left(eq)) + QLatin1Char('=') + encodePart(t.mid(eq + 1)));
    }
    QString address = config->host() + QStringLiteral("/gateway/hotel_list_map?") + parts.join(QLatin1Char('&'))
                      + QStringLiteral("&locale=zh_CN&lat=") + coordinate(config->latitude())
                      + QStringLiteral("&lng=") + coordinate(config->longitude());
    return QUrl(address);
}

QUrl ViewControl::hotelMapUrl(const QString &hotelId) const
{
    return QUrl(AppConfig::i()->host() + QStringLiteral("/gateway/hotel_map?hotel_id=") + encodePart(hotelId)
                + QStringLiteral("&locale=zh_CN"));
}

// A map page of a host that fails the address rule is not loaded: the web view
// stays empty.
static void loadMap(QObject *webView, const QUrl &url)
{
    if (AppConfig::isSecureAddress(url))
        webView->setProperty("url", url);
}

void ViewControl::loadMultiHotelMap(const QStringList &texts, QObject *webView)
{
    if (webView)
        loadMap(webView, multiHotelMapUrl(texts));
}

void ViewControl::loadHotelMap(QObject *hotel, QObject *webView)
{
    if (hotel && webView)
        loadMap(webView, hotelMapUrl(hotel->property("hotel_id").toString()));
}
