/*
 * Runs on the Qt event loop of the thread that builds it, so nothing moves until the test spins
 * that loop. Each accepted socket gathers bytes until one whole request is there; the request is
 * logged, and the handler's Response is then sent, parked or dropped. Parked answers share one
 * list, which release() and dropHeld() both empty.
 */
#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: records every request and answers
// from a handler; answers can be held back until release() to keep a download in
// flight.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

class LoopbackHttp
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;                 // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        bool hold = false; // answer only on release()
        bool drop = false; // close the connection without an answer
    };
    using Handler = std::function<Response(const Request &)>;

    LoopbackHttp()
    {
        // Port 0 lets the system pick a free port, so port() and url() have a real value only
        // after this call.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One signal can stand for several waiting connections, so the loop drains them.
            while (QTcpSocket *s = m_server.nextPendingConnection())
                accept(s);
        });
    }

    void setHandler(Handler h) { m_handler = std::move(h); }
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
    }
    const QList<Request> &requests() const { return m_requests; }
    int count() const { return int(m_requests.size()); }
    // Compares the whole target, query included: "/a?x=1" is not counted for "/a".
    int countFor(const QByteArray &target) const
    {
        int n = 0;
        for (const Request &r : m_requests)
            n += r.target == target;
        return n;
    }
    // Sends every held answer.
    void release()
    {
        // The list is taken over before anything is sent, so an answer held meanwhile waits for
        // the next call.
        const auto held = std::move(m_held);
        m_held.clear();
        for (const auto &[socket, response] : held) {
            // The pointer is null when the client hung up first and its socket was deleted.
            if (socket)
                send(socket, response);
        }
    }
    // Closes held connections without an answer.
    void dropHeld()
    {
        const auto held = std::move(m_held);
        m_held.clear();
        for (const auto &[socket, response] : held) {
            if (socket)
                socket->abort();
        }
    }

private:
    void accept(QTcpSocket *s)
    {
        // A request may arrive in several pieces; the buffer is shared with the lambda and keeps
        // them between readyRead signals.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
            buffer->append(s->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Request r;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            r.method = first.value(0);
            r.target = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            // A request without the header counts as having no body.
            const qsizetype length = r.headers.value("content-length", "0").toLongLong();
            // With the blank line found at 60 and a length of 10, the request is whole at 74
            // bytes.
            if (buffer->size() < end + 4 + length)
                return;
            r.body = buffer->mid(end + 4, length);
            buffer->clear();
            // Logged before the handler runs, so held and dropped requests are counted too.
            m_requests.append(r);
            const Response answer = m_handler ? m_handler(r) : Response{404, "no handler"};
            if (answer.drop)
                s->abort();
            else if (answer.hold)
                m_held.append({QPointer<QTcpSocket>(s), answer});
            else
                send(s, answer);
        });
    }

    static void send(QTcpSocket *s, const Response &a)
    {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\n";
        out += "Content-Type: " + a.contentType + "\r\n";
        out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += a.body;
        s->write(out);
        // Closes only after the written bytes have gone out, where abort() would discard them.
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
    QList<std::pair<QPointer<QTcpSocket>, Response>> m_held;
};
