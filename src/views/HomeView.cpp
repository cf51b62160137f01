#include "views/HomeView.h"

#include "AppConfig.h"
#include "ViewControl.h"
#include "views/components/Dialog.h"
#include "views/components/LoadingPanel.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QRegularExpression>
#include <cmath>

#include "ModelLocator.h"
#include "ServiceControl.h"
#include "model/SearchCondition.h"

namespace {
HomeView::SourceFactory g_sourceFactory;
bool g_factorySet = false;
int g_geoTimeoutMs = HomeView::defaultGeoTimeoutMs;
std::function<void()> g_exit;
} // namespace

void HomeView::setPositionSourceFactory(SourceFactory factory)
{
    g_sourceFactory = std::move(factory);
    g_factorySet = true;
}

void HomeView::setGeoTimeoutMs(int ms)
{
    g_geoTimeoutMs = ms;
}

int HomeView::geoTimeoutMs()
{
    return g_geoTimeoutMs;
}

void HomeView::setExitFunction(std::function<void()> fn)
{
    g_exit = std::move(fn);
}

HomeView::HomeView(QQuickItem *parent) : QQuickItem(parent) {}

HomeView::~HomeView() = default;

void HomeView::componentComplete()
{
    QQuickItem::componentComplete();
    if (dropsStaleCachesOnArrival())
        addHandler();
    init();
}

void HomeView::init()
{
    runInitSteps({InitStep::TitleFromName, InitStep::ExitUnlessIOS, InitStep::WebsiteInPlaceOfExit,
                  InitStep::BecomeNavigator, InitStep::HomeBackColor});
}

void HomeView::runInitSteps(std::initializer_list<InitStep> steps)
{
    AppConfig *config = AppConfig::i();
    for (InitStep step : steps) {
        switch (step) {
        case InitStep::TitleFromName:
            m_title = config->name();
            emit titleChanged();
            break;
        case InitStep::ExitUnlessIOS:
            m_exitVisible = !config->isIOS();
            break;
        case InitStep::WebsiteInPlaceOfExit:
            m_websiteVisible = !m_exitVisible;
            break;
        case InitStep::BecomeNavigator:
            // The stack this screen stands in; ViewControl keeps it otherwise.
            for (QObject *p = parent(); p; p = p->parent()) {
                if (p->objectName() == QLatin1String("stack")) {
                    ViewControl::i()->setNavigator(p);
                    break;
                }
            }
            break;
        case InitStep::HomeBackColor:
            m_backColor = config->home_back_color();
            break;
        }
    }
    emit layoutChanged();
}

void HomeView::addHandler()
{
    ServiceControl::i()->clearGlobalCache();
}

void HomeView::hotelBooking()
{
    SearchCondition *sc = ModelLocator::i()->condition();
    sc->set_latitude(0);
    sc->set_longitude(0);
    ViewControl::i()->showSearchForm();
}

void HomeView::userCenter()
{
    ViewControl::i()->toUserHome();
}

void HomeView::branchList()
{
    ViewControl::i()->push(WIN_SUB_HOTEL_LIST);
}

void HomeView::newsList()
{
    ViewControl::i()->push(WIN_NEWS_LIST);
}

void HomeView::typeNewsList(const QString &typeName)
{
    ViewControl::i()->push(WIN_TYPE_NEWS_LIST, typeName);
}

void HomeView::setBackColor(const QString &color)
{
    m_backColor = color;
    emit layoutChanged();
}

void HomeView::searchOrder()
{
    ViewControl::i()->push(WIN_ORDER_SEARCH);
}

void HomeView::contactUs()
{
    ViewControl::i()->push(WIN_CONTACT_US);
}

void HomeView::exitApp()
{
    if (g_exit)
        g_exit();
    else
        QCoreApplication::exit(0);
}

