#include "ViewControl.h"

void ViewControl::back(const QVariant &)
{
}

void ViewControl::popToFirst()
{
}
