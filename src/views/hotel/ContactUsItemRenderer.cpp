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
        HomeView::openExternal(HomeView::telUrl(hotel->phone()));
}

void ContactUsItemRenderer::openWebsite()
{
    // The chain's site: the hotels have none of their own.
    HomeView::openExternal(QUrl(AppConfig::i()->website(), QUrl::StrictMode));
}
