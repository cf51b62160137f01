#include "views/hotel/ContactUsItemRenderer.h"

#include "AppConfig.h"
#include "model/Hotel.h"
#include "views/HomeView.h"

void ContactUsItemRenderer::setRecord(QObject *r)
{
    if (r == m_record)
        return;
    m_record = r;
    emit recordChanged();
}

void ContactUsItemRenderer::dial()
{
    if (auto *hotel = qobject_cast<Hotel *>(m_record.data()))
        HomeView::dialNumber(hotel->phone(), this);
}

void ContactUsItemRenderer::openWebsite()
{
    // The chain's site: the hotels have none of their own.
    HomeView::openWebAddress(AppConfig::i()->website(), this);
}
