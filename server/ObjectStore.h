#pragma once

#include <QByteArray>
#include <QString>

// Stand-in of the cloud object store: form upload of a file under a key, plain download by key.
class ObjectStore
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
    };

    ObjectStore(QString root, QString token);

    Reply upload(const QByteArray &contentType, const QByteArray &body) const;
    Reply download(const QString &key) const;

    static constexpr qsizetype maxObjectSize = 8 * 1024 * 1024;

private:
    QString m_root;
    QString m_token;
};
