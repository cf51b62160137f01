#pragma once

#include <QPointer>
#include <QQuickItem>

// A hotel of the group contact list in six lines; the telephone line dials the
// hotel, the web-site line opens the chain's site.
class ContactUsItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
public:
    explicit ContactUsItemRenderer(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QObject *record() const { return m_record; }
    void setRecord(QObject *r);

    Q_INVOKABLE void dial();
    Q_INVOKABLE void openWebsite();

signals:
    void recordChanged();

private:
    QPointer<QObject> m_record;
};
