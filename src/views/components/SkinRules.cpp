/*
 * Maps a control's flags to a state name and a state name to its groups. toggleState() builds on
 * buttonState(), and both return exactly the strings that stateGroups() uses as keys, so a renamed
 * state must change in both places.
 */
#include "views/components/SkinRules.h"

QString SkinRules::buttonState(bool enabled, bool down, bool hovered)
{
    if (!enabled)
        return QStringLiteral("disabled");
    if (down)
        return QStringLiteral("down");
    if (hovered)
        return QStringLiteral("over");
    return QStringLiteral("up");
}

QString SkinRules::toggleState(bool enabled, bool down, bool hovered, bool selected)
{
    const QString base = buttonState(enabled, down, hovered);
    return selected ? base + QStringLiteral("AndSelected") : base;
}

QStringList SkinRules::stateGroups(const QString &state)
{
    // Built once, on the first call. A disabled selected control also counts as selectedUpStates.
    // "up" gives an empty list, and so does a name not in the table, so a misspelt state passes
    // unnoticed.
    static const QHash<QString, QStringList> groups = {
        {QStringLiteral("up"), {}},
        {QStringLiteral("over"), {QStringLiteral("overStates")}},
        {QStringLiteral("down"), {QStringLiteral("downStates")}},
        {QStringLiteral("disabled"), {QStringLiteral("disabledStates")}},
        {QStringLiteral("upAndSelected"), {QStringLiteral("selectedStates"), QStringLiteral("selectedUpStates")}},
        {QStringLiteral("overAndSelected"), {QStringLiteral("selectedStates"), QStringLiteral("overStates")}},
        {QStringLiteral("downAndSelected"), {QStringLiteral("selectedStates"), QStringLiteral("downStates")}},
        {QStringLiteral("disabledAndSelected"),
         {QStringLiteral("selectedStates"), QStringLiteral("selectedUpStates"), QStringLiteral("disabledStates")}},
    };
    return groups.value(state);
}
