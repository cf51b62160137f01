#include "views/usercenter/VouchersItemRenderer.h"

#include "model/Vouchers.h"
#include "util/CloneUtil.h"

#include <cmath>

void VouchersItemRenderer::setRecord(QObject *r)
{
    if (r == m_record)
        return;
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = r;
    if (auto *v = qobject_cast<Vouchers *>(r))
        connect(v, &Vouchers::left_timesChanged, this, &VouchersItemRenderer::textsChanged);
    emit recordChanged();
    emit textsChanged();
}

QString VouchersItemRenderer::leftTimesText() const
{
    auto *v = qobject_cast<Vouchers *>(m_record);
    if (!v || std::isnan(v->left_times()))
        return QStringLiteral("");
    return CloneUtil::numberText(v->left_times());
}
