/*
 * Tracks running sends by key: begin stores a fresh ticket, and end removes the key only for that
 * same ticket. When the running keys change, the revision rises before changed is emitted, so
 * bindings read the new number.
 */
#include "service/InFlight.h"

InFlight *InFlight::instance()
{
    static auto *f = new InFlight;
    return f;
}

InFlight *InFlight::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

quint64 InFlight::begin(const QString &key)
{
    if (m_keys.contains(key))
        return 0;
    // The first ticket is 1, so 0 stays free to mean already in flight.
    const quint64 ticket = ++m_next;
    m_keys.insert(key, ticket);
    ++m_revision;
    emit changed();
    return ticket;
}

void InFlight::end(const QString &key, quint64 ticket)
{
    auto it = m_keys.find(key);
    // Say ticket 3 was dropped and the key begun again as 4: a late end with 3 stops here.
    if (it == m_keys.end() || it.value() != ticket)
        return;
    m_keys.erase(it);
    ++m_revision;
    emit changed();
}

void InFlight::markUnsure(const QString &key)
{
    m_unsure.insert(key);
}

void InFlight::dropAll(const QString &prefix)
{
    m_unsure.removeIf([&prefix](const QString &key) { return key.startsWith(prefix); });
    bool any = false;
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        if (it.key().startsWith(prefix)) {
            it = m_keys.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    if (any) {
        ++m_revision;
        emit changed();
    }
}
