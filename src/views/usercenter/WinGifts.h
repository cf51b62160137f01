#pragma once

#include <QQuickItem>

class RecordList;

// The gifts on offer, from the gift cache; a row opens the application form when
// the member's points cover one piece.
class WinGifts : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordList *gifts READ gifts NOTIFY giftsChanged)
    // The gift list could not be fetched: why, and that a tap asks again ("" otherwise).
    Q_PROPERTY(QString readFailure READ readFailure NOTIFY giftsChanged)
public:
    static constexpr const char *WIN_APPLY_GIFT = "qrc:/Solvane/views/usercenter/WinApplyGift.qml";

    explicit WinGifts(QQuickItem *parent = nullptr);
    RecordList *gifts() const;
    QString readFailure() const;

    // Whether points cover `pieces` of a gift of `score` points.
    static bool affordable(double score, int pieces, double cardScore);

    Q_INVOKABLE void init();
    Q_INVOKABLE void retry();
    // The tapped row; false: refused, the row stays selected.
    Q_INVOKABLE bool applyGift(int row);

signals:
    void giftsChanged();
};
