#pragma once

#include <QQuickItem>
#include <QString>
#include <QVariant>

// The arrival-time picker: pushed with true for the earliest arrival, false for
// the latest; each list is bounded by the other time of the order in progress.
class WinChooseArriveTime : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // {id, label} entries: 800 and "8:00".
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
public:
    explicit WinChooseArriveTime(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    QString title() const { return m_title; }
    QVariantList items() const { return m_items; }

    // Whole hours from `from` to `to`, both included.
    static QVariantList itemsFor(bool earliest, int earliestArrive, int latestArrive);

    Q_INVOKABLE void creationCompleteHandler();
    Q_INVOKABLE void changeTime(int id);

signals:
    void screenDataChanged();
    void titleChanged();
    void itemsChanged();

private:
    bool earliest() const { return m_screenData.toBool(); }
    QVariant m_screenData;
    QString m_title = QStringLiteral("选择时间");
    QVariantList m_items;
};
