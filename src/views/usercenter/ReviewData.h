#pragma once

#include "model/MemberHistory.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

// The review of one stay being written: the review form's screen data, so the
// rates chosen so far (and the typed text) outlive the form's re-creation when
// the member comes back from the score picker.
class ReviewData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the stays list")
    Q_PROPERTY(int history_id READ history_id CONSTANT)
    // {review_type_id, rate} maps, one per review type.
    Q_PROPERTY(QVariantList review_rates READ review_rates NOTIFY review_ratesChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    // The server took the review: the form is done with it.
    Q_PROPERTY(bool reviewed READ reviewed NOTIFY reviewedChanged)
public:
    explicit ReviewData(int historyId, QObject *parent = nullptr) : QObject(parent), m_history_id(historyId) {}

    // Types 1 to 6 in this order, each at rate 5.
    static ReviewData *forStay(int historyId);

    int history_id() const { return m_history_id; }
    QVariantList review_rates() const { return m_review_rates; }
    void setReviewRates(const QVariantList &rates);
    // The first entry of the type gets the rate; false when there is none.
    bool setRate(int reviewTypeId, int rate);
    QString content() const { return m_content; }
    void setContent(const QString &c);
    bool reviewed() const { return m_reviewed; }
    void setReviewed();
    // The stays list's record of the stay, marked reviewed when the review is taken.
    MemberHistory *stay() const { return m_stay; }
    void setStay(MemberHistory *stay) { m_stay = stay; }
    // The key of this stay's review while it is on its way (InFlight).
    QString sendKey() const { return sendKey(m_history_id); }
    static QString sendKey(int historyId) { return QStringLiteral("member.review.") + QString::number(historyId); }

signals:
    void review_ratesChanged();
    void contentChanged();
    void reviewedChanged();

private:
    QPointer<MemberHistory> m_stay;
    bool m_reviewed = false;
    int m_history_id = 0;
    QVariantList m_review_rates;
    QString m_content = QStringLiteral("");
};
