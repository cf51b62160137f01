#pragma once

#include "model/RecordList.h"

#include <QDate>
#include <QString>

class Answer;
class SearchCondition;

// The hotels of one rate search and the stay their prices are for. The result
// screen searches again into the same list when the guest's dates change; the
// list is the stack level's data, so it outlives the screen, and an answer that
// lands while the screen is covered still replaces its rows.
class RateSearchList : public RecordList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the rate searches")
    Q_PROPERTY(int searchState READ searchState NOTIFY searchStateChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY searchStateChanged)
public:
    enum SearchState {
        Current,   // the rows are priced for the stay shown
        Searching, // a search for a new stay is under way; the old rows are gone
        Failed,    // that search brought no answer; notice says why
        Empty      // the answer for the new stay held no hotel
    };
    Q_ENUM(SearchState)

    explicit RateSearchList(QObject *parent = nullptr) : RecordList(parent) {}
    // The answer's hotels, priced for the stay that was asked.
    static RateSearchList *fromAnswer(const Answer &answer, const QDate &checkIn, const QDate &checkOut);

    QDate checkIn() const { return m_in; }
    QDate checkOut() const { return m_out; }
    int searchState() const { return m_state; }
    QString notice() const;

    // The condition asks for another stay than the rows' (or the search under way).
    bool needsSearchFor(const SearchCondition *condition) const;
    // The search under way is for these dates; its answer is known by the ticket.
    int beginSearch(const QDate &checkIn, const QDate &checkOut);
    // An answer or failure of the search with that ticket; a late one of an
    // earlier search is dropped (its stay is no longer the guest's).
    void searchAnswered(int ticket, const Answer &answer);
    void searchFailed(int ticket, const QString &reason);

signals:
    void searchStateChanged();

private:
    void setState(SearchState state);
    QDate m_in, m_out;             // the stay of the rows
    QDate m_askedIn, m_askedOut;   // the stay of the search under way
    int m_ticket = 0;
    SearchState m_state = Current;
    QString m_reason;
};
