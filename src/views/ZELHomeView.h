#pragma once

#include "views/HomeView.h"

// 泽尔 (home style "zel"): tiles over the home background, no title bar, the
// member caption by login state, and three typed news lists of the chain.
class ZELHomeView : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString memberCaption READ memberCaption NOTIFY memberCaptionChanged)
public:
    explicit ZELHomeView(QQuickItem *parent = nullptr) : HomeView(parent) {}

    QString memberCaption() const { return m_memberCaption; }

    void init() override;
    Q_INVOKABLE void vipRight();
    Q_INVOKABLE void joinUs();
    Q_INVOKABLE void newsList() override;
    Q_INVOKABLE void quicklyService();

signals:
    void memberCaptionChanged();

private:
    QString m_memberCaption;
};
