#include "FakeGateway.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}
} // namespace

FakeGateway::FakeGateway(QObject *parent) : QObject(parent)
{
    m_default.body = "{}";
    connect(&m_server, &QTcpServer::newConnection, this, &FakeGateway::onConnection);
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("FakeGateway: cannot listen on loopback: %s", qPrintable(m_server.errorString()));
}

FakeGateway::~FakeGateway()
{
    m_server.close();
    const auto sockets = m_buffers.keys();
    m_buffers.clear();
    for (QTcpSocket *s : sockets) {
        s->disconnect(this);
        s->abort();
    }
}

QString FakeGateway::host() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

quint16 FakeGateway::port() const
{
    return m_server.serverPort();
}

void FakeGateway::reply(const QString &method, const QByteArray &body, int status, int delayMs)
{
    Answer a;
    a.body = body;
    a.status = status;
    a.delayMs = delayMs;
    setAnswer(method, a);
}

void FakeGateway::replyJson(const QString &method, const QVariant &json, int status, int delayMs)
{
    reply(method, QJsonDocument::fromVariant(json).toJson(QJsonDocument::Compact), status, delayMs);
}

void FakeGateway::replyOnce(const QString &method, const QByteArray &body, int status, int delayMs)
{
    Answer a;
    a.body = body;
    a.status = status;
    a.delayMs = delayMs;
    enqueueAnswer(method, a);
}

void FakeGateway::setAnswer(const QString &method, const Answer &answer)
{
    m_answers.insert(method, answer);
}

void FakeGateway::enqueueAnswer(const QString &method, const Answer &answer)
{
    m_queued[method].append(answer);
}

void FakeGateway::closeOn(const QString &method, int delayMs)
{
    Answer a;
    a.close = true;
    a.delayMs = delayMs;
    setAnswer(method, a);
}

void FakeGateway::silenceOn(const QString &method)
{
    Answer a;
    a.silent = true;
    setAnswer(method, a);
}

void FakeGateway::setDefaultAnswer(const Answer &answer)
{
    m_default = answer;
}

QList<FakeGateway::Request> FakeGateway::requests(const QString &method) const
{
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.method == method)
            out.append(r);
    return out;
}

QMap<QString, QString> FakeGateway::lastQuery(const QString &method) const
{
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it)
        if (it->method == method)
            return it->query;
    return {};
}

bool FakeGateway::waitForRequests(int n, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (m_requests.size() < n && t.elapsed() < timeoutMs)
        QTest::qWait(5);
    return m_requests.size() >= n;
}

void FakeGateway::clear()
{
    m_requests.clear();
    m_answers.clear();
    m_queued.clear();
    m_default = Answer{};
    m_default.body = "{}";
}

QList<QPair<QString, QString>> FakeGateway::decodeQuery(const QByteArray &raw)
{
    QList<QPair<QString, QString>> out;
    if (raw.isEmpty())
        return out;
    for (QByteArray part : raw.split('&')) {
        if (part.isEmpty())
            continue;
        part.replace('+', ' ');
        const qsizetype eq = part.indexOf('=');
        const QByteArray name = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        out.append({QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                    QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return out;
}

FakeGateway::Answer FakeGateway::answerFor(const QString &method)
{
    auto q = m_queued.find(method);
    if (q != m_queued.end() && !q->isEmpty())
        return q->takeFirst();
    return m_answers.value(method, m_default);
}

void FakeGateway::onConnection()
{
    while (QTcpSocket *s = m_server.nextPendingConnection()) {
        m_buffers.insert(s, {});
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadable(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_buffers.remove(s);
            s->deleteLater();
        });
    }
}

void FakeGateway::onReadable(QTcpSocket *socket)
{
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end())
        return;
    it->append(socket->readAll());
    const qsizetype end = it->indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray head = it->left(end);
    it->clear();
    // One request per connection: every answer closes it.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    const QByteArray line = head.left(head.indexOf("\r\n") < 0 ? head.size() : head.indexOf("\r\n"));
    const QList<QByteArray> parts = line.split(' ');
    Request r;
    r.httpMethod = parts.value(0);
    const QByteArray target = parts.value(1);
    const qsizetype qm = target.indexOf('?');
    r.path = QString::fromUtf8(QByteArray::fromPercentEncoding(qm < 0 ? target : target.left(qm)));
    r.rawQuery = qm < 0 ? QByteArray() : target.mid(qm + 1);
    r.method = r.path.section(QLatin1Char('/'), -1);
    r.items = decodeQuery(r.rawQuery);
    for (const auto &item : r.items)
        r.query.insert(item.first, item.second);
    m_requests.append(r);
    emit requestReceived(r);

    const Answer a = answerFor(r.method);
    if (a.silent)
        return;
    if (a.delayMs > 0) {
        QPointer<QTcpSocket> p(socket);
        QTimer::singleShot(a.delayMs, this, [this, p, a] {
            if (p)
                answer(p, a);
        });
    } else {
        answer(socket, a);
    }
}

void FakeGateway::answer(QTcpSocket *socket, const Answer &a)
{
    if (a.close) {
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reason(a.status) + "\r\n";
    out += "Content-Type: " + a.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += a.body;
    socket->write(out);
    socket->disconnectFromHost();
}
