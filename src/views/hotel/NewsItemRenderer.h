#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

// A news row: the title, date and publisher, and the news logo from the download
// cache (saved under "news/", shared with the detail).
class NewsItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QUrl img READ img NOTIFY imgChanged)
public:
    explicit NewsItemRenderer(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QObject *record() const { return m_record; }
    void setRecord(QObject *r);
    QUrl img() const { return m_img; }

signals:
    void recordChanged();
    void imgChanged();

private:
    QPointer<QObject> m_record;
    QUrl m_img;
    int m_ticket = 0;
};
