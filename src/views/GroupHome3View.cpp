/*
 * Runs a home screen with a booking form on it. Room count, stay dates and search all work on the
 * one SearchCondition held by ModelLocator, so the view keeps no copy. Until init has run, the
 * bars are empty and sc is null. A search disables itself, sends the request and ends in a pushed
 * result list or in an alert with searching enabled again.
 */
#include "views/GroupHome3View.h"

#include "AppConfig.h"
#include "ViewControl.h"
#include "model/RecordList.h"
#include "util/Callback.h"
#include "views/components/Dialog.h"
#include "views/components/LoadingPanel.h"

#include <QPointer>

#include "ModelLocator.h"
#include "ServiceControl.h"
#include "model/HotelSearchResult.h"
#include "model/RateSearchList.h"
#include "model/SearchCondition.h"
#include "service/BookingManager.h"
#include "util/CloneUtil.h"

// Both texts are UTF-8 bytes, since the names hold Chinese characters; fromUtf8 decodes them into
// one bar entry with an id and a name.
static QVariantMap tab(const char *id, const char *name)
{
    return {{QStringLiteral("id"), QString::fromUtf8(id)}, {QStringLiteral("name"), QString::fromUtf8(name)}};
}

void GroupHome3View::init()
{
    runInitSteps({InitStep::TitleFromName, InitStep::BecomeNavigator, InitStep::HomeBackColor});
    m_actions = {tab("booking", "预订"), tab("news", "新闻"), tab("order", "订单"), tab("member", "会员"),
                 tab("about", "我们")};
    // Both indexes leave -1 for the first entry before barsChanged goes out, as that one signal
    // covers the two lists and the two indexes.
    m_actionsIndex = 0;
    m_homeBar = {tab("booking", "酒店查询"), tab("branch", "分店列表")};
    m_homeBarIndex = 0;
    emit barsChanged();
    m_sc = ModelLocator::i()->condition();
    emit scChanged();
}

void GroupHome3View::homeBarChange(int index)
{
    if (index == m_homeBarIndex)
        return;
    m_homeBarIndex = index;
    emit barsChanged();
    if (index == 1)
        ViewControl::i()->push(WIN_SUB_HOTEL_LIST);
}

void GroupHome3View::bottomBarChange(int index)
{
    // Choosing the current entry again does nothing, so the same page isn't pushed twice in a row.
    if (index == m_actionsIndex)
        return;
    m_actionsIndex = index;
    emit barsChanged();
    // The case numbers are positions in m_actions, so reordering that list means reordering these:
    // 3 is "member" and opens the user home. Position 0 and any unlisted index go home.
    switch (index) {
    case 1:
        ViewControl::i()->push(WIN_NEWS_LIST);
        break;
    case 2:
        ViewControl::i()->push(WIN_ORDER_SEARCH);
        break;
    case 3:
        ViewControl::i()->toUserHome();
        break;
    case 4:
        ViewControl::i()->push(WIN_CONTACT_US);
        break;
    default:
        ViewControl::i()->toHome();
        break;
    }
}

void GroupHome3View::changeCity()
{
    ViewControl::i()->push(WIN_CHOOSE_CITY);
}

void GroupHome3View::setStartDate()
{
    // One date page serves both ends of the stay, so this flag must be set before the push to say
    // which date is being chosen.
    ServiceControl::i()->setSettingStartDate(true);
    ViewControl::i()->push(WIN_CHOOSE_DATE);
}

void GroupHome3View::setEndDate()
{
    ServiceControl::i()->setSettingStartDate(false);
    ViewControl::i()->push(WIN_CHOOSE_DATE);
}

void GroupHome3View::reduce()
{
    SearchCondition *c = ModelLocator::i()->condition();
    // One room is the minimum: 2 becomes 1, and 1 stays.
    if (c->room_quantity() > 1)
        c->set_room_quantity(c->room_quantity() - 1);
}

void GroupHome3View::increase()
{
    SearchCondition *c = ModelLocator::i()->condition();
    c->set_room_quantity(c->room_quantity() + 1);
}

void GroupHome3View::setSearchEnabled(bool on)
{
    if (m_searchEnabled == on)
        return;
    m_searchEnabled = on;
    emit searchEnabledChanged();
}

void GroupHome3View::search()
{
    if (!m_searchEnabled)
        return;
    // Disabled before the request leaves, so a second tap returns at the check above instead of
    // sending another search.
    setSearchEnabled(false);
    // The busy panel the near-by search shows, while the search is on its way.
    LoadingPanel::alert(this, true);
    // The result list remembers the stay it was priced for, as sent.
    SearchCondition *c = ModelLocator::i()->condition();
    // Copied now because the shared condition can change while the answer is on its way.
    const QDate in = c->check_in_date().date(), out = c->check_out_date().date();
    // The answer may arrive after this screen is gone. The panel is hidden either way, but results
    // or an alert follow only if the view still exists.
    QPointer<GroupHome3View> self(this);
    BookingManager::searchHotelRates(
        [self, in, out](const Answer &answer) {
            LoadingPanel::hide();
            if (self)
                showResults(answer, in, out);
        },
        QString(),
        [self](const Fault &fault) {
            LoadingPanel::hide();
            if (self)
                self->hotelSearchFailed(fault);
        });
}

QString GroupHome3View::searchFailedText(const Fault &fault)
{
    // A refusal shows the server's message alone; any other kind puts the general failure text and
    // a "原因：" line before it.
    if (fault.kind() == Fault::Refused)
        return fault.message();
    return QStringLiteral("酒店查询失败，请稍后再试\n原因：") + fault.message();
}

void GroupHome3View::hotelSearchFailed(const Fault &fault)
{
    setSearchEnabled(true);
    Dialog::alert(searchFailedText(fault), this);
}

void GroupHome3View::hotelSearchSuccess(const Answer &answer)
{
    // Reads the stay from the condition when called, whereas search() hands over the dates it
    // captured.
    SearchCondition *c = ModelLocator::i()->condition();
    showResults(answer, c->check_in_date().date(), c->check_out_date().date());
}

void GroupHome3View::showResults(const Answer &answer, const QDate &checkIn, const QDate &checkOut)
{
    // Also when empty: the result list says so itself.
    RateSearchList *list = RateSearchList::fromAnswer(answer, checkIn, checkOut);
    ViewControl::i()->push(WIN_HOTEL_SEARCH_RESULT, QVariant::fromValue<QObject *>(list));
}

QString GroupHome3View::callQuestion()
{
    return QStringLiteral("您确认要拨打电话") + AppConfig::i()->booking_phone() + QStringLiteral("吗?");
}

void GroupHome3View::onPhoneCall()
{
    // The question may be answered after the view is gone; the call is then dropped.
    QPointer<GroupHome3View> self(this);
    Dialog::confirm(callQuestion(), this, true, [self]() {
        if (self)
            self->doCall();
    });
}

void GroupHome3View::doCall()
{
    // Asks nothing itself; HomeView::dial alerts if the booking number can't be dialled.
    dial();
}
