#pragma once

#include "ModelLocator.h"

#include <QString>

// What several client-edition homes share beyond the family's operations.
namespace EditionHomes {

// The member control's caption, by whether a member is signed in right now.
inline QString memberCaption()
{
    return ModelLocator::i()->user() ? QStringLiteral("会员后台") : QStringLiteral("会员登录");
}

} // namespace EditionHomes
