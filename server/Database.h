#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <stdexcept>

// A failed statement; the handlers turn it into a server failure answer.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The gateway's SQLite store. Every statement goes through exec() with bound values.
class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool open(const QString &file, QString *error);
    void close();
    bool isOpen() const;
    void createSchema();

    QSqlQuery exec(const QString &sql, const QVariantList &binds = {});
    // Rows as JSON objects keyed by column name; NULL columns are left out.
    QJsonArray rows(const QString &sql, const QVariantList &binds = {});
    QJsonObject row(const QString &sql, const QVariantList &binds = {});
    QVariant scalar(const QString &sql, const QVariantList &binds = {});

    void begin();
    void commit();
    void rollback();

    QString meta(const QString &key, const QString &fallback = {});
    void setMeta(const QString &key, const QString &value);

    // Columns stored as 0/1 that go out as JSON true/false.
    static bool isFlagColumn(const QString &name);
    static QJsonValue toJson(const QVariant &v);

private:
    QString m_name;
    int m_depth = 0;
};

// Runs a block in a transaction; rolls back unless commit() was reached.
class Transaction
{
public:
    explicit Transaction(Database &db) : m_db(db) { m_db.begin(); }
    ~Transaction()
    {
        if (!m_done)
            m_db.rollback();
    }
    void commit()
    {
        m_db.commit();
        m_done = true;
    }

private:
    Database &m_db;
    bool m_done = false;
};
