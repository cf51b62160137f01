#pragma once

#include "Params.h"

#include <QByteArray>

class Database;

// The two map pages the app shows in a web view: self-contained HTML with an inline SVG map,
// since devices may be offline and no outside tiles or scripts are used.
namespace MapPages {
struct Page
{
    int status = 200;
    QByteArray html;
};
Page hotelMap(Database &db, const Params &params);
Page hotelListMap(Database &db, const Params &params);
QString escape(const QString &text);
} // namespace MapPages
