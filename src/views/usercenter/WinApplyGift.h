#pragma once

#include "service/Answer.h"
#include "service/Fault.h"

#include <QQuickItem>
#include <QString>
#include <QVariant>

class Gift;

// The application form for a quantity of one gift. While an application of this
// gift is on its way (also on a form opened again meanwhile) the submit control
// and the quantity do nothing.
class WinApplyGift : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(Gift *gift READ gift NOTIFY screenDataChanged)
    Q_PROPERTY(int gift_quantity READ gift_quantity NOTIFY gift_quantityChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY submitEnabledChanged)
public:
    static constexpr const char *SUCCESS_TEXT = "您的申请已经提交给酒店\n请等待酒店的审核！";
    static constexpr const char *ACTION = "奖品申请";
    static constexpr const char *HOW_TO_CHECK = "请先到会员中心的奖品申请列表查看这次申请是否已经提交，再决定是否重新申请。";

    explicit WinApplyGift(QQuickItem *parent = nullptr);

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    Gift *gift() const;
    int gift_quantity() const { return m_quantity; }
    bool submitEnabled() const;

    // The key of an application of the gift while it is on its way (InFlight).
    static QString sendKey(int giftId) { return QStringLiteral("member.applyGift.") + QString::number(giftId); }

    Q_INVOKABLE void reduce();
    Q_INVOKABLE void increase();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void applySuccess(const Answer &answer);

signals:
    void screenDataChanged();
    void gift_quantityChanged();
    void submitEnabledChanged();

private:
    // The answer lands whatever screen is up; the guest is told once, by the
    // gift's form when it is on top, else by the app.
    static void answered(int giftId, const Answer &answer);
    static void failed(int giftId, const Fault &fault);
    static WinApplyGift *shownFormOf(int giftId);

    QVariant m_screenData;
    int m_quantity = 1;
};
