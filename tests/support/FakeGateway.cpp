/*
 * Runs an HTTP server on loopback that records what a client sends and then answers from set
 * answers, a handler or a fault, or passes the request to an upstream server. Bytes gather in
 * m_buffers until onReadable has a whole request, which is recorded and announced before it is
 * held, answered or forwarded. answerFor chooses the answer, and an empty result from it means the
 * request goes upstream. A connection carries one request, so answer() also ends the connection.
 * All of it runs on the event loop, so a test must let the loop spin, as waitFor and settle do,
 * before it looks for requests.
 */
#include "FakeGateway.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
// A status outside the list still gets a phrase, so 418 goes out as "418 Status".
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

// The modes setFault accepts. "slow" and "drop" act on an answer found elsewhere or on the
// forwarded one; the others but "none" replace the answer outright.
const QStringList kModes = {QStringLiteral("none"),  QStringLiteral("slow"),    QStringLiteral("empty"),
                            QStringLiteral("html"),  QStringLiteral("http500"), QStringLiteral("server_failure"),
                            QStringLiteral("close"), QStringLiteral("drop")};
} // namespace

// The first of repeated parameters wins here, while the query map keeps the last: for a=1&a=2 this
// gives 1 and query holds 2. An absent name reads as empty, so has() is needed to tell it from an
// empty value.
QString FakeGateway::Request::value(const QString &name) const
{
    for (const auto &item : items)
        if (item.first == name)
            return item.second;
    return {};
}

bool FakeGateway::Request::has(const QString &name) const
{
    for (const auto &item : items)
        if (item.first == name)
            return true;
    return false;
}

QStringList FakeGateway::Request::values(const QString &name) const
{
    QStringList out;
    for (const auto &item : items)
        if (item.first == name)
            out << item.second;
    return out;
}

FakeGateway::FakeGateway(QObject *parent) : QObject(parent)
{
    m_default.body = "{}";
    connect(&m_server, &QTcpServer::newConnection, this, &FakeGateway::onConnection);
    // Port 0 lets the system pick a free port, so several gateways can run side by side; port()
    // tells which one it was.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("FakeGateway: cannot listen on loopback: %s", qPrintable(m_server.errorString()));
}

FakeGateway::~FakeGateway()
{
    m_server.close();
    const auto sockets = m_buffers.keys();
    // abort() emits disconnected, whose handler edits m_buffers. The keys are therefore copied
    // first and the sockets cut off from this object before they are aborted.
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

// Sets a standing answer, used for every matching request until it is replaced or clear() runs.
// The key may be the last path segment or the whole path, as answerFor tries both.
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

// Queued answers are used up in the order they were added, ahead of the standing answer for the
// same key.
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

// The request is recorded but nothing is written and the connection stays open, so the client
// meets its own timeout.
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

// An unknown mode returns false and leaves the faults as they were. "slow" with 0 ms becomes 3000
// ms; "drop" with 0 stays 0 and cuts the connection as soon as the answer is due.
bool FakeGateway::setFault(const QString &method, const QString &mode, int ms)
{
    if (!kModes.contains(mode))
        return false;
    // As on the stand-in, "none" for "*" mends every method.
    if (mode == QLatin1String("none") && method == QLatin1String("*"))
        m_faults.clear();
    else if (mode == QLatin1String("none"))
        m_faults.remove(method);
    else
        m_faults.insert(method, {mode, mode == QLatin1String("slow") && ms == 0 ? 3000 : ms});
    return true;
}

int FakeGateway::heldCount() const
{
    return int(m_held.size());
}

// Taking entry i out moves the later ones down by one. The reply goes out at once, whatever delay
// the answer carries, and a given body replaces the answer's own.
void FakeGateway::release(int i, const std::optional<QByteArray> &body)
{
    if (i < 0 || i >= m_held.size())
        return;
    Held h = m_held.takeAt(i);
    // The pointer is null once the client has gone and its socket was deleted.
    if (!h.socket)
        return;
    // A request held by m_holdAll has no answer yet, so it is chosen now and answers or faults set
    // since it arrived count.
    std::optional<Answer> a = h.answer ? h.answer : answerFor(h.request);
    if (!a && !body) {
        forward(h.socket, h.request);
        return;
    }
    if (!a)
        a = m_default;
    if (body)
        a->body = *body;
    if (!a->silent)
        answer(h.socket, *a);
}

void FakeGateway::releaseAll()
{
    while (!m_held.isEmpty())
        release(0);
}

void FakeGateway::dropHeld()
{
    // The list is emptied before the aborts, so code run by their signals finds no half-handled
    // entries.
    const auto held = std::exchange(m_held, {});
    for (const Held &h : held)
        if (h.socket)
            h.socket->abort();
}

// A name with a leading slash is compared with the whole path, any other with the last segment
// alone.
QList<FakeGateway::Request> FakeGateway::requests(const QString &method) const
{
    const bool byPath = method.startsWith(QLatin1Char('/'));
    QList<Request> out;
    for (const Request &r : m_requests)
        if ((byPath ? r.path : r.method) == method)
            out.append(r);
    return out;
}

QMap<QString, QString> FakeGateway::lastQuery(const QString &method) const
{
    return last(method).query;
}

FakeGateway::Request FakeGateway::last(const QString &method) const
{
    const auto all = requests(method);
    return all.isEmpty() ? Request{} : all.last();
}

// Counts from the start or the last clear(), not from this call: after one request, waiting for
// the next takes n = 2.
bool FakeGateway::waitForRequests(int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= n; }, timeoutMs);
}

