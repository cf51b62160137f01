#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <cmath>

// Equality for change notification: a null text and an empty text differ, and
// NaN equals NaN so that writing "not a number" twice notifies once.
namespace field_detail {
template <class T>
inline bool same(const T &a, const T &b) { return a == b; }
inline bool same(const QString &a, const QString &b) { return a.isNull() == b.isNull() && a == b; }
inline bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }
inline bool same(const QVariant &a, const QVariant &b) { return a.isNull() == b.isNull() && a == b; }
} // namespace field_detail

// One notifying field of a record, named exactly as the wire key:
//     SV_FIELD(QString, hotel_id);
//     SV_FIELD(int, biz_source_id) = 12;
// Leaves the access level at private; put public declarations before the fields
// or write "public:" again after them.
#define SV_FIELD(Type, name)                                                                 \
    Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##Changed)                     \
public:                                                                                       \
    Type name() const { return m_##name; }                                                    \
    void set_##name(const Type &v)                                                            \
    {                                                                                         \
        if (field_detail::same(m_##name, v))                                                  \
            return;                                                                           \
        m_##name = v;                                                                         \
        emit name##Changed();                                                                 \
    }                                                                                         \
    Q_SIGNAL void name##Changed();                                                            \
                                                                                              \
private:                                                                                      \
    Type m_##name

// The same field whose change also notifies `also`, the signal of computed
// properties that read it (cheaper than a connection per record).
#define SV_FIELD_ALSO(Type, name, also)                                                      \
    Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##Changed)                     \
public:                                                                                       \
    Type name() const { return m_##name; }                                                    \
    void set_##name(const Type &v)                                                            \
    {                                                                                         \
        if (field_detail::same(m_##name, v))                                                  \
            return;                                                                           \
        m_##name = v;                                                                         \
        emit name##Changed();                                                                 \
        emit also();                                                                          \
    }                                                                                         \
    Q_SIGNAL void name##Changed();                                                            \
                                                                                              \
private:                                                                                      \
    Type m_##name
