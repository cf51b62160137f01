#pragma once

#include <QStringList>

#include "views/hotel/MapScreen.h"

class RecordList;

// The map page of all the group's hotels.
class WinHotelgroupMap : public MapScreen
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WinHotelgroupMap(QQuickItem *parent = nullptr) : MapScreen(parent) {}

    // One "hotel_ids=<id>" per hotel, in list order.
    static QStringList mapTexts(const RecordList *hotels);

    Q_INVOKABLE void init();

protected:
    void loadMap(QQuickItem *view) override;

private:
    void hotelsArrived();
};
