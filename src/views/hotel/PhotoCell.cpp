#include "views/hotel/PhotoCell.h"

#include "model/Photo.h"
#include "views/components/RowImage.h"

void PhotoCell::setRecord(QObject *r)
{
    if (r == m_record)
        return;
    m_record = r;
    emit recordChanged();
    ++m_ticket;
    if (!m_picture.isEmpty()) {
        m_picture.clear();
        emit pictureChanged();
    }
    auto *photo = qobject_cast<Photo *>(r);
    if (!photo || photo->path().isEmpty())
        return;
    RowImage::load(this, photo->photoUrl(), photo->path(), &m_ticket, m_ticket, [this](const QUrl &src) {
        m_picture = src;
        emit pictureChanged();
    });
}
