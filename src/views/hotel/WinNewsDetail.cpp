/*
 * Shows one news record: init() copies its title and has LoadManager fetch the logo, while text()
 * builds the label from the record at each read. setScreenData() has to come before init(), which
 * does nothing without a News.
 */
#include "views/hotel/WinNewsDetail.h"

#include "manager/LoadManager.h"
#include "model/News.h"
#include "views/components/RowImage.h"

#include <QPointer>

void WinNewsDetail::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

News *WinNewsDetail::news() const
{
    return qobject_cast<News *>(m_screenData.value<QObject *>());
}

QObject *WinNewsDetail::newsObject() const
{
    return news();
}

void WinNewsDetail::init()
{
    News *n = news();
    if (!n)
        return;
    // The same cached file as the news row's.
    if (!n->logo().isEmpty()) {
        QPointer<WinNewsDetail> self(this);
        LoadManager::instance()->load(
            n->logoUrl(), this,
            [self](const QByteArray &bytes, const QVariantList &) {
                // The load may end after the screen is gone; the pointer is then null and the
                // bytes are dropped.
                if (!self)
                    return;
                self->m_img = RowImage::toSource(bytes);
                emit self->imgChanged();
            },
            QStringLiteral("news/") + n->logo());
    }
    m_title = n->title();
    // The text property notifies through this signal too.
    emit titleChanged();
}

QString WinNewsDetail::text() const
{
    News *n = news();
    if (!n)
        return {};
    // The title bar cuts a long title to one line: the label gives it whole.
    QStringList head;
    for (const QString &s : {n->show_date(), n->publisher()})
        if (!s.isEmpty())
            head << s;
    QStringList parts;
    // Title T, date D, publisher P and content C give "T\nD  P\n\nC"; without a title the date
    // line stands alone.
    if (!n->title().isEmpty())
        parts << n->title() + (head.isEmpty() ? QString() : QStringLiteral("\n") + head.join(QStringLiteral("  ")));
    else if (!head.isEmpty())
        parts << head.join(QStringLiteral("  "));
    parts << n->content();
    return parts.join(QStringLiteral("\n\n"));
}
