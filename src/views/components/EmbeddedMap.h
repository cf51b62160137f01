#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>

// The one embedded web view a screen may lay over the app's window for a map
// page. The view is made on demand from MapWebView.qml in the screen's engine
// and lives outside the screen's item tree, so the screen disposes of it. It
// hides while an alert, a confirmation or the busy panel is open (Modals) and
// shows again after; every map screen gets that by opening its view here.
class EmbeddedMap
{
public:
    static constexpr const char *COMPONENT_URL = "qrc:/Solvane/views/components/MapWebView.qml";

    // Makes the view over the window at rect (scene units); null when it cannot.
    QQuickItem *open(QQuickItem *screen, const QRectF &rect);
    void dispose();
    // The screen's content area in window coordinates: the screen less its title
    // bar (the item named "titleBar"), from the left edge of the window.
    static QRectF contentRect(QQuickItem *screen);
    QQuickItem *view() const { return m_view; }
    bool isOpen() const { return m_view != nullptr; }

private:
    QPointer<QQuickItem> m_view;
};
