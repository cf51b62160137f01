/*
 * Takes a new record for a list row, drops the logo of the earlier one and loads the new hotel's
 * logo.
 */
#include "views/booking/HotelListItemRenderer.h"

#include "model/Hotel.h"
#include "views/components/RowImage.h"

void HotelListItemRenderer::setRecord(QObject *r)
{
    if (r == m_record)
        return;
    m_record = r;
    emit recordChanged();
    // Raised for each new record, null included, so a load begun for an earlier hotel holds an
    // outdated number.
    ++m_ticket;
    if (!m_b.isEmpty()) {
        m_b.clear();
        emit bChanged();
    }
    auto *hotel = qobject_cast<Hotel *>(r);
    if (hotel && !hotel->logo().isEmpty()) {
        RowImage::load(this, hotel->logoUrl(), QStringLiteral("hotel_logo/") + hotel->logo(), &m_ticket, m_ticket,
                       [this](const QUrl &src) {
                           m_b = src;
                           emit bChanged();
                       });
    }
}
