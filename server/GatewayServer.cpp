/*
 * Serves HTTP on the loopback address and routes requests by path to gateway methods, images, the
 * object store, the client site or, in test mode, control actions. start() opens the data before
 * it listens, because the routes use the handlers and store that openData() creates. A gateway
 * call is decoded into Params, matched against the configured faults in test mode, and answered by
 * a map page or by GatewayHandlers. Immediate answers go out through reply(), while delayed ones
 * are written to the socket directly. resetData() drops those objects, deletes their files and
 * runs openData() again.
 */
#include "GatewayServer.h"

#include "ClientSite.h"
#include "MapPages.h"
#include "Params.h"
#include "SafePath.h"
#include "Seeder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr auto kJson = "application/json; charset=utf-8";
constexpr auto kHtml = "text/html; charset=utf-8";
constexpr auto kText = "text/plain; charset=utf-8";

// Serves writeRaw() only. The default keeps the status line complete for a code that is not
// listed.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// A response written straight to the socket, for answers sent after a delay.
void writeRaw(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    // Content-Length counts bytes, not characters: two Chinese characters in UTF-8 count as 6. The
    // client relies on it to know where the body ends.
    head += "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n";
    socket->write(head + body);
    // Closes only after the pending bytes are written, unlike abort(), which would discard them.
    // It also keeps the promise made by the Connection: close header.
    socket->disconnectFromHost();
}

QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray encodedQuery(const QHttpServerRequest &request)
{
    // The fully encoded form is plain ASCII, so toLatin1() loses nothing. Escapes such as %26 stay
    // escaped, so an ampersand inside a value can't be mistaken for a separator when Params splits
    // the query.
    return request.url().query(QUrl::FullyEncoded).toLatin1();
}

} // namespace

GatewayServer::GatewayServer(GatewaySettings settings, QObject *parent)
    : QAbstractHttpServer(parent), m_settings(std::move(settings))
{
}

GatewayServer::~GatewayServer() = default;

// Runs at start and again after each reset. On failure it fills error and returns false before the
// handlers and the store are created.
bool GatewayServer::openData(QString *error)
{
    QDir dir(m_settings.dataDir);
    // mkpath() also succeeds for a folder that already exists, so a restart on old data passes
    // this check.
    if (!dir.mkpath(QStringLiteral(".")) || !dir.mkpath(QStringLiteral("images")) || !dir.mkpath(QStringLiteral("store"))) {
        *error = QStringLiteral("cannot create the data folder %1").arg(m_settings.dataDir);
        return false;
    }
    const QString dbFile = dir.filePath(QStringLiteral("gateway.db"));
    if (!m_db.open(dbFile, error))
        return false;
    try {
        // Runs on every open, so it must also cope with a database that already has its tables and
        // rows.
        m_db.createSchema();
        const QDate today = QDate::currentDate();
        // An empty seeded_on value selects the full seeding. Otherwise the existing data stays and
        // only the inventory is topped up for today.
        if (m_db.meta(QStringLiteral("seeded_on")).isEmpty())
            Seeder(m_db, dir.filePath(QStringLiteral("images"))).seed(today, m_settings.seedHotels);
        else
            Seeder::topUpInventory(m_db, today);
        Seeder::nameReviewTypes(m_db);
    } catch (const DatabaseError &e) {
        *error = QString::fromUtf8(e.what());
        return false;
    }
    m_handlers = std::make_unique<GatewayHandlers>(m_db, m_settings);
    m_store = std::make_unique<ObjectStore>(dir.filePath(QStringLiteral("store")), m_settings.storeToken);
    return true;
}

void GatewayServer::resetData()
{
    // The handlers hold a reference to m_db, so they go before it is closed. The database must in
    // turn be closed before its files are deleted.
    m_handlers.reset();
    m_store.reset();
    m_db.close();
    QDir dir(m_settings.dataDir);
    // The -wal and -shm files are SQLite's companions to the main file. They go with it, so the
    // new database doesn't start beside an old log.
    for (const QString &f : {QStringLiteral("gateway.db"), QStringLiteral("gateway.db-wal"), QStringLiteral("gateway.db-shm")})
        QFile::remove(dir.filePath(f));
    QDir(dir.filePath(QStringLiteral("images"))).removeRecursively();
    QDir(dir.filePath(QStringLiteral("store"))).removeRecursively();
    // Faults live in memory, not in the data folder, so they need their own clearing.
    m_faults.clear();
    QString error;
    // The old data is gone by now and there are no handlers to answer with, so the process ends
    // here instead of continuing.
    if (!openData(&error))
        qFatal("reset failed: %s", qPrintable(error));
}

bool GatewayServer::start(QString *error)
{
    if (!openData(error))
        return false;
    // listen() returns the port actually bound, or 0 on failure. A configured port of 0 lets the
    // system pick a free one.
    const quint16 port = listen(QHostAddress::LocalHost, m_settings.port);
    if (port == 0) {
        *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(m_settings.port);
        return false;
    }
    // Stores the real port, which differs from the configured one when that was 0. The handlers
    // refer to the same settings and see the new value.
    m_settings.port = port;
    return true;
}

