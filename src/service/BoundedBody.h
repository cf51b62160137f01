#pragma once

#include <QByteArray>
#include <QObject>

class QNetworkReply;

// Reads a reply's body into memory up to a limit, and no further. Qt's network
// thread buffers whatever the socket delivers unless the reply's read buffer is
// bounded; with it bounded and read as it arrives, the client never takes more
// than the limit and a few buffers, however long the server keeps sending. A body
// announced, or found, to be longer than the limit aborts the reply.
//
//     auto *body = BoundedBody::attach(reply, limit);   // right after get()
//     ... in finished: body->overLimit() ? refuse : use body->take()
class BoundedBody : public QObject
{
    Q_OBJECT
public:
    // The reply's read buffer. The network thread reads ahead of it into pieces
    // of Qt's own socket buffer (64 KiB), so what the client takes from the
    // network past the limit stays under readAheadBytes.
    static constexpr qint64 bufferBytes = 64 * 1024;
    static constexpr qint64 readAheadBytes = 4 * bufferBytes;

    // Owned by the reply; attach before the event loop runs again.
    static BoundedBody *attach(QNetworkReply *reply, qint64 limit);

    // The body read so far, with what is still waiting in the reply (within the limit).
    QByteArray take();
    bool overLimit() const { return m_overLimit; }
    qint64 limit() const { return m_limit; }

private:
    BoundedBody(QNetworkReply *reply, qint64 limit);
    void readAvailable();
    void refuse();

    QNetworkReply *m_reply;
    qint64 m_limit;
    QByteArray m_bytes;
    bool m_overLimit = false;
};
