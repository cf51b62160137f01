#pragma once

#include <QQuickItem>

class Card;

// The member's card detail, with the way to the profile form.
class WinUserDetail : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Card *member READ member NOTIFY memberChanged)
public:
    static constexpr const char *WIN_MODIFY_PROFILE = "qrc:/Solvane/views/usercenter/WinModifyProfile.qml";

    explicit WinUserDetail(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    Card *member() const;

    Q_INVOKABLE void init();
    Q_INVOKABLE void modify();

signals:
    void memberChanged();
};
