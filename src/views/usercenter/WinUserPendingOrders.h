#pragma once

#include "views/usercenter/MemberListScreen.h"

// The member's orders waiting for arrival; a row opens the order detail.
class WinUserPendingOrders : public MemberListScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordList *orders READ list NOTIFY listChanged)
public:
    explicit WinUserPendingOrders(QQuickItem *parent = nullptr) : MemberListScreen(parent) {}
    // The tapped row; true: the selection is cleared.
    Q_INVOKABLE bool showOrderDetail(int row);

protected:
    void fetch() override;
    QString what() const override { return QStringLiteral("待入住订单"); }
};