void GatewayServer::reply(const QHttpServerRequest &request, QTcpSocket *socket, int status, const QByteArray &contentType,
                          const QByteArray &body)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    const auto code = static_cast<QHttpServerResponder::StatusCode>(status);
    // HTML pages get a policy that blocks scripts and outside resources, leaving inline styles and
    // data: images. A page that needs anything else must have this policy extended.
    if (contentType.startsWith("text/html"))
        responder.write(body,
                        {{"Content-Type", contentType},
                         {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; img-src data:"},
                         {"X-Content-Type-Options", "nosniff"},
                         {"Cache-Control", "no-store"}},
                        code);
    else
        responder.write(body, {{"Content-Type", contentType}, {"X-Content-Type-Options", "nosniff"}}, code);
}

// Returns true on every path, which tells the base class that the request is dealt with. Unknown
// paths therefore call missingHandler() here directly.
bool GatewayServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    const auto method = request.method();
    static const QString gateway = QStringLiteral("/gateway/");
    static const QString files = QStringLiteral("/cloud/files/");
    static const QString test = QStringLiteral("/__test/");

    if (path.startsWith(gateway)) {
        if (method != QHttpServerRequest::Method::Get) {
            reply(request, socket, 405, kText, "GET only\n");
            return true;
        }
        // The rest of the path is the method name: /gateway/hotel_map gives hotel_map.
        handleGateway(path.mid(gateway.size()), request, socket);
        return true;
    }
    if (path == QStringLiteral("/crs_images/") || path == QStringLiteral("/crs_images")) {
        handleImage(request, socket);
        return true;
    }
    if (path == QStringLiteral("/cloud/upload/") || path == QStringLiteral("/cloud/upload")) {
        if (method != QHttpServerRequest::Method::Post) {
            reply(request, socket, 405, kText, "POST only\n");
            return true;
        }
        const ObjectStore::Reply r = m_store->upload(request.value("Content-Type"), request.body());
        reply(request, socket, r.status, r.contentType, r.body);
        return true;
    }
    // Another HTTP method on this prefix falls through to the 404 at the end, not to a 405 as for
    // uploads.
    if (path.startsWith(files) && method == QHttpServerRequest::Method::Get) {
        const ObjectStore::Reply r = m_store->download(path.mid(files.size()));
        reply(request, socket, r.status, r.contentType, r.body);
        return true;
    }
    if (path.startsWith(QLatin1String(ClientSite::prefix)) && method == QHttpServerRequest::Method::Get) {
        const ClientSite::Reply r = ClientSite::get(path.mid(int(qstrlen(ClientSite::prefix))));
        // For any status but 200 the site's own body is dropped and the common 404 is sent.
        if (r.status == 200)
            reply(request, socket, r.status, r.contentType, r.body);
        else
            missingHandler(request, socket);
        return true;
    }
    // Without test mode these paths get the same 404 as an unknown one.
    if (m_settings.testMode && path.startsWith(test)) {
        handleTest(path.mid(test.size()), request, socket);
        return true;
    }
    missingHandler(request, socket);
    return true;
}

void GatewayServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    reply(request, socket, 404, kText, "Not Found\n");
}

void GatewayServer::handleGateway(const QString &method, const QHttpServerRequest &request, QTcpSocket *socket)
{
    const Params params = Params::fromQuery(encodedQuery(request));
    int status = 200;
    QByteArray contentType = kJson;
    QByteArray body;
    if (method == QStringLiteral("hotel_map") || method == QStringLiteral("hotel_list_map")) {
        const MapPages::Page page = method == QStringLiteral("hotel_map") ? MapPages::hotelMap(m_db, params)
                                                                          : MapPages::hotelListMap(m_db, params);
        status = page.status;
        contentType = kHtml;
        body = page.html;
    }

    // Looked up by method name, so a fault on one method leaves the others working.
    const TestControl::Fault fault = m_settings.testMode ? m_faults.faultFor(method) : TestControl::Fault{};
    switch (fault.mode) {
    case TestControl::Mode::Close:
        // Drops the connection without any HTTP answer, so the client sees a network error.
        socket->abort();
        return;
    case TestControl::Mode::Empty:
        reply(request, socket, 200, kJson, QByteArray());
        return;
    case TestControl::Mode::Html:
        // The status stays 200 although the text says 502, so a client that checks only the status
        // still meets a body that isn't JSON.
        reply(request, socket, 200, kHtml, "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>");
        return;
    case TestControl::Mode::Http500:
        reply(request, socket, 500, kText, "Internal Server Error\n");
        return;
    case TestControl::Mode::ServerFailure:
        // A well-formed refusal in the caller's language, still under HTTP 200, unlike the Http500
        // case above.
        reply(request, socket, 200, kJson,
              json(GatewayHandlers::failureAnswer({GatewayHandlers::ServerError, QStringLiteral("服务器繁忙，请稍后再试"),
                                                   QStringLiteral("The server is busy, please try again later")},
                                                  params.value(QStringLiteral("locale")) == QStringLiteral("en"))));
        return;
    case TestControl::Mode::None:
    case TestControl::Mode::Slow:
        break;
    }

    if (body.isEmpty())
        body = json(m_handlers->handle(method, params));
    if (fault.mode == TestControl::Mode::Slow) {
        // The client may leave during the wait. QPointer turns null if the socket is deleted, and
        // passing this as context cancels the callback if the server is destroyed. The answer is
        // already computed and captured by value, so a slow fault delays the reply but not the
        // method's effects.
        QPointer<QTcpSocket> s(socket);
        QTimer::singleShot(fault.ms, this, [s, status, contentType, body] {
            if (s && s->state() == QAbstractSocket::ConnectedState)
                writeRaw(s, status, contentType, body);
        });
        return;
    }
    reply(request, socket, status, contentType, body);
}

