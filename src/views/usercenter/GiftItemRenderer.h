#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

// A row of the gifts list: the gift's picture, loaded through the download cache,
// and its texts.
class GiftItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
    // The loaded picture's bytes as an image source; empty until they arrive.
    Q_PROPERTY(QUrl logoBytes READ logoBytes NOTIFY logoBytesChanged)
public:
    explicit GiftItemRenderer(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QObject *record() const { return m_record; }
    void setRecord(QObject *r);
    QUrl logoBytes() const { return m_logoBytes; }

signals:
    void recordChanged();
    void logoBytesChanged();

private:
    QPointer<QObject> m_record;
    QUrl m_logoBytes;
    int m_ticket = 0;
};
