#pragma once

#include <QObject>
#include <QPointer>
#include <utility>

// Wraps a callback so that it does nothing once its owner (usually a screen) is
// gone: gateway answers may arrive after the screen has left the stack.
template <class F>
auto guarded(QObject *owner, F fn)
{
    return [p = QPointer<QObject>(owner), fn = std::move(fn)](auto &&...args) {
        if (p)
            fn(std::forward<decltype(args)>(args)...);
    };
}
