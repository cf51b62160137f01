/*
 * Runs the tabbed screen of one hotel: init() sets the tabs and resolves the hotel, then
 * refreshDisplay() starts the request the selected tab needs. The hotel is either an object inside
 * the screen data or one looked up by id in ModelLocator's list, with lookUp() trying again when
 * that list changes state. Room and map failures are stored here, while those of reviews and
 * photos are read from ServiceControl on demand; failuresChanged announces them all. The embedded
 * map is closed on each refresh, on back and home, and when the screen leaves its window.
 */
#include "views/hotel/WinHotelDetail.h"

#include "AppConfig.h"
#include "ModelLocator.h"
#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/Hotel.h"
#include "model/RoomTypeSearchResult.h"
#include "model/RecordList.h"
#include "model/SearchCondition.h"
#include "service/BookingManager.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "views/components/TopScreen.h"
#include "views/hotel/VGroupPhotos.h"
#include "service/JsonService.h"
#include "views/components/SendFailure.h"

#include <QJsonArray>
#include <QQuickWindow>

#include <algorithm>

WinHotelDetail::WinHotelDetail(QQuickItem *parent) : QQuickItem(parent), m_roomTypeStatuses(new RecordList(this))
{
    // reviewsFailure() and photosFailure() are computed from ServiceControl's state, so its signal
    // is passed on or their bindings would keep old texts.
    connect(ServiceControl::i(), &ServiceControl::failuresChanged, this, &WinHotelDetail::failuresChanged);
}

WinHotelDetail::~WinHotelDetail()
{
    clearMap();
}

void WinHotelDetail::setScreenData(const QVariant &d)
{
    m_screenData = d;
    // A hotel found for the former data must go, or hotel() would still return it when the new
    // data is only an id.
    m_hotel.clear();
    emit screenDataChanged();
    emit hotelChanged();
}

Hotel *WinHotelDetail::hotel() const
{
    // An object in the data wins over a looked-up hotel. The fallback is a QPointer, so it reads
    // null once that hotel is deleted.
    if (auto *h = qobject_cast<Hotel *>(m_screenData.value<QObject *>()))
        return h;
    return m_hotel.data();
}

Hotel *WinHotelDetail::hotelObject() const
{
    return hotel();
}

QString WinHotelDetail::noHotelText() const
{
    return hotel() ? QString() : ModelLocator::i()->hotelMissingText();
}

QVariantList WinHotelDetail::tabsFor(bool onlyCrs)
{
    auto tab = [](const char *id, const QString &name) {
        return QVariantMap{{QStringLiteral("id"), QString::fromLatin1(id)}, {QStringLiteral("name"), name}};
    };
    QVariantList t;
    t << tab("room_type", QStringLiteral("房型")) << tab("intro", QStringLiteral("简介"));
    // Without this entry photos moves from index 3 to 2, which is why refreshDisplay() decides by
    // id and not by index.
    if (!onlyCrs)
        t << tab("reviews", QStringLiteral("评论"));
    t << tab("photos", QStringLiteral("图片")) << tab("map", QStringLiteral("地图"));
    return t;
}

bool WinHotelDetail::scrolledToEnd(double contentY, double contentHeight, double viewportHeight)
{
    // Content 2000 in a viewport of 500 gives maxScroll 1500, so the test holds from 1500 - 500 -
    // 20 = 980 on. Content of 300 gives a limit of -720 and passes at 0.
    const double maxScroll = contentHeight - viewportHeight;
    return contentY >= maxScroll - viewportHeight - 20;
}

void WinHotelDetail::setSelectedIndex(int i)
{
    if (i == m_selectedIndex)
        return;
    m_selectedIndex = i;
    emit selectedIndexChanged();
    // Before init() has filled the tabs an index is only stored, as init() makes the first refresh
    // itself.
    if (isComponentComplete() && !m_tabs.isEmpty())
        refreshDisplay();
}

void WinHotelDetail::init()
{
    // The first tab is chosen before the tabs are shown, so the tab bar's own
    // selection of its first tab is no change and the rooms are searched once.
    m_selectedIndex = 0;
    emit selectedIndexChanged();
    m_tabs = tabsFor(AppConfig::i()->only_crs());
    emit tabsChanged();
    if (!hotel() && m_screenData.typeId() == QMetaType::QString) {
        ModelLocator *ml = ModelLocator::i();
        // A list that arrives (or fails) while the screen is up shows at once.
        connect(ml, &ModelLocator::hotelListStateChanged, this, &WinHotelDetail::lookUp);
        // Called after the connect, so a state change raised during this call still reaches
        // lookUp().
        ml->needHotelList();
        m_hotel = ml->getHotel(m_screenData.toString());
        emit hotelChanged();
    }
    if (Hotel *h = hotel())
        ModelLocator::i()->setCurrentHotelId(h->hotel_id());
    refreshDisplay();
}

