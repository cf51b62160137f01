#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>

class QTcpSocket;

// The one loopback HTTP fake of the tests: the gateway, the image host, the download
// cache and the upload endpoint all point at it. It records every request (HTTP
// method, path, query, headers, body) and answers from a table keyed by the gateway
// method (the last path segment: "/gateway/card_login" is "card_login") or by a
// whole path ("/img/h1.jpg").
//
//     FakeGateway gw;
//     AppConfig::i()->set_host(gw.host());
//     gw.reply("card_login", R"({"login_result":"0"})");
//     gw.setFault("list_gifts", "http500");          // as the stand-in's test mode
//     ... send ...
//     QVERIFY(gw.waitForRequests(1));
//     QCOMPARE(gw.lastQuery("card_login").value("card_no"), "8001");
//
// What the table does not know is answered with the default (status 200, "{}"), or,
// after forwardTo(), passed on to a real server (the stand-in) and its answer sent
// back as it came: then the fake records what the app sends to the real thing and
// can still break single methods.
class FakeGateway : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        int delayMs = 0;          // wait before answering
        bool close = false;       // close the connection instead of answering
        bool drop = false;        // close the connection instead of sending the worked-out answer
        bool silent = false;      // never answer (for time-outs)
        bool hold = false;        // answer only on release()
        int trickleMs = 0;        // send the body one byte every trickleMs
        QByteArray contentType = "application/json; charset=utf-8";
        // A body made as it is sent, in place of body: each call gives the piece
        // that starts at the offset, empty at the end. Nothing beyond what the
        // client takes is ever made or held. Sent without Content-Length (the
        // client learns the end when the connection closes) unless announced >= 0.
        std::function<QByteArray(qint64 offset)> stream;
        qint64 announced = -1;
    };
    // A stream of `total` bytes: head, then fill repeated, then tail.
    static std::function<QByteArray(qint64)> streamOf(const QByteArray &head, char fill, qint64 total,
                                                     const QByteArray &tail = {});

    struct Request
    {
        QByteArray httpMethod;            // "GET"
        QString path;                     // "/gateway/card_login", decoded
        QString method;                   // "card_login"
        QByteArray target;                // path and query as sent
        QByteArray rawQuery;              // as it came, still encoded
        QMap<QString, QString> query;     // form-decoded; a repeated name keeps its last value
        QList<QPair<QString, QString>> items; // form-decoded, in the order sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        QString value(const QString &name) const; // the first value of the name
        bool has(const QString &name) const;
        QStringList values(const QString &name) const;
    };

    explicit FakeGateway(QObject *parent = nullptr);
    ~FakeGateway() override;

    // "http://127.0.0.1:<port>", the value for host of AppConfig.
    QString host() const;
    QUrl url() const { return QUrl(host()); }
    // The address of a path on the fake ("/img/h1.jpg").
    QString url(const QString &path) const { return host() + path; }
    quint16 port() const;

    // Every later request of the method (or path) gets this answer.
    void reply(const QString &method, const QByteArray &body, int status = 200, int delayMs = 0);
    void replyJson(const QString &method, const QVariant &json, int status = 200, int delayMs = 0);
    // The next request of the method gets this answer (queued before the standing one).
    void replyOnce(const QString &method, const QByteArray &body, int status = 200, int delayMs = 0);
    void setAnswer(const QString &method, const Answer &answer);
    void enqueueAnswer(const QString &method, const Answer &answer);
    // Requests of the method are met by closing the connection without a word.
    void closeOn(const QString &method, int delayMs = 0);
    // Requests of the method are never answered.
    void silenceOn(const QString &method);
    void setDefaultAnswer(const Answer &answer);
    // An answer worked out per request; it wins over the table unless it gives none.
    using Handler = std::function<std::optional<Answer>(const Request &)>;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // Breaks a method as the stand-in's test mode does: mode is one of slow (the
    // usual answer, ms late, also one forwarded to the stand-in; 3000 when ms is
    // 0), empty, html, http500, server_failure, close, or none to mend it; method
    // "*" is every method (none for "*" mends single methods too).
    // One more mode of the fake's own: drop works the answer out as usual (from
    // the table, or forwarded to the stand-in, which then does the work) and
    // closes the connection instead of sending it, after ms when given: the
    // server did it, the app never hears.
    // Faults win over answers and handler. False for an unknown mode.
    bool setFault(const QString &method, const QString &mode, int ms = 0);
    bool clearFault(const QString &method) { return setFault(method, QStringLiteral("none")); }

    // Requests not in the table (and not faulty) go to upstream ("http://127.0.0.1:8960").
    void forwardTo(const QString &upstream) { m_upstream = upstream; }

    // With hold on every answer waits until the test releases it, in any order; it is
    // worked out from the table as it stands at the release.
    void setHold(bool hold) { m_holdAll = hold; }
    int heldCount() const;
    // Sends the i-th held answer (arrival order), with a body of its own when given.
    void release(int i, const std::optional<QByteArray> &body = std::nullopt);
    void releaseAll();
    // Closes the held connections without an answer.
    void dropHeld();

    const QList<Request> &requests() const { return m_requests; }
    // The requests of a gateway method, or of a path when it starts with "/".
    QList<Request> requests(const QString &method) const;
    int count(const QString &method) const { return int(requests(method).size()); }
    int count() const { return int(m_requests.size()); }
    // The query of the last request of the method (empty when there was none).
    QMap<QString, QString> lastQuery(const QString &method) const;
    Request last(const QString &method) const;
    Request lastRequest() const { return m_requests.isEmpty() ? Request{} : m_requests.last(); }
    // Wait (running the event loop) until at least n requests in all, or of the method, came in.
    bool waitForRequests(int n, int timeoutMs = 5000);
    bool waitFor(const QString &method, int n = 1, int timeoutMs = 10000);
    // Runs the event loop a little, so answers already sent reach the app.
    void settle(int ms = 50);
    // The bytes of streamed bodies written to the connections so far (what the
    // client's side of the network took; its kernel buffers included).
    qint64 streamedBytes() const { return m_streamed; }

    // Forgets the recorded requests only.
    void forget() { m_requests.clear(); }
    // Forgets the recorded requests, every answer, fault and the handler, and
    // the count of streamed bytes.
    void clear();

    // Form decoding of one query ("+" is a blank, then percent-decoding as UTF-8).
    static QList<QPair<QString, QString>> decodeQuery(const QByteArray &raw);

signals:
    void requestReceived(const FakeGateway::Request &request);

private:
    struct Fault
    {
        QString mode;
        int ms = 0;
    };
    void onConnection();
    void onReadable(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Answer &a);
    void forward(QTcpSocket *socket, const Request &r, int dropAfterMs = -1, int delayMs = 0);
    int dropMs(const Request &r) const; // -1 unless the method's fault is drop
    int slowMs(const Request &r) const; // 0 unless the method's fault is slow
    std::optional<Answer> answerFor(const Request &r);

    QTcpServer m_server;
    QNetworkAccessManager m_nam;
    QString m_upstream;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QString, Answer> m_answers;
    QHash<QString, QList<Answer>> m_queued;
    QHash<QString, Fault> m_faults;
    Handler m_handler;
    Answer m_default;
    bool m_holdAll = false;
    struct Held
    {
        QPointer<QTcpSocket> socket;
        Request request;
        std::optional<Answer> answer; // none: worked out on release
    };
    QList<Held> m_held;
    QList<Request> m_requests;
    qint64 m_streamed = 0;
};
