import QtQuick
import QtWebView

// The embedded web view of the map pages. It lives in its own file so that the
// web engine loads only when a guest first opens a map.
WebView {
    objectName: "mapWebView"
}
