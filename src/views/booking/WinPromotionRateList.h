#pragma once

#include <QQuickItem>

class RecordList;

// The chain's promotion rates, from the run's promotion cache; a row opens the
// search form of the configured mode for that promotion.
class WinPromotionRateList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WinPromotionRateList(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    Q_INVOKABLE void creationCompleteHandler();
    Q_INVOKABLE void loadPromotions();
    // Opens the search form for the row's promotion; the list then clears its
    // selection so that the same row can be chosen again.
    Q_INVOKABLE void bookPromotion(int row);
};
