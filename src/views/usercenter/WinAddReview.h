#pragma once

#include <QPointer>
#include "service/Answer.h"
#include <QQuickItem>
#include <QString>
#include <QVariant>

class ReviewData;

// The review form of one stay: six rating buttons through the score picker, a
// free text, and the send.
class WinAddReview : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QVariant returnData READ returnData WRITE setReturnData NOTIFY returnDataChanged)
    Q_PROPERTY(ReviewData *review READ review NOTIFY screenDataChanged)
    // The rating buttons' captions, by type 1 to 6 (index 0 is type 1).
    Q_PROPERTY(QStringList captions READ captions NOTIFY captionsChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY submitEnabledChanged)
public:
    static constexpr const char *WIN_CHOOSE_REVIEW_SCORE = "qrc:/Solvane/views/usercenter/WinChooseReviewScore.qml";

    explicit WinAddReview(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    QVariant returnData() const { return m_returnData; }
    void setReturnData(const QVariant &d);
    ReviewData *review() const;
    QStringList captions() const { return m_captions; }
    bool submitEnabled() const { return m_submitEnabled; }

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
    void setSubmitEnabled(bool e);
    QVariant m_screenData;
    QVariant m_returnData;
    QStringList m_captions;
    bool m_submitEnabled = true;
};
