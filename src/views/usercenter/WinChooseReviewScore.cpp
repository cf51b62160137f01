#include "views/usercenter/WinChooseReviewScore.h"

#include "ViewControl.h"
#include "util/I18nUtil.h"
#include "views/usercenter/ScoreChoice.h"

void WinChooseReviewScore::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

QVariantList WinChooseReviewScore::itemsFor()
{
    QVariantList list;
    for (int score = 1; score <= 5; ++score)
        list << QVariantMap{{QStringLiteral("id"), score}, {QStringLiteral("label"), I18nUtil::reviewScore(score)}};
    return list;
}

void WinChooseReviewScore::creationCompleteHandler()
{
    m_items = itemsFor();
    emit itemsChanged();
}

void WinChooseReviewScore::changeReviewScore(int row)
{
    if (row >= 0 && row < m_items.size())
        if (auto *choice = qobject_cast<ScoreChoice *>(m_screenData.value<QObject *>()))
            choice->setRate(m_items.at(row).toMap().value(QStringLiteral("id")).toInt());
    ViewControl::i()->back(m_screenData);
}
