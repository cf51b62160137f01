#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The multipart form body of an upload to the cloud object store.
class UploadPostHelper
{
public:
    // 32 letters "a" to "y", drawn on the first call and kept for the run.
    static QString getBoundary();

    // The body: one part per form field (with "Filename" set to the file name), the
    // file part, the "Upload" part and the closing delimiter.
    static QByteArray getPostData(const QString &fileName, const QByteArray &bytes, QVariantMap fields = {});

    // The same with a given boundary.
    static QByteArray postData(const QByteArray &boundary, const QString &fileName, const QByteArray &bytes,
                               QVariantMap fields);
};
