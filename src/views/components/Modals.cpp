#include "views/components/Modals.h"

#include "views/components/Dialog.h"

#include <QQuickWindow>

void Modals::prune()
{
    m_open.removeIf([](const Open &o) { return o.popup.isNull() || !o.popup->parentItem(); });
}

bool Modals::active() const
{
    for (const Open &o : m_open)
        if (o.popup && o.popup->parentItem())
            return true;
    return false;
}

QQuickItem *Modals::top() const
{
    for (qsizetype n = m_open.size() - 1; n >= 0; --n)
        if (m_open[n].popup && m_open[n].popup->parentItem())
            return m_open[n].popup;
    return nullptr;
}

void Modals::opened(QQuickItem *popup, Kind kind)
{
    if (!popup)
        return;
    prune();
    if (!m_active) {
        QQuickWindow *w = popup->window();
        m_focusBefore = w ? w->activeFocusItem() : nullptr;
    }
    m_open.append({popup, kind});
    // A pop-up destroyed with its window never reports its close.
    connect(popup, &QObject::destroyed, this, [this]() {
        prune();
        settle();
    });
    // The pop-up takes the keys: a text field below must not go on taking typing.
    popup->forceActiveFocus(Qt::PopupFocusReason);
    settle();
}

void Modals::closed(QQuickItem *popup)
{
    m_open.removeIf([popup](const Open &o) { return o.popup == popup; });
    prune();
    if (QQuickItem *t = top())
        t->forceActiveFocus(Qt::PopupFocusReason);
    settle();
}

void Modals::settle()
{
    const bool now = active();
    if (now == m_active)
        return;
    m_active = now;
    if (!now) {
        // Back to the control that had the focus, when it is still on display.
        if (QQuickItem *f = m_focusBefore; f && f->window() && f->isVisible())
            f->forceActiveFocus(Qt::OtherFocusReason);
        m_focusBefore = nullptr;
    }
    emit activeChanged(now);
}

void Modals::back()
{
    prune();
    if (m_open.isEmpty())
        return;
    const Open o = m_open.last();
    if (o.kind == Alert)
        Dialog::okHandler(o.popup);
    else if (o.kind == Confirmation)
        Dialog::cancel(o.popup);
}
