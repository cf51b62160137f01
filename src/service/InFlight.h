#pragma once

#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QString>
#include <type_traits>
#include <utility>

// The state-changing sends and fetch-then-open moves that are on their way, by
// key ("register", "review.<history id>", "member.pendingOrders"). They outlive
// the screen that started them: a form created again while its send is in flight
// comes back shut, and a second press sends nothing.
//
//     const quint64 ticket = InFlight::instance()->begin("register");
//     if (!ticket) return;                       // already on its way
//     UserManager::registerCard(card, InFlight::ending("register", ticket, onResult), ...);
//
// Keys that start with "member." belong to the signed-in member and are dropped
// when the member changes (log-out, another member).
class InFlight : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Changes whenever a key starts or ends; QML binds
    // `InFlight.revision >= 0 && !InFlight.has(key)`.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    static constexpr const char *MEMBER_PREFIX = "member.";

    static InFlight *instance();
    static InFlight *create(QQmlEngine *, QJSEngine *);

    // Starts key and gives its ticket; 0 (and nothing changes) when key is already in flight.
    quint64 begin(const QString &key);
    // Ends key when ticket is still its ticket (a dropped key that was started again
    // is not ended by the old send's answer).
    void end(const QString &key, quint64 ticket);
    Q_INVOKABLE bool has(const QString &key) const { return m_keys.contains(key); }
    // Whether ticket is still the live ticket of key: an answer whose key was
    // dropped (the member logged out) must not act.
    bool live(const QString &key, quint64 ticket) const { return ticket && m_keys.value(key) == ticket; }
    // Drops every key that starts with prefix, in flight or unsure.
    void dropAll(const QString &prefix);

    // A send under key that ended without a word on its outcome (a time-out, a
    // dropped answer): the change may have been made. The same change is not sent
    // again on a bare press while the mark stands (ResendGuard asks first).
    void markUnsure(const QString &key);
    void clearUnsure(const QString &key) { m_unsure.remove(key); }
    bool unsure(const QString &key) const { return m_unsure.contains(key); }
    int revision() const { return m_revision; }

    // A callback that ends key, then runs fn, with whatever arguments it gets.
    template <class F>
    static auto ending(const QString &key, quint64 ticket, F fn)
    {
        return [key, ticket, fn = std::move(fn)](auto &&...args) {
            instance()->end(key, ticket);
            if constexpr (std::is_constructible_v<bool, const F &>) {
                if (fn) // an empty std::function
                    fn(std::forward<decltype(args)>(args)...);
            } else {
                fn(std::forward<decltype(args)>(args)...);
            }
        };
    }

signals:
    void changed();

private:
    // One registry: QML reaches it through create(), never a default-made copy of its own.
    InFlight() = default;

    QHash<QString, quint64> m_keys;
    QSet<QString> m_unsure;
    quint64 m_next = 0;
    int m_revision = 0;
};
