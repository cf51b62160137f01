#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QUrl>

// Whether the app carries the screen of a "qrc:" URL. A move to a screen that is
// not built yet records no level and leaves the screen on display, so a test of
// such a move checks that nothing moved until the screen lands.
inline bool screenBuilt(const QString &url)
{
    const QUrl u(url);
    return u.scheme() == QLatin1String("qrc") && QFile::exists(QLatin1Char(':') + u.path());
}

// Whether the app carries a screen of this name anywhere under its views.
inline bool screenNameBuilt(const QString &name)
{
    QDirIterator it(QStringLiteral(":/Solvane/views"), {name + QStringLiteral(".qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext();
}

// The levels a run of moves leaves: the first as given, then each until the first
// screen that is not built yet (that move and every later one record nothing).
inline QStringList reachableLevels(const QStringList &levels)
{
    QStringList out;
    for (const QString &name : levels) {
        if (!out.isEmpty() && !screenNameBuilt(name))
            break;
        out << name;
    }
    return out;
}
