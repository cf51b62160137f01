/*
 * Maps fault names to modes and keeps one fault per method name, with the "*" entry as the
 * fallback.
 */
#include "TestControl.h"

bool TestControl::parseMode(const QString &text, Mode *mode)
{
    static const QHash<QString, Mode> modes = {
        {QStringLiteral("none"), Mode::None},         {QStringLiteral("slow"), Mode::Slow},
        {QStringLiteral("empty"), Mode::Empty},       {QStringLiteral("html"), Mode::Html},
        {QStringLiteral("http500"), Mode::Http500},   {QStringLiteral("server_failure"), Mode::ServerFailure},
        {QStringLiteral("close"), Mode::Close},
    };
    const auto it = modes.constFind(text);
    // An unknown name leaves *mode untouched; matching is case-sensitive, so "Slow" fails where
    // "slow" works.
    if (it == modes.cend())
        return false;
    *mode = *it;
    return true;
}

void TestControl::set(const QString &method, Fault fault)
{
    // "none" for "*" clears every fault, those of single methods too.
    if (fault.mode == Mode::None && method == QLatin1String("*"))
        m_faults.clear();
    else if (fault.mode == Mode::None)
        m_faults.remove(method);
    else
        m_faults.insert(method, fault);
}

TestControl::Fault TestControl::faultFor(const QString &method) const
{
    const auto it = m_faults.constFind(method);
    if (it != m_faults.cend())
        return *it;
    // Reached only without an own entry, so a method's fault beats "*". With neither, the result
    // is a default Fault: None, 0 ms.
    return m_faults.value(QStringLiteral("*"));
}
