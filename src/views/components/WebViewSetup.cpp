#include "views/components/WebViewSetup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#ifdef SOLVANE_WEBVIEW_LINKED
#include <QtWebView/QtWebView>
#endif
#include <unistd.h>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {
bool g_done = false;

// A context in the window's share group, made the process's global share
// context; the engine then shares with it instead of making its own.
void joinWindowShareGroup(QQuickWindow *window)
{
    if (!window || qt_gl_global_share_context())
        return;
    QSGRendererInterface *ri = window->rendererInterface();
    if (!ri || ri->graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    auto *windowContext = static_cast<QOpenGLContext *>(
        ri->getResource(window, QSGRendererInterface::OpenGLContextResource));
    if (!windowContext)
        return;
    auto *share = new QOpenGLContext(qApp);
    share->setFormat(windowContext->format());
    share->setShareContext(windowContext);
    if (!share->create()) {
        delete share;
        return;
    }
    qt_gl_set_global_share_context(share);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
} // namespace

bool WebViewSetup::done()
{
    return g_done;
}

void WebViewSetup::ensure(QQuickWindow *window)
{
    if (g_done)
        return;
    g_done = true;
    // The browser engine refuses to start as root with its sandbox on (CI, tests);
    // normal users keep the sandbox.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    joinWindowShareGroup(window);
    // The engine switches the graphics API of windows made later to OpenGL when
    // it finds another; the app's window keeps what it started with, and so do
    // the windows after it.
    const QSGRendererInterface::GraphicsApi api = QQuickWindow::graphicsApi();
#ifdef SOLVANE_WEBVIEW_LINKED
    QtWebView::initialize();
#else
    // Loading the web view library runs its set-up (it picks and prepares the
    // browser engine) here, on the GUI thread. It stays loaded for the run.
    static QLibrary library(QStringLiteral("Qt6WebView"), 6);
    if (!library.load())
        qWarning("web view library not loaded: %s", qPrintable(library.errorString()));
#endif
    QQuickWindow::setGraphicsApi(api);
}
