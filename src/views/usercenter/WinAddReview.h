#pragma once

#include "service/Answer.h"
#include "service/Fault.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

class MemberHistory;
class ReviewData;

// The review form of one stay: six rating buttons through the score picker, a
// free text, and the send. While the review is on its way (also on a form made
// again meanwhile) the form is shut: no second send, no score changed under it.
class WinAddReview : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QVariant returnData READ returnData WRITE setReturnData NOTIFY returnDataChanged)
    Q_PROPERTY(ReviewData *review READ review NOTIFY screenDataChanged)
    // The rating buttons' captions, by type 1 to 6 (index 0 is type 1).
    Q_PROPERTY(QStringList captions READ captions NOTIFY captionsChanged)
    // Submit, rating buttons and text take input: no send on its way, not yet reviewed.
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY submitEnabledChanged)
    Q_PROPERTY(bool reviewed READ reviewed NOTIFY submitEnabledChanged)
public:
    static constexpr const char *WIN_CHOOSE_REVIEW_SCORE = "qrc:/Solvane/views/usercenter/WinChooseReviewScore.qml";
    static constexpr const char *SUCCESS_TEXT = "点评成功";
    static constexpr const char *ACTION = "点评提交";
    static constexpr const char *HOW_TO_CHECK = "请回到会员中心重新打开入住历史：这次入住显示“已点评”即已提交，无需再写。";

    explicit WinAddReview(QQuickItem *parent = nullptr);

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    QVariant returnData() const { return m_returnData; }
    void setReturnData(const QVariant &d);
    ReviewData *review() const;
    QStringList captions() const { return m_captions; }
    bool submitEnabled() const;
    bool reviewed() const;

    // Names of the six review types, the buttons' labels.
    Q_INVOKABLE static QString reviewTypeName(int type);

    Q_INVOKABLE void addHandler();
    Q_INVOKABLE void setScore(int reviewTypeId);
    Q_INVOKABLE void submit(const QString &content);
    Q_INVOKABLE void reviewSuccess(const Answer &answer);

signals:
    void screenDataChanged();
    void returnDataChanged();
    void captionsChanged();
    void submitEnabledChanged();

private:
    // The answer lands whatever screen is up: the stay is marked reviewed, and the
    // guest is told once, by the stay's form when it is on top, else by the app.
    static void answered(const QPointer<ReviewData> &data, const QPointer<MemberHistory> &stay, int historyId,
                         const Answer &answer);
    static void failed(int historyId, const Fault &fault);
    // The form of that stay when it is the screen on top.
    static WinAddReview *shownFormOf(int historyId);
    bool sending() const;

    QVariant m_screenData;
    QVariant m_returnData;
    QStringList m_captions;
};
