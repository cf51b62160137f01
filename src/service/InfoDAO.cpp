#include "service/InfoDAO.h"

// Placeholder until the reference database is packaged.
QString InfoDAO::getCityNameByCode(const QString &)
{
    return {};
}
