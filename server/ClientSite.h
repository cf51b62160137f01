#pragma once

#include <QByteArray>
#include <QString>

// The client editions' own web sites, as far as the app reaches them: the banner
// pictures a home downloads and the client pages it hands to the browser. Plain
// pages of the stand-in under /client/<edition>/.
namespace ClientSite {

struct Reply {
    int status = 404;
    QByteArray contentType;
    QByteArray body;
};

constexpr const char *prefix = "/client/";

// path: the request path after "/client/".
Reply get(const QString &path);

} // namespace ClientSite
