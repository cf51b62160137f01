#pragma once

#include "model/RecordList.h"
#include "service/Answer.h"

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
public:
    explicit MemberListScreen(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    RecordList *list() const { return m_list; }

    // Takes the data list, else starts the screen's own fetch.
    Q_INVOKABLE void init();
    Q_INVOKABLE void index();

signals:
    void screenDataChanged();
    void listChanged();

protected:
    // The screen's own fetch; none by default.
    virtual void fetch() {}
    // A new list made from the answer replaces the shown one.
    void show(RecordList *fresh);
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
};
