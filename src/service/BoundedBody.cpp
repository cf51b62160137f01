/*
 * Collects a reply's body as it arrives and gives up once it would pass the limit. Announced and
 * counted lengths both end in refuse(), which sets m_overLimit for good; take() drains the rest
 * and hands the bytes over.
 */
#include "service/BoundedBody.h"

#include <QNetworkReply>

#include <utility>

BoundedBody *BoundedBody::attach(QNetworkReply *reply, qint64 limit)
{
    return new BoundedBody(reply, limit);
}

BoundedBody::BoundedBody(QNetworkReply *reply, qint64 limit) : QObject(reply), m_reply(reply), m_limit(limit)
{
    reply->setReadBufferSize(bufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_limit)
            refuse();
    });
    connect(reply, &QNetworkReply::readyRead, this, &BoundedBody::readAvailable);
}

void BoundedBody::readAvailable()
{
    if (m_overLimit)
        return;
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    // A body of exactly the limit passes: with a limit of 100 and 60 held, 40 more are read but 41
    // are refused.
    if (m_bytes.size() + available > m_limit) {
        refuse();
        return;
    }
    m_bytes += m_reply->read(available);
}

void BoundedBody::refuse()
{
    if (m_overLimit)
        return;
    // Set before abort(), which can emit finished at once; a handler run from there must already
    // see overLimit().
    m_overLimit = true;
    m_bytes.clear();
    m_bytes.squeeze();
    if (m_reply->isRunning())
        m_reply->abort();
}

QByteArray BoundedBody::take()
{
    readAvailable();
    if (m_overLimit)
        return {};
    return std::exchange(m_bytes, QByteArray());
}
