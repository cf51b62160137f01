#pragma once

#include <QQuickItem>
#include <QVariant>

// The score picker: sets the rate of the score choice it was given and hands that
// object back on every pop, by a tap or by the back action.
class WinChooseReviewScore : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QVariant returnObject READ screenData NOTIFY screenDataChanged)
    // {id, label} entries: scores 1 to 5.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
public:
    explicit WinChooseReviewScore(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    QVariantList items() const { return m_items; }

    static QVariantList itemsFor();

    Q_INVOKABLE void creationCompleteHandler();
    // A tap on the row at `row`; -1 when nothing is selected.
    Q_INVOKABLE void changeReviewScore(int row);

signals:
    void screenDataChanged();
    void itemsChanged();

private:
    QVariant m_screenData;
    QVariantList m_items;
};
