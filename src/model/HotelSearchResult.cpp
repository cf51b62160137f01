/*
 * Manages the room types of one hotel in a rate search and derives the lowest-price text from
 * them. The setter turns a JSON array or a variant list into child objects, and replaceRoomTypes
 * swaps them in and signals the change. The getter and the price text read that same held list, so
 * one signal covers both.
 */
#include "model/HotelSearchResult.h"

#include "AppConfig.h"
#include "util/CloneUtil.h"

#include <QJsonArray>

QString HotelSearchResult::logoUrl() const
{
    return m_logo.isNull() ? QString(QLatin1String("")) : getImageURL(m_logo, AppConfig::i()->width() / 4);
}

QString HotelSearchResult::minListPriceDesc() const
{
    // Room types without a price list report -1 and are skipped, so minimums of -1, 320 and 280
    // give 280. The text is 无价 when no room type has a price, and also when the lowest is 0.
    double running = -1;
    for (const RoomTypeSearchResult *r : m_roomTypes) {
        const double p = r->min_price();
        if (p < 0)
            continue;
        if (running < 0 || running > p)
            running = p;
    }
    // The same money text as the room rows of the hotel detail.
    if (running > 0)
        return CloneUtil::moneyText(running) + QStringLiteral("起");
    return QStringLiteral("无价");
}

QVariant HotelSearchResult::room_type_statuses() const
{
    // A list that was never set reads as an invalid QVariant, while one set to empty reads as an
    // empty list.
    if (!m_hasRoomTypes)
        return {};
    QVariantList out;
    out.reserve(m_roomTypes.size());
    for (RoomTypeSearchResult *r : m_roomTypes)
        out.append(QVariant::fromValue(static_cast<QObject *>(r)));
    return out;
}

void HotelSearchResult::set_room_type_statuses(const QVariant &value)
{
    QList<RoomTypeSearchResult *> next;
    if (value.typeId() == QMetaType::QJsonValue) {
        const QJsonValue json = value.toJsonValue();
        if (!json.isArray())
            return;
        const QJsonArray list = json.toArray();
        next.reserve(list.size());
        // An element that is no object reads as an empty one, as from a variant list.
        for (const QJsonValue &e : list)
            next.append(CloneUtil::convertJsonObject<RoomTypeSearchResult>(e.toObject(), false, this));
        replaceRoomTypes(next);
        return;
    }
    if (value.typeId() != QMetaType::QVariantList)
        return; // none (or anything that is no list) keeps the held list
    const QVariantList list = value.toList();
    next.reserve(list.size());
    for (const QVariant &e : list) {
        // An element that is already a RoomTypeSearchResult is taken over and re-parented, not
        // copied; other elements are converted from their map.
        if (auto *r = qobject_cast<RoomTypeSearchResult *>(e.value<QObject *>())) {
            r->setParent(this);
            next.append(r);
        } else {
            next.append(CloneUtil::convertObject<RoomTypeSearchResult>(e.toMap(), false, this));
        }
    }
    replaceRoomTypes(next);
}

void HotelSearchResult::replaceRoomTypes(const QList<RoomTypeSearchResult *> &next)
{
    const QList<RoomTypeSearchResult *> old = m_roomTypes;
    m_roomTypes = next;
    m_hasRoomTypes = true;
    // The setter may be handed objects that are already held, so only those absent from the new
    // list go. deleteLater leaves them alive while the signal below is emitted.
    for (RoomTypeSearchResult *r : old)
        if (!m_roomTypes.contains(r))
            r->deleteLater();
    emit room_type_statusesChanged();
}
