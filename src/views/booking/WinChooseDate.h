#pragma once

#include <QDateTime>
#include <QQuickItem>
#include <QVariantList>
#include <functional>

// The stay-date picker: three months from the current one; a press on a day
// picks the check-in or check-out date, as ServiceControl's mode says.
class WinChooseDate : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    // One entry per month: {title, dates}.
    Q_PROPERTY(QVariantList months READ months NOTIFY monthsChanged)
    Q_PROPERTY(bool settingStartDate READ settingStartDate NOTIFY settingStartDateChanged)
public:
    explicit WinChooseDate(QQuickItem *parent = nullptr);

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    QVariantList months() const { return m_months; }
    bool settingStartDate() const;

    // The last day of the month lying i months after the month of today.
    static QDate monthAfter(const QDate &today, int i);

    // The clock of the picker; tests set a fixed day.
    static QDateTime now();
    static void setClock(std::function<QDateTime()> clock);

    Q_INVOKABLE void init();
    Q_INVOKABLE void pressStart();
    Q_INVOKABLE void pressEnd();

signals:
    void screenDataChanged();
    void monthsChanged();
    void settingStartDateChanged();

private:
    QVariant m_screenData;
    QVariantList m_months;
};
