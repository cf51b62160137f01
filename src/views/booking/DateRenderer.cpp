/*
 * Turns a date into one cell of the stay-date picker and keeps its look in step with the chosen
 * stay. Setup subscribes the cell to two queues of ServiceControl; each notice runs updateState,
 * which compares the day with the stay in ModelLocator's search condition and signals only a real
 * change. A press has to pass the day limits before the date goes to ServiceControl. The picker's
 * init must empty the queues before its cells subscribe, or it would drop them too.
 */
#include "views/booking/DateRenderer.h"

#include "ModelLocator.h"
#include "ServiceControl.h"
#include "model/SearchCondition.h"
#include "util/Callback.h"
#include "util/DateUtil.h"
#include "views/booking/WinChooseDate.h"

DateRenderer::DateRenderer(QQuickItem *parent) : QQuickItem(parent) {}

void DateRenderer::setCellData(const QVariant &data)
{
    m_cellData = data;
    m_date = data.toDateTime();
    emit cellDataChanged();
    // Data that arrives while QML is still creating the cell waits for componentComplete; data
    // that arrives later sets the cell up again at once.
    if (m_setUp || isComponentComplete())
        setup();
}

QString DateRenderer::label() const
{
    return m_date.isValid() ? QString::number(m_date.date().day()) : QString();
}

DateRenderer::Look DateRenderer::lookFor(const QDateTime &day, const QDateTime &today, const QDateTime &checkIn,
                                         const QDateTime &checkOut, bool settingStartDate)
{
    // The order of the rules decides. With today the 5th, check-in the 10th and check-out the
    // 12th, the 4th is Past, the 10th End and the 11th Between. While check-out is being picked,
    // the 9th is BeforeCheckIn; the 10th would match that rule too, but End has already claimed
    // it.
    if (DateUtil::dateCompare(day, today) < 0)
        return Look::Past;
    if (DateUtil::dateCompare(day, checkIn) == 0 || DateUtil::dateCompare(day, checkOut) == 0)
        return Look::End;
    if (DateUtil::dateCompare(day, checkIn) > 0 && DateUtil::dateCompare(day, checkOut) < 0)
        return Look::Between;
    if (!settingStartDate && DateUtil::dateCompare(day, checkIn) <= 0)
        return Look::BeforeCheckIn;
    return Look::Plain;
}

bool DateRenderer::pressAllowed(const QDateTime &day, const QDateTime &today, const QDateTime &checkIn,
                                bool settingStartDate)
{
    if (DateUtil::dateCompare(day, today) < 0)
        return false;
    // A stay lasts at least one night, so the check-in day itself is refused as check-out: with
    // check-in on the 10th, the 11th is the first day allowed.
    if (!settingStartDate && DateUtil::dateCompare(day, checkIn) <= 0)
        return false;
    return true;
}

void DateRenderer::componentComplete()
{
    QQuickItem::componentComplete();
    setup();
}

void DateRenderer::setup()
{
    m_setUp = true;
    // A blank draws nothing and takes no press, but stays in the grid: the Grid
    // positioner gives a hidden child no place, which would pull the month's
    // first days under Sunday.
    setOpacity(m_date.isValid() ? 1 : 0);
    setEnabled(m_date.isValid());
    if (!m_date.isValid())
        return;
    // A past day never changes again; later days follow the dates and the mode.
    // The queues outlive the picker until the next one clears them, so the
    // subscription must do nothing once this cell is gone.
    if (DateUtil::dateCompare(m_date, WinChooseDate::now()) >= 0) {
        auto fn = guarded(this, [this] { updateState(); });
        ServiceControl::listen(QString::fromLatin1(ServiceControl::DATE_CHANGED), fn);
        ServiceControl::listen(QString::fromLatin1(ServiceControl::SETTING_DATE_CHANGED), fn);
    }
    updateState();
}

void DateRenderer::updateState()
{
    if (!m_date.isValid())
        return;
    SearchCondition *c = ModelLocator::i()->condition();
    const Look look = lookFor(m_date, WinChooseDate::now(), c->check_in_date(), c->check_out_date(),
                              ServiceControl::i()->settingStartDate());
    bool sel = false, dis = false;
    double alpha = 1;
    switch (look) {
    case Look::Past:
    case Look::BeforeCheckIn:
        dis = true;
        break;
    case Look::End:
        sel = true;
        break;
    case Look::Between:
        sel = true;
        alpha = 0.5;
        break;
    case Look::Plain:
        break;
    }
    // The members start out with the values of a plain day, so such a cell emits nothing on its
    // first update.
    if (sel == m_selectedVisible && dis == m_disabledVisible && alpha == m_selectedAlpha)
        return;
    m_selectedVisible = sel;
    m_disabledVisible = dis;
    m_selectedAlpha = alpha;
    emit stateChanged();
}

void DateRenderer::mouseDownHandler()
{
    if (!m_date.isValid())
        return;
    SearchCondition *c = ModelLocator::i()->condition();
    if (!pressAllowed(m_date, WinChooseDate::now(), c->check_in_date(), ServiceControl::i()->settingStartDate()))
        return;
    // The overlay holds the result of the last updateState, while pressAllowed reads the current
    // dates and mode; both must agree before the date is set.
    if (!m_disabledVisible)
        ServiceControl::i()->setDate(m_date);
}
