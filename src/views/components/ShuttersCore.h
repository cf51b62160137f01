#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QVector>

// The drawing layer of ImageShutters: the picture, unscaled, under 15 white
// strips that shrink towards the bottom of their slices over 2 seconds, so every
// slice is uncovered from its top down, like opening venetian blinds.
class ShuttersCore : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ImageShutters")
    Q_PROPERTY(int maskCount READ maskCount CONSTANT)
    Q_PROPERTY(int maskHeight READ maskHeight NOTIFY bitmapChanged)
    Q_PROPERTY(int currMaskHeight READ currMaskHeight WRITE setCurrMaskHeight NOTIFY currMaskHeightChanged)
    Q_PROPERTY(bool revealing READ revealing NOTIFY revealingChanged)

public:
    static constexpr int stripCount = 15;
    static constexpr int revealMs = 2000;

    explicit ShuttersCore(QQuickItem *parent = nullptr);

    // Shows the picture and starts its reveal, replacing one still running.
    void setBitmap(const QImage &image);
    QImage bitmap() const { return m_image; }

    int maskCount() const { return stripCount; }
    int maskHeight() const { return m_maskHeight; }
    int currMaskHeight() const { return m_currMaskHeight; }
    void setCurrMaskHeight(int h);
    bool revealing() const { return m_tween.state() == QAbstractAnimation::Running; }

    // Where strip i stands and how much it covers; an empty rect when it shows nothing.
    Q_INVOKABLE QRect stripRect(int i) const;
    // Strips exist once a first picture came; they are kept for later ones.
    int stripsMade() const { int n = m_stripY.size(); return n; }
    // The one white band all strips show at this step (null when none).
    const QImage &maskImage() const { return m_mask; }
    QVariantAnimation *tween() { return &m_tween; }

    void paint(QPainter *painter) override;

signals:
    void bitmapChanged();
    void currMaskHeightChanged();
    void revealingChanged();

private:
    QImage m_image;
    QImage m_mask;
    QVector<int> m_stripY;
    int m_maskHeight = 0;
    int m_currMaskHeight = 0;
    QVariantAnimation m_tween;
};
