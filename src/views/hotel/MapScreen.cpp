#include "views/hotel/MapScreen.h"

MapScreen::~MapScreen()
{
    // The web view lies over the window, outside this screen's item tree.
    clearMap();
}

void MapScreen::wantMap(bool wanted)
{
    m_wanted = wanted;
    openMap();
}

void MapScreen::openMap()
{
    if (!m_wanted || m_map.isOpen() || !window())
        return;
    QQuickItem *view = m_map.open(this, EmbeddedMap::contentRect(this));
    if (!view)
        return;
    emit mapChanged();
    loadMap(view);
}

void MapScreen::removedFromStageHandler()
{
    m_wanted = false;
    clearMap();
}

void MapScreen::clearMap()
{
    if (!m_map.isOpen())
        return;
    m_map.dispose();
    emit mapChanged();
}

void MapScreen::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Off the display (popped or covered): the map goes with it. A screen made
    // before it reached the window opens its map once it gets there.
    if (change == ItemSceneChange) {
        if (!value.window)
            removedFromStageHandler();
        else
            openMap();
    }
    QQuickItem::itemChange(change, value);
}
