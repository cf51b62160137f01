/*
 * Paints a bitmap with white strips over it and shrinks those strips to uncover it. setBitmap()
 * sizes the item, lays out the strips and starts the tween; each tween step goes through
 * setCurrMaskHeight(), which rebuilds the strip image and positions that paint() then draws.
 */
#include "views/components/ShuttersCore.h"

#include <QPainter>

ShuttersCore::ShuttersCore(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setObjectName(QStringLiteral("shuttersCore"));
    m_tween.setDuration(revealMs);
    m_tween.setEasingCurve(QEasingCurve::OutQuad);
    m_tween.setEndValue(0.0);
    // The tween runs on reals; a strip is whole pixels, cut towards zero.
    connect(&m_tween, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { setCurrMaskHeight(int(v.toDouble())); });
    connect(&m_tween, &QAbstractAnimation::stateChanged, this, &ShuttersCore::revealingChanged);
}

void ShuttersCore::setBitmap(const QImage &image)
{
    // Stopped first so that a reveal still running cannot shrink the strips of the new picture.
    m_tween.stop();
    m_image = image;
    setImplicitSize(image.width(), image.height());
    setSize(QSizeF(image.width(), image.height()));
    m_maskHeight = image.height() / stripCount;
    if (m_stripY.isEmpty() && !image.isNull())
        m_stripY.resize(stripCount);
    for (int i = 0; i < m_stripY.size(); ++i)
        m_stripY[i] = i * m_maskHeight;
    emit bitmapChanged();
    // Going through 0 drops the old strip image. Otherwise a new picture with the same strip
    // height but another width would hit the early return and keep strips of the old width.
    setCurrMaskHeight(0);
    m_tween.setStartValue(double(m_maskHeight));
    setCurrMaskHeight(m_maskHeight);
    m_tween.start();
    update();
}

void ShuttersCore::setCurrMaskHeight(int h)
{
    h = qBound(0, h, m_maskHeight);
    // An equal height is skipped only if the strip image agrees with it: absent at 0, present
    // above 0.
    if (h == m_currMaskHeight && (h == 0) == m_mask.isNull())
        return;
    const bool changed = h != m_currMaskHeight;
    m_currMaskHeight = h;
    if (h > 0 && !m_image.isNull()) {
        m_mask = QImage(m_image.width(), h, QImage::Format_RGB32);
        m_mask.fill(0xFFFFFF);
    } else {
        m_mask = QImage();
    }
    // Each strip keeps its lower edge and loses height from the top. With m_maskHeight 20 and h 5,
    // strip 1 starts at 20 + 20 - 5 = 35 and ends at its slot's edge, 40.
    for (int i = 0; i < m_stripY.size(); ++i)
        m_stripY[i] = i * m_maskHeight + m_maskHeight - h;
    if (changed)
        emit currMaskHeightChanged();
    update();
}

QRect ShuttersCore::stripRect(int i) const
{
    if (i < 0 || i >= m_stripY.size() || m_mask.isNull())
        return {};
    return QRect(0, m_stripY[i], m_mask.width(), m_mask.height());
}

void ShuttersCore::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    painter->drawImage(0, 0, m_image);
    if (m_mask.isNull())
        return;
    for (int y : std::as_const(m_stripY))
        painter->drawImage(0, y, m_mask);
}
