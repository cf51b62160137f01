#pragma once

#include "model/Hotel.h"
#include "service/Answer.h"
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "views/components/EmbeddedMap.h"

class RecordList;

// One hotel: room types for the condition's dates, description, reviews,
// photos and the map page, switched by a tab bar.
class WinHotelDetail : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    // The hotel of the data, or, for data that is a hotel's id, that hotel once
    // the hotel list has it.
    Q_PROPERTY(Hotel *hotel READ hotelObject NOTIFY hotelChanged)
    // What shows while the hotel is not known.
    Q_PROPERTY(QString noHotelText READ noHotelText NOTIFY hotelChanged)
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    // The view state: the selected tab's id.
    Q_PROPERTY(QString viewState READ viewState NOTIFY viewStateChanged)
    Q_PROPERTY(RecordList *roomTypeStatuses READ roomTypeStatuses CONSTANT)
    Q_PROPERTY(bool mapOpen READ mapOpen NOTIFY mapChanged)
    // What each tab says when its request failed, with the offer to ask again
    // (retry); "" while it has not failed.
    Q_PROPERTY(QString roomsFailure READ roomsFailure NOTIFY failuresChanged)
    Q_PROPERTY(QString reviewsFailure READ reviewsFailure NOTIFY failuresChanged)
    Q_PROPERTY(QString photosFailure READ photosFailure NOTIFY failuresChanged)
    Q_PROPERTY(QString mapFailure READ mapFailure NOTIFY failuresChanged)
    // The failure of the shown tab other than the rooms (reviews, photos, map).
    Q_PROPERTY(QString tabFailure READ tabFailure NOTIFY failuresChanged)
public:
    explicit WinHotelDetail(QQuickItem *parent = nullptr);
    ~WinHotelDetail() override;

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    Hotel *hotel() const;
    Hotel *hotelObject() const;
    QString noHotelText() const;
    QVariantList tabs() const { return m_tabs; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int i);
    QString viewState() const { return m_viewState; }
    RecordList *roomTypeStatuses() const { return m_roomTypeStatuses; }
    bool mapOpen() const { return m_map.isOpen(); }
    QQuickItem *webView() const { return m_map.view(); }
    QString roomsFailure() const { return m_roomsFailure; }
    QString reviewsFailure() const;
    QString photosFailure() const;
    QString mapFailure() const { return m_mapFailure; }
    QString tabFailure() const;

    // The tab list for the configuration: {id, name} entries.
    static QVariantList tabsFor(bool onlyCrs);
    // The paging test of a list that a touch scroll left at contentY.
    static bool scrolledToEnd(double contentY, double contentHeight, double viewportHeight);

    Q_INVOKABLE void init();
    Q_INVOKABLE void refreshDisplay();
    Q_INVOKABLE void loadHotelReviews(bool more = false);
    Q_INVOKABLE void searchRateSuccess(const Answer &answer);
    Q_INVOKABLE void removedFromStageHandler();
    Q_INVOKABLE void clearMap();
    Q_INVOKABLE void back();
    Q_INVOKABLE void index();
    Q_INVOKABLE void setStartDate();
    Q_INVOKABLE void setEndDate();
    Q_INVOKABLE void scrollReviews(double contentY, double contentHeight, double viewportHeight);
    // The shown tab's failure note was tapped: its request goes out again.
    Q_INVOKABLE void retry();

signals:
    void screenDataChanged();
    void hotelChanged();
    void tabsChanged();
    void selectedIndexChanged();
    void viewStateChanged();
    void mapChanged();
    void failuresChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private slots:
    void mapLoadFailed(const QString &reason);

private:
    void openMap();
    void searchRooms();
    void lookUp();
    QVariant m_screenData;
    QPointer<Hotel> m_hotel; // looked up by the id of the data
    QVariantList m_tabs;
    int m_selectedIndex = -1;
    QString m_viewState = QStringLiteral("room_type");
    RecordList *m_roomTypeStatuses;
    EmbeddedMap m_map;
    QString m_roomsFailure;
    QString m_mapFailure;
    int m_roomsTicket = 0;
};
