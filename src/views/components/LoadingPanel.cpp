/*
 * Creates and tears down a single popup whose state lives in file-level variables: the panel, its
 * close handler and one shared single-shot timer. alert() closes the current panel, restarts the
 * timer, builds the popup from QML and registers it with Modals if it is modal. The timeout and an
 * explicit call both end in hide(), which runs the handler. LoadingPanelQml wraps a script
 * callback and forwards to the same functions.
 */
#include "views/components/LoadingPanel.h"

#include "AppConfig.h"
#include "ViewControl.h"
#include "views/components/Dialog.h"
#include "views/components/Modals.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTimer>

namespace {
QPointer<QQuickItem> g_panel;
LoadingPanel::CloseHandler g_onClose;
QTimer *g_timer = nullptr;
int g_timeoutMs = LoadingPanel::defaultTimeoutMs;
} // namespace

void LoadingPanel::setTimeoutMs(int ms)
{
    g_timeoutMs = ms;
    if (g_timer)
        g_timer->setInterval(ms);
}

int LoadingPanel::timeoutMs()
{
    return g_timeoutMs;
}

QQuickItem *LoadingPanel::panel()
{
    return g_panel;
}

QTimer *LoadingPanel::timer()
{
    if (!g_timer) {
        // Created on first use and owned by ViewControl; later calls return the same timer, so the
        // timeout is connected once.
        g_timer = new QTimer(ViewControl::i());
        g_timer->setSingleShot(true);
        g_timer->setInterval(g_timeoutMs);
        QObject::connect(g_timer, &QTimer::timeout, &LoadingPanel::loadTimeout);
    }
    return g_timer;
}

void LoadingPanel::loadTimeout()
{
    hide();
}

void LoadingPanel::hide()
{
    if (!g_timer && !g_panel)
        return;
    if (!g_panel) {
        // Nothing open: a running timer goes on and finds nothing when it runs out.
        return;
    }
    timer()->stop();
    // The shared state is emptied before anything is notified, so a handler that calls alert()
    // again can install its own panel and handler without this call overwriting them.
    QQuickItem *p = g_panel;
    g_panel = nullptr;
    CloseHandler onClose = std::move(g_onClose);
    g_onClose = {};
    p->setVisible(false);
    p->setParentItem(nullptr);
    p->deleteLater();
    // A panel opened with modal false was not registered, so no entry is removed for it.
    Modals::i()->closed(p);
    if (onClose)
        onClose(p);
}

void LoadingPanel::alert(QObject *parent, bool modal, CloseHandler onClose)
{
    timer();
    hide();
    // Must follow hide(), which stops the timer when it closes a panel; each alert thus gets the
    // full timeout.
    timer()->start(g_timeoutMs);

    QQuickItem *host = Dialog::layer(parent);
    QQmlEngine *engine = host ? qmlEngine(host) : nullptr;
    // A host that was not created by QML has no engine of its own, so the application's engine is
    // used.
    if (!engine && host)
        engine = qmlEngine(ViewControl::i()->app());
    if (!engine)
        return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Solvane/views/components/LoadingPanelPopup.qml")));
    QObject *obj = component.createWithInitialProperties({{QStringLiteral("modal"), modal}},
                                                         qmlContext(host) ? qmlContext(host) : engine->rootContext());
    auto *p = qobject_cast<QQuickItem *>(obj);
    if (!p) {
        qWarning("LoadingPanel: %s", qPrintable(component.errorString()));
        delete obj;
        return;
    }
    p->setParent(host);
    p->setParentItem(host);
    // Centred on the application, by the size taken at start.
    AppConfig *config = AppConfig::i();
    // The host's size stands in while the configured one is not positive. With width 1000 and a
    // panel 200 wide, x is 400.
    const qreal w = config->width() > 0 ? config->width() : host->width();
    const qreal h = config->height() > 0 ? config->height() : host->height();
    p->setPosition({(w - p->width()) / 2, (h - p->height()) / 2});
    g_panel = p;
    g_onClose = std::move(onClose);
    if (modal)
        Modals::i()->opened(p, Modals::Busy);
}

LoadingPanelQml::LoadingPanelQml(QObject *parent) : QObject(parent) {}

void LoadingPanelQml::alert(QObject *parent, bool modal, const QJSValue &onClose)
{
    LoadingPanel::CloseHandler fn;
    // Anything that is not a function leaves fn empty, and hide() then skips it.
    if (onClose.isCallable())
        fn = [onClose](QQuickItem *p) mutable {
            Q_UNUSED(p)
            onClose.call();
        };
    LoadingPanel::alert(parent, modal, std::move(fn));
}
