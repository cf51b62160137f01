#pragma once

#include <QList>
#include <QQuickItem>
#include <QVariant>

// The ID-type picker: edits the type of the card it was given and hands that card
// back on every pop, by a tap or by the back action.
class WinChooseIdCardType : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    // What the screen below gets back when this one is popped.
    Q_PROPERTY(QVariant returnObject READ screenData NOTIFY screenDataChanged)
    // {id, label} entries in the offered order.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
public:
    explicit WinChooseIdCardType(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    QVariantList items() const { return m_items; }

    // The thirteen codes in their order.
    static QList<int> codes();
    static QVariantList itemsFor();

    Q_INVOKABLE void creationCompleteHandler();
    // A tap on the row at `row`; -1 when nothing is selected.
    Q_INVOKABLE void changeIdCardType(int row);

signals:
    void screenDataChanged();
    void itemsChanged();

private:
    QVariant m_screenData;
    QVariantList m_items;
};
