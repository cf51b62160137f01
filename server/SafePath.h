#pragma once

#include <QString>

// Turns an outside relative path into a file below a root folder, or nothing.
namespace SafePath {
// Plain relative path: '/'-separated segments of letters, digits, '.', '_', '-'; no "." or "..".
bool isPlainRelative(const QString &relative);
// The canonical file under root, or an empty text when the path is unsafe or (mustExist) absent.
QString resolve(const QString &root, const QString &relative, bool mustExist);
} // namespace SafePath
