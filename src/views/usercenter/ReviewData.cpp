#include "views/usercenter/ReviewData.h"

ReviewData *ReviewData::forStay(int historyId)
{
    auto *d = new ReviewData(historyId);
    QVariantList rates;
    for (int type = 1; type <= 6; ++type)
        rates << QVariantMap{{QStringLiteral("review_type_id"), type}, {QStringLiteral("rate"), 5}};
    d->m_review_rates = rates;
    return d;
}

void ReviewData::setReviewRates(const QVariantList &rates)
{
    m_review_rates = rates;
    emit review_ratesChanged();
}

bool ReviewData::setRate(int reviewTypeId, int rate)
{
    for (QVariant &entry : m_review_rates) {
        QVariantMap m = entry.toMap();
        if (m.value(QStringLiteral("review_type_id")).toInt() == reviewTypeId) {
            m.insert(QStringLiteral("rate"), rate);
            entry = m;
            emit review_ratesChanged();
            return true;
        }
    }
    return false;
}

void ReviewData::setContent(const QString &c)
{
    if (c == m_content)
        return;
    m_content = c;
    emit contentChanged();
}

void ReviewData::setReviewed()
{
    if (m_reviewed)
        return;
    m_reviewed = true;
    emit reviewedChanged();
}
