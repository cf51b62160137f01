/*
 * Offers the configured restaurant numbers and dials one by its position; an index outside the
 * list does nothing.
 */
#include "views/custom/MerrinFood.h"

#include "EditionConfig.h"
#include "views/HomeView.h"

QStringList MerrinFood::phones() const
{
    return EditionConfig::i()->merrin_food_phones();
}

void MerrinFood::call(int index)
{
    const QStringList numbers = phones();
    if (index >= 0 && index < numbers.size())
        HomeView::dialNumber(numbers.at(index), this);
}
