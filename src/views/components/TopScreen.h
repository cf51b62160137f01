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

// The screen on top when it is a T (a form whose answer arrived): the form tells
// the guest itself then; otherwise the app does, over whatever screen is up.
template <class T>
T *shownScreen()
{
    QObject *stack = ViewControl::i()->navigator();
    QQuickItem *top = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    return qobject_cast<T *>(top);
}
