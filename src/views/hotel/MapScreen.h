#pragma once

#include <QQuickItem>

#include "views/components/EmbeddedMap.h"

// A screen that is one map page in an embedded web view over the screen below
// its title bar. The view opens once the screen is on the window and the
// subclass asked for it, and goes when the screen leaves the display.
class MapScreen : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool mapOpen READ mapOpen NOTIFY mapChanged)
public:
    explicit MapScreen(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    ~MapScreen() override;

    bool mapOpen() const { return m_map.isOpen(); }
    QQuickItem *webView() const { return m_map.view(); }

    Q_INVOKABLE void removedFromStageHandler();
    Q_INVOKABLE void clearMap();

signals:
    void mapChanged();

protected:
    // Asks for the map (or not, when there is no page to show) and opens it
    // when the screen is on the window.
    void wantMap(bool wanted);
    // Loads the page into the freshly opened view.
    virtual void loadMap(QQuickItem *view) = 0;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void openMap();
    EmbeddedMap m_map;
    bool m_wanted = false;
};
