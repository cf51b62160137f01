/*
 * Judges a relative path first by its text and then by where it really lies on disk once links are
 * resolved. A root folder that does not exist gives an empty result.
 */
#include "SafePath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool SafePath::isPlainRelative(const QString &relative)
{
    if (relative.isEmpty() || relative.size() > 400)
        return false;
    static const QRegularExpression segment(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // split keeps empty segments, so a leading, trailing or doubled slash is refused below.
    for (const QString &s : relative.split(QLatin1Char('/'))) {
        if (s.isEmpty() || s == QStringLiteral(".") || s == QStringLiteral("..") || !segment.match(s).hasMatch())
            return false;
    }
    return true;
}

QString SafePath::resolve(const QString &root, const QString &relative, bool mustExist)
{
    if (!isPlainRelative(relative))
        return {};
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return {};
    const QFileInfo target(QDir(canonicalRoot).filePath(relative));
    if (mustExist) {
        if (!target.isFile())
            return {};
        const QString c = target.canonicalFilePath();
        // The added slash keeps a sibling such as /data2 from passing as something below /data.
        return c.startsWith(canonicalRoot + QLatin1Char('/')) ? c : QString();
    }
    // The file may not exist yet: check where its folder really lies.
    const QString parent = QFileInfo(target.absolutePath()).canonicalFilePath();
    if (parent.isEmpty() || (parent != canonicalRoot && !parent.startsWith(canonicalRoot + QLatin1Char('/'))))
        return {};
    if (target.exists() && !target.isFile())
        return {};
    if (target.isSymLink())
        return {};
    // A file that is not there yet has no canonical path, so the result is put together from the
    // resolved folder and the plain name.
    return QDir(parent).filePath(target.fileName());
}
