#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Solvane_CorePlugin)
Q_IMPORT_QML_PLUGIN(SolvanePlugin)

#ifdef SOLVANE_WEBVIEW_LINKED
#include <QtWebView/QtWebView>
namespace {
// Phones: the system's web view is set up before the application object, as Qt asks.
struct WebViewSetup {
    WebViewSetup() { QtWebView::initialize(); }
};
const WebViewSetup webViewSetup;
} // namespace
#endif
