#pragma once

#include <QQuickItem>
#include <QStringList>

#include "views/booking/EmbeddedMap.h"

class RecordList;

// The map page of all the group's hotels in an embedded web view over the
// screen below its title bar; the view goes when the screen leaves the display.
class WinHotelgroupMap : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool mapOpen READ mapOpen NOTIFY mapChanged)
public:
    explicit WinHotelgroupMap(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    ~WinHotelgroupMap() override;

    bool mapOpen() const { return m_map.isOpen(); }
    QQuickItem *webView() const { return m_map.view(); }

    // One "hotel_ids=<id>" per hotel, in list order.
    static QStringList mapTexts(const RecordList *hotels);

    Q_INVOKABLE void init();
    Q_INVOKABLE void removedFromStageHandler();
    Q_INVOKABLE void clearMap();

signals:
    void mapChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void openMap();
    EmbeddedMap m_map;
    bool m_wanted = false;
};
