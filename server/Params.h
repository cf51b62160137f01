#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Query parameters of one request, decoded as HTML form encoding ('+' is a blank).
class Params
{
public:
    static Params fromQuery(const QByteArray &encodedQuery);

    bool has(const QString &key) const { return m_map.contains(key); }
    // The first value of the key, trimmed; empty when absent.
    QString value(const QString &key) const;
    QStringList values(const QString &key) const { return m_map.value(key); }
    QStringList keys() const { return m_map.keys(); }
    qsizetype longestValue() const;
    void insert(const QString &key, const QString &value) { m_map[key].append(value); }

private:
    QHash<QString, QStringList> m_map;
};
