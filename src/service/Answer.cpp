/*
 * Reads typed values and records out of decoded gateway JSON. The getters fetch through member(),
 * which gives undefined for a missing key, and leave the conversion to CloneUtil. The templates in
 * the header use convert() and convertList() and cast the results to the record type asked for.
 */
#include "service/Answer.h"

#include "util/CloneUtil.h"

#include <QJsonArray>

// Folds undefined into null, so callers of value() meet one kind of nothing.
Answer::Answer(const QJsonValue &value) : m_value(value.isUndefined() ? QJsonValue(QJsonValue::Null) : value) {}

bool Answer::isNone() const
{
    return m_value.isNull() || m_value.isUndefined();
}

QJsonValue Answer::member(const QString &key) const
{
    if (!m_value.isObject())
        return QJsonValue(QJsonValue::Undefined);
    return m_value.toObject().value(key);
}

QJsonObject Answer::object() const
{
    return m_value.toObject();
}

bool Answer::has(const QString &key) const
{
    // A key that holds a JSON null still counts as present.
    return m_value.isObject() && m_value.toObject().contains(key);
}

QString Answer::text(const QString &key) const
{
    return CloneUtil::toText(member(key).toVariant());
}

int Answer::whole(const QString &key) const
{
    return CloneUtil::toWhole(member(key).toVariant());
}

double Answer::real(const QString &key) const
{
    return CloneUtil::toReal(member(key).toVariant());
}

bool Answer::flag(const QString &key) const
{
    return CloneUtil::toFlag(member(key).toVariant());
}

Answer Answer::at(const QString &key) const
{
    const QJsonValue v = member(key);
    return v.isObject() ? Answer(v) : Answer();
}

QObject *Answer::convert(const QJsonObject &source, const QMetaObject *type, QObject *parent)
{
    return CloneUtil::convertJsonObject(source, type, true, parent);
}

QList<QObject *> Answer::convertList(const QJsonValue &list, const QMetaObject *type, QObject *parent)
{
    QList<QObject *> out;
    if (!list.isArray())
        return out;
    const QJsonArray array = list.toArray();
    out.reserve(array.size());
    for (const QJsonValue &e : array) {
        if (!e.isObject())
            continue;
        // Each record gets the same parent. A null result is dropped, so the list can be shorter
        // than the array but holds no null pointers.
        if (QObject *o = convert(e.toObject(), type, parent))
            out.append(o);
    }
    return out;
}