bool FakeGateway::waitFor(const QString &method, int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return count(method) >= n; }, timeoutMs);
}

void FakeGateway::settle(int ms)
{
    QTest::qWait(ms);
}

// Held requests and the upstream address are kept, so a forwarding gateway goes on forwarding.
void FakeGateway::clear()
{
    m_requests.clear();
    m_answers.clear();
    m_queued.clear();
    m_faults.clear();
    m_handler = nullptr;
    m_holdAll = false;
    m_default = Answer{};
    m_default.body = "{}";
    m_streamed = 0;
}

QList<QPair<QString, QString>> FakeGateway::decodeQuery(const QByteArray &raw)
{
    QList<QPair<QString, QString>> out;
    if (raw.isEmpty())
        return out;
    for (QByteArray part : raw.split('&')) {
        if (part.isEmpty())
            continue;
        // Plus signs become spaces before percent-decoding, so an encoded plus survives: "a%2Bb+c"
        // gives "a+b c".
        part.replace('+', ' ');
        // Only the first equals sign splits: "a=b=c" is a with value "b=c", and a bare "flag" has
        // an empty value.
        const qsizetype eq = part.indexOf('=');
        const QByteArray name = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        out.append({QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                    QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return out;
}

// Call this once per request, since it can use up a queued answer. The faults that replace an
// answer return before the queue is touched, so queued answers are still there when the fault is
// mended.
std::optional<FakeGateway::Answer> FakeGateway::answerFor(const Request &r)
{
    auto fault = m_faults.constFind(r.method);
    // A fault set for the method itself wins over the one for "*".
    if (fault == m_faults.constEnd())
        fault = m_faults.constFind(QStringLiteral("*"));
    const QString mode = fault == m_faults.constEnd() ? QString() : fault->mode;
    Answer a;
    if (mode == QLatin1String("close")) {
        a.close = true;
        return a;
    }
    if (mode == QLatin1String("empty"))
        return a;
    if (mode == QLatin1String("html")) {
        a.contentType = "text/html; charset=utf-8";
        a.body = "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>";
        return a;
    }
    if (mode == QLatin1String("http500")) {
        a.status = 500;
        a.contentType = "text/plain; charset=utf-8";
        a.body = "Internal Server Error\n";
        return a;
    }
    if (mode == QLatin1String("server_failure")) {
        const bool english = r.value(QStringLiteral("locale")) == QLatin1String("en");
        a.body = english ? QByteArray(R"({"exception_code":9000,"exception_description":"The server is busy, please try again later"})")
                         : QByteArray(R"({"exception_code":9000,"exception_description":"服务器繁忙，请稍后再试"})");
        return a;
    }

    std::optional<Answer> found;
    if (m_handler)
        found = m_handler(r);
    // The whole path is tried before the last segment, and for each key the queue before the
    // standing answer. A standing answer for the path thus beats a queued one for the method.
    for (const QString &key : {r.path, r.method}) {
        if (found)
            break;
        auto q = m_queued.find(key);
        if (q != m_queued.end() && !q->isEmpty())
            found = q->takeFirst();
        else if (auto s = m_answers.constFind(key); s != m_answers.constEnd())
            found = *s;
    }
    // With an upstream set, the default is not used here; the empty result sends the request on.
    if (!found && m_upstream.isEmpty())
        found = m_default;
    if (found && mode == QLatin1String("slow"))
        found->delayMs = fault->ms;
    if (found && mode == QLatin1String("drop")) {
        found->drop = true;
        found->delayMs = fault->ms;
    }
    return found;
}

void FakeGateway::onConnection()
{
    // One signal may stand for several waiting connections, so take them until none is left.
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
    // A request can arrive in several pieces; each call adds to the buffer and returns until the
    // headers and body are complete.
    it->append(socket->readAll());
    const qsizetype end = it->indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request r;
    const QList<QByteArray> lines = it->left(end).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = r.headers.value("content-length", "0").toLongLong();
    // The 4 is the blank line's "\r\n\r\n". With end at 120 and a length of 30, 154 bytes must be
    // there.
    if (it->size() < end + 4 + length)
        return; // the body is still coming
    r.body = it->mid(end + 4, length);
    it->clear();
    // One request per connection: every answer closes it.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    const QList<QByteArray> parts = lines.value(0).trimmed().split(' ');
    r.httpMethod = parts.value(0);
    r.target = parts.value(1);
    const qsizetype qm = r.target.indexOf('?');
    // The path is decoded for matching, while target stays as sent because forward() passes it on
    // unchanged.
    r.path = QString::fromUtf8(QByteArray::fromPercentEncoding(qm < 0 ? r.target : r.target.left(qm)));
    r.rawQuery = qm < 0 ? QByteArray() : r.target.mid(qm + 1);
    r.method = r.path.section(QLatin1Char('/'), -1);
    r.items = decodeQuery(r.rawQuery);
    for (const auto &item : r.items)
        r.query.insert(item.first, item.second);
    // Recorded before any answer is chosen, so held, silent and dropped requests count too.
    m_requests.append(r);
    emit requestReceived(r);

    if (m_holdAll) {
        m_held.append({QPointer<QTcpSocket>(socket), r, std::nullopt});
        return;
    }
    const std::optional<Answer> a = answerFor(r);
    if (!a) {
        forward(socket, r, dropMs(r), slowMs(r));
        return;
    }
    if (a->silent)
        return;
    if (a->hold) {
        m_held.append({QPointer<QTcpSocket>(socket), r, a});
        return;
    }
    if (a->delayMs > 0) {
        // The client may leave during the delay, so the socket is watched rather than kept as a
        // plain pointer.
        QPointer<QTcpSocket> p(socket);
        QTimer::singleShot(a->delayMs, this, [this, p, a] {
            if (p)
                answer(p, *a);
        });
    } else {
        answer(socket, *a);
    }
}

// A forwarded request has no Answer to carry the delay, so the fault is looked up again here, in
// the same order as in answerFor.
int FakeGateway::slowMs(const Request &r) const
{
    auto fault = m_faults.constFind(r.method);
    if (fault == m_faults.constEnd())
        fault = m_faults.constFind(QStringLiteral("*"));
    if (fault == m_faults.constEnd() || fault->mode != QLatin1String("slow"))
        return 0;
    return fault->ms;
}

// -1 means no drop, because 0 is a real value: drop as soon as the upstream has answered.
int FakeGateway::dropMs(const Request &r) const
{
    auto fault = m_faults.constFind(r.method);
    if (fault == m_faults.constEnd())
        fault = m_faults.constFind(QStringLiteral("*"));
    if (fault == m_faults.constEnd() || fault->mode != QLatin1String("drop"))
        return -1;
    return fault->ms;
}

// Makes a large body piece by piece while storing only one filler block. With total 200000, a head
// of 10 and a tail of 20, the pieces are 10, three of 65536, 3362 and 20 bytes; then an empty
// piece ends it. total must cover head and tail together.
std::function<QByteArray(qint64)> FakeGateway::streamOf(const QByteArray &head, char fill, qint64 total,
                                                       const QByteArray &tail)
{
    const QByteArray block(64 * 1024, fill);
    return [head, block, total, tail](qint64 offset) -> QByteArray {
        if (offset >= total)
            return {};
        if (offset < head.size())
            return head.mid(offset);
        const qint64 tailStart = total - tail.size();
        if (offset >= tailStart)
            return tail.mid(offset - tailStart);
        return block.left(std::min<qint64>(block.size(), tailStart - offset));
    };
}

void FakeGateway::answer(QTcpSocket *socket, const Answer &a)
{
    if (a.close || a.drop) {
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reason(a.status) + "\r\n";
    if (!a.contentType.isEmpty())
        out += "Content-Type: " + a.contentType + "\r\n";
    if (a.stream) {
        // A negative announced leaves the length out, and the closing connection marks the end of
        // the body.
        if (a.announced >= 0)
            out += "Content-Length: " + QByteArray::number(a.announced) + "\r\n";
        out += "Connection: close\r\n\r\n";
        socket->write(out);
        // Kept small, so that what was written is close to what the client took.
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
        // Shared, because pump is copied into the signal handler and both copies must advance the
        // same offset.
        auto offset = std::make_shared<qint64>(0);
        auto pump = [socket, offset, stream = a.stream] {
            // Writing pauses at 64 KB pending and goes on from bytesWritten, so a slow client does
            // not make the whole body pile up in memory.
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 64 * 1024) {
                const QByteArray piece = stream(*offset);
                if (piece.isEmpty()) {
                    socket->disconnectFromHost();
                    return;
                }
                *offset += piece.size();
                socket->write(piece);
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, pump](qint64 n) {
            m_streamed += n;
            pump();
        });
        pump();
        return;
    }
    out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    // The headers go at once, then one byte per tick: 20 bytes at 50 ms take about a second.
    if (a.trickleMs > 0) {
        socket->write(out);
        auto *drip = new QTimer(socket); // ends with the connection
        auto left = std::make_shared<QByteArray>(a.body);
        connect(drip, &QTimer::timeout, socket, [socket, drip, left] {
            socket->write(left->left(1));
            left->remove(0, 1);
            if (left->isEmpty()) {
                drip->stop();
                socket->disconnectFromHost();
            }
        });
        drip->start(a.trickleMs);
        return;
    }
    out += a.body;
    socket->write(out);
    // The close waits until the pending bytes are written, unlike abort(), which discards them.
    socket->disconnectFromHost();
}

void FakeGateway::forward(QTcpSocket *socket, const Request &r, int dropAfterMs, int delayMs)
{
    QNetworkRequest up(QUrl::fromEncoded(m_upstream.toLatin1() + r.target));
    // Of the client's headers only the content type is passed on.
    if (r.headers.contains("content-type"))
        up.setRawHeader("Content-Type", r.headers.value("content-type"));
    QNetworkReply *reply = m_nam.sendCustomRequest(up, r.httpMethod, r.body);
    QPointer<QTcpSocket> guard(socket);
    connect(reply, &QNetworkReply::finished, this, [this, reply, guard, dropAfterMs, delayMs] {
        reply->deleteLater();
        if (!guard)
            return;
        Answer a;
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Status 0 means no HTTP response came. An error such as 500 has a status and is passed on
        // with its body.
        if (a.status == 0) { // the stand-in closed the connection: so does the fake
            guard->abort();
            return;
        }
        a.body = reply->readAll();
        a.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        if (dropAfterMs >= 0) { // the stand-in did the work; the app never hears
            QTimer::singleShot(dropAfterMs, guard.data(), [guard] {
                if (guard)
                    guard->abort();
            });
            return;
        }
        if (delayMs > 0) { // slow: the stand-in's answer, late
            QTimer::singleShot(delayMs, this, [this, guard, a] {
                if (guard)
                    answer(guard, a);
            });
            return;
        }
        answer(guard, a);
    });
}
