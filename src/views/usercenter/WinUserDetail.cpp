/*
 * Reads the member live from ModelLocator, so the screen keeps no copy.
 */
#include "views/usercenter/WinUserDetail.h"

#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Card.h"

Card *WinUserDetail::member() const
{
    return ModelLocator::i()->user();
}

void WinUserDetail::init()
{
    // The unique connection lets init() run again without doubling the signal.
    connect(ModelLocator::i(), &ModelLocator::userChanged, this, &WinUserDetail::memberChanged, Qt::UniqueConnection);
    emit memberChanged();
}

void WinUserDetail::modify()
{
    ViewControl::i()->push(WIN_MODIFY_PROFILE);
}
