#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

// A row of the stays list: hotel, room, the stay's dates and fees, and a tag
// telling whether the stay has been reviewed.
class MemberHistoryItemRender : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QString hotelText READ hotelText NOTIFY textsChanged)
    Q_PROPERTY(QString roomText READ roomText NOTIFY textsChanged)
    Q_PROPERTY(QString stayText READ stayText NOTIFY textsChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY textsChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY textsChanged)
    Q_PROPERTY(bool reviewed READ reviewed NOTIFY textsChanged)
public:
    explicit MemberHistoryItemRender(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QObject *record() const { return m_record; }
    void setRecord(QObject *r);
    QString hotelText() const;
    QString roomText() const;
    QString stayText() const;
    QString feeText() const;
    QString buttonText() const;
    bool reviewed() const;

signals:
    void recordChanged();
    void textsChanged();

private:
    QPointer<QObject> m_record;
};
