/*
 * Offers arrival times and writes the chosen one into the current order. earliest() tells which
 * end of the span is set, and the order's other end limits the list.
 */
#include "views/order/WinChooseArriveTime.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Order.h"

void WinChooseArriveTime::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

QVariantList WinChooseArriveTime::itemsFor(bool earliest, int earliestArrive, int latestArrive)
{
    const int from = earliest ? 800 : earliestArrive;
    const int to = earliest ? latestArrive : 1800;
    QVariantList list;
    // Both ends are included: a latest time with earliestArrive 1500 offers 1500, 1600, 1700 and
    // 1800. A start above the end gives an empty list.
    for (int t = from; t <= to; t += 100)
        list << QVariantMap{{QStringLiteral("id"), t}, {QStringLiteral("label"), Order::arriveDesc(t)}};
    return list;
}

void WinChooseArriveTime::creationCompleteHandler()
{
    m_title = earliest() ? QStringLiteral("选择最早到达时间") : QStringLiteral("选择最晚到达时间");
    emit titleChanged();
    Order *order = ModelLocator::i()->order();
    m_items = order ? itemsFor(earliest(), order->earliest_arrive(), order->latest_arrive()) : QVariantList();
    emit itemsChanged();
}

void WinChooseArriveTime::changeTime(int id)
{
    if (Order *order = ModelLocator::i()->order()) {
        if (earliest())
            order->set_earliest_arrive(id);
        else
            order->set_latest_arrive(id);
    }
    // Leaves the screen even when there was no order to change.
    ViewControl::i()->back();
}
