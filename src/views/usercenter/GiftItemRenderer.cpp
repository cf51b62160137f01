#include "views/usercenter/GiftItemRenderer.h"

#include "model/Gift.h"
#include "views/components/RowImage.h"

void GiftItemRenderer::setRecord(QObject *r)
{
    if (r == m_record)
        return;
    m_record = r;
    emit recordChanged();
    ++m_ticket;
    if (!m_logoBytes.isEmpty()) {
        m_logoBytes.clear();
        emit logoBytesChanged();
    }
    auto *gift = qobject_cast<Gift *>(r);
    if (gift && !gift->logo().isEmpty()) {
        RowImage::load(this, gift->logoUrl(), QStringLiteral("gift/") + gift->logo(), &m_ticket, m_ticket,
                       [this](const QUrl &src) {
                           m_logoBytes = src;
                           emit logoBytesChanged();
                       });
    }
}
