#pragma once

#include "service/Answer.h"
#include "model/Card.h"
#include "model/Hotel.h"
#include "model/Order.h"
#include "model/RecordList.h"
#include "model/SearchCondition.h"
#include "util/Singleton.h"

#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>


// The app-wide state: the member, the one search condition, the order in
// progress, the current hotel and the group's hotels.
class ModelLocator : public Singleton<ModelLocator>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Card *user READ user WRITE setUser NOTIFY userChanged)
    Q_PROPERTY(SearchCondition *condition READ condition CONSTANT)
    Q_PROPERTY(Order *order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QString currentHotelId READ currentHotelId WRITE setCurrentHotelId NOTIFY currentHotelIdChanged)
    Q_PROPERTY(RecordList *hotelList READ hotelList CONSTANT)
    Q_PROPERTY(QStringList hotelCityNames READ hotelCityNames NOTIFY hotelCityNamesChanged)
    Q_PROPERTY(QStringList hotelBrands READ hotelBrands NOTIFY hotelBrandsChanged)
    // "loading" while the group's hotel list is asked for, "loaded" once it came
    // with hotels, "failed" when the last request brought none.
    Q_PROPERTY(QString hotelListState READ hotelListStateText NOTIFY hotelListStateChanged)
    // What a screen of the hotel list shows while it has no rows: loading only
    // while a request is on its way, the failure and why otherwise, nothing
    // once the list came.
    Q_PROPERTY(QString hotelListText READ hotelListText NOTIFY hotelListStateChanged)

public:
    Card *user() const { return m_user; }
    // The state keeps the card (it becomes a child of the state). Another card
    // number (log-out, another member) starts a new member session.
    void setUser(Card *card);
    // Counts member sessions: an answer asked for by one member must not reach
    // the screens or caches of nobody or of the next member.
    quint64 userSession() const { return m_userSession; }
    // fn, run only while the member session it was made in lasts.
    template <class F>
    static auto forUser(F fn)
    {
        return [session = i()->userSession(), fn = std::move(fn)](auto &&...args) {
            if (i()->userSession() == session)
                fn(std::forward<decltype(args)>(args)...);
        };
    }
    SearchCondition *condition() const { return m_condition; }
    Order *order() const { return m_order; }
    void setOrder(Order *order);
    QString currentHotelId() const { return m_currentHotelId; }
    void setCurrentHotelId(const QString &id);
    RecordList *hotelList() const { return m_hotelList; }
    const QHash<QString, Hotel *> &hotels() const { return m_hotels; }
    QStringList hotelCityNames() const { return m_hotelCityNames; }
    QStringList hotelBrands() const { return m_hotelBrands; }

    Q_INVOKABLE Hotel *getHotel(const QString &hotelId) const;

    enum class HotelListState { Loading, Loaded, Failed };
    HotelListState hotelListState() const { return m_hotelListState; }
    QString hotelListStateText() const;
    // A screen that needs the hotel list: a list whose last request failed is
    // asked for again (a failed start-up must not leave the run without hotels).
    void needHotelList();
    // What the guest is told when a hotel the screen needs is not in the list:
    // it is loading (only while a request is on its way), it failed and why, or
    // the list came without it.
    QString hotelMissingText() const;
    QString hotelListText() const;
    static constexpr const char *HOTELS_LOADING = "酒店信息正在加载，请稍后再试";
    static constexpr const char *HOTEL_UNKNOWN = "没有找到该酒店的信息";
    // The list asked for again has come with the hotel: the guest's next try finds it.
    static constexpr const char *HOTELS_READY = "酒店信息已加载，请再试一次";
    static QString hotelsFailedText(const QString &reason);
    // A new order from the condition, the current hotel and the member.
    Q_INVOKABLE void resetOrder();

    // The answer of "get_sub_hotel_list": fills the list, the map, the city names
    // (one look-up per distinct city code) and the brands.
    void applyHotelList(const Answer &answer);

    // How a city code becomes its name; the reference database unless a test
    // installs its own. An empty function restores the database.
    using CityNameLookup = std::function<QString(const QString &cityCode)>;
    static void setCityNameLookup(CityNameLookup lookup);

    // Tests only: drops the instance so that the next i() builds a fresh state
    // (constructor sequence and requests included). The old one is deleted later.
    static void resetForTests();
    // Tests only: forgets the hotels (list, cities, brands) and asks for them
    // again as the start-up does, so one run can see the start-up fail anew.
    void reloadHotelListForTests();

signals:
    void userChanged();
    void orderChanged();
    void currentHotelIdChanged();
    void hotelCityNamesChanged();
    void hotelBrandsChanged();
    void hotelListStateChanged();

private:
    friend class Singleton<ModelLocator>;
    ModelLocator();

    void silentSignInAnswer(const Answer &answer);
    void requestHotelList(bool atStartUp);
    void setHotelListState(HotelListState state, const QString &error = QString());

    QPointer<Card> m_user;
    quint64 m_userSession = 0;
    SearchCondition *m_condition = nullptr;
    QPointer<Order> m_order;
    QString m_currentHotelId;
    RecordList *m_hotelList = nullptr;
    QHash<QString, Hotel *> m_hotels;
    QStringList m_hotelCityNames;
    QStringList m_hotelBrands;
    HotelListState m_hotelListState = HotelListState::Loading;
    QString m_hotelListError;
};