void WinHotelDetail::refreshDisplay()
{
    // Comes before the tab is worked out, so no map stays over another tab; openMap() opens it
    // again if the map is still selected.
    clearMap();
    // An index outside the list, such as the initial -1, counts as the room tab.
    const QString state = m_selectedIndex >= 0 && m_selectedIndex < m_tabs.size()
                              ? m_tabs.at(m_selectedIndex).toMap().value(QStringLiteral("id")).toString()
                              : QStringLiteral("room_type");
    if (state != m_viewState) {
        m_viewState = state;
        emit viewStateChanged();
        // tabFailure() depends on the view state, so its text can change here without any request
        // having failed.
        emit failuresChanged();
    }
    Hotel *h = hotel();
    if (!h)
        return; // pushed without a hotel: nothing to ask for
    if (state == QLatin1String("room_type")) {
        searchRooms();
    } else if (state == QLatin1String("reviews")) {
        loadHotelReviews(false);
    } else if (state == QLatin1String("photos")) {
        ServiceControl::i()->getHotelPhotos(h->hotel_id());
    } else if (state == QLatin1String("map")) {
        openMap();
    }
}

void WinHotelDetail::searchRooms()
{
    Hotel *h = hotel();
    if (!h)
        return;
    // The condition is shared through ModelLocator, so a room type id set elsewhere is wiped
    // before each search.
    ModelLocator::i()->condition()->set_room_type_id(0);
    if (!m_roomsFailure.isEmpty()) {
        m_roomsFailure.clear();
        emit failuresChanged();
    }
    // The answer of the last search sent decides what the tab says.
    const int ticket = ++m_roomsTicket;
    BookingManager::searchHotelRates(guarded(this, [this](const Answer &a) { searchRateSuccess(a); }), h->hotel_id(),
                                     guarded(this, [this, ticket](const Fault &fault) {
                                         // With two searches under way holding tickets 1 and 2, a
                                         // fault of the first finds the counter at 2 and is
                                         // dropped.
                                         if (ticket != m_roomsTicket)
                                             return;
                                         // The rows it had stay; the tab says why and offers to ask again.
                                         if (fault.kind() == Fault::Refused)
                                             JsonService::alert(fault.message());
                                         // Set for every kind of fault, so a refusal gives both
                                         // the alert and the note in the tab.
                                         m_roomsFailure = SendFailure::retryText(fault, QStringLiteral("房型和房价"));
                                         emit failuresChanged();
                                     }));
}

QString WinHotelDetail::reviewsFailure() const
{
    ServiceControl *sc = ServiceControl::i();
    Hotel *h = hotel();
    // ServiceControl holds its review failure together with one hotel id; a failure kept for
    // another hotel must not show here.
    if (!h || sc->cache_review_hotel_id() != h->hotel_id() || !sc->reviewsFailed())
        return QString();
    return SendFailure::retryText(sc->reviewsFault(), QStringLiteral("评论"));
}

QString WinHotelDetail::photosFailure() const
{
    ServiceControl *sc = ServiceControl::i();
    Hotel *h = hotel();
    if (!h || sc->cache_photo_hotel_id() != h->hotel_id() || !sc->photosFailed())
        return QString();
    return SendFailure::retryText(sc->photosFault(), QStringLiteral("酒店图片"));
}

QString WinHotelDetail::tabFailure() const
{
    if (m_viewState == QLatin1String("reviews"))
        return reviewsFailure();
    if (m_viewState == QLatin1String("photos"))
        return photosFailure();
    if (m_viewState == QLatin1String("map"))
        return m_mapFailure;
    // The room tab ends up here with an empty text because its note is shown through roomsFailure.
    return QString();
}

void WinHotelDetail::retry()
{
    Hotel *h = hotel();
    if (!h)
        return;
    // Each branch needs its failure to be still set. searchRooms() and openMap() clear theirs
    // first, so a second tap meanwhile sends nothing.
    if (m_viewState == QLatin1String("room_type") && !m_roomsFailure.isEmpty())
        searchRooms();
    else if (m_viewState == QLatin1String("reviews") && !reviewsFailure().isEmpty())
        loadHotelReviews(true);
    else if (m_viewState == QLatin1String("photos") && !photosFailure().isEmpty())
        ServiceControl::i()->getHotelPhotos(h->hotel_id());
    else if (m_viewState == QLatin1String("map") && !m_mapFailure.isEmpty())
        openMap();
}

