#include "views/GroupHome3View.h"

#include "AppConfig.h"
#include "SolvaneRecords.h"
#include "ViewControl.h"
#include "model/RecordList.h"
#include "util/Callback.h"
#include "views/components/Dialog.h"

#include <QPointer>

#if SOLVANE_HAS_RECORDS
#include "ModelLocator.h"
#include "ServiceControl.h"
#include "model/HotelSearchResult.h"
#include "model/SearchCondition.h"
#include "service/BookingManager.h"
#include "util/CloneUtil.h"
#endif

static QVariantMap tab(const char *id, const char *name)
{
    return {{QStringLiteral("id"), QString::fromUtf8(id)}, {QStringLiteral("name"), QString::fromUtf8(name)}};
}

void GroupHome3View::init()
{
    runInitSteps({1, 4, 5});
    m_actions = {tab("booking", "预订"), tab("news", "新闻"), tab("order", "订单"), tab("member", "会员"),
                 tab("about", "我们")};
    m_actionsIndex = 0;
    m_homeBar = {tab("booking", "酒店查询"), tab("branch", "分店列表")};
    m_homeBarIndex = 0;
    emit barsChanged();
#if SOLVANE_HAS_RECORDS
    m_sc = ModelLocator::i()->condition();
    emit scChanged();
#endif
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
    if (index == m_actionsIndex)
        return;
    m_actionsIndex = index;
    emit barsChanged();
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
#if SOLVANE_HAS_RECORDS
    ServiceControl::i()->set_settingStartDate(true);
#endif
    ViewControl::i()->push(WIN_CHOOSE_DATE);
}

void GroupHome3View::setEndDate()
{
#if SOLVANE_HAS_RECORDS
    ServiceControl::i()->set_settingStartDate(false);
#endif
    ViewControl::i()->push(WIN_CHOOSE_DATE);
}

void GroupHome3View::reduce()
{
#if SOLVANE_HAS_RECORDS
    SearchCondition *c = ModelLocator::i()->condition();
    if (c->room_quantity() > 1)
        c->set_room_quantity(c->room_quantity() - 1);
#endif
}

void GroupHome3View::increase()
{
#if SOLVANE_HAS_RECORDS
    SearchCondition *c = ModelLocator::i()->condition();
    c->set_room_quantity(c->room_quantity() + 1);
#endif
}

void GroupHome3View::search()
{
    if (!m_searchEnabled)
        return;
    m_searchEnabled = false;
    emit searchEnabledChanged();
#if SOLVANE_HAS_RECORDS
    BookingManager::searchHotelRates(guarded(this, [this](const QVariant &answer) { hotelSearchSuccess(answer); }));
#endif
}

void GroupHome3View::hotelSearchSuccess(const QVariant &answer)
{
    auto *list = new RecordList;
#if SOLVANE_HAS_RECORDS
    const QVariantList rows = answer.toMap().value(QStringLiteral("room_avail_records")).toList();
    for (const QVariant &row : rows)
        list->append(CloneUtil::convertObject<HotelSearchResult>(row.toMap()));
#else
    Q_UNUSED(answer)
#endif
    // Also when empty: the result list says so itself.
    ViewControl::i()->push(WIN_HOTEL_SEARCH_RESULT, QVariant::fromValue<QObject *>(list));
}

QString GroupHome3View::callQuestion()
{
    return QStringLiteral("您确认要拨打电话") + AppConfig::i()->booking_phone() + QStringLiteral("吗?");
}

void GroupHome3View::onPhoneCall()
{
    QPointer<GroupHome3View> self(this);
    Dialog::confirm(callQuestion(), this, true, [self]() {
        if (self)
            self->doCall();
    });
}

void GroupHome3View::doCall()
{
    dial();
}
