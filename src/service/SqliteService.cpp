/*
 * Runs SQL against one SQLite file over a named QtSql connection, which the constructor registers
 * and the destructor removes. Each operation looks the connection up by name, because QtSql wants
 * no copies of it left when it is removed. Reads go through a cache of prepared statements and
 * come back as maps, while writes are prepared afresh. Cached statements belong to the connection,
 * so they are dropped before it closes.
 */
#include "service/SqliteService.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
QString nextConnectionName()
{
    // QSqlDatabase::addDatabase replaces a connection that has the same name, so each service
    // takes a new number, starting at 1.
    static QAtomicInt counter;
    return QStringLiteral("SqliteService-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

bool prepareAndBind(QSqlQuery &q, const QString &sql, const QVariantList &params)
{
    if (!q.prepare(sql))
        return false;
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    return true;
}
} // namespace

SqliteService::SqliteService(const QString &file, Mode mode)
    : m_file(file), m_mode(mode), m_connection(nextConnectionName())
{
    // This only registers the connection; the file is first touched in open().
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_file);
    if (m_mode == Mode::ReadOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
}

SqliteService::~SqliteService()
{
    // Queries must be gone before removeDatabase, and the inner block ends the local handle's life
    // for the same reason. The false argument looks the connection up without opening it.
    m_statements.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool SqliteService::isOpen() const
{
    return QSqlDatabase::database(m_connection, false).isOpen();
}

bool SqliteService::open()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.isOpen())
        return true;
    if (!db.open())
        return false;
    if (m_mode == Mode::ReadWrite) {
        // Only takes effect on a new file; an existing file keeps its layout.
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA auto_vacuum = NONE"));
        q.exec(QStringLiteral("PRAGMA page_size = 1024"));
    }
    return true;
}

void SqliteService::close()
{
    m_statements.clear();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.isOpen())
        db.close();
}

bool SqliteService::begin()
{
    return open() && QSqlDatabase::database(m_connection, false).transaction();
}

bool SqliteService::commit()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Unlike begin(), this does not open the connection: a closed one has no transaction to
    // commit.
    return db.isOpen() && db.commit();
}

// The returned pointer points into m_statements, so use it before the next insertion or clear().
QSqlQuery *SqliteService::statement(const QString &sql, const QVariantList &params)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.setForwardOnly(true);
        // A statement that fails to prepare is not cached, so the next call tries it again.
        if (!q.prepare(sql))
            return nullptr;
        it = m_statements.insert(sql, q);
    }
    // Every placeholder is bound again, so nothing of an earlier call stays.
    const qsizetype placeholders = it->boundValues().size();
    // If an earlier call bound 3 values and this one brings 2, index 2 is bound to null.
    for (qsizetype i = 0; i < std::max(placeholders, params.size()); ++i)
        it->bindValue(int(i), i < params.size() ? params.at(i) : QVariant());
    return &*it;
}

QVariantList SqliteService::query(const QString &sql, const QVariantList &params)
{
    if (!open())
        return {};
    QSqlQuery *q = statement(sql, params);
    if (!q || !q->exec())
        return {};
    QVariantList rows;
    while (q->next()) {
        const QSqlRecord rec = q->record();
        QVariantMap row;
        // Two result columns with the same name share one key, and the later one wins.
        for (int i = 0; i < rec.count(); ++i)
            row.insert(rec.fieldName(i), rec.value(i));
        rows.append(row);
    }
    // Ends the read but keeps the statement prepared for its next use.
    q->finish();
    return rows;
}

QVariantMap SqliteService::getRow(const QString &sql, const QVariantList &params)
{
    const QVariantList rows = query(sql, params);
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

int SqliteService::update(const QString &sql, const QVariantList &params)
{
    if (!open())
        return -1;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!prepareAndBind(q, sql, params) || !q.exec())
        return -1;
    return q.numRowsAffected();
}
