#pragma once

#include "views/HomeView.h"

// The fallback home: tiles over the home background; every `init` step.
class GroupHome1View : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GroupHome1View(QQuickItem *parent = nullptr) : HomeView(parent) {}
};
