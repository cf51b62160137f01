/*
 * Maps each class to its one instance and runs the named-event listeners. The registry holds plain
 * pointers and deletes nothing.
 */
#include "util/Singleton.h"

#include <unordered_map>

namespace {
std::unordered_map<std::type_index, QObject *> &registry()
{
    // Built on first use, so it is ready even for an instance created during static
    // initialization.
    static std::unordered_map<std::type_index, QObject *> r;
    return r;
}
} // namespace

QObject *SingletonBase::registered(std::type_index type)
{
    auto it = registry().find(type);
    return it == registry().end() ? nullptr : it->second;
}

void SingletonBase::registerInstance(std::type_index type, QObject *instance)
{
    // A second registration under the same type replaces the first.
    registry()[type] = instance;
}

void SingletonBase::addEventListener(const QString &name, Listener fn)
{
    m_listeners[name].push_back(std::move(fn));
}

void SingletonBase::removeEventListeners(const QString &name)
{
    m_listeners.remove(name);
}

void SingletonBase::dispatchEvent(const QString &name)
{
    // Copy: a listener may add or drop listeners while it runs.
    const auto fns = m_listeners.value(name);
    for (const auto &fn : fns)
        fn();
}
