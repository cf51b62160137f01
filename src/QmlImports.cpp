#include <QCoreApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebView/QtWebView>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Solvane_CorePlugin)
Q_IMPORT_QML_PLUGIN(SolvanePlugin)

namespace {
// The embedded web view must be set up before the application object exists and on
// the GUI thread; otherwise the first screen with a web view aborts when QML loads
// the module from its loader thread. This runs before main() in the app, the tests
// and the benchmarks alike.
struct WebViewSetup {
    WebViewSetup()
    {
        // The browser engine refuses to start as root with its sandbox on (CI, tests);
        // normal users keep the sandbox.
        if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QtWebView::initialize();
    }
};
const WebViewSetup webViewSetup;
} // namespace
