#pragma once

#include <QQuickItem>
#include <QString>

class Card;

// The profile form: mobile, e-mail and wedding anniversary of the member record.
// The record takes the new values when the gateway has accepted them, so edits
// that were refused or never sent do not stay in it.
class WinModifyProfile : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Card *member READ member NOTIFY memberChanged)
public:
    explicit WinModifyProfile(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    Card *member() const;

    // The first failed check's message, or a null text.
    static QString checkMessage(const QString &mobile, const QString &email, const QString &marryDay);

    Q_INVOKABLE void init();
    Q_INVOKABLE void submit(const QString &mobile, const QString &email, const QString &marryDay);

signals:
    void memberChanged();
};
