#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QVariant>

class QTcpSocket;

// A small HTTP server on loopback (a free port) that stands in for the gateway in
// tests. It records every request and answers from a table keyed by the gateway
// method (the last path segment: "/gateway/card_login" is "card_login").
//
//     FakeGateway gw;
//     AppConfig::i()->set_host(gw.host());
//     gw.reply("card_login", R"({"login_result":"0"})");
//     ... send ...
//     QVERIFY(gw.waitForRequests(1));
//     QCOMPARE(gw.lastQuery("card_login").value("card_no"), "8001");
//
// Unknown methods are answered with the default reply (status 200, body "{}").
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
        bool silent = false;      // never answer (for time-outs)
        QByteArray contentType = "application/json; charset=utf-8";
    };

    struct Request
    {
        QByteArray httpMethod;            // "GET"
        QString path;                     // "/gateway/card_login", decoded
        QString method;                   // "card_login"
        QByteArray rawQuery;              // as it came, still encoded
        QMap<QString, QString> query;     // form-decoded; a repeated name keeps its last value
        QList<QPair<QString, QString>> items; // form-decoded, in the order sent
    };

    explicit FakeGateway(QObject *parent = nullptr);
    ~FakeGateway() override;

    // "http://127.0.0.1:<port>", the value for host of AppConfig.
    QString host() const;
    QUrl url() const { return QUrl(host()); }
    quint16 port() const;

    // Every later request of the method gets this answer.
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

    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(const QString &method) const;
    int count(const QString &method) const { return requests(method).size(); }
    // The query of the last request of the method (empty when there was none).
    QMap<QString, QString> lastQuery(const QString &method) const;
    Request lastRequest() const { return m_requests.isEmpty() ? Request{} : m_requests.last(); }
    // Waits (running the event loop) until at least n requests have come in.
    bool waitForRequests(int n, int timeoutMs = 5000);
    // Forgets the recorded requests and every answer set.
    void clear();

    // Form decoding of one query ("+" is a blank, then percent-decoding as UTF-8).
    static QList<QPair<QString, QString>> decodeQuery(const QByteArray &raw);

signals:
    void requestReceived(const FakeGateway::Request &request);

private:
    void onConnection();
    void onReadable(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Answer &a);
    Answer answerFor(const QString &method);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QString, Answer> m_answers;
    QHash<QString, QList<Answer>> m_queued;
    Answer m_default;
    QList<Request> m_requests;
};
