/*
 * Requests picture bytes from LoadManager and passes them on as a base64 data URL, with an empty
 * URL for empty bytes.
 */
#include "views/components/RowImage.h"

#include "manager/LoadManager.h"

#include <QPointer>

QUrl RowImage::toSource(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    return QUrl(QStringLiteral("data:image;base64,") + QString::fromLatin1(bytes.toBase64()));
}

void RowImage::load(QObject *owner, const QString &url, const QString &savePath, const int *ticket, int expected,
                    std::function<void(const QUrl &)> show)
{
    QPointer<QObject> guard(owner);
    LoadManager::instance()->load(
        url, owner,
        [guard, ticket, expected, show](const QByteArray &bytes, const QVariantList &) {
            // The owner is checked first because ticket may point into it. A request made at
            // ticket 3 is dropped once the counter reads 4.
            if (!guard || *ticket != expected)
                return;
            show(toSource(bytes));
        },
        savePath);
}
