#include "Solvane.h"

#include "AppConfig.h"
#include "EditionConfig.h"
#include "ViewControl.h"
#include "WebEngineLog.h"
#include "service/CloudServer.h"
#include "service/JsonService.h"
#include "util/I18nUtil.h"
#include "views/components/Dialog.h"
#include "views/components/Modals.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSysInfo>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "ModelLocator.h"
#include "views/GroupHome3View.h"

namespace {
std::optional<QStringList> g_languages;
// Work waiting for the first frame; g_firstFramePending while a start-up has not shown it.
bool g_firstFramePending = false;
struct AfterFrame {
    QPointer<QObject> context;
    std::function<void()> fn;
};
QList<AfterFrame> &afterFrame()
{
    static QList<AfterFrame> queue;
    return queue;
}
int g_splashMs = Solvane::defaultSplashMs;

struct HomeStyle {
    const char *style;
    const char *screen;
};
// Exact, case-sensitive; anything else opens the fallback home.
constexpr HomeStyle homeStyles[] = {
    {"crs_h1", "CrsSingleHome1View"}, {"crs_g1", "CrsGroupHome1View"}, {"g2", "GroupHome2View"},
    {"g3", "GroupHome3View"},         {"fenwa", "FenwaHomeView"},      {"zel", "ZELHomeView"},
    {"tovu9", "Tovu9HomeView"},       {"nolvek", "NolvekHomeView"},    {"tiskel", "TiskelHomeView"},
    {"kalvo", "KalvoHomeView"},       {"merrin", "MerrinHomeView"},    {"dostra", "DostraView"},
};
constexpr const char *fallbackHome = "GroupHome1View";
} // namespace

Solvane::Solvane()
{
    m_clock.start();
}

void Solvane::setUiLanguages(const QStringList &languages)
{
    g_languages = languages;
}

QStringList Solvane::uiLanguages()
{
    return g_languages ? *g_languages : QLocale::system().uiLanguages();
}

void Solvane::setSplashMinimumMs(int ms)
{
    g_splashMs = ms;
}

int Solvane::splashMinimumMs()
{
    return g_splashMs;
}

QString Solvane::chooseLocale(const QStringList &languages)
{
    for (const QString &l : languages)
        if (l.startsWith(QLatin1String("zh")))
            return QStringLiteral("zh_CN");
    return QStringLiteral("en");
}

QString Solvane::homeScreenName(const QString &homeStyle)
{
    for (const HomeStyle &h : homeStyles)
        if (homeStyle == QLatin1String(h.style))
            return QString::fromLatin1(h.screen);
    return QString::fromLatin1(fallbackHome);
}

QUrl Solvane::homeScreenUrl(const QString &homeStyle)
{
    const QString name = homeScreenName(homeStyle);
    const QString path = QStringLiteral(":/Solvane/views/%1.qml").arg(name);
    if (!QFile::exists(path))
        return QUrl(QStringLiteral("qrc:/Solvane/views/%1.qml").arg(QLatin1String(fallbackHome)));
    return QUrl(QLatin1String("qrc") + path);
}

QUrl Solvane::splashFor(int pixelHeight)
{
    // Two sources are made for the 960- and 1136-pixel screens; the third serves the rest.
    if (pixelHeight == 960)
        return QUrl(QStringLiteral("qrc:/vendor/splash_960.jpg"));
    if (pixelHeight == 1136)
        return QUrl(QStringLiteral("qrc:/vendor/splash_1136.jpg"));
    return QUrl(QStringLiteral("qrc:/vendor/splash.jpg"));
}

