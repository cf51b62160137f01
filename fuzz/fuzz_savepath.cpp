// The download cache's save paths: any text (an image path from an answer joined
// to a folder) must resolve inside the private storage or not at all, and what is
// saved under it must read back.
// needs: manager/FileManager.h
#include "FuzzSupport.h"
#include "manager/FileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
QTemporaryDir *g_home = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // A throw-away data folder: the storage root and a sibling outside it.
    static QTemporaryDir home;
    g_home = &home;
    setenv("HOME", qPrintable(home.path()), 1); // the test-mode folders live under it
    fuzz::init(argc, argv);
    QDir().mkpath(home.path() + "/outside");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> p = fuzz::parts(data, size, 2);
    const QString path = QString::fromUtf8(p[0]);
    const QByteArray bytes = p[1];
    const QString root = QFileInfo(FileManager::root()).canonicalFilePath().isEmpty()
                             ? FileManager::root()
                             : QFileInfo(FileManager::root()).canonicalFilePath();
    FUZZ_CHECK(root.startsWith(g_home->path()), root);

    const QString file = FileManager::resolve(path);
    if (path.contains(QLatin1String("..")) && path.split(QLatin1Char('/')).contains(QLatin1String("..")))
        FUZZ_CHECK(file.isEmpty(), path + " -> " + file);
    if (path.endsWith(QLatin1Char('/')) || path.isEmpty())
        FUZZ_CHECK(file.isEmpty(), path + " -> " + file);
    if (file.isEmpty()) {
        FUZZ_CHECK(FileManager::saveFile(path, bytes).isEmpty(), path);
        FUZZ_CHECK(FileManager::readFileByteArray(path).isEmpty(), path);
        return 0;
    }
    // Inside the storage, and already in clean form (no ".", "..", "//").
    FUZZ_CHECK(QDir::isAbsolutePath(file), file);
    FUZZ_CHECK(QDir::cleanPath(file) == file, path + " -> " + file);
    FUZZ_CHECK(file.startsWith(FileManager::root() + QLatin1Char('/')), path + " -> " + file);

    const QString saved = FileManager::saveFile(path, bytes);
    if (!saved.isEmpty()) {
        FUZZ_CHECK(saved == file, saved);
        FUZZ_CHECK(QFileInfo(saved).canonicalFilePath().startsWith(root + QLatin1Char('/')), saved);
        FUZZ_CHECK(FileManager::readFileByteArray(path) == bytes, path);
    }
    // Nothing may ever appear outside the storage.
    FUZZ_CHECK(QDir(g_home->path() + "/outside").isEmpty(), path);

    // Keep the folder small: drop what this input made.
    const QString top = file.mid(FileManager::root().size() + 1).section(QLatin1Char('/'), 0, 0);
    const QString made = FileManager::root() + QLatin1Char('/') + top;
    if (QFileInfo(made).isDir())
        QDir(made).removeRecursively();
    else
        QFile::remove(made);
    return 0;
}
