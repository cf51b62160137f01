#pragma once

#include "views/HomeView.h"

// A column of entries (home style "g2"); a label in the title area dials the
// booking telephone, and `style_options` "H" switches the title bar off.
class GroupHome2View : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool titleBarVisible READ titleBarVisible NOTIFY layoutChanged)
public:
    explicit GroupHome2View(QQuickItem *parent = nullptr) : HomeView(parent) {}

    bool titleBarVisible() const { return m_titleBarVisible; }
    void init() override;

private:
    bool m_titleBarVisible = true;
};
