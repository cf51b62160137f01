#pragma once

#include "views/HomeView.h"

// 缇斯克 (home style "tiskel"): the booking telephone as title, the title bar
// hidden by the style option "H", and the way into the shake game.
class TiskelHomeView : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool titleBarVisible READ titleBarVisible NOTIFY titleBarVisibleChanged)
public:
    static constexpr const char *WIN_SHAKE_PHONE = "qrc:/Solvane/views/custom/ShakePhone.qml";

    explicit TiskelHomeView(QQuickItem *parent = nullptr) : HomeView(parent) {}

    bool titleBarVisible() const { return m_titleBarVisible; }

    void init() override;
    Q_INVOKABLE void promotionList();
    // The chain's news: typed news list "Tiskel动态".
    Q_INVOKABLE void newsList() override;
    // The game for a member; the login screen first for a guest.
    Q_INVOKABLE void shakeHandler();

signals:
    void titleBarVisibleChanged();

private:
    bool m_titleBarVisible = true;
};
