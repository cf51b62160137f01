#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

// A loopback HTTP server for gateway tests: records every request (HTTP method,
// gateway method and decoded query) and answers from a table, by gateway method.
// With hold on, answers wait until the test releases them, in any order.
class RecordingServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString httpMethod;             // "GET"
        QString path;                   // "/gateway/card_login"
        QString method;                 // "card_login"
        QMap<QString, QString> query;   // decoded names and values
        QList<QString> names;           // query names in order, duplicates kept
    };

    explicit RecordingServer(QObject *parent = nullptr);
    ~RecordingServer() override;

    bool start();
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    // The body answered for a gateway method; "{}" when none is set.
    void setAnswer(const QString &method, const QByteArray &body);
    // A body worked out per request; wins over the table when set.
    using Handler = std::function<QByteArray(const Request &)>;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    void setHold(bool hold) { m_hold = hold; }
    int heldCount() const;
    // Answers the i-th request still held (in arrival order), with a body of its own
    // or the table's.
    void release(int i, const QByteArray &body = QByteArray());

    QList<Request> requests() const { return m_requests; }
    QList<Request> requestsFor(const QString &method) const;
    void clear() { m_requests.clear(); }
    // Runs the event loop until n requests in all have arrived.
    bool waitForRequests(int n, int timeoutMs = 5000);
    // Runs the event loop until every answered socket has been written out and closed.
    void settle(int ms = 50);

signals:
    void requestReceived();

private:
    void onConnection();
    void onReadable(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request, const QByteArray &body);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_answers;
    Handler m_handler;
    bool m_hold = false;
    QList<Request> m_requests;
    struct Held
    {
        QPointer<QTcpSocket> socket;
        Request request;
    };
    QList<Held> m_held;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