void GatewayServer::handleImage(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const Params params = Params::fromQuery(encodedQuery(request));
    const QString root = QDir(m_settings.dataDir).filePath(QStringLiteral("images"));
    // An empty result means the path was not accepted, and it gets the same 404 as a file that
    // can't be opened.
    const QString file = SafePath::resolve(root, params.value(QStringLiteral("path")), true);
    if (file.isEmpty()) {
        reply(request, socket, 404, kText, "Not Found\n");
        return;
    }
    // The type follows the file name, not the content, and anything without a .png ending is sent
    // as JPEG.
    const bool png = file.endsWith(QStringLiteral(".png"));
    const QByteArray type = png ? "image/png" : "image/jpeg";
    bool ok = false;
    const double width = params.value(QStringLiteral("width")).toDouble(&ok);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        reply(request, socket, 404, kText, "Not Found\n");
        return;
    }
    QByteArray bytes = f.readAll();
    if (ok && std::isfinite(width) && width > 0.01) {
        // A width of 0.4 rounds to 0 and is raised to 1, while 5000 is cut to 2048.
        const int target = std::clamp(qRound(width), 1, 2048);
        QImage img;
        // Bytes that don't decode, or an image already at the target width, go out unchanged
        // without being encoded again. Scaling by width keeps the proportions.
        if (img.loadFromData(bytes) && img.width() != target) {
            const QImage scaled = img.scaledToWidth(target, Qt::SmoothTransformation);
            QBuffer buf;
            buf.open(QIODevice::WriteOnly);
            scaled.save(&buf, png ? "PNG" : "JPEG", 85);
            bytes = buf.data();
        }
    }
    reply(request, socket, 200, type, bytes);
}

void GatewayServer::handleTest(const QString &action, const QHttpServerRequest &request, QTcpSocket *socket)
{
    const Params params = Params::fromQuery(encodedQuery(request));
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    if (action == QStringLiteral("fault") && post) {
        TestControl::Fault fault;
        const QString method = params.value(QStringLiteral("method"));
        if (method.isEmpty() || !TestControl::parseMode(params.value(QStringLiteral("mode")), &fault.mode)) {
            reply(request, socket, 400, kJson, json({{QStringLiteral("error"), QStringLiteral("method and a known mode needed")}}));
            return;
        }
        // A missing or non-numeric ms reads as 0, which for Slow becomes 3000 below. A value of
        // 200000 is cut to 120000, and -5 becomes 0.
        fault.ms = std::clamp(params.value(QStringLiteral("ms")).toInt(), 0, 120000);
        if (fault.mode == TestControl::Mode::Slow && fault.ms == 0)
            fault.ms = 3000;
        m_faults.set(method, fault);
        reply(request, socket, 200, kJson, json({{QStringLiteral("ok"), true}}));
        return;
    }
    if (action == QStringLiteral("reset") && post) {
        // Returns only after the data is seeded again, so a test may use the gateway as soon as it
        // gets the ok.
        resetData();
        reply(request, socket, 200, kJson, json({{QStringLiteral("ok"), true}}));
        return;
    }
    if (action == QStringLiteral("returning_guest") && post) {
        const bool ok = Seeder::makeReturningGuest(m_db, params.value(QStringLiteral("card_no")), QDate::currentDate());
        reply(request, socket, ok ? 200 : 404, kJson, json({{QStringLiteral("ok"), ok}}));
        return;
    }
    if (action == QStringLiteral("sms")) {
        // The last text "sent" to a phone, e.g. a reset password.
        const QJsonObject sms = m_db.row(QStringLiteral("SELECT mobile, text, created_at FROM sms_outbox WHERE mobile = ? "
                                                        "ORDER BY id DESC LIMIT 1"),
                                         {params.value(QStringLiteral("mobile"))});
        // With no message for that number the row is empty, which gives a 404 with an empty JSON
        // object.
        reply(request, socket, sms.isEmpty() ? 404 : 200, kJson, json(sms));
        return;
    }
    // Also reached when fault, reset or returning_guest is called with a method other than POST.
    missingHandler(request, socket);
}
