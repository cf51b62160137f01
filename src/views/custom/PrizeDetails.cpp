/*
 * Holds the prize record as one variant and reads number and date from it on demand; a missing key
 * gives an empty string.
 */
#include "views/custom/PrizeDetails.h"

#include "ViewControl.h"

#include <QVariantMap>

void PrizeDetails::setScreenData(const QVariant &data)
{
    m_screenData = data;
    emit screenDataChanged();
}

QString PrizeDetails::voucherNo() const
{
    return m_screenData.toMap().value(QStringLiteral("voucher_no")).toString();
}

QString PrizeDetails::date() const
{
    return m_screenData.toMap().value(QStringLiteral("date")).toString();
}

void PrizeDetails::showVouchers()
{
    ViewControl::i()->push(ViewControl::WIN_VOUCHERS);
}
