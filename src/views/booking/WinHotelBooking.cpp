#include "views/booking/WinHotelBooking.h"

#include "views/GroupHome3View.h"

#include "AppConfig.h"
#include "ModelLocator.h"
#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/HotelSearchResult.h"
#include "model/RateSearchList.h"
#include "model/RateType.h"
#include "model/RecordList.h"
#include "model/SearchCondition.h"
#include "service/BookingManager.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "util/DateUtil.h"
#include "views/components/Dialog.h"

WinHotelBooking::WinHotelBooking(QQuickItem *parent) : QQuickItem(parent)
{
    connect(ModelLocator::i(), &ModelLocator::hotelBrandsChanged, this, &WinHotelBooking::hotelBrandVisibleChanged);
}

void WinHotelBooking::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
    emit layoutChanged();
}

RateType *WinHotelBooking::promotion() const
{
    return qobject_cast<RateType *>(m_screenData.value<QObject *>());
}

QString WinHotelBooking::promotionName() const
{
    RateType *p = promotion();
    return p ? p->name() : QString();
}

bool WinHotelBooking::hotelBrandVisible() const
{
    return ModelLocator::i()->hotelBrands().size() >= 2;
}

void WinHotelBooking::creationCompleteHandler()
{
    // The brand row and the city picker come from the hotel list.
    ModelLocator::i()->needHotelList();
    SearchCondition *c = ModelLocator::i()->condition();
    // Latitude 0: a home's booking control cleared the position. A near-by search
    // leaves its fix, and before either the latitude is not a number.
    m_cityRowVisible = c->latitude() == 0;
    if (RateType *p = promotion()) {
        const QDateTime in = DateUtil::addDate(QDateTime::currentDateTime(), p->advance_day());
        c->set_check_in_date(in);
        c->set_check_out_date(DateUtil::addDate(in, p->min_days() > 0 ? p->min_days() : 1));
    }
    emit layoutChanged();
}

void WinHotelBooking::changeCity()
{
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinChooseCity.qml")));
}

void WinHotelBooking::changeHotelBrand()
{
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinChooseHotelBrand.qml")));
}

void WinHotelBooking::setStartDate()
{
    ServiceControl::i()->setSettingStartDate(true);
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinChooseDate.qml")));
}

void WinHotelBooking::setEndDate()
{
    ServiceControl::i()->setSettingStartDate(false);
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinChooseDate.qml")));
}

void WinHotelBooking::reduceRoomQuantity()
{
    SearchCondition *c = ModelLocator::i()->condition();
    if (c->room_quantity() > 1)
        c->set_room_quantity(c->room_quantity() - 1);
}

void WinHotelBooking::increaseRoomQuantity()
{
    SearchCondition *c = ModelLocator::i()->condition();
    c->set_room_quantity(c->room_quantity() + 1);
}

void WinHotelBooking::reduceAdultQuantity()
{
    SearchCondition *c = ModelLocator::i()->condition();
    if (c->adult_quantity() > 1)
        c->set_adult_quantity(c->adult_quantity() - 1);
}

void WinHotelBooking::increaseAdultQuantity()
{
    SearchCondition *c = ModelLocator::i()->condition();
    c->set_adult_quantity(c->adult_quantity() + 1);
}

void WinHotelBooking::search()
{
    RateType *p = promotion();
    // Also puts the configured code back after an earlier promotion search.
    ModelLocator::i()->condition()->set_rate_codes(p ? p->rate_code() : AppConfig::i()->rate_code());
    // The result list remembers the stay it was priced for, as sent.
    SearchCondition *c = ModelLocator::i()->condition();
    const QDate in = c->check_in_date().date(), out = c->check_out_date().date();
    // No busy state: every press sends one more search, and every answer is
    // handled as it arrives, also once the form lies under an earlier answer's
    // result list (which destroyed it).
    QPointer<WinHotelBooking> form(this);
    BookingManager::searchHotelRates(guarded(ViewControl::i(), [form, in, out](const Answer &answer) {
        showAnswer(answer, form.data(), in, out);
    }), QString(), [form](const Fault &fault) {
        // A search that brought nothing says why, over whatever screen is up.
        Dialog::alert(GroupHome3View::searchFailedText(fault), form.data());
    });
}

void WinHotelBooking::hotelSearchSuccess(const Answer &answer)
{
    SearchCondition *c = ModelLocator::i()->condition();
    showAnswer(answer, this, c->check_in_date().date(), c->check_out_date().date());
}

void WinHotelBooking::showAnswer(const Answer &answer, QObject *alertParent, const QDate &checkIn, const QDate &checkOut)
{
    RateSearchList *list = RateSearchList::fromAnswer(answer, checkIn, checkOut);
    if (list->count() == 0) {
        delete list;
        Dialog::alert(QString::fromUtf8(EMPTY_ANSWER), alertParent);
        return;
    }
    ViewControl::i()->push(QUrl(QStringLiteral("qrc:/Solvane/views/booking/WinHotelSearchResult.qml")), QVariant::fromValue<QObject *>(list));
}