void WinHotelDetail::mapLoadFailed(const QString &reason)
{
    // The page did not come: the view (drawn above everything) goes, and the tab
    // says why under it.
    if (m_viewState != QLatin1String("map"))
        return;
    clearMap();
    // With the reason "timeout" the first line reads 未能打开地图（timeout）; an empty reason leaves out
    // the brackets as well.
    m_mapFailure = QStringLiteral("未能打开地图") + (reason.isEmpty() ? QString() : QStringLiteral("（") + reason + QStringLiteral("）"))
                   + QStringLiteral("\n点此重试");
    emit failuresChanged();
}

void WinHotelDetail::lookUp()
{
    // The connection stays for the life of the screen, so later list changes land here too; a
    // known hotel must not start its request again.
    if (hotel())
        return;
    m_hotel = ModelLocator::i()->getHotel(m_screenData.toString());
    // Sent even when the hotel is still missing, because noHotelText notifies through the same
    // signal.
    emit hotelChanged();
    // A screen on its way out asks for nothing.
    if (!m_hotel || !isTopScreen(this))
        return;
    ModelLocator::i()->setCurrentHotelId(m_hotel->hotel_id());
    refreshDisplay();
}

void WinHotelDetail::openMap()
{
    // Over the screen's content: below the title bar, above the tab bar.
    double barHeight = 0;
    if (auto *bar = findChild<QQuickItem *>(QStringLiteral("actions")))
        barHeight = bar->height();
    QRectF rect = EmbeddedMap::contentRect(this);
    // A content area of 40 under a bar of 60 gives 0 and not -20.
    rect.setHeight(std::max(0.0, rect.height() - barHeight));
    if (!m_mapFailure.isEmpty()) {
        m_mapFailure.clear();
        emit failuresChanged();
    }
    QQuickItem *view = m_map.open(this, rect);
    if (!view)
        return;
    // The view is known here only as a QQuickItem, so the signal is matched by name at run time
    // and a renamed one would still compile. Connecting before loadHotelMap() keeps an early
    // failure from being missed.
    connect(view, SIGNAL(loadFailed(QString)), this, SLOT(mapLoadFailed(QString)));
    emit mapChanged();
    ViewControl::i()->loadHotelMap(hotel(), view);
}

void WinHotelDetail::loadHotelReviews(bool more)
{
    if (Hotel *h = hotel())
        ServiceControl::i()->getHotelReviews(h->hotel_id(), more);
}

void WinHotelDetail::searchRateSuccess(const Answer &answer)
{
    // The first hotel's room types; further hotels are ignored.
    const QJsonArray records = answer.value()[QLatin1String("room_avail_records")].toArray();
    // Entries that are not objects are skipped: for [null, A, B] the rows come from A and the loop
    // ends there.
    for (const QJsonValue &first : records) {
        if (!first.isObject())
            continue;
        m_roomTypeStatuses->reset(
            Answer(first).records(QStringLiteral("room_type_statuses"), &RoomTypeSearchResult::staticMetaObject));
        return;
    }
    // Reached when no entry is an object, also for a missing list, so rows of an earlier search do
    // not stay.
    m_roomTypeStatuses->clear();
}

void WinHotelDetail::removedFromStageHandler()
{
    clearMap();
}

void WinHotelDetail::clearMap()
{
    // Lets callers close the map without asking first, and keeps mapChanged for real changes.
    if (!m_map.isOpen())
        return;
    m_map.dispose();
    emit mapChanged();
}

void WinHotelDetail::itemChange(ItemChange change, const ItemChangeData &value)
{
    // The window is null when the item leaves its scene; a move straight into another window keeps
    // the map.
    if (change == ItemSceneChange && !value.window)
        removedFromStageHandler();
    // The base class emits windowChanged from this call, so it must be passed on.
    QQuickItem::itemChange(change, value);
}

void WinHotelDetail::back()
{
    clearMap();
    if (m_viewState == QLatin1String("photos")) {
        auto *pane = findChild<VGroupPhotos *>(QStringLiteral("photos"));
        // A photo shown large takes the first back step for itself, and the screen stays.
        if (pane && pane->showBigMode()) {
            pane->goBack();
            return;
        }
    }
    ViewControl::i()->back();
}

void WinHotelDetail::index()
{
    clearMap();
    ViewControl::i()->toHome();
}

void WinHotelDetail::setStartDate()
{
    // Both dates are chosen on the same screen; this flag, set before the push, is all that
    // differs between the two calls.
    ServiceControl::i()->setSettingStartDate(true);
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinChooseDate.qml")));
}

void WinHotelDetail::setEndDate()
{
    ServiceControl::i()->setSettingStartDate(false);
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinChooseDate.qml")));
}

void WinHotelDetail::scrollReviews(double contentY, double contentHeight, double viewportHeight)
{
    if (scrolledToEnd(contentY, contentHeight, viewportHeight))
        loadHotelReviews(true);
}
