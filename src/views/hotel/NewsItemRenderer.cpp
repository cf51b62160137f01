#include "views/hotel/NewsItemRenderer.h"

#include "model/News.h"
#include "views/components/RowImage.h"

void NewsItemRenderer::setRecord(QObject *r)
{
    if (r == m_record)
        return;
    m_record = r;
    emit recordChanged();
    ++m_ticket;
    if (!m_img.isEmpty()) {
        m_img.clear();
        emit imgChanged();
    }
    // A news item without a logo shows no picture and starts no download.
    auto *news = qobject_cast<News *>(r);
    if (news && !news->logo().isEmpty()) {
        RowImage::load(this, news->logoUrl(), QStringLiteral("news/") + news->logo(), &m_ticket, m_ticket,
                       [this](const QUrl &src) {
                           m_img = src;
                           emit imgChanged();
                       });
    }
}
