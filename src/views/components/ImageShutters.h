#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class ShuttersCore;
Q_MOC_INCLUDE("views/components/ShuttersCore.h")

// An image view that uncovers each new picture like opening venetian blinds.
// `source` takes a picture (QImage) or the URL of a local or packaged file; the
// layer is scaled to the view's width and the view's implicit height follows.
class ImageShutters : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(ShuttersCore *core READ core CONSTANT)

public:
    explicit ImageShutters(QQuickItem *parent = nullptr);

    QVariant source() const { return m_source; }
    void setSource(const QVariant &source);
    ShuttersCore *core() const { return m_core; }

    // Runs the pending validation now (tests; the scene graph does it before a frame).
    void validateNow() { updatePolish(); }

signals:
    void sourceChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    static bool samePicture(const QVariant &a, const QVariant &b);
    static QImage load(const QVariant &source);
    void fit();

    QVariant m_source;
    ShuttersCore *m_core;
    bool m_pending = false;
};
