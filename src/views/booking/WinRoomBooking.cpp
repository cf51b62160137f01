#include "views/booking/WinRoomBooking.h"

#include "AppConfig.h"
#include "ModelLocator.h"
#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/Hotel.h"
#include "model/RateType.h"
#include "model/SearchCondition.h"
#include "util/DateUtil.h"
#include "views/components/Dialog.h"

void WinRoomBooking::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

RateType *WinRoomBooking::promotion() const
{
    return qobject_cast<RateType *>(m_screenData.value<QObject *>());
}

QString WinRoomBooking::promotionName() const
{
    RateType *p = promotion();
    return p ? p->name() : QString();
}

void WinRoomBooking::creationCompleteHandler()
{
    // The form leads to the hotel's detail, which needs the hotel list.
    ModelLocator::i()->needHotelList();
    // Runs on every creation, so coming back from the date picker puts the
    // promotion's window back, as the group form does.
    if (RateType *p = promotion()) {
        SearchCondition *c = ModelLocator::i()->condition();
        const QDateTime in = DateUtil::addDate(QDateTime::currentDateTime(), p->advance_day());
        c->set_check_in_date(in);
        c->set_check_out_date(DateUtil::addDate(in, p->min_days() > 0 ? p->min_days() : 1));
    }
}

void WinRoomBooking::index()
{
    ViewControl::i()->toHome();
}

void WinRoomBooking::setStartDate()
{
    ServiceControl::i()->setSettingStartDate(true);
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinChooseDate.qml")));
}

void WinRoomBooking::setEndDate()
{
    ServiceControl::i()->setSettingStartDate(false);
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinChooseDate.qml")));
}

void WinRoomBooking::reduce()
{
    SearchCondition *c = ModelLocator::i()->condition();
    if (c->room_quantity() > 1)
        c->set_room_quantity(c->room_quantity() - 1);
}

void WinRoomBooking::increase()
{
    SearchCondition *c = ModelLocator::i()->condition();
    c->set_room_quantity(c->room_quantity() + 1);
}

void WinRoomBooking::search()
{
    if (!m_searchEnabled)
        return;
    AppConfig *config = AppConfig::i();
    RateType *p = promotion();
    // Also puts the configured code back after an earlier promotion search.
    ModelLocator::i()->condition()->set_rate_codes(p ? p->rate_code() : config->rate_code());
    ModelLocator *ml = ModelLocator::i();
    Hotel *hotel = ml->getHotel(config->hotel_id());
    if (!hotel) {
        // The detail needs the hotel: the guest is told why it is not there (still
        // loading, or the list failed and is asked for again) and may search again.
        // Asked first, so the text is that of now: loading, then how the new request ended.
        ml->needHotelList();
        const QString id = config->hotel_id();
        Dialog::alertFollowing(
            [ml, id] { return ml->getHotel(id) ? QString::fromUtf8(ModelLocator::HOTELS_READY) : ml->hotelMissingText(); },
            this, ml, &ModelLocator::hotelListStateChanged);
        return;
    }
    // Stays off until the guest comes back, which makes the form anew.
    m_searchEnabled = false;
    emit searchEnabledChanged();
    ViewControl::i()->push(ViewControl::WIN_HOTEL_DETAIL, QVariant::fromValue<QObject *>(hotel));
}
