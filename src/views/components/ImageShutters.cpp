/*
 * Shows a picture through a ShuttersCore child that holds the bitmap and runs the reveal.
 * setSource() only records the new source and requests a polish; updatePolish() later loads it,
 * passes it to the core and calls fit(). A width change polishes again, which refits without
 * reloading.
 */
#include "views/components/ImageShutters.h"
#include "views/components/ShuttersCore.h"

#include <QQmlFile>
#include <QUrl>

ImageShutters::ImageShutters(QQuickItem *parent) : QQuickItem(parent), m_core(new ShuttersCore(this))
{
    m_core->setTransformOrigin(QQuickItem::TopLeft);
    m_core->setVisible(false);
}

bool ImageShutters::samePicture(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    // Compares identity, not pixels: copies sharing data match, while the same file loaded twice
    // counts as two pictures and is revealed again.
    if (a.metaType().id() == QMetaType::QImage && b.metaType().id() == QMetaType::QImage)
        return a.value<QImage>().cacheKey() == b.value<QImage>().cacheKey();
    if (a.metaType().id() == QMetaType::QImage || b.metaType().id() == QMetaType::QImage)
        return false;
    return a.toUrl() == b.toUrl();
}

QImage ImageShutters::load(const QVariant &source)
{
    if (source.metaType().id() == QMetaType::QImage)
        return source.value<QImage>();
    const QUrl url = source.toUrl();
    if (url.isEmpty())
        return {};
    QString path = QQmlFile::urlToLocalFileOrQrc(url);
    // A bare relative path such as "pics/a.png" has no scheme to convert, so it is used as a file
    // path as it stands.
    if (path.isEmpty() && url.isRelative())
        path = url.toString();
    return path.isEmpty() ? QImage() : QImage(path);
}

void ImageShutters::setSource(const QVariant &source)
{
    // An empty text or URL from a binding stands for no picture.
    QVariant s = source;
    if (!s.isNull() && s.metaType().id() != QMetaType::QImage && s.toUrl().isEmpty())
        s = QVariant();
    if (samePicture(s, m_source))
        return;
    m_source = s;
    // Loading waits for the polish, so several changes before one frame load just the last source.
    m_pending = true;
    polish();
    emit sourceChanged();
}

void ImageShutters::updatePolish()
{
    if (m_pending) {
        m_pending = false;
        // fit() leaves the scale alone when there is no image, so the previous factor is reset
        // here.
        m_core->setScale(1);
        const QImage image = load(m_source);
        m_core->setBitmap(image);
        m_core->setVisible(!image.isNull());
        setImplicitWidth(image.width());
    }
    fit();
}

void ImageShutters::fit()
{
    const QImage &image = m_core->bitmap();
    if (image.isNull()) {
        setImplicitHeight(0);
        return;
    }
    // Before layout the width is 0 and the image's own width stands in, giving scale 1. A 600x200
    // image in a 300 wide view gets scale 0.5 and implicit height 100.
    const qreal w = width() > 0 ? width() : image.width();
    const qreal s = w / image.width();
    m_core->setScale(s);
    setImplicitHeight(image.height() * s);
}

void ImageShutters::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A banner laid out after its picture came must still fill its width.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}
