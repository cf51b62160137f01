/*
 * Builds the three months of the stay-date picker and switches between picking check-in and
 * check-out. The mode lives in ServiceControl; this screen reads it there and passes its change
 * signal on to QML. init empties the two queues first and publishes the months last, so that cells
 * made from the new months subscribe to clean queues.
 */
#include "views/booking/WinChooseDate.h"

#include "ServiceControl.h"
#include "views/booking/CalendarBox.h"

namespace {
std::function<QDateTime()> &pickerClock()
{
    // Empty until setClock fills it; an empty function tests false, and now() then takes the
    // system time.
    static std::function<QDateTime()> c;
    return c;
}
} // namespace

WinChooseDate::WinChooseDate(QQuickItem *parent) : QQuickItem(parent)
{
    // The toggles follow the mode, however it changes.
    connect(ServiceControl::i(), &ServiceControl::settingStartDateChanged, this,
            &WinChooseDate::settingStartDateChanged);
}

void WinChooseDate::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

bool WinChooseDate::settingStartDate() const
{
    return ServiceControl::i()->settingStartDate();
}

QDate WinChooseDate::monthAfter(const QDate &today, int i)
{
    // For 15 November 2015 and i = 2 this gives 1 January 2016, and the result is 31 January 2016.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(i);
    return QDate(first.year(), first.month(), first.daysInMonth());
}

QDateTime WinChooseDate::now()
{
    return pickerClock() ? pickerClock()() : QDateTime::currentDateTime();
}

void WinChooseDate::setClock(std::function<QDateTime()> c)
{
    pickerClock() = std::move(c);
}

void WinChooseDate::init()
{
    // Drops the cells of any earlier picker.
    ServiceControl::clearHandlerQueue(QString::fromLatin1(ServiceControl::DATE_CHANGED));
    ServiceControl::clearHandlerQueue(QString::fromLatin1(ServiceControl::SETTING_DATE_CHANGED));
    QVariantList months;
    // Read once, so the three months count from the same day even if midnight passes during the
    // loop.
    const QDate today = now().date();
    for (int i = 0; i < 3; ++i) {
        const QDate last = monthAfter(today, i);
        months.append(QVariantMap{{QStringLiteral("title"), CalendarBox::titleFor(last)},
                                  {QStringLiteral("dates"), CalendarBox::gridFor(last)}});
    }
    m_months = months;
    emit monthsChanged();
}

void WinChooseDate::pressStart()
{
    ServiceControl::i()->setSettingStartDate(true);
    emit settingStartDateChanged(); // the toggle stays selected even when the mode was already set
}

void WinChooseDate::pressEnd()
{
    ServiceControl::i()->setSettingStartDate(false);
    emit settingStartDateChanged();
}
