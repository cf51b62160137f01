#pragma once

#include "service/Answer.h"
#include "service/Fault.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

class GiftApplication;
class RecordList;

// The member's gift applications; a tap on a pending one cancels it at once. A
// cancellation on its way makes further taps on that application do nothing,
// also on a list opened again meanwhile.
class WinGiftApplications : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordList *applications READ applications NOTIFY applicationsChanged)
    // The last fetch of the list failed: why, and that a tap asks again ("" otherwise).
    Q_PROPERTY(QString readFailure READ readFailure NOTIFY readFailureChanged)
public:
    static constexpr const char *CANCELLED_TEXT = "奖品申请已取消";

    explicit WinGiftApplications(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    RecordList *applications() const { return m_applications; }
    QString readFailure() const { return m_readFailure; }

    // The key of the application's cancellation while it is on its way (InFlight).
    static QString sendKey(int applicationId)
    {
        return QStringLiteral("member.cancelGift.") + QString::number(applicationId);
    }

    Q_INVOKABLE void init() { refreshList(); }
    Q_INVOKABLE void refreshList();
    // The failure note's tap: the list is asked for again.
    Q_INVOKABLE void retry();
    // The tapped row; false: not pending, or its cancellation is on its way:
    // nothing happens and the row stays selected.
    Q_INVOKABLE bool cancelApplication(int row);
    Q_INVOKABLE void index();

signals:
    void applicationsChanged();
    void readFailureChanged();

private:
    // The answer lands whatever screen is up: the record shows it cancelled, a
    // list on top is fetched again, and with no list on top the app says so.
    static void cancelApplicationSuccess(const QPointer<GiftApplication> &application);
    static void cancelApplicationFault(const Fault &fault);

    void setReadFailure(const QString &text);

    QPointer<RecordList> m_applications;
    QString m_readFailure;
};
