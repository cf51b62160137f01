#pragma once

#include <QQuickItem>
#include <QVariant>

// Picks the brand of the search condition from the group's brands.
class WinChooseHotelBrand : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
public:
    explicit WinChooseHotelBrand(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d) { m_screenData = d; emit screenDataChanged(); }

    // A start-up that brought no hotels is asked again; the live list fills
    // the screen when the answer lands.
    Q_INVOKABLE void init();
    Q_INVOKABLE void changeBrand(const QString &brand);

signals:
    void screenDataChanged();

private:
    QVariant m_screenData;
};
