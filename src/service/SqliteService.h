#pragma once

#include <QHash>
#include <QSqlQuery>

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// One connection to one SQLite file, opened on the first statement. Statements are
// synchronous; every value from a caller is bound as a positional parameter.
class SqliteService
{
public:
    enum class Mode { ReadWrite, ReadOnly };

    explicit SqliteService(const QString &file, Mode mode = Mode::ReadWrite);
    ~SqliteService();
    SqliteService(const SqliteService &) = delete;
    SqliteService &operator=(const SqliteService &) = delete;

    QString file() const { return m_file; }
    QString connectionName() const { return m_connection; }

    // The rows as maps from column name to value; empty (none) when the statement
    // yields no rows or fails.
    QVariantList query(const QString &sql, const QVariantList &params = {});
    // The first row of query; empty when there is none.
    QVariantMap getRow(const QString &sql, const QVariantList &params = {});
    // Rows changed, -1 when the statement fails.
    int update(const QString &sql, const QVariantList &params = {});

    bool open();
    void close();
    bool isOpen() const;
    bool begin();
    bool commit();

private:
    // Prepared statements by SQL text: the reference lookups repeat a few queries
    // many times, and preparing costs more than running them.
    QSqlQuery *statement(const QString &sql, const QVariantList &params);
    QHash<QString, QSqlQuery> m_statements;
    QString m_file;
    Mode m_mode;
    QString m_connection;
};
