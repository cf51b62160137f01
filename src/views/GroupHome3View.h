#pragma once

#include "model/SearchCondition.h"
#include "service/Answer.h"
#include "service/Fault.h"
#include "views/HomeView.h"

#include <QDate>
#include <QObject>
#include <QVariantList>

// The home with the inline search form (home style "g3").
class GroupHome3View : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SearchCondition *sc READ sc NOTIFY scChanged)
    Q_PROPERTY(QVariantList actions READ actions NOTIFY barsChanged)
    Q_PROPERTY(QVariantList homeBar READ homeBar NOTIFY barsChanged)
    Q_PROPERTY(int actionsIndex READ actionsIndex NOTIFY barsChanged)
    Q_PROPERTY(int homeBarIndex READ homeBarIndex NOTIFY barsChanged)
    Q_PROPERTY(bool searchEnabled READ searchEnabled NOTIFY searchEnabledChanged)
public:
    static constexpr const char *WIN_CHOOSE_CITY = "qrc:/Solvane/views/booking/WinChooseCity.qml";
    static constexpr const char *WIN_CHOOSE_DATE = "qrc:/Solvane/views/booking/WinChooseDate.qml";
    static constexpr const char *WIN_HOTEL_SEARCH_RESULT = "qrc:/Solvane/views/booking/WinHotelSearchResult.qml";

    explicit GroupHome3View(QQuickItem *parent = nullptr) : HomeView(parent) {}

    SearchCondition *sc() const { return m_sc; }
    QVariantList actions() const { return m_actions; }
    QVariantList homeBar() const { return m_homeBar; }
    int actionsIndex() const { return m_actionsIndex; }
    int homeBarIndex() const { return m_homeBarIndex; }
    bool searchEnabled() const { return m_searchEnabled; }

    void init() override;
    Q_INVOKABLE void homeBarChange(int index);
    Q_INVOKABLE void bottomBarChange(int index);
    Q_INVOKABLE void changeCity();
    Q_INVOKABLE void setStartDate();
    Q_INVOKABLE void setEndDate();
    Q_INVOKABLE void reduce();
    Q_INVOKABLE void increase();
    Q_INVOKABLE void search();
    void hotelSearchSuccess(const Answer &answer);
    // A failed search gives the form back and says why.
    void hotelSearchFailed(const Fault &fault);
    // The server's own text for a refusal; otherwise that the search failed, and why.
    static QString searchFailedText(const Fault &fault);
    // The result list of an answer, priced for the stay asked.
    static void showResults(const Answer &answer, const QDate &checkIn, const QDate &checkOut);
    Q_INVOKABLE void onPhoneCall();
    Q_INVOKABLE void doCall();

    // The text of the call confirmation.
    static QString callQuestion();

signals:
    void scChanged();
    void barsChanged();
    void searchEnabledChanged();

private:
    void setSearchEnabled(bool on);
    SearchCondition *m_sc = nullptr;
    QVariantList m_actions;
    QVariantList m_homeBar;
    int m_actionsIndex = -1;
    int m_homeBarIndex = -1;
    bool m_searchEnabled = true;
};
