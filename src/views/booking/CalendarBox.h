#pragma once

#include <QDate>
#include <QQuickItem>
#include <QVariantList>

// One month of the stay-date picker: a title and the month grid, weeks from Sunday.
class CalendarBox : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QVariantList dates READ dates WRITE setDates NOTIFY datesChanged)
public:
    explicit CalendarBox(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QString title() const { return m_title; }
    void setTitle(const QString &t);
    QVariantList dates() const { return m_dates; }
    void setDates(const QVariantList &d);

    // "2015年1月"
    static QString titleFor(const QDate &anyDayOfMonth);
    // The grid of DateUtil as a list for QML: null for a blank, else the date.
    static QVariantList gridFor(const QDate &anyDayOfMonth);

signals:
    void titleChanged();
    void datesChanged();

private:
    QString m_title;
    QVariantList m_dates;
};
