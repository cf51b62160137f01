/*
 * Supplies the request and a naming text, while the list and its change signal come from
 * MemberListScreen.
 */
#pragma once

#include "views/usercenter/MemberListScreen.h"

// The member's electronic vouchers, read only.
class WinVouchers : public MemberListScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordList *vouchers READ list NOTIFY listChanged)
public:
    explicit WinVouchers(QQuickItem *parent = nullptr) : MemberListScreen(parent) {}

protected:
    void fetch() override;
    QString what() const override { return QStringLiteral("电子劵"); }
};
