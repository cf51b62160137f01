#include "views/components/EmbeddedMap.h"

#include "views/components/Modals.h"
#include "views/components/WebViewSetup.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

QQuickItem *EmbeddedMap::open(QQuickItem *screen, const QRectF &rect)
{
    dispose();
    QQmlEngine *engine = screen ? qmlEngine(screen) : nullptr;
    if (!engine || !screen->window())
        return nullptr;
    WebViewSetup::ensure(screen->window());
    QQmlComponent component(engine, QUrl(QString::fromLatin1(COMPONENT_URL)), QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        qWarning("map view not available: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    auto *view = qobject_cast<QQuickItem *>(component.create(qmlContext(screen)));
    if (!view)
        return nullptr;
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    // The rectangle is the screen's own, in window coordinates: the view covers
    // exactly the screen at whatever density the window draws.
    view->setParentItem(screen->window()->contentItem());
    view->setZ(1000);
    view->setPosition(rect.topLeft());
    view->setSize(rect.size());
    // Drawn above the whole app (natively, on a phone): it would cover any
    // pop-up, so it steps aside while one is open.
    view->setVisible(!Modals::i()->active());
    QObject::connect(Modals::i(), &Modals::activeChanged, view, [view](bool modal) { view->setVisible(!modal); });
    m_view = view;
    return view;
}

void EmbeddedMap::dispose()
{
    if (!m_view)
        return;
    QQuickItem *v = m_view;
    m_view = nullptr;
    v->setVisible(false);
    v->setParentItem(nullptr);
    v->deleteLater();
}

QRectF EmbeddedMap::contentRect(QQuickItem *screen)
{
    double bar = 0;
    if (auto *titleBar = screen->findChild<QQuickItem *>(QStringLiteral("titleBar")); titleBar && titleBar->isVisible())
        bar = titleBar->height();
    const QPointF top = screen->mapToScene(QPointF(0, bar));
    return QRectF(0, top.y(), screen->width(), std::max(0.0, screen->height() - bar));
}
