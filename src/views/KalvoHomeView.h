#pragma once

#include "views/HomeView.h"

// Home style "kalvo": the fallback home's tiles with the chain's orange icons and
// one tile more, the group introduction page.
class KalvoHomeView : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr const char *KALVO_INTRODUCE = "qrc:/Solvane/views/custom/KalvoIntroduce.qml";

    explicit KalvoHomeView(QQuickItem *parent = nullptr) : HomeView(parent) {}

    Q_INVOKABLE void showIntroduce();
};
