#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

// A list row (or cell) that shows its record's picture through the download
// cache: the record's image path field names the picture and, after the row's
// folder, its file in the cache; its URL field is where it is downloaded from.
// Rows are reused for other records: the picture goes at once when the record
// changes, and an answer for a record the row no longer shows is dropped. A
// record of another type, or one without a path, shows no picture and starts no
// download. Each row names the picture's property its own way over `imageSource`.
class ImageRow : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)

public:
    QObject *record() const { return m_record; }
    void setRecord(QObject *r);
    // The loaded picture as an image source; empty until it arrives.
    QUrl imageSource() const { return m_image; }

signals:
    void recordChanged();
    void imageSourceChanged();

protected:
    // For example `Hotel`, "logo", "logoUrl", "hotel_logo/".
    ImageRow(const QMetaObject &recordType, const char *pathField, const char *urlField, const char *folder,
             QQuickItem *parent);
    // Runs for each new record before its picture is asked for.
    virtual void recordSet(QObject *record) { Q_UNUSED(record); }

private:
    const QMetaObject &m_recordType;
    const char *m_pathField;
    const char *m_urlField;
    const char *m_folder;
    QPointer<QObject> m_record;
    QUrl m_image;
    int m_ticket = 0;
};
