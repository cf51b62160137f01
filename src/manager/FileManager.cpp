/*
 * Reads and writes files below the app's data directory. Reading and saving both start at resolve,
 * which turns a caller's path into an absolute file or an empty string, and an empty result ends
 * the call before the file is opened. Values pass through QDataStream into bytes and then take the
 * same byte routes. Failures come back as empty results, with no reason given.
 */
#include "manager/FileManager.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// The added slash keeps a sibling out: /data/app2 starts with /data/app but not with /data/app/.
bool insideRoot(const QString &canonical, const QString &canonicalRoot)
{
    return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

bool isDriveLetter(const QString &segment)
{
    return segment.size() >= 2 && segment.at(1) == QLatin1Char(':') && segment.at(0).isLetter();
}

QString writeBytes(const QString &file, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return {};
    // QSaveFile writes to a temporary file and commit puts it in place, so a failed write leaves
    // the old contents.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return {};
    return file;
}
} // namespace

QString FileManager::root()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString FileManager::resolve(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('\\')))
        return {};
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return {};
    }
    QString rel = path;
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    if (rel.isEmpty() || rel.endsWith(QLatin1Char('/')))
        return {};
    QStringList kept;
    const QStringList segments = rel.split(QLatin1Char('/'));
    // For example /a//./b.png gives a and b.png, while a/../b is refused even though it would stay
    // inside.
    for (const QString &s : segments) {
        if (s == QLatin1String(".."))
            return {};
        if (s.isEmpty() || s == QLatin1String("."))
            continue;
        kept.append(s);
    }
    if (kept.isEmpty() || isDriveLetter(kept.first()))
        return {};

    const QString base = root();
    // The root has to exist first, since canonicalFilePath returns an empty string for a missing
    // path.
    if (base.isEmpty() || !QDir().mkpath(base))
        return {};
    const QString canonicalRoot = QFileInfo(base).canonicalFilePath();
    const QString file = base + QLatin1Char('/') + kept.join(QLatin1Char('/'));

    // A link inside the storage must not lead out of it: the nearest existing
    // ancestor (or the file itself) has to resolve inside the storage; a dangling
    // link resolves to nothing and is refused.
    QString probe = file;
    // exists() follows links and is false for a dangling one; the isSymLink test stops the climb
    // there, so its parent is not accepted in its place.
    for (QFileInfo fi(probe); !fi.exists() && !fi.isSymLink() && probe.size() > base.size();
         fi = QFileInfo(probe))
        probe = fi.absolutePath();
    const QString canonical = QFileInfo(probe).canonicalFilePath();
    if (canonical.isEmpty() || !insideRoot(canonical, canonicalRoot))
        return {};
    return file;
}

QByteArray FileManager::readFileByteArray(const QString &path)
{
    const QString file = resolve(path);
    if (file.isEmpty())
        return {};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString FileManager::saveFile(const QString &path, const QByteArray &bytes)
{
    const QString file = resolve(path);
    return file.isEmpty() ? QString() : writeBytes(file, bytes);
}

QVariant FileManager::readFile(const QString &path)
{
    const QByteArray bytes = readFileByteArray(path);
    if (bytes.isEmpty())
        return {};
    QDataStream in(bytes);
    // Reader and writer must name the same stream version, or stored values may not decode.
    in.setVersion(QDataStream::Qt_6_4);
    QVariant value;
    in >> value;
    return in.status() == QDataStream::Ok ? value : QVariant();
}

QString FileManager::saveFile(const QString &path, const QVariant &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << value;
    return saveFile(path, bytes);
}
