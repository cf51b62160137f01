#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

// Which named state a skin shows for its control, and the state groups (families
// of states) each one belongs to. Disabled wins over pressed, pressed over hover.
class SkinRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SkinRules(QObject *parent = nullptr) : QObject(parent) {}

    // "up", "over", "down" or "disabled".
    Q_INVOKABLE static QString buttonState(bool enabled, bool down, bool hovered);
    // The same four, with "AndSelected" appended while selected.
    Q_INVOKABLE static QString toggleState(bool enabled, bool down, bool hovered, bool selected);
    // "overStates", "downStates", "disabledStates", "selectedStates", "selectedUpStates".
    Q_INVOKABLE static QStringList stateGroups(const QString &state);
    // "normal" or "disabled", for bars, containers and lists.
    Q_INVOKABLE static QString containerState(bool enabled) { return enabled ? QStringLiteral("normal") : QStringLiteral("disabled"); }
};
