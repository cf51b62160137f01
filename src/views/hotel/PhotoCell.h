#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

// A picture cell of the photo pane: asks the download cache for its photo at
// the screen's width, saved under the photo's own path, so the thumbnail and
// the pager cell of one photo share one download.
class PhotoCell : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use ThumbImageRenderer or PhotoRenderer")
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QUrl picture READ picture NOTIFY pictureChanged)
public:
    explicit PhotoCell(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    QObject *record() const { return m_record; }
    void setRecord(QObject *r);
    QUrl picture() const { return m_picture; }

signals:
    void recordChanged();
    void pictureChanged();

private:
    QPointer<QObject> m_record;
    QUrl m_picture;
    int m_ticket = 0;
};

class ThumbImageRenderer : public PhotoCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    using PhotoCell::PhotoCell;
};

class PhotoRenderer : public PhotoCell
{
    Q_OBJECT
    QML_ELEMENT
public:
    using PhotoCell::PhotoCell;
};
