#pragma once

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <functional>

// The operations that every home screen shares: the `init` steps, the main
// entries, exit, dial and web site, and the near-by search. A home screen's QML
// root is its C++ type (Core.GroupHome1View, ...), which derives from this.
class HomeView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A home screen is a concrete HomeView")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool exitVisible READ exitVisible NOTIFY layoutChanged)
    Q_PROPERTY(bool websiteVisible READ websiteVisible NOTIFY layoutChanged)
    Q_PROPERTY(QString backColor READ backColor NOTIFY layoutChanged)
    Q_PROPERTY(bool locateGps READ locateGps NOTIFY nearByChanged)
    Q_PROPERTY(QString nearByState READ nearByState NOTIFY nearByChanged)
    Q_PROPERTY(QVariant screenData MEMBER m_screenData)
    Q_PROPERTY(QVariant returnData MEMBER m_returnData)
public:
    static constexpr int defaultGeoTimeoutMs = 30000;
    static constexpr int geoUpdateIntervalMs = 3000;

    static constexpr const char *WIN_SUB_HOTEL_LIST = "qrc:/Solvane/views/booking/WinSubHotelList.qml";
    static constexpr const char *WIN_NEWS_LIST = "qrc:/Solvane/views/hotel/WinNewsList.qml";
    static constexpr const char *WIN_ORDER_SEARCH = "qrc:/Solvane/views/order/WinOrderSearch.qml";
    static constexpr const char *WIN_CONTACT_US = "qrc:/Solvane/views/hotel/WinContactUs.qml";
    static constexpr const char *WIN_TYPE_NEWS_LIST = "qrc:/Solvane/views/hotel/WinTypeNewsList.qml";

    explicit HomeView(QQuickItem *parent = nullptr);
    ~HomeView() override;

    QString title() const { return m_title; }
    bool exitVisible() const { return m_exitVisible; }
    bool websiteVisible() const { return m_websiteVisible; }
    QString backColor() const { return m_backColor; }
    bool locateGps() const { return m_locateGps; }
    QString nearByState() const;
    QGeoPositionInfoSource *geo() const { return m_geo; }
    QTimer *geoTimer() const { return m_geoTimer; }

    // Shared operations.
    Q_INVOKABLE virtual void init();
    Q_INVOKABLE void addHandler();
    Q_INVOKABLE void hotelBooking();
    Q_INVOKABLE void userCenter();
    Q_INVOKABLE void branchList();
    Q_INVOKABLE virtual void newsList();
    Q_INVOKABLE void searchOrder();
    Q_INVOKABLE void contactUs();
    Q_INVOKABLE void exitApp();
    Q_INVOKABLE void dial();
    Q_INVOKABLE void openWebsite();
    Q_INVOKABLE void searchNearBy();
    void onGpsUpdate(const QGeoPositionInfo &update);
    void onGeoTimeout();
    void onGeoError(QGeoPositionInfoSource::Error error);

    // Only http(s) pages and tel: numbers are handed to the system. An address
    // that can't be used, or that the system won't open, is told in an alert over
    // `parent` (the application when none).
    static bool openExternal(const QUrl &url, QObject *parent = nullptr);
    static bool dialNumber(const QString &number, QObject *parent = nullptr);
    static bool openWebAddress(const QString &address, QObject *parent = nullptr);
    // The tel: address of a dial string (extensions and "*", "#" included), or an
    // empty URL when the text is no telephone number.
    static QUrl telUrl(const QString &number);
    // The http(s) address of a web site, "http://" put before a bare host name;
    // an empty URL for anything else.
    static QUrl webUrl(const QString &address);

    // Seams for tests: the positioning source (none: the device has none), the
    // 30 s time-out, and ending the process.
    using SourceFactory = std::function<QGeoPositionInfoSource *(QObject *parent)>;
    static void setPositionSourceFactory(SourceFactory factory);
    static void setGeoTimeoutMs(int ms);
    static int geoTimeoutMs();
    static void setExitFunction(std::function<void()> fn);

signals:
    void titleChanged();
    void layoutChanged();
    void nearByChanged();

protected:
    // The steps of `init`, in the order they run; each home runs those it needs.
    enum class InitStep {
        // The title becomes the chain's `name`.
        TitleFromName,
        // The exit control shows, and takes room, only when the device is not iOS.
        ExitUnlessIOS,
        // The web-site control shows, and takes room, exactly when exit is hidden.
        WebsiteInPlaceOfExit,
        // The stack this screen stands in becomes `navigator` of ViewControl.
        BecomeNavigator,
        // The background colour becomes `home_back_color`.
        HomeBackColor,
    };

    // On each arrival: addHandler unless the home keeps the caches as they are
    // (dropsStaleCachesOnArrival), then init.
    void componentComplete() override;
    // Whether arriving here drops the news and gifts cached too long ago (addHandler).
    virtual bool dropsStaleCachesOnArrival() const { return true; }
    void runInitSteps(std::initializer_list<InitStep> steps);
    // A typed news list: the type name is its data, title and filter.
    static void typeNewsList(const QString &typeName);
    void setBackColor(const QString &color);

private:
    void endSearch(QGeoPositionInfoSource *source, QTimer *timer);

    QString m_title;
    bool m_exitVisible = true;
    bool m_websiteVisible = false;
    QString m_backColor;
    bool m_locateGps = false;
    bool m_ended = false;
    // The search's source and timer belong to the app, not to this screen: a
    // search outlives a screen that the stack discards and ends at its time-out.
    QPointer<QGeoPositionInfoSource> m_geo;
    QPointer<QTimer> m_geoTimer;
    QVariant m_screenData;
    QVariant m_returnData;

protected:
    // For the homes whose title or near-by search differ from the family's.
    void setTitle(const QString &title);
    void setLocateGps(bool located);
    // A positioning source from the factory that tests set, else the platform's default.
    static QGeoPositionInfoSource *createPositionSource(QObject *parent);
};
