#pragma once

#include "views/components/PressItem.h"

#include <QUrl>

// An image that acts as a button. Touch-down dims the whole button to 0.8; only
// the pointer leaving it brings it back to 1, so after a tap it stays dimmed.
class BitmapButton : public PressItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)

public:
    static constexpr qreal pressedAlpha = 0.8;

    explicit BitmapButton(QQuickItem *parent = nullptr) : PressItem(parent) {}
    QUrl source() const { return m_source; }
    void setSource(const QUrl &s)
    {
        if (s == m_source)
            return;
        m_source = s;
        emit sourceChanged();
    }

signals:
    void sourceChanged();

protected:
    void onPress() override { setOpacity(pressedAlpha); }
    void onLeave() override { setOpacity(1); }

private:
    QUrl m_source;
};
