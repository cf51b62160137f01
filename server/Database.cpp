#include "Database.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

// Qt keeps connections in a process-wide list under their names. A fresh UUID in the name lets
// several Database objects live side by side without replacing each other's connection.
Database::Database()
    : m_name(QStringLiteral("gateway-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

// Qt's list outlives this object, so the connection has to be taken out here.
Database::~Database()
{
    close();
}

// Opens the file, dropping an earlier connection first. On failure it returns false and puts the
// reason into error, which may be null.
bool Database::open(const QString &file, QString *error)
{
    close();
    // addDatabase() with a name in use would replace that connection while handles to it may
    // remain, hence the close() above.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    try {
        // In WAL mode readers go on while one connection writes. With synchronous=NORMAL a power
        // cut may lose the last commits but does not corrupt the file. Apart from the journal
        // mode, these settings belong to the connection and must be set again at each open.
        exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    } catch (const DatabaseError &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        // exec() reports by throwing; open() reports by its return value, so the exception ends
        // here.
        return false;
    }
    return true;
}

// Can be called at any time, also twice or before open(): without a registered connection it does
// nothing.
void Database::close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        // The inner block matters: removeDatabase() needs every QSqlDatabase handle gone, or Qt
        // warns that the connection is still in use. The false keeps database() from opening a
        // closed connection just to close it.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool Database::isOpen() const
{
    // contains() comes first because database() warns about an unknown name; the false again
    // prevents an implicit open.
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

// Prepares, binds by position and runs one statement, and returns the live query for the caller to
// step through with next(). The binds must stand in the order of the "?" marks. Throws
// DatabaseError if preparing or running fails.
QSqlQuery Database::exec(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    // Forward-only spares Qt from caching rows, so a result can be walked just once, and it has to
    // be set before the query runs.
    q.setForwardOnly(true);
    // The message carries the SQL text with its "?" marks, to show which statement failed.
    if (!q.prepare(sql))
        throw DatabaseError(("prepare: " + q.lastError().text() + " in " + sql).toStdString());
    // A null QString is the empty text here; NULL is bound only from an invalid QVariant.
    for (const QVariant &b : binds)
        q.addBindValue(b.typeId() == QMetaType::QString && b.toString().isNull() ? QVariant(QStringLiteral("")) : b);
    if (!q.exec())
        throw DatabaseError(("exec: " + q.lastError().text() + " in " + sql).toStdString());
    return q;
}

// Goes by the column name alone, whatever the table. A new 0/1 column must be added here to leave
// as true/false; handlers that call toBool() on is_actived or allow_anonymous depend on it, since
// QJsonValue::toBool() gives false for the number 1.
bool Database::isFlagColumn(const QString &name)
{
    static const QStringList flags = {QStringLiteral("allow_anonymous"), QStringLiteral("is_actived"),
                                      QStringLiteral("is_private"), QStringLiteral("only_mobile")};
    return flags.contains(name);
}

// Integers and reals stay JSON numbers; whatever has no case here, text included, leaves as a
// string.
QJsonValue Database::toJson(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return QJsonValue(v.toLongLong());
    case QMetaType::Double:
        return QJsonValue(v.toDouble());
    case QMetaType::Bool:
        return QJsonValue(v.toBool());
    default:
        return QJsonValue(v.toString());
    }
}

// Column names are the JSON keys, so a join that yields the same name twice keeps only the later
// value; use AS to tell them apart.
QJsonArray Database::rows(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q = exec(sql, binds);
    QJsonArray out;
    // Names and flags are looked up once before the loop, not again for each row.
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    QStringList names;
    QList<bool> flag;
    for (int i = 0; i < n; ++i) {
        names << rec.fieldName(i);
        flag << isFlagColumn(rec.fieldName(i));
    }
    while (q.next()) {
        QJsonObject o;
        for (int i = 0; i < n; ++i) {
            const QVariant v = q.value(i);
            // A reader of the object sees a NULL column as a missing key, which toString() turns
            // into "" and toInt() into 0.
            if (v.isNull())
                continue;
            o.insert(names[i], flag[i] ? QJsonValue(v.toLongLong() != 0) : toJson(v));
        }
        out.append(o);
    }
    return out;
}

// An empty object means that no row was found; callers test it with isEmpty(). The whole result is
// still read, so the WHERE clause should be narrow.
QJsonObject Database::row(const QString &sql, const QVariantList &binds)
{
    const QJsonArray r = rows(sql, binds);
    return r.isEmpty() ? QJsonObject() : r.first().toObject();
}

// Without a row the result is an invalid QVariant. Handlers use that as an existence test: "SELECT
// 1 ..." followed by isValid().
QVariant Database::scalar(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q = exec(sql, binds);
    return q.next() ? q.value(0) : QVariant();
}

// Transactions nest: only the outermost one talks to SQLite.
void Database::begin()
{
    // BEGIN IMMEDIATE takes SQLite's write lock at once rather than at the first write, so what a
    // transaction reads cannot be changed by another connection before it writes.
    if (m_depth++ == 0)
        exec(QStringLiteral("BEGIN IMMEDIATE"));
}

// Inner levels only count down. After two begin() calls the first commit() goes from 2 to 1 and
// sends nothing; the second goes from 1 to 0 and sends COMMIT.
void Database::commit()
{
    if (m_depth <= 0)
        return;
    if (--m_depth == 0)
        exec(QStringLiteral("COMMIT"));
}

// Undoes the whole transaction from any level: the depth drops straight to 0, since SQLite's
// ROLLBACK knows no inner levels.
void Database::rollback()
{
    if (m_depth <= 0)
        return;
    m_depth = 0;
    // Called from Transaction's destructor, often while another exception is under way. An
    // exception leaving it there would end the program, so a failed ROLLBACK is swallowed.
    try {
        exec(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseError &) {
    }
}

// The fallback is for a key without a row.
QString Database::meta(const QString &key, const QString &fallback)
{
    const QVariant v = scalar(QStringLiteral("SELECT value FROM meta WHERE key = ?"), {key});
    return v.isValid() ? v.toString() : fallback;
}

// Inserts or overwrites in one statement; "excluded" is SQLite's name for the row that could not
// be inserted.
void Database::setMeta(const QString &key, const QString &value)
{
    exec(QStringLiteral("INSERT INTO meta(key, value) VALUES(?, ?) "
                        "ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
         {key, value});
}

// Can run at each start, because each statement says IF NOT EXISTS. For the same reason it leaves
// existing tables as they are: a column added here does not appear in a file that already has the
// table.
void Database::createSchema()
{
    // Column order counts for vouchers and review_rates, whose rows are inserted without a column
    // list. Days and times are TEXT in year-first form, so comparing or sorting them as text
    // follows the calendar.
    const char *statements[] = {
        "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT)",
        "CREATE TABLE IF NOT EXISTS hotels(hotel_id TEXT PRIMARY KEY, hotelgroup_id TEXT, name TEXT, "
        "brand TEXT, email TEXT, fax TEXT, phone TEXT, mobile TEXT, zip TEXT, city_code TEXT, "
        "city_name TEXT, address TEXT, traffic_guide TEXT, brief_intro TEXT, detail_intro TEXT, "
        "announce TEXT, logo TEXT, star INTEGER, latitude REAL, longitude REAL, "
        "allow_anonymous INTEGER, sort_order INTEGER, disabled_payment_ids TEXT)",
        "CREATE TABLE IF NOT EXISTS room_types(room_type_id INTEGER PRIMARY KEY, hotel_id TEXT NOT NULL, "
        "room_type_code TEXT, room_type_name TEXT, room_type_desc TEXT, logo TEXT, base_price REAL, "
        "capacity INTEGER, breakfast INTEGER, sort_order INTEGER)",
        "CREATE INDEX IF NOT EXISTS room_types_hotel ON room_types(hotel_id)",
        "CREATE TABLE IF NOT EXISTS inventory(room_type_id INTEGER NOT NULL, day TEXT NOT NULL, "
        "rooms_left INTEGER NOT NULL, price REAL NOT NULL, PRIMARY KEY(room_type_id, day)) WITHOUT ROWID",
        "CREATE TABLE IF NOT EXISTS rates(rate_code TEXT PRIMARY KEY, name TEXT, desc TEXT, "
        "factor REAL, min_days INTEGER, advance_day INTEGER, kind TEXT, extra_breakfast INTEGER, "
        "sort_order INTEGER)",
        "CREATE TABLE IF NOT EXISTS card_types(card_type_id TEXT PRIMARY KEY, name TEXT, rate_code TEXT)",
        "CREATE TABLE IF NOT EXISTS cards(card_no TEXT PRIMARY KEY, card_type_id TEXT, hotel_id TEXT, "
        "hotelgroup_id TEXT, rate_code TEXT, password_salt BLOB, password_hash BLOB, user_name TEXT, "
        "gender INTEGER, id_card_type_id INTEGER, id_card_no TEXT, email TEXT, mobile TEXT, phone TEXT, "
        "fax TEXT, address TEXT, zip TEXT, company TEXT, company_address TEXT, birth_date TEXT, "
        "marry_day TEXT, is_actived INTEGER, active_time TEXT, expire_date TEXT, last_modify_time TEXT, "
        "note TEXT, passport_id TEXT, deposit REAL, card_score REAL, total_checks INTEGER, "
        "total_room_nights INTEGER)",
        "CREATE TABLE IF NOT EXISTS orders(room_order_id TEXT PRIMARY KEY, hotel_id TEXT, hotel_name TEXT, "
        "currency_code TEXT, exchange_rate REAL, room_type_id INTEGER, room_type_code TEXT, "
        "room_type_name TEXT, room_quantity INTEGER, adult_quantity INTEGER, child_quantity INTEGER, "
        "check_in_date TEXT, check_out_date TEXT, rate_code TEXT, discount REAL, prepaid REAL, "
        "total_order_money REAL, contacter TEXT, mobile TEXT, email TEXT, phone TEXT, fax TEXT, note TEXT, "
        "payment_mode_id INTEGER, card_type_id TEXT, card_no TEXT, arrive_info TEXT, "
        "earliest_arrive INTEGER, latest_arrive INTEGER, reserve_hour INTEGER, guarantee_score REAL, "
        "order_status INTEGER, cancel_reason TEXT, created_at TEXT, ip TEXT, referer_url TEXT, "
        "biz_source_id INTEGER, is_crs INTEGER)",
        "CREATE INDEX IF NOT EXISTS orders_card ON orders(card_no)",
        "CREATE TABLE IF NOT EXISTS histories(id INTEGER PRIMARY KEY, card_no TEXT, hotel_id TEXT, "
        "hotel_name TEXT, room_no TEXT, room_type_code TEXT, room_type_name TEXT, check_in_date TEXT, "
        "check_out_date TEXT, guest_name TEXT, room_rate REAL, total_fee REAL, room_fee REAL, "
        "food_fee REAL, other_fee REAL, points REAL, room_order_id TEXT, mms_review_id INTEGER)",
        "CREATE TABLE IF NOT EXISTS score_logs(id INTEGER PRIMARY KEY, hotel_id TEXT, card_type_id TEXT, "
        "card_no TEXT, log_type INTEGER, score_type INTEGER, log_date TEXT, log_time TEXT, "
        "deposit_money REAL, score REAL, operator_id TEXT, note TEXT)",
        "CREATE TABLE IF NOT EXISTS voucher_types(voucher_type_id TEXT PRIMARY KEY, voucher_type_name TEXT, "
        "valid_days INTEGER, stock INTEGER, left_times REAL)",
        "CREATE TABLE IF NOT EXISTS vouchers(voucher_no TEXT PRIMARY KEY, card_no TEXT, card_type_id TEXT, "
        "voucher_type_id TEXT, voucher_type_name TEXT, sell_time TEXT, effective_date TEXT, "
        "expire_date TEXT, left_times REAL)",
        "CREATE TABLE IF NOT EXISTS gifts(id INTEGER PRIMARY KEY, score REAL, logo TEXT, name TEXT)",
        "CREATE TABLE IF NOT EXISTS gift_applications(id INTEGER PRIMARY KEY, gift_id INTEGER, "
        "gift_name TEXT, gift_quantity INTEGER, exchange_hotel_id TEXT, card_type_id TEXT, card_no TEXT, "
        "locale TEXT, score REAL, apply_time TEXT, apply_status INTEGER, approve_time TEXT, "
        "approve_operator_id TEXT, complete_time TEXT, complete_operator_id TEXT, decline_time TEXT, "
        "decline_operator_id TEXT, note TEXT)",
        "CREATE TABLE IF NOT EXISTS news(id INTEGER PRIMARY KEY, hotel_id TEXT, hotelgroup_id TEXT, "
        "title TEXT, content TEXT, logo TEXT, locale TEXT, news_type_name TEXT, expire_date TEXT, "
        "show_date TEXT, priority INTEGER, publisher TEXT, created_at TEXT, only_mobile INTEGER)",
        "CREATE TABLE IF NOT EXISTS photos(id INTEGER PRIMARY KEY, hotel_id TEXT, album_id INTEGER, "
        "room_type_id INTEGER, path TEXT, name TEXT, priority INTEGER)",
        "CREATE INDEX IF NOT EXISTS photos_hotel ON photos(hotel_id)",
        "CREATE TABLE IF NOT EXISTS review_types(review_type_id INTEGER PRIMARY KEY, name TEXT)",
        "CREATE TABLE IF NOT EXISTS reviews(id INTEGER PRIMARY KEY, hotelgroup_id TEXT, card_id INTEGER, "
        "card_no TEXT, user_name TEXT, review_hotel_id TEXT, review_pos_site_id INTEGER, "
        "check_in_date TEXT, check_out_date TEXT, locale TEXT, content TEXT, score REAL, "
        "average_rate REAL, created_at TEXT, reply TEXT, reply_user_id TEXT, history_id INTEGER)",
        "CREATE INDEX IF NOT EXISTS reviews_hotel ON reviews(review_hotel_id)",
        "CREATE TABLE IF NOT EXISTS review_rates(review_id INTEGER, review_type_id INTEGER, rate INTEGER)",
        "CREATE INDEX IF NOT EXISTS review_rates_review ON review_rates(review_id)",
        "CREATE TABLE IF NOT EXISTS questions(id INTEGER PRIMARY KEY, asker_name TEXT, asker_mobile TEXT, "
        "asker_email TEXT, content TEXT, ip TEXT, is_private INTEGER, created_at TEXT)",
        "CREATE TABLE IF NOT EXISTS sms_outbox(id INTEGER PRIMARY KEY, mobile TEXT, text TEXT, created_at TEXT)",
    };
    for (const char *s : statements)
        exec(QString::fromUtf8(s));
}
