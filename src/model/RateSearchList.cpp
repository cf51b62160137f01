/*
 * Runs the state of a repeated rate search over one list of hotels. beginSearch empties the rows
 * and hands out a ticket, and searchAnswered or searchFailed must bring that ticket back to have
 * any effect. The asked dates are kept apart from the dates of the rows and become those only when
 * an answer lands.
 */
#include "model/RateSearchList.h"

#include "model/HotelSearchResult.h"
#include "model/SearchCondition.h"
#include "service/Answer.h"
#include "util/DateUtil.h"

RateSearchList *RateSearchList::fromAnswer(const Answer &answer, const QDate &checkIn, const QDate &checkOut)
{
    // The list has no parent, so the caller has to take ownership. Its state stays Current even
    // when the answer held no hotel.
    auto *list = new RateSearchList;
    for (HotelSearchResult *r : answer.records<HotelSearchResult>(QStringLiteral("room_avail_records")))
        list->append(r);
    list->m_in = checkIn;
    list->m_out = checkOut;
    return list;
}

QString RateSearchList::notice() const
{
    // Built from the asked dates and not from those of the rows, since the notice speaks of the
    // search itself.
    const QString stay = DateUtil::formatDate(QDateTime(m_askedIn, QTime()), QStringLiteral("MM-DD")) + QStringLiteral(" 至 ")
                         + DateUtil::formatDate(QDateTime(m_askedOut, QTime()), QStringLiteral("MM-DD"));
    switch (m_state) {
    case Searching:
        return QStringLiteral("正在查询 ") + stay + QStringLiteral(" 的房价…");
    case Failed:
        return QStringLiteral("未能查询 ") + stay + QStringLiteral(" 的房价：") + m_reason + QStringLiteral("。点此重试");
    case Empty:
        return QStringLiteral("没有搜索到符合条件的酒店，请更换搜索条件");
    case Current:
        break;
    }
    return QString();
}

bool RateSearchList::needsSearchFor(const SearchCondition *c) const
{
    if (!c)
        return false;
    const QDate in = c->check_in_date().date(), out = c->check_out_date().date();
    // While a search runs, only its own dates count, so asking again for the same stay does not
    // start a second one.
    if (m_state == Searching)
        return in != m_askedIn || out != m_askedOut;
    // A failed search stays failed until the guest asks again (the notice's retry).
    if (m_state == Failed && in == m_askedIn && out == m_askedOut)
        return false;
    return in != m_in || out != m_out;
}

int RateSearchList::beginSearch(const QDate &checkIn, const QDate &checkOut)
{
    // Set before the state changes, because notice is read again on that signal and shows these
    // dates.
    m_askedIn = checkIn;
    m_askedOut = checkOut;
    // The old prices are for another stay: they go at once.
    reset();
    setState(Searching);
    return ++m_ticket;
}

void RateSearchList::searchAnswered(int ticket, const Answer &answer)
{
    // After two calls of beginSearch the tickets are 1 and 2, so an answer carrying 1 is dropped
    // even if it arrives last.
    if (ticket != m_ticket)
        return;
    QList<QObject *> rows;
    for (HotelSearchResult *r : answer.records<HotelSearchResult>(QStringLiteral("room_avail_records")))
        rows << r;
    reset(rows);
    // The stay is updated before setState, so whoever reacts to the signal reads dates that match
    // the new rows.
    m_in = m_askedIn;
    m_out = m_askedOut;
    setState(rows.isEmpty() ? Empty : Current);
}

void RateSearchList::searchFailed(int ticket, const QString &reason)
{
    if (ticket != m_ticket)
        return;
    // Stored first, because the signal from setState makes views read the notice that contains it.
    m_reason = reason;
    setState(Failed);
}

void RateSearchList::setState(SearchState state)
{
    m_state = state;
    emit searchStateChanged();
}
