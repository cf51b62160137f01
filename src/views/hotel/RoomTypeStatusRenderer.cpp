#include "views/hotel/RoomTypeStatusRenderer.h"

#include "AppConfig.h"
#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Hotel.h"
#include "model/Order.h"
#include "model/RoomTypeSearchResult.h"
#include "util/CloneUtil.h"
#include "views/components/RowImage.h"

#include <cmath>

void RoomTypeStatusRenderer::setRecord(QObject *r)
{
    if (r == m_record)
        return;
    m_record = r;
    emit recordChanged();
    ++m_ticket;
    if (!m_logo.isEmpty()) {
        m_logo.clear();
        emit logoBytesChanged();
    }
    auto *room = qobject_cast<RoomTypeSearchResult *>(r);
    if (room && !room->logoUrl().isEmpty()) {
        RowImage::load(this, room->logoUrl(), QStringLiteral("room_type_logo/") + room->logo(), &m_ticket, m_ticket,
                       [this](const QUrl &src) {
                           m_logo = src;
                           emit logoBytesChanged();
                       });
    }
}

QString RoomTypeStatusRenderer::priceTextFor(double price)
{
    return moneyText(price);
}

QString RoomTypeStatusRenderer::moneyText(double amount)
{
    return CloneUtil::moneyText(amount);
}

QString RoomTypeStatusRenderer::statusTextFor(int status)
{
    switch (status) {
    case 2:
        return QStringLiteral("有房");
    case 1:
        return QStringLiteral("房紧");
    default:
        return QStringLiteral("房满");
    }
}

QString RoomTypeStatusRenderer::priceText() const
{
    auto *room = qobject_cast<RoomTypeSearchResult *>(m_record.data());
    return room ? priceTextFor(room->first_day_price()) : QString();
}

QString RoomTypeStatusRenderer::statusText() const
{
    auto *room = qobject_cast<RoomTypeSearchResult *>(m_record.data());
    return room ? statusTextFor(room->quantity_status()) : QString();
}

void RoomTypeStatusRenderer::setSelected(bool s)
{
    if (s == m_selected)
        return;
    m_selected = s;
    emit selectedChanged();
}

bool RoomTypeStatusRenderer::mouseDownHandler()
{
    if (!m_selected)
        return false;
    emit collapseRequested();
    return true;
}

void RoomTypeStatusRenderer::booking()
{
    if (auto *room = qobject_cast<RoomTypeSearchResult *>(m_record.data()))
        startOrder(room);
}

void RoomTypeStatusRenderer::startOrder(RoomTypeSearchResult *room)
{
    ModelLocator *m = ModelLocator::i();
    m->resetOrder();
    Order *order = m->order();
    order->set_room_type_id(room->room_type_id());
    order->set_room_type_name(room->room_type_name());
    order->set_total_order_money(room->total_price());
    Hotel *hotel = m->getHotel(order->hotel_id());
    if (m->user() || AppConfig::i()->only_crs()) {
        ViewControl::i()->showOrderForm();
        return;
    }
    // A hotel missing from the group's list lets the guest book without login,
    // as a hotel without the flag does.
    ViewControl::i()->showLogin(hotel ? hotel->allow_anonymous() : true);
}
