#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

// Loads a row's picture through the download cache. Rows are reused for other
// records, so an answer for a record the row no longer shows is dropped.
namespace RowImage {
// A data URL an Image can show from the loaded bytes.
QUrl toSource(const QByteArray &bytes);
// Asks the cache for url (saved under savePath) and hands the picture to show to
// the owner, unless the owner is gone or its ticket moved on.
void load(QObject *owner, const QString &url, const QString &savePath, const int *ticket, int expected,
          std::function<void(const QUrl &)> show);
} // namespace RowImage
