#pragma once

#include <QQuickItem>
#include <QVariant>

class RateType;

// The single-hotel search form: stay dates and rooms for the configured hotel,
// then that hotel's detail, whose room tab searches the rates. Everything it
// shows and changes is the app's one search condition.
class WinRoomBooking : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A RateType when opened for a promotion, else nothing.
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(bool promotionVisible READ promotionVisible NOTIFY screenDataChanged)
    Q_PROPERTY(QString promotionName READ promotionName NOTIFY screenDataChanged)
    Q_PROPERTY(bool searchEnabled READ searchEnabled NOTIFY searchEnabledChanged)
public:
    explicit WinRoomBooking(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    RateType *promotion() const;
    bool promotionVisible() const { return promotion() != nullptr; }
    QString promotionName() const;
    bool searchEnabled() const { return m_searchEnabled; }

    Q_INVOKABLE void creationCompleteHandler();
    Q_INVOKABLE void index();
    Q_INVOKABLE void setStartDate();
    Q_INVOKABLE void setEndDate();
    Q_INVOKABLE void reduce();
    Q_INVOKABLE void increase();
    Q_INVOKABLE void search();

signals:
    void screenDataChanged();
    void searchEnabledChanged();

private:
    QVariant m_screenData;
    bool m_searchEnabled = true;
};
