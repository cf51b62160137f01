#pragma once

#include "views/HomeView.h"

// 芬华 (home style "fenwa"): tiles over the home background, no title bar, the
// member caption by login state, and a near-by search without a time-out.
class FenwaHomeView : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString memberCaption READ memberCaption NOTIFY memberCaptionChanged)
public:
    explicit FenwaHomeView(QQuickItem *parent = nullptr) : HomeView(parent) {}

    QString memberCaption() const { return m_memberCaption; }

    void init() override;
    // The edition's own near-by search: its subscription belongs to the search
    // alone and it waits for a usable fix for as long as updates come.
    Q_INVOKABLE void searchNearBy();
    void onGpsUpdate(const QGeoPositionInfo &update);
    // The offers: typed news list "优惠活动".
    Q_INVOKABLE void newsList() override;

signals:
    void memberCaptionChanged();

private:
    QString m_memberCaption;
};