void Solvane::applyStylesheet()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QString family;
    for (const char *f : {":/assets/fonts/Roboto-Regular.ttf", ":/assets/fonts/Roboto-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        if (id >= 0 && family.isEmpty())
            family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (!family.isEmpty()) {
        QFont font(family);
        font.setPixelSize(14);
        QGuiApplication::setFont(font);
    }
}

bool Solvane::startUp(QQmlApplicationEngine *engine, QString *error)
{
    m_clock.restart();
    m_splashVisible = true;
    emit splashVisibleChanged();

    const QString locale = useDeviceLocale();
    if (!readConfiguration(locale, error))
        return false;

    // Server failures without a failure callback show an alert.
    JsonService::setAlertHandler([](const QString &message) { Dialog::alert(message); });

    // Until the first frame is up, work that it does not need waits (afterFirstFrame).
    g_firstFramePending = true;

    createAppState();

    applyStylesheet();
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->load(QUrl(QStringLiteral("qrc:/Solvane/views/Main.qml")));
    if (engine->rootObjects().isEmpty()) {
        if (error)
            *error = QStringLiteral("the main window could not be created");
        return false;
    }
    m_window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
    QQuickItem *app = m_window ? m_window->findChild<QQuickItem *>(QStringLiteral("app")) : nullptr;
    QObject *stack = m_window ? m_window->findChild<QObject *>(QStringLiteral("stack")) : nullptr;
    if (!app || !stack) {
        if (error)
            *error = QStringLiteral("the main window has no screen stack");
        return false;
    }

    m_window->installEventFilter(this);

    registerApplication(app, stack);
    storeScreen();
    openFirstScreen();
    // A splash that is hidden already (no minimum time left) is never decoded.
    m_splashSource = splashFor(qRound(m_window->height() * m_window->devicePixelRatio()));
    emit splashSourceChanged();

    // The first frame shows the home; whatever waited for it runs after it. A window
    // that is never drawn (not exposed) lets it run after a second.
    disconnect(m_firstFrame);
    m_firstFrame = connect(m_window, &QQuickWindow::frameSwapped, this, &Solvane::firstFrameShown,
                           Qt::QueuedConnection);
    QTimer::singleShot(1000, m_window, [this] { firstFrameShown(); });
    QPointer<QQmlApplicationEngine> e(engine);
    afterFirstFrame(this, [this, e] {
        if (!e || m_preparedResults)
            return;
        // Owned by the engine: it goes with it.
        m_preparedResults = new QQmlComponent(e, QUrl(QString::fromLatin1(GroupHome3View::WIN_HOTEL_SEARCH_RESULT)),
                                              QQmlComponent::Asynchronous, e);
    });
    return true;
}

QString Solvane::useDeviceLocale()
{
    const QString locale = chooseLocale(uiLanguages());
    QLocale::setDefault(QLocale(locale));
    // Qt's own messages (a failed secure connection) follow the app's language.
    I18nUtil::loadQtTranslations(locale);
    return locale;
}

bool Solvane::readConfiguration(const QString &locale, QString *error)
{
    AppConfig *config = AppConfig::i();
    if (!config->loadError().isEmpty()) {
        if (error)
            *error = config->loadError();
        return false;
    }
    // Before anything is sent: the gateway's address must keep its secrets off the wire.
    const QString hostError = config->checkHost();
    if (!hostError.isEmpty()) {
        if (error)
            *error = hostError;
        return false;
    }
    config->set_locale(locale);
    // A client-edition home needs its edition's values; other homes start without them.
    const QString editionError = EditionConfig::i()->checkFor(config->home_style());
    if (!editionError.isEmpty()) {
        if (error)
            *error = editionError;
        return false;
    }
    // The shake game uploads with a token and fetches by card number: its store's
    // settings follow the host rule, and a game without them does not start.
    if (EditionConfig::hasShakeGame(config->home_style())) {
        const QString cloudError = CloudServer::checkSettings();
        if (!cloudError.isEmpty()) {
            if (error)
                *error = QStringLiteral("%1 (needed by the shake game of the home style \"%2\")")
                             .arg(cloudError, config->home_style());
            return false;
        }
    }
    return true;
}

void Solvane::createAppState()
{
    ModelLocator::i()->setUser(nullptr);
}

void Solvane::registerApplication(QQuickItem *app, QObject *stack)
{
    ViewControl::i()->setApp(app);
    ViewControl::i()->setNavigator(stack);
}

void Solvane::storeScreen()
{
    AppConfig *config = AppConfig::i();
    config->set_width(m_window->width());
    config->set_height(m_window->height());
    // A phone's platform sizes the window to the screen once it is shown, which can
    // come after this point: the stored size follows the window's.
    connect(m_window, &QWindow::widthChanged, config, [config](int w) { config->set_width(w); });
    connect(m_window, &QWindow::heightChanged, config, [config](int h) { config->set_height(h); });
    // iOS reports itself for phones and tablets alike.
    config->set_isIOS(QSysInfo::productType() == QLatin1String("ios")
                      || QSysInfo::prettyProductName().contains(QLatin1String("iPhone")));
}

void Solvane::openFirstScreen()
{
    ViewControl::i()->setFirstScreen(homeScreenUrl(AppConfig::i()->home_style()));
    firstScreenReady();
}

bool Solvane::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool modal = Modals::i()->active();
    // On the home screen with nothing open the key goes on to the platform, which
    // leaves the app.
    if (key->key() == Qt::Key_Back && (modal || ViewControl::i()->depth() >= 2)) {
        // Android acts on the release; an accepted release keeps the app open.
        if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
            ViewControl::i()->deviceBack();
        key->accept();
        return true;
    }
    // A modal pop-up blocks everything below it, keys included.
    if (modal) {
        key->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Solvane::firstScreenReady()
{
    const qint64 left = g_splashMs - m_clock.elapsed();
    if (left <= 0)
        hideSplash();
    else
        QTimer::singleShot(int(left), this, &Solvane::hideSplash);
}

void Solvane::afterFirstFrame(QObject *context, std::function<void()> fn)
{
    if (!g_firstFramePending) {
        fn();
        return;
    }
    afterFrame().append(AfterFrame{context, std::move(fn)});
}

void Solvane::firstFrameShown()
{
    disconnect(m_firstFrame);
    if (!g_firstFramePending)
        return;
    g_firstFramePending = false;
    // In idle time, one piece of work per turn of the event loop.
    const QList<AfterFrame> queue = std::exchange(afterFrame(), {});
    for (const AfterFrame &a : queue) {
        QTimer::singleShot(0, a.context ? a.context.data() : this, [a] {
            if (a.context)
                a.fn();
        });
    }
}

void Solvane::hideSplash()
{
    if (!m_splashVisible)
        return;
    m_splashVisible = false;
    emit splashVisibleChanged();
}

int Solvane::run(int argc, char *argv[])
{
    // Layouts are written in 160-dpi units: Qt's device-independent pixels, scaled
    // by the exact density ratio.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    WebEngineLog::quiet();
    std::optional<QGuiApplication> app;
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    QQmlApplicationEngine engine;
    QString error;
    if (!Solvane::i()->startUp(&engine, &error)) {
        std::fprintf(stderr, "solvane: start-up stopped: %s\n", qPrintable(error));
        return 2;
    }
    return QCoreApplication::exec();
}
