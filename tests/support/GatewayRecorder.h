#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A loopback pass-through in front of a real gateway (the stand-in server): the
// app talks to host(), every GET is recorded and forwarded upstream, and the
// upstream answer goes back as it came. Tests read what the app actually sent
// while the answers stay the server's own.
class GatewayRecorder : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString path;                          // "/gateway/search_hotel_rates", decoded
        QString method;                        // "search_hotel_rates"; empty outside /gateway/
        QByteArray rawQuery;                   // as sent
        QList<QPair<QString, QString>> items;  // decoded, in order, repeats kept
        QString value(const QString &name) const;
        bool has(const QString &name) const;
        QStringList values(const QString &name) const;
    };

    explicit GatewayRecorder(const QString &upstream, QObject *parent = nullptr);

    QString host() const; // "http://127.0.0.1:<port>"
    QList<Request> requests(const QString &method) const;
    int count(const QString &method) const { return int(requests(method).size()); }
    Request last(const QString &method) const;
    // Runs the event loop until the method has been asked n times in all.
    bool waitFor(const QString &method, int n, int timeoutMs = 10000);
    void clear() { m_requests.clear(); }

private:
    void onReadable(QTcpSocket *socket);

    QString m_upstream;
    QTcpServer m_server;
    QNetworkAccessManager m_nam;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
};
