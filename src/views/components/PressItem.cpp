/*
 * Translates mouse and hover events into press state, subclass hooks and signals. A press sets
 * both flags; dragging out clears m_inside but leaves the item down until release or loss of the
 * grab.
 */
#include "views/components/PressItem.h"

PressItem::PressItem(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void PressItem::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    m_inside = true;
    setDown(true);
    onPress();
    emit pressed();
}

void PressItem::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    // m_inside returns only with the next press, so sliding out and back in does not click.
    if (m_inside && !contains(e->position()))
        leave();
}

void PressItem::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    // Worked out before setDown(false) clears m_down, which it depends on.
    const bool tap = m_down && m_inside && contains(e->position());
    setDown(false);
    onRelease();
    emit released();
    if (tap)
        emit clicked();
}

void PressItem::mouseUngrabEvent()
{
    // A flickable took the touch: the finger is no longer on this button.
    if (m_down) {
        setDown(false);
        leave();
    }
}

void PressItem::hoverLeaveEvent(QHoverEvent *e)
{
    QQuickItem::hoverLeaveEvent(e);
    leave();
}

void PressItem::leave()
{
    m_inside = false;
    onLeave();
    emit exited();
}

void PressItem::setDown(bool d)
{
    if (m_down == d)
        return;
    m_down = d;
    emit downChanged();
}
