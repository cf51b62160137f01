#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The packaged reference database of countries, provinces and cities. Lists are
// empty (none) when nothing matches or the database cannot be read; names are null.
class InfoDAO
{
public:
    static inline const QString COUNTRY_CHINA = QStringLiteral("geo.cn");
    static inline const QString PACKAGED_FILE = QStringLiteral(":/assets/info.db3");

    // Null when the database has no such city.
    static QString getCityNameByCode(const QString &cityCode);
    // The names of many cities in one pass: code to name for the codes the
    // database has.
    static QHash<QString, QString> getCityNamesByCodes(const QStringList &cityCodes);
    static QString getCountryName(const QString &countryCode);
    static QVariantList getCountryList();
    static QVariantList getCityList(const QString &countryCode = COUNTRY_CHINA);
    static QVariantList getCityListByCodes(const QStringList &cityCodes);
    static QVariantList getProvinceListByCodes(const QStringList &provinceCodes);
    static QVariantList getCountryProvinces(const QString &countryCode);
    static QVariantList getProvinceCities(const QString &provinceCode);

    // SQLite cannot open a resource: the packaged file is copied to the private
    // storage and the copy refreshed whenever it differs from the packaged one.
    // Returns the copy's path, empty when it cannot be made.
    static QString installCopy(const QString &packaged, const QString &target);
    static QString privateCopyPath();

    // Tests point the queries at another file (empty: the packaged database again).
    static void useDatabaseFile(const QString &file);
};
