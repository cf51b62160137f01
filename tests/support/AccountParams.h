#pragma once

#include "AppConfig.h"

#include <QMap>
#include <QString>

// The query a gateway request carries: the caller's own parameters plus the
// account parameters and the locale, as the configuration gives them.
inline QMap<QString, QString> withAccountParams(QMap<QString, QString> own)
{
    AppConfig *c = AppConfig::i();
    own.insert(QStringLiteral("sob.sob_code"), c->sob_code());
    own.insert(QStringLiteral("sob.password"), c->password());
    if (!c->hotel_id().isEmpty())
        own.insert(QStringLiteral("sob.hotel_id"), c->hotel_id());
    if (!c->hotelgroup_id().isEmpty())
        own.insert(QStringLiteral("sob.hotelgroup_id"), c->hotelgroup_id());
    own.insert(QStringLiteral("locale"), c->locale());
    return own;
}
