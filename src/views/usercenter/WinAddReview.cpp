#include "views/usercenter/WinAddReview.h"
#include "service/Answer.h"

#include "ViewControl.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "util/I18nUtil.h"
#include "views/components/Dialog.h"
#include "views/components/TopScreen.h"
#include "views/usercenter/ReviewData.h"
#include "views/usercenter/ScoreChoice.h"

void WinAddReview::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

void WinAddReview::setReturnData(const QVariant &d)
{
    m_returnData = d;
    emit returnDataChanged();
}

ReviewData *WinAddReview::review() const
{
    return qobject_cast<ReviewData *>(m_screenData.value<QObject *>());
}

void WinAddReview::setSubmitEnabled(bool e)
{
    if (e == m_submitEnabled)
        return;
    m_submitEnabled = e;
    emit submitEnabledChanged();
}

QString WinAddReview::reviewTypeName(int type)
{
    static const QStringList names = {QStringLiteral("总体评价"), QStringLiteral("服务"), QStringLiteral("卫生"),
                                      QStringLiteral("设施"), QStringLiteral("位置"), QStringLiteral("性价比")};
    return type >= 1 && type <= names.size() ? names.at(type - 1) : QString();
}

void WinAddReview::addHandler()
{
    ReviewData *d = review();
    if (!d || d->review_rates().isEmpty())
        return;
    if (auto *choice = qobject_cast<ScoreChoice *>(m_returnData.value<QObject *>()); choice && choice->rate() > 0)
        d->setRate(choice->review_type_id(), choice->rate());
    QStringList captions(6);
    for (const QVariant &entry : d->review_rates()) {
        const QVariantMap m = entry.toMap();
        const int type = m.value(QStringLiteral("review_type_id")).toInt();
        if (type >= 1 && type <= 6)
            captions[type - 1] = I18nUtil::reviewScore(m.value(QStringLiteral("rate")).toInt());
    }
    m_captions = captions;
    emit captionsChanged();
}

void WinAddReview::setScore(int reviewTypeId)
{
    ViewControl::i()->push(WIN_CHOOSE_REVIEW_SCORE, QVariant::fromValue<QObject *>(new ScoreChoice(reviewTypeId)));
}

void WinAddReview::submit(const QString &content)
{
    ReviewData *d = review();
    if (!d)
        return;
    setSubmitEnabled(false);
    UserManager::addReview(d->history_id(), content, d->review_rates(), guarded(this, [this](const Answer &answer) {
                               if (isTopScreen(this))
                                   reviewSuccess(answer);
                           }));
}

void WinAddReview::reviewSuccess(const Answer &)
{
    setSubmitEnabled(true);
    Dialog::alert(QStringLiteral("点评成功"), this, true, [] { ViewControl::i()->back(); });
}
