#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>

#include "views/components/EmbeddedMap.h"

class RateSearchList;
class RecordList;

// The hotels a rate search found, with a map page of all of them laid over the
// screen on demand.
class WinHotelSearchResult : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The list of HotelSearchResult records, in answer order; never changed here.
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(RecordList *hotelList READ hotelList NOTIFY screenDataChanged)
    Q_PROPERTY(QString mapCaption READ mapCaption NOTIFY mapChanged)
    Q_PROPERTY(bool mapOpen READ mapOpen NOTIFY mapChanged)
    // Where a search for new dates stands (RateSearchList::SearchState) and what
    // the guest reads about it; Current and "" while the rows fit the dates.
    Q_PROPERTY(int searchState READ searchState NOTIFY searchStateChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY searchStateChanged)
public:
    static constexpr const char *NO_HOTEL = "您附近没有符合 要求的酒店";
    static constexpr const char *NO_DETAIL = "暂时无法查看该酒店的信息，请稍后再试";

    explicit WinHotelSearchResult(QQuickItem *parent = nullptr);
    ~WinHotelSearchResult() override;

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    RecordList *hotelList() const;
    QString mapCaption() const;
    bool mapOpen() const { return m_map.isOpen(); }
    QQuickItem *webView() const { return m_map.view(); }
    int searchState() const;
    QString notice() const;

    // One "hotel_ids=<id>" per hotel, in list order.
    static QStringList mapParams(const RecordList *hotels);

    Q_INVOKABLE void viewMap();
    Q_INVOKABLE void clearMap();
    Q_INVOKABLE void setStartDate();
    Q_INVOKABLE void setEndDate();
    Q_INVOKABLE void changeHotel(int row);
    // Searches again, with the same condition, for the condition's dates; the
    // rows are replaced when the answer comes. Also the notice's retry.
    Q_INVOKABLE void searchAgain();
    Q_INVOKABLE void noticeTapped();

signals:
    void screenDataChanged();
    void mapChanged();
    void searchStateChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    RateSearchList *rateList() const;
    QVariant m_screenData;
    EmbeddedMap m_map;
};
