/*
 * Answers lookups of countries, provinces and cities from one read-only SQLite connection, shared
 * by the queries and opened by the first that needs it. The file is the override if one is set,
 * otherwise the private copy that installCopy brings up to date. Codes are bound as values, never
 * pasted into the SQL text.
 */
#include "service/InfoDAO.h"

#include "service/SqliteService.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// Lives as long as the app (never destroyed at exit, when Qt's connection
// registry may already be gone).
SqliteService *&service()
{
    // Handed out by reference, so db can fill the pointer and useDatabaseFile can clear it.
    static SqliteService *s = nullptr;
    return s;
}
QString &overrideFile()
{
    static QString f;
    return f;
}

SqliteService *db()
{
    auto &s = service();
    if (!s) {
        QString file = overrideFile();
        // The copy is checked only when a connection is opened, so later queries do not pay for
        // the hashing.
        if (file.isEmpty())
            file = InfoDAO::installCopy(InfoDAO::PACKAGED_FILE, InfoDAO::privateCopyPath());
        s = new SqliteService(file, SqliteService::Mode::ReadOnly);
    }
    return s;
}

QByteArray sha256Of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

// "?, ?, ?" for an "in" condition, one placeholder per code.
QString placeholders(qsizetype n)
{
    QStringList q;
    q.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        q.append(QStringLiteral("?"));
    return q.join(QStringLiteral(", "));
}

QVariantList toParams(const QStringList &codes)
{
    QVariantList p;
    p.reserve(codes.size());
    for (const QString &c : codes)
        p.append(c);
    return p;
}

// A lookup without a match has no name entry, and a stored NULL is null as well; both give a null
// string.
QString nameOf(const QVariantMap &row)
{
    const QVariant v = row.value(QStringLiteral("name"));
    return v.isNull() ? QString() : v.toString();
}
} // namespace

QString InfoDAO::privateCopyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/info.db3");
}

QString InfoDAO::installCopy(const QString &packaged, const QString &target)
{
    const QFileInfo src(packaged), dst(target);
    if (!src.exists())
        return {};
    // The cheap size check comes first, so both files are hashed only when their sizes agree. An
    // equal size alone would miss changed content.
    if (dst.exists() && dst.size() == src.size() && sha256Of(target) == sha256Of(packaged))
        return target;
    QFile in(packaged);
    if (!QDir().mkpath(dst.absolutePath()) || !in.open(QIODevice::ReadOnly))
        return {};
    // Written aside and renamed, so a connection never sees half a file.
    QSaveFile out(target);
    // The old copy stays in place until commit renames the new file over it. After a short write
    // commit is not reached, and QSaveFile discards its temporary file.
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) != src.size() || !out.commit())
        return {};
    return target;
}

// Opens nothing itself: the next query does. The pointer must be cleared after the delete, or db
// would return the destroyed service.
void InfoDAO::useDatabaseFile(const QString &file)
{
    delete service();
    service() = nullptr;
    overrideFile() = file;
}

QString InfoDAO::getCityNameByCode(const QString &cityCode)
{
    // A null code can match no row, so the database is not opened for it. An empty but non-null
    // code is still looked up.
    if (cityCode.isNull())
        return {};
    return nameOf(db()->getRow(QStringLiteral("SELECT * FROM cities WHERE city_code = ?"), {cityCode}));
}

QHash<QString, QString> InfoDAO::getCityNamesByCodes(const QStringList &cityCodes)
{
    QHash<QString, QString> out;
    // In slices, well under SQLite's limit of bound values per statement.
    constexpr qsizetype slice = 500;
    // With 1200 codes the slices start at 0, 500 and 1000, and mid cuts the last to 200. An empty
    // list runs no query.
    for (qsizetype from = 0; from < cityCodes.size(); from += slice) {
        const QStringList part = cityCodes.mid(from, slice);
        const QVariantList rows =
            db()->query(QStringLiteral("SELECT city_code, name FROM cities WHERE city_code IN (%1)")
                            .arg(placeholders(part.size())),
                        toParams(part));
        for (const QVariant &r : rows) {
            const QVariantMap row = r.toMap();
            // Unknown codes bring no row and so get no entry, while a city whose name is NULL is
            // entered with a null name. A code repeated in another slice just overwrites its own
            // entry.
            out.insert(row.value(QStringLiteral("city_code")).toString(), nameOf(row));
        }
    }
    return out;
}

QString InfoDAO::getCountryName(const QString &countryCode)
{
    if (countryCode.isNull())
        return {};
    return nameOf(db()->getRow(QStringLiteral("SELECT name FROM countries WHERE country_code = ?"),
                               {countryCode}));
}

QVariantList InfoDAO::getCountryList()
{
    return db()->query(QStringLiteral("SELECT * FROM countries ORDER BY priority DESC"));
}

QVariantList InfoDAO::getCityList(const QString &countryCode)
{
    return db()->query(QStringLiteral("SELECT * FROM cities WHERE country_code = ? ORDER BY priority DESC"),
                       {countryCode});
}

// Rows come back by falling priority, not in the order of the codes, and a repeated code does not
// repeat its row.
QVariantList InfoDAO::getCityListByCodes(const QStringList &cityCodes)
{
    if (cityCodes.isEmpty())
        return {};
    return db()->query(QStringLiteral("SELECT * FROM cities WHERE city_code IN (%1) ORDER BY priority DESC")
                           .arg(placeholders(cityCodes.size())),
                       toParams(cityCodes));
}

QVariantList InfoDAO::getProvinceListByCodes(const QStringList &provinceCodes)
{
    if (provinceCodes.isEmpty())
        return {};
    return db()->query(
        QStringLiteral("SELECT * FROM provinces WHERE province_code IN (%1) ORDER BY priority DESC")
            .arg(placeholders(provinceCodes.size())),
        toParams(provinceCodes));
}

// No ORDER BY here or in getProvinceCities, so callers cannot rely on the row order, unlike the
// lists sorted by priority.
QVariantList InfoDAO::getCountryProvinces(const QString &countryCode)
{
    return db()->query(QStringLiteral("SELECT * FROM provinces WHERE country_code = ?"), {countryCode});
}

QVariantList InfoDAO::getProvinceCities(const QString &provinceCode)
{
    return db()->query(QStringLiteral("SELECT * FROM cities WHERE province_code = ?"), {provinceCode});
}
