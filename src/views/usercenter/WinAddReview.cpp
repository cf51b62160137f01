#include "views/usercenter/WinAddReview.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/MemberHistory.h"
#include "service/InFlight.h"
#include "service/UserManager.h"
#include "util/I18nUtil.h"
#include "views/components/Dialog.h"
#include "views/components/ResendGuard.h"
#include "views/components/TopScreen.h"
#include "views/usercenter/ReviewData.h"
#include "views/usercenter/ScoreChoice.h"
#include "views/usercenter/SendOutcome.h"
#include "views/usercenter/WinMemberHistories.h"

WinAddReview::WinAddReview(QQuickItem *parent) : QQuickItem(parent)
{
    connect(InFlight::instance(), &InFlight::changed, this, &WinAddReview::submitEnabledChanged);
}

void WinAddReview::setScreenData(const QVariant &d)
{
    if (ReviewData *old = review())
        disconnect(old, nullptr, this, nullptr);
    m_screenData = d;
    if (ReviewData *now = review())
        connect(now, &ReviewData::reviewedChanged, this, &WinAddReview::submitEnabledChanged);
    emit screenDataChanged();
    emit submitEnabledChanged();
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

bool WinAddReview::sending() const
{
    ReviewData *d = review();
    return d && InFlight::instance()->has(d->sendKey());
}

bool WinAddReview::reviewed() const
{
    ReviewData *d = review();
    return d && d->reviewed();
}

bool WinAddReview::submitEnabled() const
{
    return review() && !sending() && !reviewed();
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
    // A score picked while the review was on its way (or after it was taken) would
    // show a rate that was never sent.
    if (auto *choice = qobject_cast<ScoreChoice *>(m_returnData.value<QObject *>());
        choice && choice->rate() > 0 && submitEnabled())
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
    if (!submitEnabled())
        return;
    ViewControl::i()->push(WIN_CHOOSE_REVIEW_SCORE, QVariant::fromValue<QObject *>(new ScoreChoice(reviewTypeId)));
}

void WinAddReview::submit(const QString &content)
{
    ReviewData *d = review();
    if (!d || !submitEnabled() || !ModelLocator::i()->user() || d->review_rates().isEmpty())
        return;
    const QString key = d->sendKey();
    QPointer<WinAddReview> self(this);
    if (ResendGuard::asks(key, QString::fromUtf8(ACTION), QString::fromUtf8(HOW_TO_CHECK), this, [self, content] {
            if (self && isTopScreen(self))
                self->submit(content);
        }))
        return;
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket)
        return;
    const int historyId = d->history_id();
    const QPointer<ReviewData> data(d);
    // The stays list's record, held apart from the form's data: the member may
    // leave the form (which drops its data) before the answer comes.
    const QPointer<MemberHistory> stay(d->stay());
    UserManager::addReview(historyId, content, d->review_rates(),
                           InFlight::ending(key, ticket, ModelLocator::forUser([data, stay, historyId, key](const Answer &answer) {
                               ResendGuard::ended(key);
                               answered(data, stay, historyId, answer);
                           })),
                           InFlight::ending(key, ticket, ModelLocator::forUser([historyId, key](const Fault &fault) {
                               ResendGuard::ended(key, fault);
                               failed(historyId, fault);
                           })));
}

WinAddReview *WinAddReview::shownFormOf(int historyId)
{
    WinAddReview *form = shownScreen<WinAddReview>();
    return form && form->review() && form->review()->history_id() == historyId ? form : nullptr;
}

void WinAddReview::answered(const QPointer<ReviewData> &data, const QPointer<MemberHistory> &stay, int historyId,
                            const Answer &answer)
{
    // The answer need not name the review; any id above 0 marks the stay reviewed.
    const int reviewId = answer.whole(QStringLiteral("review_id")) > 0 ? answer.whole(QStringLiteral("review_id")) : 1;
    if (data)
        data->setReviewed();
    if (stay)
        stay->set_mms_review_id(reviewId);
    // A stays list fetched again meanwhile holds a record of its own for the stay.
    if (auto *stays = shownScreen<WinMemberHistories>())
        stays->markReviewed(historyId, reviewId);
    if (WinAddReview *form = shownFormOf(historyId)) {
        form->review()->setReviewed();
        form->reviewSuccess(answer);
    } else {
        SendOutcome::tell(nullptr, QString::fromUtf8(SUCCESS_TEXT));
    }
}

void WinAddReview::failed(int historyId, const Fault &fault)
{
    const QString text = SendOutcome::failureText(fault, QString::fromUtf8(ACTION), QString::fromUtf8(HOW_TO_CHECK));
    SendOutcome::tell(shownFormOf(historyId), text);
}

void WinAddReview::reviewSuccess(const Answer &)
{
    Dialog::alert(QString::fromUtf8(SUCCESS_TEXT), this, true, [] { ViewControl::i()->back(); });
}
