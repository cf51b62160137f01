#include "ViewControl.h"

#include "AppConfig.h"
#include "model/RecordList.h"
#include "views/components/Dialog.h"

#include <QJSEngine>
#include <QQuickItem>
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
#include "service/UserManager.h"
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

void ViewControl::show(const Level &level, bool pop)
{
    if (!m_navigator)
        return;
    QVariantMap props;
    if (level.data.isValid() && !level.data.isNull())
        props.insert(QStringLiteral("screenData"), level.data);
    if (pop && m_returnData.isValid() && !m_returnData.isNull())
        props.insert(QStringLiteral("returnData"), m_returnData);
    QMetaObject::invokeMethod(m_navigator, "go", Q_ARG(QVariant, QVariant(level.url)),
                              Q_ARG(QVariant, QVariant(props)), Q_ARG(QVariant, QVariant(pop)));
}

void ViewControl::setFirstScreen(const QUrl &url)
{
    m_levels = {Level{url, {}}};
    m_returnData = {};
    emit stackChanged();
    show(m_levels.last(), false);
}

void ViewControl::push(const QUrl &url, const QVariant &screenData)
{
    m_levels.append(Level{url, keep(screenData)});
    m_returnData = {};
    emit stackChanged();
    show(m_levels.last(), false);
}

static void retire(const QVariant &data, QObject *owner)
{
    // Deleted once the screen that showed it has gone (after its pop transition).
    if (QObject *o = data.value<QObject *>(); o && o->parent() == owner)
        QTimer::singleShot(2000, o, &QObject::deleteLater);
}

void ViewControl::back(const QVariant &returnObject)
{
    if (m_levels.size() < 2)
        return;
    retire(m_levels.takeLast().data, this);
    m_returnData = keep(returnObject);
    emit stackChanged();
    show(m_levels.last(), true);
}

bool ViewControl::deviceBack()
{
    if (m_levels.size() < 2)
        return false;
    QVariant returnObject;
    if (QObject *top = m_navigator ? m_navigator->property("currentItem").value<QObject *>() : nullptr)
        returnObject = top->property("returnObject");
    back(returnObject);
    return true;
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
    if (m_levels.isEmpty())
        return;
    while (m_levels.size() > 1)
        retire(m_levels.takeLast().data, this);
    m_returnData = {};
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
    if (QObject *hotel = ModelLocator::i()->getHotel(hotelId))
        push(WIN_HOTEL_DETAIL, QVariant::fromValue(hotel));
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
} // namespace

void ViewControl::showScoreLog()
{
    UserManager::getCardScoreLogs(guarded(this, [this](const Answer &answer) {
        openList<CardLog>(this, answer, "logs", "您还没有积分的操作记录", WIN_SCORE_LOGS);
    }));
}

void ViewControl::showCardVouchers()
{
    UserManager::getVouchersApplications(guarded(this, [this](const Answer &answer) {
        openList<Vouchers>(this, answer, "vouchers", "您还没有获得优惠劵", WIN_VOUCHERS);
    }));
}

void ViewControl::showCardPendingOrders()
{
    UserManager::getCardOrders(0, guarded(this, [this](const Answer &answer) {
        openList<Order>(this, answer, "orders", "您当前没有待入住的订单", WIN_USER_PENDING_ORDERS);
    }));
}

void ViewControl::showMemberHistories()
{
    UserManager::getCardCheckRecords(guarded(this, [this](const Answer &answer) {
        openList<MemberHistory>(this, answer, "histories", "您当前没有入住成功的记录", WIN_MEMBER_HISTORIES);
    }));
}

// Map pages. The texts come as "name=value"; names, values and coordinates are
// percent-encoded so that no id can add or change a query parameter.
static QString encodePart(const QString &s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

static QString coordinate(double v)
{
    return std::isnan(v) ? QStringLiteral("NaN") : QString::number(v, 'g', 15);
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

void ViewControl::loadMultiHotelMap(const QStringList &texts, QObject *webView)
{
    if (webView)
        webView->setProperty("url", multiHotelMapUrl(texts));
}

void ViewControl::loadHotelMap(QObject *hotel, QObject *webView)
{
    if (hotel && webView)
        webView->setProperty("url", hotelMapUrl(hotel->property("hotel_id").toString()));
}
