#pragma once

#include "views/HomeView.h"

// Home style "dostra": no title bar, eight picture buttons, and background and
// logo pictures chosen by the screen's size.
class DostraView : public HomeView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bgVisible READ bgVisible NOTIFY sizeRuleChanged)
    Q_PROPERTY(bool bg1Visible READ bg1Visible NOTIFY sizeRuleChanged)
    Q_PROPERTY(bool bg2Visible READ bg2Visible NOTIFY sizeRuleChanged)
    Q_PROPERTY(bool logoVisible READ logoVisible NOTIFY sizeRuleChanged)
    Q_PROPERTY(bool logo1Visible READ logo1Visible NOTIFY sizeRuleChanged)
    Q_PROPERTY(int bottomPadding READ bottomPadding NOTIFY sizeRuleChanged)
public:
    static constexpr const char *PROMOTION_TYPE = "优惠促销";

    // Which pictures a screen of this size shows (layout units).
    struct SizeRule {
        bool bg = false, bg1 = false, bg2 = false, logo = false, logo1 = false;
        int bottomPadding = 0;
    };
    static SizeRule sizeRule(double width, double height);

    explicit DostraView(QQuickItem *parent = nullptr) : HomeView(parent) {}

    bool bgVisible() const { return m_rule.bg; }
    bool bg1Visible() const { return m_rule.bg1; }
    bool bg2Visible() const { return m_rule.bg2; }
    bool logoVisible() const { return m_rule.logo; }
    bool logo1Visible() const { return m_rule.logo1; }
    int bottomPadding() const { return m_rule.bottomPadding; }

    void init() override;
    Q_INVOKABLE void promotionList();

signals:
    void sizeRuleChanged();

private:
    SizeRule m_rule;
};
