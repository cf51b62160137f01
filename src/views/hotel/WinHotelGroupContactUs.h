#pragma once

#include <QQuickItem>

class RecordList;

// Every hotel of the group with its telephone; the group's own hotel list, so
// hotels that arrive later show too.
class WinHotelGroupContactUs : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordList *hotels READ hotels NOTIFY hotelsChanged)
public:
    explicit WinHotelGroupContactUs(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    RecordList *hotels() const { return m_hotels; }

    Q_INVOKABLE void creationCompleteHandler();
    Q_INVOKABLE void loadHotels();

signals:
    void hotelsChanged();

private:
    RecordList *m_hotels = nullptr;
};
