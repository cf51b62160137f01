#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>

#include "views/components/EmbeddedMap.h"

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

    // One "hotel_ids=<id>" per hotel, in list order.
    static QStringList mapParams(const RecordList *hotels);

    Q_INVOKABLE void viewMap();
    Q_INVOKABLE void clearMap();
    Q_INVOKABLE void setStartDate();
    Q_INVOKABLE void setEndDate();
    Q_INVOKABLE void changeHotel(int row);

signals:
    void screenDataChanged();
    void mapChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QVariant m_screenData;
    EmbeddedMap m_map;
};
