#pragma once

#include "views/components/PressItem.h"

#include <QColor>

// A container that acts as a button over its background rectangle `bg`.
// Touch-down dims only the background to 0.5; release or leaving restores it.
class GroupButton : public PressItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal borderAlpha READ borderAlpha WRITE setBorderAlpha NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWeight READ borderWeight WRITE setBorderWeight NOTIFY lookChanged)
    // The stroke colour with borderAlpha applied, for the rectangle to bind to.
    Q_PROPERTY(QColor strokeColor READ strokeColor NOTIFY lookChanged)
    Q_PROPERTY(qreal bgAlpha READ bgAlpha NOTIFY bgAlphaChanged)

public:
    static constexpr qreal pressedBgAlpha = 0.5;

    explicit GroupButton(QQuickItem *parent = nullptr) : PressItem(parent) {}

    QColor backColor() const { return m_backColor; }
    QColor borderColor() const { return m_borderColor; }
    qreal borderAlpha() const { return m_borderAlpha; }
    qreal borderWeight() const { return m_borderWeight; }
    QColor strokeColor() const;
    qreal bgAlpha() const { return m_bgAlpha; }

    void setBackColor(const QColor &c);
    void setBorderColor(const QColor &c);
    void setBorderAlpha(qreal a);
    void setBorderWeight(qreal w);

signals:
    void lookChanged();
    void bgAlphaChanged();

protected:
    void onPress() override { setBgAlpha(pressedBgAlpha); }
    void onRelease() override { setBgAlpha(1); }
    void onLeave() override { setBgAlpha(1); }

private:
    void setBgAlpha(qreal a);

    QColor m_backColor = QColor(0xFFFFFF);
    QColor m_borderColor = QColor(0xCCCCCC);
    qreal m_borderAlpha = 0;
    qreal m_borderWeight = 1;
    qreal m_bgAlpha = 1;
};
