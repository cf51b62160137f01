/*
 * Keeps the look of a press target: each setter stores its value and signals only on a real
 * change, and strokeColor() combines two of them for drawing.
 */
#include "views/components/GroupButton.h"

QColor GroupButton::strokeColor() const
{
    QColor c = m_borderColor;
    // m_borderAlpha is kept as given and clamped only on reading: 1.5 is stored but paints as 1.
    c.setAlphaF(float(qBound<qreal>(0, m_borderAlpha, 1)));
    return c;
}

// The colours are 24-bit: any alpha in what the layout gives is dropped.
void GroupButton::setBackColor(const QColor &c)
{
    const QColor rgb = QColor(c.rgb() & 0xFFFFFF);
    if (rgb == m_backColor)
        return;
    m_backColor = rgb;
    emit lookChanged();
}

void GroupButton::setBorderColor(const QColor &c)
{
    const QColor rgb = QColor(c.rgb() & 0xFFFFFF);
    if (rgb == m_borderColor)
        return;
    m_borderColor = rgb;
    emit lookChanged();
}

void GroupButton::setBorderAlpha(qreal a)
{
    // qFuzzyCompare cannot judge closeness to 0, where this alpha starts, so both sides are
    // shifted by 1.
    if (qFuzzyCompare(a + 1, m_borderAlpha + 1))
        return;
    m_borderAlpha = a;
    emit lookChanged();
}

void GroupButton::setBorderWeight(qreal w)
{
    if (qFuzzyCompare(w + 1, m_borderWeight + 1))
        return;
    m_borderWeight = w;
    emit lookChanged();
}

void GroupButton::setBgAlpha(qreal a)
{
    if (qFuzzyCompare(a, m_bgAlpha))
        return;
    m_bgAlpha = a;
    emit bgAlphaChanged();
}
