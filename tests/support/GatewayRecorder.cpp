/*
 * Accepts loopback connections, notes each request it can parse and repeats it as a GET to the
 * upstream server, whose status, content type and body go back to the client. onReadable() does
 * the work from the first bytes to the recorded request; a lambda on the upstream reply finishes
 * the exchange later. Everything runs on the event loop, so a test has to keep it turning, as
 * waitFor() does.
 */
#include "GatewayRecorder.h"

#include "FakeGateway.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

QString GatewayRecorder::Request::value(const QString &name) const
{
    for (const auto &item : items)
        if (item.first == name)
            return item.second;
    return {};
}

bool GatewayRecorder::Request::has(const QString &name) const
{
    for (const auto &item : items)
        if (item.first == name)
            return true;
    return false;
}

QStringList GatewayRecorder::Request::values(const QString &name) const
{
    QStringList out;
    for (const auto &item : items)
        if (item.first == name)
            out << item.second;
    return out;
}

GatewayRecorder::GatewayRecorder(const QString &upstream, QObject *parent)
    : QObject(parent), m_upstream(upstream)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_server.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadable(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            // Buffers are keyed by socket address, so the entry has to go with the socket; a new
            // socket at the same address would otherwise inherit old bytes.
            connect(s, &QObject::destroyed, this, [this, s] { m_buffers.remove(s); });
        }
    });
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString GatewayRecorder::host() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

QList<GatewayRecorder::Request> GatewayRecorder::requests(const QString &method) const
{
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.method == method)
            out << r;
    return out;
}

GatewayRecorder::Request GatewayRecorder::last(const QString &method) const
{
    const auto all = requests(method);
    return all.isEmpty() ? Request{} : all.last();
}

// Counts the requests recorded since the last clear(), not since this call, so it returns at once
// when n have already come in.
bool GatewayRecorder::waitFor(const QString &method, int n, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (count(method) < n && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    return count(method) >= n;
}

void GatewayRecorder::onReadable(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Headers may come in several reads; nothing is parsed before the blank line that ends them.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // "GET /gateway/card_login?card_no=8001 HTTP/1.1" gives three parts, and the one at index 1 is
    // the target. The copy is taken before the buffer is cleared.
    const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    if (line.size() < 2)
        return socket->close();
    const QByteArray target = line.at(1);
    const qsizetype q = target.indexOf('?');
    Request r;
    r.path = QUrl::fromPercentEncoding(q < 0 ? target : target.left(q));
    r.rawQuery = q < 0 ? QByteArray() : target.mid(q + 1);
    r.items = FakeGateway::decodeQuery(r.rawQuery);
    // "/gateway/" has 9 characters, so "/gateway/card_login" leaves "card_login". For other paths
    // method stays empty.
    if (r.path.startsWith(QLatin1String("/gateway/")))
        r.method = r.path.mid(9);
    m_requests << r;

    // Uses the target as received, not the decoded path, so an escape such as %26 is not turned
    // into a separator on the way. The client's headers are not passed on.
    QNetworkRequest up(QUrl::fromEncoded(m_upstream.toLatin1() + target));
    QNetworkReply *reply = m_nam.get(up);
    // The client may hang up before upstream answers, and its socket is then deleted; the guard
    // turns null and the answer is dropped.
    QPointer<QTcpSocket> guard(socket);
    connect(reply, &QNetworkReply::finished, this, [reply, guard] {
        reply->deleteLater();
        if (!guard)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        // Without an HTTP answer from upstream, as on a refused connection, the status attribute
        // is missing and reads as 0; the client then gets 502.
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status ? status : 502) + " X\r\n";
        const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        if (!type.isEmpty())
            head += "Content-Type: " + type + "\r\n";
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        guard->write(head + body);
        guard->disconnectFromHost();
    });
}
