#include "views/booking/WinHotelSearchResult.h"

#include "ModelLocator.h"
#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/HotelSearchResult.h"
#include "model/RateSearchList.h"
#include "model/RecordList.h"
#include "model/SearchCondition.h"
#include "service/BookingManager.h"
#include "util/Callback.h"
#include "views/components/Dialog.h"

#include <QQuickWindow>

WinHotelSearchResult::WinHotelSearchResult(QQuickItem *parent) : QQuickItem(parent) {}

WinHotelSearchResult::~WinHotelSearchResult()
{
    // The web view lies over the window, outside this screen's item tree.
    clearMap();
}

void WinHotelSearchResult::setScreenData(const QVariant &d)
{
    if (RateSearchList *old = rateList())
        disconnect(old, nullptr, this, nullptr);
    m_screenData = d;
    if (RateSearchList *list = rateList())
        connect(list, &RateSearchList::searchStateChanged, this, &WinHotelSearchResult::searchStateChanged);
    emit screenDataChanged();
    emit searchStateChanged();
}

RateSearchList *WinHotelSearchResult::rateList() const
{
    return qobject_cast<RateSearchList *>(m_screenData.value<QObject *>());
}

int WinHotelSearchResult::searchState() const
{
    RateSearchList *list = rateList();
    return list ? list->searchState() : RateSearchList::Current;
}

QString WinHotelSearchResult::notice() const
{
    RateSearchList *list = rateList();
    return list ? list->notice() : QString();
}

void WinHotelSearchResult::componentComplete()
{
    QQuickItem::componentComplete();
    // Back from the date picker (or from the hotel detail's own) with other
    // dates: the rows' prices are for the old stay.
    if (RateSearchList *list = rateList())
        if (list->needsSearchFor(ModelLocator::i()->condition()))
            searchAgain();
}

void WinHotelSearchResult::searchAgain()
{
    RateSearchList *list = rateList();
    if (!list)
        return;
    SearchCondition *c = ModelLocator::i()->condition();
    const int ticket = list->beginSearch(c->check_in_date().date(), c->check_out_date().date());
    // The answer belongs to the list, which stays while this screen is covered.
    BookingManager::searchHotelRates(
        guarded(list, [list, ticket](const Answer &answer) { list->searchAnswered(ticket, answer); }), QString(),
        guarded(list, [list, ticket](const Fault &fault) { list->searchFailed(ticket, fault.message()); }));
}

void WinHotelSearchResult::noticeTapped()
{
    if (searchState() == RateSearchList::Failed)
        searchAgain();
}

RecordList *WinHotelSearchResult::hotelList() const
{
    return qobject_cast<RecordList *>(m_screenData.value<QObject *>());
}

QString WinHotelSearchResult::mapCaption() const
{
    return m_map.isOpen() ? QStringLiteral("隐藏地图") : QStringLiteral("周边地图");
}

QStringList WinHotelSearchResult::mapParams(const RecordList *hotels)
{
    QStringList out;
    if (!hotels)
        return out;
    for (int i = 0; i < hotels->count(); ++i)
        if (auto *h = hotels->at<HotelSearchResult>(i))
            out << QStringLiteral("hotel_ids=") + h->hotel_id();
    return out;
}

void WinHotelSearchResult::viewMap()
{
    if (m_map.isOpen()) {
        clearMap();
        return;
    }
    RecordList *hotels = hotelList();
    if (!hotels || hotels->count() == 0) {
        Dialog::alert(QString::fromUtf8(NO_HOTEL), this);
        return;
    }
    // Over the app's window, covering the screen below its title bar, which
    // keeps the map control within reach.
    QQuickItem *view = m_map.open(this, EmbeddedMap::contentRect(this));
    if (!view)
        return;
    emit mapChanged();
    ViewControl::i()->loadMultiHotelMap(mapParams(hotels), view);
}

void WinHotelSearchResult::clearMap()
{
    if (!m_map.isOpen())
        return;
    m_map.dispose();
    emit mapChanged();
}

void WinHotelSearchResult::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Taken off the display (popped or covered): the map goes with it.
    if (change == ItemSceneChange && !value.window)
        clearMap();
    QQuickItem::itemChange(change, value);
}

void WinHotelSearchResult::setStartDate()
{
    ServiceControl::i()->setSettingStartDate(true);
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinChooseDate.qml")));
}

void WinHotelSearchResult::setEndDate()
{
    ServiceControl::i()->setSettingStartDate(false);
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinChooseDate.qml")));
}

void WinHotelSearchResult::changeHotel(int row)
{
    RecordList *hotels = hotelList();
    auto *h = hotels ? hotels->at<HotelSearchResult>(row) : nullptr;
    if (!h)
        return;
    QObject *hotel = ModelLocator::i()->getHotel(h->hotel_id());
    if (!hotel) {
        // Not among the group's hotels, or their list has not arrived yet: a
        // list that failed is asked again, so a later tap may find the hotel.
        ModelLocator *ml = ModelLocator::i();
        ml->needHotelList();
        // What is true now: the list on its way, how that request ended, or a
        // hotel the list does not hold.
        const QString id = h->hotel_id();
        Dialog::alertFollowing(
            [ml, id] {
                if (ml->getHotel(id))
                    return QString::fromUtf8(ModelLocator::HOTELS_READY);
                return ml->hotelListState() == ModelLocator::HotelListState::Loaded ? QString::fromUtf8(NO_DETAIL)
                                                                                   : ml->hotelListText();
            },
            this, ml, &ModelLocator::hotelListStateChanged);
        return;
    }
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/hotel/WinHotelDetail.qml")), QVariant::fromValue(hotel));
}
