/*
 * Serves a few fixed client pages and banner pictures from a path that has already lost its
 * "/client/" prefix. ClientSite::get() compares the path with each known one in turn and returns a
 * filled Reply at the first match. Pages are wrapped by page() into one shared HTML frame, while
 * banners are read from the Qt resources. A path that matches nothing gets a default Reply, whose
 * status is 404.
 */
#include "ClientSite.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The texts go into the HTML unescaped, so pass markup written here, not request data. All four
// are given to one arg() call, which fills the places in a single pass: a "%1" inside a body would
// stay as it is.
QByteArray page(const QString &title, const QString &heading, const QString &body,
               const QString &colour = QStringLiteral("#D7263D"))
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<title>%1</title><style>body{font-family:sans-serif;margin:0;color:#333}"
                          "header{background:%4;color:#fff;padding:18px 16px;font-size:20px}"
                          "main{padding:16px;line-height:1.6}</style></head>"
                          "<body><header>%2</header><main>%3</main></body></html>\n")
        .arg(title, heading, body, colour)
        .toUtf8();
}

} // namespace

ClientSite::Reply ClientSite::get(const QString &path)
{
    // Banners: the pictures drawn for the stand-in, packaged in its resources.
    static const QRegularExpression banner(QStringLiteral("^tovu9/banner([1-5])\\.gif$"));
    // Only the captured digit, 1 to 5, reaches the resource path.
    if (const auto m = banner.match(path); m.hasMatch()) {
        QFile f(QStringLiteral(":/client/tovu9/banner%1.gif").arg(m.captured(1)));
        if (f.open(QIODevice::ReadOnly))
            return {200, "image/gif", f.readAll()};
        // A banner missing from the resources answers 404, like an unknown path.
        return {};
    }
    if (path == QLatin1String("tovu9/m/") || path == QLatin1String("tovu9/m"))
        return {200, "text/html; charset=utf-8",
                page(QStringLiteral("途悠9酒店 手机官网"), QStringLiteral("途悠9酒店 · 手机官网"),
                     QStringLiteral("<p>欢迎来到途悠9酒店手机官网。</p><ul><li>在线预订</li><li>门店查询</li>"
                                    "<li>会员专享</li></ul>"))};
    if (path == QLatin1String("tovu9/rooms.html"))
        return {200, "text/html; charset=utf-8",
                page(QStringLiteral("途悠9酒店 客房介绍"), QStringLiteral("途悠9酒店 · 客房介绍"),
                     QStringLiteral("<p>舒适大床房、商务双床房与亲子家庭房，均配备免费无线网络与早餐。</p>"))};
    // Merrin's two news lists of its mobile site.
    if (path == QLatin1String("merrin/m/news1.html"))
        return {200, "text/html; charset=utf-8",
                page(QStringLiteral("美林酒店 城市资讯"), QStringLiteral("美林酒店 · 城市资讯"),
                     QStringLiteral("<ul><li>太湖鼋头渚樱花季开幕</li><li>清名桥古运河夜游线路上新</li>"
                                    "<li>无锡博物院周末特展</li></ul>"),
                     QStringLiteral("#1F6F5C"))};
    if (path == QLatin1String("merrin/m/news2.html"))
        return {200, "text/html; charset=utf-8",
                page(QStringLiteral("美林酒店 美林动态"), QStringLiteral("美林酒店 · 美林动态"),
                     QStringLiteral("<ul><li>太湖店湖鲜宴上新</li><li>崇安寺店大堂焕新</li>"
                                    "<li>会员早茶套餐买一赠一</li></ul>"),
                     QStringLiteral("#1F6F5C"))};
    return {};
}
