#include "views/usercenter/MemberHistoryItemRender.h"

#include "model/MemberHistory.h"
#include "util/CloneUtil.h"

namespace {
MemberHistory *asStay(QObject *o)
{
    return qobject_cast<MemberHistory *>(o);
}
} // namespace

void MemberHistoryItemRender::setRecord(QObject *r)
{
    if (r == m_record)
        return;
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = r;
    if (MemberHistory *s = asStay(r)) {
        for (auto sig : {&MemberHistory::hotel_nameChanged, &MemberHistory::room_type_nameChanged,
                         &MemberHistory::room_noChanged, &MemberHistory::check_in_dateChanged,
                         &MemberHistory::check_out_dateChanged, &MemberHistory::total_feeChanged,
                         &MemberHistory::pointsChanged, &MemberHistory::mms_review_idChanged})
            connect(s, sig, this, &MemberHistoryItemRender::textsChanged);
    }
    emit recordChanged();
    emit textsChanged();
}

QString MemberHistoryItemRender::hotelText() const
{
    MemberHistory *s = asStay(m_record);
    return s ? s->hotel_name() : QString();
}

// The room number first: a long room-type name wraps or is cut after it.
QString MemberHistoryItemRender::roomText() const
{
    MemberHistory *s = asStay(m_record);
    if (!s)
        return QString();
    QStringList parts;
    if (!s->room_no().isEmpty())
        parts << s->room_no() + QStringLiteral("房");
    if (!s->room_type_name().isEmpty())
        parts << s->room_type_name();
    return parts.join(QStringLiteral(" · "));
}

QString MemberHistoryItemRender::stayText() const
{
    MemberHistory *s = asStay(m_record);
    if (!s)
        return QString();
    return s->check_in_date() + QStringLiteral(" 至 ") + s->check_out_date();
}

QString MemberHistoryItemRender::feeText() const
{
    MemberHistory *s = asStay(m_record);
    if (!s)
        return QString();
    return QStringLiteral("消费 ￥") + CloneUtil::amountText(s->total_fee()) + QStringLiteral("  积分 ")
           + CloneUtil::numberText(s->points());
}

bool MemberHistoryItemRender::reviewed() const
{
    MemberHistory *s = asStay(m_record);
    return s && s->mms_review_id() > 0;
}

QString MemberHistoryItemRender::buttonText() const
{
    if (!asStay(m_record))
        return QString();
    return reviewed() ? QStringLiteral("已点评") : QStringLiteral("去点评");
}
