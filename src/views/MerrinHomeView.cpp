/*
 * Serves a home screen whose entries mostly push pages or open configured web addresses. One
 * switch, worked out from the platform, a configured date and a replaceable clock, decides whether
 * the client pages show and whether booking presets a hotel. init reads it once for the pages,
 * while booking reads it again on each call.
 */
#include "views/MerrinHomeView.h"

#include "AppConfig.h"
#include "EditionConfig.h"
#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/News.h"
#include "model/SearchCondition.h"
#include "service/HotelManager.h"
#include "util/Callback.h"
#include "util/DateUtil.h"
#include "views/EditionHomes.h"

namespace {
std::function<QDateTime()> g_clock;
} // namespace

void MerrinHomeView::setClock(std::function<QDateTime()> clock)
{
    g_clock = std::move(clock);
}

QDateTime MerrinHomeView::now()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

QDateTime MerrinHomeView::reviewDate()
{
    return DateUtil::parse(EditionConfig::i()->merrin_review_date());
}

bool MerrinHomeView::reviewSwitchOn()
{
    const QDateTime until = reviewDate();
    // An unreadable date leaves the switch off, and so does a clock that has just reached the
    // date, as the comparison is strict.
    return AppConfig::i()->isIOS() && until.isValid() && now() < until;
}

void MerrinHomeView::init()
{
    runInitSteps({InitStep::TitleFromName, InitStep::BecomeNavigator, InitStep::HomeBackColor});
    // Three sixteenths of the configured width: 320 gives 60.
    m_imageWidth = 3 * AppConfig::i()->width() / 16;
    emit imageWidthChanged();
    // Fixed until init runs again, so the pages don't appear by themselves when the date passes.
    m_clientPagesVisible = !reviewSwitchOn();
    emit clientPagesVisibleChanged();
}

void MerrinHomeView::introduce()
{
    HotelManager::getNewsDetail(INTRODUCTION_NEWS_ID,
                                guarded(this, [this](const Answer &answer) { getNewsDetailSuccess(answer); }));
}

void MerrinHomeView::getNewsDetailSuccess(const Answer &answer)
{
    // With no record in the answer, the user simply stays on the home screen.
    if (answer.isNone())
        return;
    News *news = answer.toRecord<News>();
    ViewControl::i()->push(WIN_NEWS_DETAIL, QVariant::fromValue<QObject *>(news));
}

void MerrinHomeView::booking()
{
    SearchCondition *sc = ModelLocator::i()->condition();
    // Clears the position that a near-by search leaves in the shared condition, so this booking
    // doesn't start from it.
    sc->set_latitude(0);
    sc->set_longitude(0);
    // Stays in the condition for the rest of the run.
    if (reviewSwitchOn())
        sc->set_hotel_id(EditionConfig::i()->tbqolreuma());
    ViewControl::i()->showSearchForm();
}

void MerrinHomeView::food()
{
    ViewControl::i()->push(MERRIN_FOOD);
}

void MerrinHomeView::openBtn1()
{
    openWebAddress(EditionConfig::i()->merrin_client_page1(), this);
}

void MerrinHomeView::openBtn2()
{
    openWebAddress(EditionConfig::i()->merrin_client_page2(), this);
}

void MerrinHomeView::commentUs()
{
    ViewControl::i()->push(WIN_CONTACT_US);
}

// Hides HomeView::contactUs, which isn't virtual: a call through a HomeView pointer still opens
// the family's page, the one commentUs pushes here.
void MerrinHomeView::contactUs()
{
    ViewControl::i()->push(WIN_HOTEL_GROUP_CONTACT_US);
}

void MerrinHomeView::newsList()
{
    // The type name is also the list's title and filter, so changing this text changes which news
    // is listed.
    typeNewsList(QStringLiteral("新闻资讯"));
}

void MerrinHomeView::promotionList()
{
    typeNewsList(QStringLiteral("优惠促销"));
}

void MerrinHomeView::map()
{
    ViewControl::i()->push(WIN_HOTELGROUP_MAP);
}
