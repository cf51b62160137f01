/*
 * Turns a record change into a picture request: setRecord() announces the record, drops the old
 * picture, reads the path and URL by property name and hands them to RowImage::load with the
 * current ticket.
 */
#include "views/components/ImageRow.h"

#include "views/components/RowImage.h"

ImageRow::ImageRow(const QMetaObject &recordType, const char *pathField, const char *urlField, const char *folder,
                   QQuickItem *parent)
    : QQuickItem(parent), m_recordType(recordType), m_pathField(pathField), m_urlField(urlField), m_folder(folder)
{
}

void ImageRow::setRecord(QObject *r)
{
    if (r == m_record)
        return;
    m_record = r;
    emit recordChanged();
    recordSet(r);
    // Must move before the early returns below: a null record also has to invalidate a request
    // still under way for the previous one.
    ++m_ticket;
    if (!m_image.isEmpty()) {
        m_image.clear();
        emit imageSourceChanged();
    }
    if (!r || !r->metaObject()->inherits(&m_recordType))
        return;
    const QString path = r->property(m_pathField).toString();
    if (path.isEmpty())
        return;
    RowImage::load(this, r->property(m_urlField).toString(), QLatin1String(m_folder) + path, &m_ticket, m_ticket,
                   [this](const QUrl &src) {
                       m_image = src;
                       emit imageSourceChanged();
                   });
}
