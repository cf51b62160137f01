#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// One gateway answer: the decoded JSON as it came, none for an empty body or a
// JSON null. Keys are read through the record conversion's value table, so a
// screen reads "12" and 12 alike; an absent key reads as none (empty text, 0,
// false). Records are built straight from the JSON, with no variant tree between.
class Answer
{
public:
    Answer() = default;
    explicit Answer(const QJsonValue &value);

    bool isNone() const;
    bool has(const QString &key) const;

    QString text(const QString &key) const;
    int whole(const QString &key) const;
    double real(const QString &key) const;
    bool flag(const QString &key) const;

    // The object under key; none when absent or not an object.
    Answer at(const QString &key) const;

    // The whole answer as one record (at its defaults when the answer is no object).
    template <class T>
    T *toRecord(QObject *parent = nullptr) const
    {
        return static_cast<T *>(convert(object(), &T::staticMetaObject, parent));
    }
    // The object under key as a record; nullptr when there is none.
    template <class T>
    T *record(const QString &key, QObject *parent = nullptr) const
    {
        const QJsonValue v = member(key);
        return v.isObject() ? static_cast<T *>(convert(v.toObject(), &T::staticMetaObject, parent)) : nullptr;
    }
    // The list under key as records, in order. A key that holds no list gives an
    // empty list; elements that are not objects are skipped.
    template <class T>
    QList<T *> records(const QString &key, QObject *parent = nullptr) const
    {
        QList<T *> out;
        const QList<QObject *> all = convertList(member(key), &T::staticMetaObject, parent);
        out.reserve(all.size());
        for (QObject *o : all)
            out.append(static_cast<T *>(o));
        return out;
    }
    QList<QObject *> records(const QString &key, const QMetaObject *type, QObject *parent = nullptr) const
    {
        return convertList(member(key), type, parent);
    }

    const QJsonValue &value() const { return m_value; }

private:
    QJsonValue member(const QString &key) const;
    QJsonObject object() const;
    static QObject *convert(const QJsonObject &source, const QMetaObject *type, QObject *parent);
    static QList<QObject *> convertList(const QJsonValue &list, const QMetaObject *type, QObject *parent);

    QJsonValue m_value = QJsonValue(QJsonValue::Null);
};

Q_DECLARE_METATYPE(Answer)
