#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

class RoomTypeSearchResult;

// A room type of the hotel detail: 40 units high, 160 while selected, with the
// book control that starts the order.
class RoomTypeStatusRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY recordChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY recordChanged)
    Q_PROPERTY(QUrl logoBytes READ logoBytes NOTIFY logoBytesChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
public:
    explicit RoomTypeStatusRenderer(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QObject *record() const { return m_record; }
    void setRecord(QObject *r);
    QString priceText() const;
    QString statusText() const;
    QUrl logoBytes() const { return m_logo; }
    bool selected() const { return m_selected; }
    void setSelected(bool s);

    static QString priceTextFor(double firstDayPrice);
    // Every money text of the app: "￥" and the amount to two places (an amount
    // that has no cents as it is), or "无价" when there is no positive amount.
    static QString moneyText(double amount);
    static QString statusTextFor(int quantityStatus);
    // Starts the order for the room type and opens the order form or the login.
    static void startOrder(RoomTypeSearchResult *room);

    // Returns true when the press collapsed the row (and must stop there).
    Q_INVOKABLE bool mouseDownHandler();
    Q_INVOKABLE void booking();

signals:
    void recordChanged();
    void logoBytesChanged();
    void selectedChanged();
    // The owning list is to clear its selection.
    void collapseRequested();

private:
    QPointer<QObject> m_record;
    QUrl m_logo;
    bool m_selected = false;
    int m_ticket = 0;
};
