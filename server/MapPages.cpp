/*
 * Builds two HTML pages that show hotels on a drawn SVG map with a numbered list below it. Both
 * entry points turn request parameters into ids, load the matching rows through loadSpots and hand
 * them to render, which derives the map's scale from the points themselves. A spot's place in the
 * loaded list gives its number on the pin and in the list alike, so the order must not change in
 * between. When nothing is found the page is still rendered, but without a map and with status
 * 404.
 */
#include "MapPages.h"

#include "Database.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtMath>

#include <cmath>
#include <optional>

namespace {

struct Spot
{
    QString id, name, address, phone, traffic;
    double lat = 0, lng = 0;
};

// A place in degrees. It travels as an optional, so a guest without a position stays distinct from
// one at 0,0.
struct Position
{
    double lat = 0, lng = 0;
};

QString num(double v, int decimals = 1)
{
    return QString::number(v, 'f', decimals);
}

// Great-circle distance by the haversine formula, with 6371 km as the Earth's radius; the
// arguments are degrees. One degree of latitude along a meridian gives about 111.2 km. For two
// equal points a is 0 and so is the result.
double distanceKm(double lat1, double lng1, double lat2, double lng2)
{
    const double dLat = qDegreesToRadians(lat2 - lat1);
    const double dLng = qDegreesToRadians(lng2 - lng1);
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(qDegreesToRadians(lat1)) * std::cos(qDegreesToRadians(lat2)) * std::sin(dLng / 2) * std::sin(dLng / 2);
    return 2 * 6371.0 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// Looks the ids up one by one, so the result keeps the order of the request, which the numbering
// relies on. Unknown ids are dropped silently and a repeated id keeps its first place: with 9999
// unknown, 1202, 9999, 1201, 1202 gives 1202 and 1201.
QList<Spot> loadSpots(Database &db, const QStringList &ids)
{
    QList<Spot> spots;
    for (const QString &id : ids) {
        const QJsonObject h = db.row(QStringLiteral("SELECT hotel_id, name, address, phone, traffic_guide, latitude, longitude "
                                                    "FROM hotels WHERE hotel_id = ?"),
                                     {id});
        if (h.isEmpty())
            continue;
        bool dup = false;
        for (const Spot &s : spots)
            dup = dup || s.id == id;
        if (dup)
            continue;
        spots.append({h.value(QStringLiteral("hotel_id")).toString(), h.value(QStringLiteral("name")).toString(),
                      h.value(QStringLiteral("address")).toString(), h.value(QStringLiteral("phone")).toString(),
                      h.value(QStringLiteral("traffic_guide")).toString(), h.value(QStringLiteral("latitude")).toDouble(),
                      h.value(QStringLiteral("longitude")).toDouble()});
    }
    return spots;
}

// With single set, the title is the hotel's own name and the list shows its traffic text; a guest
// adds a marker and the distances. Database texts go through escape before they are placed in the
// markup.
QByteArray render(const QList<Spot> &spots, std::optional<Position> guest, bool english, bool single)
{
    using MapPages::escape;
    const QString title = single ? (spots.isEmpty() ? QString() : spots.first().name)
                                 : (english ? QStringLiteral("Hotels nearby") : QStringLiteral("周边酒店"));
    // Bounds of every point, padded, at least about a kilometre across.
    double minLat = 90, maxLat = -90, minLng = 180, maxLng = -180;
    // The bounds start inverted, so the first point taken sets all four. Without a point the spans
    // come out negative, and the floor of 0.01 below keeps the divisions finite.
    auto take = [&](double lat, double lng) {
        minLat = std::min(minLat, lat);
        maxLat = std::max(maxLat, lat);
        minLng = std::min(minLng, lng);
        maxLng = std::max(maxLng, lng);
    };
    for (const Spot &s : spots)
        take(s.lat, s.lng);
    if (guest)
        take(guest->lat, guest->lng);
    const double midLat = (minLat + maxLat) / 2;
    // A degree of longitude shrinks with the cosine of the latitude. Multiplying by kx, about 0.86
    // at 31 degrees north, expresses it in the length of a latitude degree, so one scale serves
    // both axes.
    const double kx = std::cos(qDegreesToRadians(midLat));
    // The floor of 0.01 degree is about 1.1 km. It matters for a lone hotel, whose real span is 0:
    // the scale is then min(420 / 0.01, 336 / 0.01) = 33600 units a degree.
    double spanLat = std::max(maxLat - minLat, 0.01);
    double spanLng = std::max((maxLng - minLng) * kx, 0.01);
    const double W = 600, H = 480;
    // Keep the map's own proportions: fit the larger relative span.
    const double scale = std::min((W * 0.7) / spanLng, (H * 0.7) / spanLat);
    const double cx = (minLng + maxLng) / 2, cy = midLat;
    auto px = [&](double lng) { return W / 2 + (lng - cx) * kx * scale; };
    // The minus is there because SVG's y grows downwards while latitude grows northwards. The
    // middle of the bounds lands at 300,240.
    auto py = [&](double lat) { return H / 2 - (lat - cy) * scale; };

    QString svg;
    svg += QStringLiteral("<svg viewBox=\"0 0 600 480\" xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-label=\"%1\">")
               .arg(escape(english ? QStringLiteral("Map") : QStringLiteral("地图")));
    svg += QStringLiteral("<rect width=\"600\" height=\"480\" fill=\"#eef3f6\"/>");
    for (int i = 1; i < 6; ++i)
        svg += QStringLiteral("<line x1=\"%1\" y1=\"0\" x2=\"%1\" y2=\"480\" class=\"grid\"/>").arg(i * 100);
    for (int i = 1; i < 5; ++i)
        svg += QStringLiteral("<line x1=\"0\" y1=\"%1\" x2=\"600\" y2=\"%1\" class=\"grid\"/>").arg(i * 100);
    // A scale bar: how many kilometres 100 units are.
    const double kmPer100 = 100.0 / scale * 111.0;
    // The bar stays 100 units long and its label changes. For a lone hotel 100 / 33600 * 111 is
    // 0.33, shown as 0.3 km; from 10 km on the decimal is dropped.
    svg += QStringLiteral("<g class=\"scale\"><line x1=\"20\" y1=\"460\" x2=\"120\" y2=\"460\"/>"
                          "<text x=\"20\" y=\"448\">%1 km</text></g>").arg(num(kmPer100, kmPer100 < 10 ? 1 : 0));
    svg += QStringLiteral("<text x=\"570\" y=\"34\" class=\"north\">N</text>"
                          "<path d=\"M570 42 l-9 26 l9 -7 l9 7 z\" class=\"north\"/>");
    // SVG paints in document order, so the guest comes before the pins and a pin at the same place
    // stays visible on top.
    if (guest) {
        svg += QStringLiteral("<g class=\"guest\"><circle cx=\"%1\" cy=\"%2\" r=\"22\" class=\"halo\"/>"
                              "<circle cx=\"%1\" cy=\"%2\" r=\"10\"/><text x=\"%1\" y=\"%3\">%4</text></g>")
                   .arg(num(px(guest->lng)), num(py(guest->lat)), num(py(guest->lat) - 28),
                        escape(english ? QStringLiteral("You are here") : QStringLiteral("您的位置")));
    }
    for (int i = 0; i < spots.size(); ++i) {
        const Spot &s = spots[i];
        const double x = px(s.lng), y = py(s.lat);
        // Labels near an edge grow inwards so they stay on the map.
        const QString anchor = x < W * 0.3 ? QStringLiteral("start") : x > W * 0.7 ? QStringLiteral("end") : QStringLiteral("middle");
        const double lx = anchor == QStringLiteral("start") ? x - 12 : anchor == QStringLiteral("end") ? x + 12 : x;
        // The link target, h plus the hotel id, is the id of the matching list entry, so a tap on
        // a pin jumps there and li:target highlights it. All nine texts go in with one arg call;
        // chained calls would take a percent sign and digit in a hotel name for a placeholder.
        svg += QStringLiteral("<a href=\"#h%1\"><g class=\"pin\"><path d=\"M%2 %3 c-14 -18 -20 -26 -20 -36 a20 20 0 1 1 40 0 "
                              "c0 10 -6 18 -20 36 z\"/><text x=\"%2\" y=\"%4\" class=\"no\">%5</text>"
                              "<text x=\"%8\" y=\"%6\" class=\"label\" text-anchor=\"%9\">%7</text></g></a>")
                   .arg(escape(s.id), num(x), num(y), num(y - 30), QString::number(i + 1), num(y + 22), escape(s.name), num(lx),
                        anchor);
    }
    svg += QStringLiteral("</svg>");

    QString list;
    for (int i = 0; i < spots.size(); ++i) {
        const Spot &s = spots[i];
        QString distance;
        if (guest) {
            const double km = distanceKm(guest->lat, guest->lng, s.lat, s.lng);
            distance = QStringLiteral("<span class=\"dist\">%1</span>")
                           .arg(escape(english ? QStringLiteral("%1 km away").arg(num(km)) : QStringLiteral("距您%1公里").arg(num(km))));
        }
        // The distance and traffic arguments are finished markup whose texts are already escaped,
        // so they go in as they are; escaping them here would show their tags as text.
        list += QStringLiteral("<li id=\"h%1\"><span class=\"badge\">%2</span><div><b>%3</b>%4<br>%5<br>%6%7</div></li>")
                    .arg(escape(s.id), QString::number(i + 1), escape(s.name), distance, escape(s.address),
                         escape((english ? QStringLiteral("Tel: ") : QStringLiteral("电话：")) + s.phone),
                         single && !s.traffic.isEmpty() ? QStringLiteral("<br><small>%1</small>").arg(escape(s.traffic)) : QString());
    }
    if (spots.isEmpty())
        list = QStringLiteral("<li>%1</li>").arg(escape(english ? QStringLiteral("No hotel found") : QStringLiteral("未找到酒店")));

    const QString css = QStringLiteral(
        "body{margin:0;font-family:'WenQuanYi Micro Hei',sans-serif;background:#f4f1ea;color:#333}"
        "h1{font-size:18px;margin:0;padding:10px 12px;background:#1f4e79;color:#fff}"
        "svg{display:block;width:100%;height:auto;max-height:70vh;background:#eef3f6}"
        ".grid{stroke:#d6e0e6;stroke-width:1}.scale line{stroke:#555;stroke-width:3}.scale text{font-size:16px;fill:#555}"
        ".north{fill:#555;font-size:22px;text-anchor:middle}"
        ".pin path{fill:#c0392b;stroke:#fff;stroke-width:2}.pin .no{fill:#fff;font-size:18px;font-weight:bold;text-anchor:middle}"
        ".pin .label{fill:#222;font-size:20px;paint-order:stroke;stroke:#fff;stroke-width:4px}"
        ".guest circle{fill:#2d7be5}.guest .halo{fill:rgba(45,123,229,.25)}"
        ".guest text{fill:#2d7be5;font-size:20px;text-anchor:middle;paint-order:stroke;stroke:#fff;stroke-width:4px}"
        "ul{list-style:none;margin:0;padding:0}li{display:flex;gap:10px;padding:10px 12px;border-bottom:1px solid #ddd;font-size:14px}"
        "li:target{background:#fff6d8}.badge{flex:none;width:24px;height:24px;border-radius:12px;background:#c0392b;color:#fff;"
        "text-align:center;line-height:24px;font-weight:bold}.dist{margin-left:8px;color:#2d7be5}small{color:#666}");
    const QString html = QStringLiteral("<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
                                        "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
                                        "<title>%2</title><style>%3</style></head><body><h1>%2</h1>%4<ul>%5</ul></body></html>")
                             .arg(english ? QStringLiteral("en") : QStringLiteral("zh-CN"), escape(title), css,
                                  spots.isEmpty() ? QString() : svg, list);
    return html.toUtf8();
}

std::optional<Position> guestPosition(const Params &p)
{
    bool okLat = false, okLng = false;
    const double lat = p.value(QStringLiteral("lat")).toDouble(&okLat);
    const double lng = p.value(QStringLiteral("lng")).toDouble(&okLng);
    if (!okLat || !okLng || !std::isfinite(lat) || !std::isfinite(lng) || std::abs(lat) > 90 || std::abs(lng) > 180
        || (std::abs(lat) < 0.1 && std::abs(lng) < 0.1))
        return std::nullopt;
    return Position{lat, lng};
}

} // namespace

// toHtmlEscaped leaves the apostrophe alone, so it is replaced here. This has to come second, or
// the ampersand of &#39; would be escaped again.
QString MapPages::escape(const QString &text)
{
    QString out = text.toHtmlEscaped();
    out.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return out;
}

// A locale other than exactly "en" gives the Chinese page. No guest position is passed on, so this
// page shows no distances.
MapPages::Page MapPages::hotelMap(Database &db, const Params &params)
{
    const bool english = params.value(QStringLiteral("locale")) == QStringLiteral("en");
    const QList<Spot> spots = loadSpots(db, {params.value(QStringLiteral("hotel_id"))});
    return {spots.isEmpty() ? 404 : 200, render(spots, std::nullopt, english, true)};
}

MapPages::Page MapPages::hotelListMap(Database &db, const Params &params)
{
    const bool english = params.value(QStringLiteral("locale")) == QStringLiteral("en");
    QStringList ids;
    // hotel_ids may be given several times, and each value may hold a comma list: "1201, 1202"
    // gives two ids, the blank being trimmed. The cap of 500 counts ids before duplicates are
    // dropped and so bounds the number of queries in loadSpots.
    for (const QString &v : params.values(QStringLiteral("hotel_ids")))
        for (const QString &id : v.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (ids.size() < 500)
                ids << id.trimmed();
    const QList<Spot> spots = loadSpots(db, ids);
    return {spots.isEmpty() ? 404 : 200, render(spots, guestPosition(params), english, false)};
}
