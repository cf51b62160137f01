#pragma once

#include "service/Fault.h"

#include <QQuickItem>
#include <QString>

class Card;

// The profile form: mobile, e-mail and wedding anniversary of the member record.
// The record takes the new values when the gateway has accepted them, so edits
// that were refused or never sent do not stay in it. One save at a time, for the
// member who made it: a log-out drops the answer.
class WinModifyProfile : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Card *member READ member NOTIFY memberChanged)
    // A save is on its way: the submit control and the inputs do nothing.
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
public:
    static constexpr const char *SENDING_KEY = "member.profile";

    explicit WinModifyProfile(QQuickItem *parent = nullptr);
    Card *member() const;
    static bool sending();

    // The first failed check's message, or a null text. The anniversary is
    // checked trimmed, as it is sent.
    static QString checkMessage(const QString &mobile, const QString &email, const QString &marryDay);
    // What the member reads when the form has gone by the time the save is done.
    static QString successText();
    static QString failureText(const Fault &fault);

    Q_INVOKABLE void init();
    Q_INVOKABLE void submit(const QString &mobile, const QString &email, const QString &marryDay);

signals:
    void memberChanged();
    void sendingChanged();
};
