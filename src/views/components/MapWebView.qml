import QtQuick
import QtWebView

// The embedded web view of the map pages. It lives in its own file so that the
// web engine loads only when a guest first opens a map.
WebView {
    objectName: "mapWebView"
    // The page could not be loaded (no connection, a refused address).
    signal loadFailed(string reason)
    onLoadingChanged: function(request) { if (request.status === WebView.LoadFailedStatus) loadFailed(request.errorString) }
}
