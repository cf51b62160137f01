#pragma once

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

class News;

// One news item: its logo from the download cache and its text, as plain text.
class WinNewsDetail : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The News shown.
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QObject *news READ newsObject NOTIFY screenDataChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QUrl img READ img NOTIFY imgChanged)
    // The one label: the whole title, date and publisher, then the text.
    Q_PROPERTY(QString text READ text NOTIFY titleChanged)
public:
    explicit WinNewsDetail(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    News *news() const;
    QObject *newsObject() const;
    QString title() const { return m_title; }
    QUrl img() const { return m_img; }
    QString text() const;

    Q_INVOKABLE void init();

signals:
    void screenDataChanged();
    void titleChanged();
    void imgChanged();

private:
    QVariant m_screenData;
    QString m_title;
    QUrl m_img;
};
