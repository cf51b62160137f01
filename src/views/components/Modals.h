#pragma once

#include "util/Singleton.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

// The modal pop-ups that are open: alerts, confirmations and the busy panel, in
// the order they opened (the last stands on top). While any is open:
// - it holds the keyboard focus, and the app's key filter lets no key through to
//   the screens below;
// - the device back key acts on the top one (`back`);
// - embedded web views, which the platform draws above the whole app, hide
//   (`activeChanged`), so no pop-up ends up under a map.
// Dialog and LoadingPanel report here; nothing else needs to.
class Modals : public Singleton<Modals>
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    enum Kind { Alert, Confirmation, Busy };

    void opened(QQuickItem *popup, Kind kind);
    void closed(QQuickItem *popup);

    bool active() const;
    QQuickItem *top() const;
    // The device back key while a pop-up is open: an alert as its OK, a
    // confirmation as its cancel, the busy panel nothing.
    void back();

signals:
    void activeChanged(bool active);

private:
    friend class Singleton<Modals>;
    Modals() = default;
    struct Open {
        QPointer<QQuickItem> popup;
        Kind kind;
    };
    void prune();
    void settle();

    QList<Open> m_open;
    bool m_active = false;
    // What had the keyboard focus before the first pop-up took it.
    QPointer<QQuickItem> m_focusBefore;
};
