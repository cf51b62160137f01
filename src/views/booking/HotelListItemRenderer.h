#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

// A row of the branch list: the hotel's texts and its logo.
class HotelListItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QUrl b READ b NOTIFY bChanged)
public:
    explicit HotelListItemRenderer(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QObject *record() const { return m_record; }
    void setRecord(QObject *r);
    QUrl b() const { return m_b; }

signals:
    void recordChanged();
    void bChanged();

private:
    QPointer<QObject> m_record;
    QUrl m_b;
    int m_ticket = 0;
};
