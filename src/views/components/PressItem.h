#pragma once

#include <QQuickItem>

// A touch target that tracks the finger: pressed() on touch-down, clicked() when
// lifted inside, and exited() once the pointer leaves (dragged out, hover leaves,
// or another item takes the touch). Subclasses turn these into their look.
class PressItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool down READ isDown NOTIFY downChanged)

public:
    explicit PressItem(QQuickItem *parent = nullptr);
    bool isDown() const { return m_down; }

signals:
    void pressed();
    void released();
    void clicked();
    void exited();
    void downChanged();

protected:
    virtual void onPress() {}
    virtual void onRelease() {}
    virtual void onLeave() {}

    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseUngrabEvent() override;
    void hoverLeaveEvent(QHoverEvent *e) override;

private:
    void setDown(bool d);
    void leave();

    bool m_down = false;
    bool m_inside = false;
};
