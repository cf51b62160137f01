#pragma once

#include "ViewControl.h"

#include <QQuickItem>

// Whether the screen is the one the stack shows. A popped screen lives on until
// its transition ends; an answer that reaches it then must not act.
inline bool isTopScreen(const QQuickItem *screen)
{
    QObject *stack = ViewControl::i()->navigator();
    if (!stack)
        return true;
    return stack->property("currentItem").value<QQuickItem *>() == screen;
}
