/*
 * Declares the order row, whose texts are not stored but computed from the record, and which share
 * one change signal.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

// A row of an order list: hotel, room type and stay, status.
class OrderItemRender : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY textsChanged)
    Q_PROPERTY(QString stayText READ stayText NOTIFY textsChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY textsChanged)
public:
    explicit OrderItemRender(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QObject *record() const { return m_record; }
    void setRecord(QObject *r);
    QString titleText() const;
    QString stayText() const;
    QString statusText() const;

signals:
    void recordChanged();
    void textsChanged();

private:
    // Not owned by the row; it turns null when the record is deleted, and the texts then read as
    // empty.
    QPointer<QObject> m_record;
};
