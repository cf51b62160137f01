#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The packaged reference database of countries, provinces and cities.
class InfoDAO
{
public:
    // Null when the database has no such city.
    static QString getCityNameByCode(const QString &cityCode);
};
