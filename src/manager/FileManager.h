#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// File operations under the app's private storage directory. Every path is taken
// relative to that directory and can never leave it.
class FileManager
{
public:
    static QString root();

    // The absolute file a relative path names inside the private storage, or empty
    // when the path cannot be used: "..", backslashes, control characters, drive
    // letters, a path that names a folder (trailing "/"), or one that leads out of
    // the storage through a link. Leading "/" are dropped.
    static QString resolve(const QString &path);

    // Empty when the file is missing or unreadable.
    static QByteArray readFileByteArray(const QString &path);
    // Makes the missing folders and replaces the file; the absolute file written, or
    // empty when nothing was written.
    static QString saveFile(const QString &path, const QByteArray &bytes);
    static QString saveFile(const QString &path, const char *bytes) { return saveFile(path, QByteArray(bytes)); }

    // One value in Qt's serialised form per file.
    static QVariant readFile(const QString &path);
    static QString saveFile(const QString &path, const QVariant &value);
};
