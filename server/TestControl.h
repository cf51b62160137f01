#pragma once

#include <QHash>
#include <QString>

// Faults that the test endpoint makes a gateway method answer with (only with --test-mode).
class TestControl
{
public:
    enum class Mode { None, Slow, Empty, Html, Http500, ServerFailure, Close };
    struct Fault
    {
        Mode mode = Mode::None;
        int ms = 0;
    };

    static bool parseMode(const QString &text, Mode *mode);
    void set(const QString &method, Fault fault);
    void clear() { m_faults.clear(); }
    // The fault of a method; "*" stands for every method.
    Fault faultFor(const QString &method) const;

private:
    QHash<QString, Fault> m_faults;
};