QUrl HomeView::telUrl(const QString &number)
{
    // A dial string: an optional "+", digits with the usual visual separators
    // ("-", ".", "(", ")", blanks) and "*" and "#", then pauses and waits ("," or
    // ";" with more dial characters, as an extension is written) or parameters
    // of the ";ext=123" kind. Nothing else makes a number, so the address can
    // never turn into something other than a telephone call.
    static const QRegularExpression phone(QStringLiteral(
        "^\\+?[0-9*#().\\- ]*[0-9][0-9*#().\\- ]*"
        "(?:[,;][0-9*#().\\- ]*|;[A-Za-z0-9\\-]+=[A-Za-z0-9*#().\\-]+)*$"));
    const QString n = number.trimmed();
    if (n.isEmpty() || !phone.match(n).hasMatch())
        return {};
    // Blanks only help the eye; "#" must be escaped or it would start a fragment
    // and cut the number there. The rest are characters a tel: address carries.
    QString path;
    for (QChar c : n) {
        if (c.isSpace())
            continue;
        if (c == QLatin1Char('#'))
            path += QLatin1String("%23");
        else
            path += c;
    }
    return QUrl(QStringLiteral("tel:") + path, QUrl::StrictMode);
}

QUrl HomeView::webUrl(const QString &address)
{
    const QString a = address.trimmed();
    if (a.isEmpty() || a.contains(QRegularExpression(QStringLiteral("\\s"))))
        return {};
    // "www.example.com" names a site without saying how to reach it: the web's
    // default, plain http, which a site that has https sends on to it. Any other
    // scheme (mailto:, file:, javascript: ...) is not a web site.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:(?![0-9]+(?:[/?#]|$))"));
    const QString text = scheme.match(a).hasMatch() ? a : QStringLiteral("http://") + a;
    const QUrl url(text, QUrl::StrictMode);
    const QString s = url.scheme().toLower();
    if (!url.isValid() || (s != QLatin1String("http") && s != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

bool HomeView::openExternal(const QUrl &given, QObject *parent)
{
    // An address given without a scheme is read as a web site.
    const QUrl url = given.scheme().isEmpty() && !given.isEmpty() ? webUrl(given.toString()) : given;
    const QString scheme = url.scheme().toLower();
    const bool tel = scheme == QLatin1String("tel");
    const bool usable = url.isValid()
                        && (tel ? !url.path().isEmpty()
                                : (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
                                      && !url.host().isEmpty());
    if (usable && QDesktopServices::openUrl(url))
        return true;
    if (!usable)
        Dialog::alert(tel || given.scheme().toLower() == QLatin1String("tel") ? QStringLiteral("电话号码无效，无法拨打")
                                                                               : QStringLiteral("网址无效，无法打开"),
                      parent);
    else
        Dialog::alert(tel ? QStringLiteral("本机无法拨打电话") : QStringLiteral("本机无法打开网页"), parent);
    return false;
}

bool HomeView::dialNumber(const QString &number, QObject *parent)
{
    const QUrl url = telUrl(number);
    if (url.isEmpty()) {
        Dialog::alert(QStringLiteral("电话号码无效，无法拨打"), parent);
        return false;
    }
    return openExternal(url, parent);
}

bool HomeView::openWebAddress(const QString &address, QObject *parent)
{
    const QUrl url = webUrl(address);
    if (url.isEmpty()) {
        Dialog::alert(QStringLiteral("网址无效，无法打开"), parent);
        return false;
    }
    return openExternal(url, parent);
}

void HomeView::dial()
{
    dialNumber(AppConfig::i()->booking_phone(), this);
}

void HomeView::openWebsite()
{
    openWebAddress(AppConfig::i()->website(), this);
}

QString HomeView::nearByState() const
{
    if (m_ended)
        return QStringLiteral("ended");
    if (m_locateGps)
        return QStringLiteral("located");
    if (!m_geo || !m_geoTimer)
        return QStringLiteral("idle");
    return LoadingPanel::panel() ? QStringLiteral("waiting") : QStringLiteral("waitingNoPanel");
}

void HomeView::endSearch(QGeoPositionInfoSource *source, QTimer *timer)
{
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
    if (source) {
        source->stopUpdates();
        source->disconnect();
        source->deleteLater();
    }
}

void HomeView::searchNearBy()
{
    // A new search replaces a waiting one; the old subscription ends at once.
    endSearch(m_geo, m_geoTimer);
    m_geoTimer = nullptr;
    m_ended = false;

    QObject *owner = ViewControl::i();
    m_geo = g_factorySet ? (g_sourceFactory ? g_sourceFactory(owner) : nullptr)
                         : QGeoPositionInfoSource::createDefaultSource(owner);
    if (!m_geo) {
        emit nearByChanged();
        Dialog::alert(QStringLiteral("您的设备不支持获取您的当前位置"), this);
        return;
    }
    // Qt reports a denied or switched-off service as an access error or as no
    // usable method; iOS asks the user itself, so the check is skipped there.
    if (!AppConfig::i()->isIOS()
        && (m_geo->error() == QGeoPositionInfoSource::AccessError
            || m_geo->supportedPositioningMethods() == QGeoPositionInfoSource::NoPositioningMethods)) {
        endSearch(m_geo, nullptr);
        m_geo = nullptr;
        emit nearByChanged();
        Dialog::alert(QStringLiteral("请先开通您手机上的GPS定位功能"), this);
        return;
    }

    QGeoPositionInfoSource *source = m_geo;
    auto *timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setInterval(g_geoTimeoutMs);
    m_geoTimer = timer;
    QPointer<HomeView> self(this);
    connect(timer, &QTimer::timeout, owner, [self, source, timer, this]() {
        if (self) {
            onGeoTimeout();
        } else {
            // The screen has gone; the search still ends here.
            LoadingPanel::hide();
            endSearch(source, timer);
        }
    });
    timer->start();

    LoadingPanel::alert(this, true);

    source->setUpdateInterval(geoUpdateIntervalMs);
    connect(source, &QGeoPositionInfoSource::positionUpdated, this, &HomeView::onGpsUpdate);
    // Qt reports a denial (or positioning switched off) once the updates have
    // started, not before: end the search there rather than wait for the time-out.
    connect(source, &QGeoPositionInfoSource::errorOccurred, this, &HomeView::onGeoError);
    source->startUpdates();
    emit nearByChanged();
}

void HomeView::onGpsUpdate(const QGeoPositionInfo &update)
{
    if (!m_geo || m_locateGps)
        return;
    LoadingPanel::hide();
    const double lat = update.coordinate().latitude();
    if (!std::isnan(lat) && lat != 0) {
        const double lng = update.coordinate().longitude();
        m_locateGps = true;
        AppConfig::i()->set_latitude(lat);
        AppConfig::i()->set_longitude(lng);
        SearchCondition *sc = ModelLocator::i()->condition();
        sc->set_latitude(lat);
        sc->set_longitude(lng);
        emit nearByChanged();
        ViewControl::i()->push(ViewControl::WIN_HOTEL_BOOKING);
        return;
    }
    emit nearByChanged();
}

void HomeView::onGeoError(QGeoPositionInfoSource::Error error)
{
    // A slow fix is the time-out's business; every other error ends the search.
    if (error == QGeoPositionInfoSource::NoError || error == QGeoPositionInfoSource::UpdateTimeoutError)
        return;
    if (!m_geo || m_locateGps)
        return;
    LoadingPanel::hide();
    endSearch(m_geo, m_geoTimer);
    m_geoTimer = nullptr;
    m_geo = nullptr;
    m_ended = true;
    emit nearByChanged();
    Dialog::alert(QStringLiteral("请先开通您手机上的GPS定位功能"), this);
}

void HomeView::onGeoTimeout()
{
    LoadingPanel::hide();
    endSearch(m_geo, m_geoTimer);
    m_geoTimer = nullptr;
    m_geo = nullptr;
    m_ended = true;
    emit nearByChanged();
}

void HomeView::setTitle(const QString &title)
{
    m_title = title;
    emit titleChanged();
}

void HomeView::setLocateGps(bool located)
{
    m_locateGps = located;
    emit nearByChanged();
}

QGeoPositionInfoSource *HomeView::createPositionSource(QObject *parent)
{
    return g_factorySet ? (g_sourceFactory ? g_sourceFactory(parent) : nullptr)
                        : QGeoPositionInfoSource::createDefaultSource(parent);
}
