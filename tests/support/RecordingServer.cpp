/*
 * Answers loopback HTTP requests from a handler or a table of bodies and records them for the
 * test. onReadable() parses a request, stores it and either answers at once or, in hold mode,
 * parks it with its socket until release() is called. Both ways end in answer(), which sends
 * status 200 and closes the connection. start() must come before baseUrl(), since the system picks
 * the port only on listening.
 */
#include "RecordingServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

RecordingServer::RecordingServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &RecordingServer::onConnection);
}

RecordingServer::~RecordingServer()
{
    // Sockets are children of the listening server, which outlives the buffers.
    const auto sockets = m_server.findChildren<QTcpSocket *>();
    for (QTcpSocket *s : sockets) {
        // Deleting a socket emits destroyed, whose lambda would reach back into m_buffers; the
        // links to this object are cut first.
        disconnect(s, nullptr, this, nullptr);
        delete s;
    }
}

bool RecordingServer::start()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString RecordingServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void RecordingServer::setAnswer(const QString &method, const QByteArray &body)
{
    m_answers.insert(method, body);
}

int RecordingServer::heldCount() const
{
    return int(m_held.size());
}

QList<RecordingServer::Request> RecordingServer::requestsFor(const QString &method) const
{
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.method == method)
            out.append(r);
    return out;
}

void RecordingServer::onConnection()
{
    while (QTcpSocket *s = m_server.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s]() { onReadable(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QObject::destroyed, this, [this, s]() { m_buffers.remove(s); });
    }
}

void RecordingServer::onReadable(QTcpSocket *socket)
{
    QByteArray &buf = m_buffers[socket];
    buf += socket->readAll();
    const int end = buf.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray head = buf.left(end);
    // Only the header block is taken out; bytes after it stay in the buffer and are looked at on
    // the next readyRead.
    buf.remove(0, end + 4);
    const QList<QByteArray> line = head.split('\n').value(0).trimmed().split(' ');
    Request r;
    r.httpMethod = QString::fromLatin1(line.value(0));
    const QUrl url(QString::fromLatin1(line.value(1)));
    r.path = url.path();
    // The last path segment: "/gateway/card_login" gives "card_login".
    r.method = r.path.section(QLatin1Char('/'), -1);
    const QUrlQuery q(url.query(QUrl::FullyEncoded));
    // QUrlQuery decodes percent escapes but leaves "+" alone, so "a=1+2" is recorded as "1+2".
    for (const auto &item : q.queryItems(QUrl::FullyDecoded)) {
        r.names.append(item.first);
        r.query.insert(item.first, item.second);
    }
    // Recorded before the signal and the hold check, so a slot already finds the request in the
    // list and held requests count in waitForRequests().
    m_requests.append(r);
    emit requestReceived();
    if (m_hold) {
        m_held.append({socket, r});
        return;
    }
    // A handler replaces the table altogether; without one, a method missing from the table gets
    // "{}".
    QByteArray body = m_handler ? m_handler(r) : m_answers.value(r.method, QByteArrayLiteral("{}"));
    answer(socket, r, body);
}

void RecordingServer::release(int i, const QByteArray &body)
{
    if (i < 0 || i >= m_held.size())
        return;
    // Taking an entry out moves the later ones down: after release(0) the former entry 1 is entry
    // 0. An index out of range does nothing.
    Held h = m_held.takeAt(i);
    if (!h.socket)
        return;
    QByteArray b = body;
    // A null body means that the answer is worked out now, so a setAnswer() made while the request
    // was held still counts. An empty but non-null body is sent as it is, with length 0.
    if (b.isNull())
        b = m_handler ? m_handler(h.request) : m_answers.value(h.request.method, QByteArrayLiteral("{}"));
    answer(h.socket, h.request, b);
}

void RecordingServer::answer(QTcpSocket *socket, const Request &, const QByteArray &body)
{
    QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: ";
    out += QByteArray::number(body.size());
    out += "\r\nConnection: close\r\n\r\n";
    out += body;
    socket->write(out);
    // Closes only after the pending bytes are written, so the answer is not cut short.
    socket->disconnectFromHost();
}

bool RecordingServer::waitForRequests(int n, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (m_requests.size() < n && t.elapsed() < timeoutMs)
        QTest::qWait(5);
    return m_requests.size() >= n;
}

void RecordingServer::settle(int ms)
{
    QTest::qWait(ms);
}
