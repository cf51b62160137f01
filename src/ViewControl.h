#pragma once

#include "util/Singleton.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <QQuickItem>

// The navigation controller: the one screen stack and the shared moves.
//
// The stack keeps, per level, the screen's URL and its data object; only the top
// screen exists. A push replaces the whole StackView with the new screen, a pop
// replaces it with a fresh copy of the screen below (same data, plus the return
// object of the screen that left), so creation handlers run on every arrival.
// A screen pushed with data declares `screenData`; one that reads a return object
// declares `returnData`. Both are also readable here (currentData, returnData).
class ViewControl : public Singleton<ViewControl>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(QQuickItem *app READ app WRITE setApp NOTIFY appChanged)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(QUrl currentUrl READ currentUrl NOTIFY stackChanged)
    Q_PROPERTY(QVariant currentData READ currentData NOTIFY stackChanged)
    Q_PROPERTY(QVariant returnData READ returnData NOTIFY stackChanged)
public:
    static constexpr const char *SAVED_CARD_NO = "SavedCardNo";
    static constexpr const char *SAVED_PASSWORD = "SavedPassword";

    // Screens of the shared moves.
    static constexpr const char *WIN_HOTEL_BOOKING = "qrc:/Solvane/views/booking/WinHotelBooking.qml";
    static constexpr const char *WIN_ROOM_BOOKING = "qrc:/Solvane/views/booking/WinRoomBooking.qml";
    static constexpr const char *WIN_CREATE_ORDER = "qrc:/Solvane/views/order/WinCreateOrder.qml";
    static constexpr const char *WIN_ORDER_DETAIL = "qrc:/Solvane/views/order/WinOrderDetail.qml";
    static constexpr const char *WIN_HOTEL_DETAIL = "qrc:/Solvane/views/hotel/WinHotelDetail.qml";
    static constexpr const char *WIN_USER_LOGIN = "qrc:/Solvane/views/usercenter/WinUserLogin.qml";
    static constexpr const char *WIN_USER_CENTER = "qrc:/Solvane/views/usercenter/WinUserCenter.qml";
    static constexpr const char *WIN_SCORE_LOGS = "qrc:/Solvane/views/usercenter/WinScoreLogs.qml";
    static constexpr const char *WIN_VOUCHERS = "qrc:/Solvane/views/usercenter/WinVouchers.qml";
    static constexpr const char *WIN_USER_PENDING_ORDERS = "qrc:/Solvane/views/usercenter/WinUserPendingOrders.qml";
    static constexpr const char *WIN_MEMBER_HISTORIES = "qrc:/Solvane/views/usercenter/WinMemberHistories.qml";

    QObject *navigator() const { return m_navigator; }
    void setNavigator(QObject *stack);
    QQuickItem *app() const;
    void setApp(QQuickItem *app);

    int depth() const { return int(m_levels.size()); }
    QUrl currentUrl() const { return m_levels.isEmpty() ? QUrl() : m_levels.last().url; }
    QVariant currentData() const { return m_levels.isEmpty() ? QVariant() : m_levels.last().data; }
    QVariant returnData() const { return m_returnData; }
    Q_INVOKABLE QList<QUrl> levelUrls() const;

    // The stack itself.
    Q_INVOKABLE void setFirstScreen(const QUrl &url);
    Q_INVOKABLE void push(const QUrl &url, const QVariant &screenData = {});
    void push(const char *url, const QVariant &screenData = {}) { push(QUrl(QString::fromLatin1(url)), screenData); }
    // Pops the current screen; the screen below gets the return object.
    Q_INVOKABLE void back(const QVariant &returnObject = {});

    // The one back path. The device back key and the app-wide back button of the
    // title bar both come here, so the key always does what the screen's own back
    // control does:
    // - a screen with a back of its own (a photo pager to close, an order to
    //   abandon, a map to dispose) declares `back()` on its root, as a
    //   Q_INVOKABLE of its C++ type or a QML function, and its back control calls
    //   that same `back()`; screenBack runs it;
    // - any other screen is popped handing down its `returnObject`, when it
    //   declares one (the pickers that edit the object they were given).
    // A screen's own back() ends in back(...), toHome() or a push, never in
    // screenBack().
    Q_INVOKABLE void screenBack();
    // The device's back key: with an alert, a confirmation or the busy panel open
    // it acts on that pop-up only (Modals::back); otherwise screenBack(). False on
    // the first screen with nothing open, where the platform's own back applies.
    Q_INVOKABLE bool deviceBack();
    // The screen on display (the stack's current item), or none.
    QQuickItem *currentScreen() const;
    // The URL of the screen on display; equals currentUrl() whenever the stack is
    // sound.
    QUrl shownUrl() const { return m_shownUrl; }
    // Pops the stack back to its first screen.
    Q_INVOKABLE void popToFirst();
    // Pops until depth levels are left (1: the first screen alone) and shows the
    // top one again.
    void popTo(int depth);
    // The index of the level whose data is data, from the top down; -1 when none.
    int levelOf(const QObject *data) const;
    Q_INVOKABLE void toHome() { popToFirst(); }
    // Gives the current level a data object that its re-creations get back as
    // `screenData` (a form that must outlive visits to the screens above it).
    Q_INVOKABLE void keepCurrentData(const QVariant &data);

    // Shared moves.
    Q_INVOKABLE void toUserHome();
    Q_INVOKABLE void showSearchForm(QObject *rateType = nullptr);
    Q_INVOKABLE void showOrderForm();
    Q_INVOKABLE void showOrderDetail(QObject *order);
    Q_INVOKABLE void showLogin(bool allowAnonymous = false);
    Q_INVOKABLE void showHotelDetail(const QString &hotelId);
    Q_INVOKABLE void showScoreLog();
    Q_INVOKABLE void showCardVouchers();
    Q_INVOKABLE void showCardPendingOrders();
    Q_INVOKABLE void showMemberHistories();
    // The in-flight key of a fetch-then-open move ("showCardPendingOrders"); a
    // member key, dropped when the member changes.
    static QString moveKey(const QString &move);
    // Whether that move's list is on its way (QML binds it with InFlight.revision).
    Q_INVOKABLE bool fetching(const QString &move) const;

    // Map pages of the gateway host, loaded into the caller's web view (its `url`).
    Q_INVOKABLE QUrl multiHotelMapUrl(const QStringList &texts) const;
    Q_INVOKABLE QUrl hotelMapUrl(const QString &hotelId) const;
    Q_INVOKABLE void loadMultiHotelMap(const QStringList &texts, QObject *webView);
    Q_INVOKABLE void loadHotelMap(QObject *hotel, QObject *webView);

    // Forgets every level (tests start each case from a clean stack).
    void reset();

signals:
    void navigatorChanged();
    void appChanged();
    void stackChanged();
    // Every push as asked for, before the screen is shown (tests follow moves with it).
    void pushRequested(const QUrl &url, const QVariant &screenData);

private:
    friend class Singleton<ViewControl>;
    ViewControl() = default;

    struct Level {
        QUrl url;
        QVariant data;
    };
    bool show(const Level &level, bool pop);
    QVariant keep(const QVariant &value);
    bool referenced(QObject *o) const;
    void retire(const QVariant &data);

    QPointer<QObject> m_navigator;
    QPointer<QQuickItem> m_app;
    QList<Level> m_levels;
    QVariant m_returnData;
    QUrl m_shownUrl;
    bool m_inScreenBack = false;
};
