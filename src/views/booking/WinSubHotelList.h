#pragma once

#include <QQuickItem>
#include <QVariant>

// The group's hotels, in the order of the hotel-list answer.
class WinSubHotelList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
public:
    explicit WinSubHotelList(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d) { m_screenData = d; emit screenDataChanged(); }

    // A start-up that brought no hotels is asked again; the live list fills
    // the screen when the answer lands.
    Q_INVOKABLE void init();
    Q_INVOKABLE void index();
    Q_INVOKABLE void hotelDetail(int row);

signals:
    void screenDataChanged();

private:
    QVariant m_screenData;
};
