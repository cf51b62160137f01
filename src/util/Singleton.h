#pragma once

#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <functional>
#include <typeindex>
#include <vector>

// Base of the app-wide single objects. A process-wide registry maps each class to
// its one instance; the instance is entered before the subclass's own constructor
// runs, so i() from inside that constructor returns the object being built.
class SingletonBase : public QObject
{
    Q_OBJECT
public:
    using Listener = std::function<void()>;

    // Named events: the base is an event source that objects can listen on.
    void addEventListener(const QString &name, Listener fn);
    void removeEventListeners(const QString &name);
    void dispatchEvent(const QString &name);

    static QObject *registered(std::type_index type);
    static void registerInstance(std::type_index type, QObject *instance);

protected:
    explicit SingletonBase(QObject *parent = nullptr) : QObject(parent) {}

private:
    QHash<QString, std::vector<Listener>> m_listeners;
};

template <class T>
class Singleton : public SingletonBase
{
public:
    static T *getInstance()
    {
        if (auto *o = registered(typeid(T)))
            return static_cast<T *>(o);
        return new T(); // registers itself in Singleton's constructor; never removed
    }
    static T *i() { return getInstance(); }

    // For QML_SINGLETON types: QML gets the same instance and never owns it.
    static T *create(QQmlEngine *, QJSEngine *)
    {
        T *t = i();
        QJSEngine::setObjectOwnership(t, QJSEngine::CppOwnership);
        return t;
    }

protected:
    // Entered as a QObject: a cast to T here, before T's own construction has run,
    // would be undefined behaviour (the object is not a T yet).
    Singleton() { registerInstance(typeid(T), this); }
};
