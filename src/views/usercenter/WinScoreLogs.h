#pragma once

#include "views/usercenter/MemberListScreen.h"

// The member's points log, read only; opened only with a list.
class WinScoreLogs : public MemberListScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordList *logs READ list NOTIFY listChanged)
public:
    explicit WinScoreLogs(QQuickItem *parent = nullptr) : MemberListScreen(parent) {}
};
