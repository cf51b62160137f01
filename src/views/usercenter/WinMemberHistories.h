#pragma once

#include "views/usercenter/MemberListScreen.h"

// The member's past stays; a stay without a review opens the review form.
class WinMemberHistories : public MemberListScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordList *histories READ list NOTIFY listChanged)
public:
    static constexpr const char *WIN_ADD_REVIEW = "qrc:/Solvane/views/usercenter/WinAddReview.qml";

    explicit WinMemberHistories(QQuickItem *parent = nullptr) : MemberListScreen(parent) {}
    // The tapped row; false: nothing happened and the row stays selected.
    Q_INVOKABLE bool addReview(int row);
    // The stay with that id, if listed, reads reviewed.
    void markReviewed(int historyId, int reviewId);

protected:
    void fetch() override;
    QString what() const override { return QStringLiteral("入住历史"); }
};
