#pragma once

#include "model/RecordList.h"
#include "service/Answer.h"
#include "service/Fault.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

// What the four member-list screens share: the list comes as the screen data
// (fetched by ViewControl before the push), or, opened without one, the screen
// fetches its own and shows the answer's records when they arrive.
class MemberListScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the member lists")
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(RecordList *list READ list NOTIFY listChanged)
    // The screen's own fetch failed: what the guest reads in place of the list
    // ("" otherwise); a tap on it asks again (retry).
    Q_PROPERTY(QString readFailure READ readFailure NOTIFY readFailureChanged)
public:
    explicit MemberListScreen(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    RecordList *list() const { return m_list; }
    QString readFailure() const { return m_readFailure; }

    // Takes the data list, else starts the screen's own fetch.
    Q_INVOKABLE void init();
    Q_INVOKABLE void index();
    // Asks for the list again after a failed own fetch.
    Q_INVOKABLE void retry();

signals:
    void screenDataChanged();
    void listChanged();
    void readFailureChanged();

protected:
    // The screen's own fetch; none by default.
    virtual void fetch() {}
    // A new list made from the answer replaces the shown one.
    void show(RecordList *fresh);
    // The own fetch brought no list: the screen says so (a refusal also in the
    // gateway's alert, as without a failure callback) and offers to ask again.
    void fetchFailed(const Fault &fault);
    // The callback of an own fetch's failure, safe after the screen has gone.
    auto onFetchFault()
    {
        QPointer<MemberListScreen> self(this);
        return [self](const Fault &fault) {
            if (self)
                self->fetchFailed(fault);
        };
    }
    // What the list is called in a failure text ("待入住订单").
    virtual QString what() const { return QStringLiteral("列表"); }
    // The answer's list under key as records of R, in answer order (empty without one).
    template <class R>
    static RecordList *listOf(const Answer &answer, const char *key)
    {
        auto *list = new RecordList;
        for (R *r : answer.records<R>(QLatin1String(key)))
            list->append(r);
        return list;
    }

private:
    QVariant m_screenData;
    QPointer<RecordList> m_list;
    QPointer<RecordList> m_own;
    QString m_readFailure;
};
