#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

// A row of the voucher list: type and number, then the sale time, the valid
// days and the uses left.
class VouchersItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QString leftTimesText READ leftTimesText NOTIFY textsChanged)
public:
    explicit VouchersItemRenderer(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QObject *record() const { return m_record; }
    void setRecord(QObject *r);
    // The uses left in their shortest decimal form; "" when unknown.
    QString leftTimesText() const;

signals:
    void recordChanged();
    void textsChanged();

private:
    QPointer<QObject> m_record;
};
