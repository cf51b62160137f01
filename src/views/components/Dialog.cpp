/*
 * Builds each pop-up from DialogPopup.qml, lays it into the host layer and keeps it, with its OK
 * handler, in one static list in opening order. The alert and confirm calls, from C++ or QML, end
 * in open, which adds the entry and tells Modals. okHandler and cancel share takeDialog, which
 * drops the entry, hides the pop-up and tells Modals; okHandler alone then runs the handler. A
 * pop-up destroyed some other way leaves a null entry, which prune removes.
 */
#include "views/components/Dialog.h"

#include "AppConfig.h"
#include "ViewControl.h"
#include "views/components/Modals.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
struct OpenDialog {
    // Turns null by itself when the pop-up is destroyed, for example along with its host.
    QPointer<QQuickItem> popup;
    Dialog::Handler onOK;
};
QList<OpenDialog> &dialogs()
{
    static QList<OpenDialog> list;
    return list;
}
void prune()
{
    dialogs().removeIf([](const OpenDialog &d) { return d.popup.isNull(); });
}
} // namespace

QQuickItem *Dialog::layer(QObject *parent)
{
    QQuickItem *app = ViewControl::i()->app();
    if (!app) {
        auto *item = qobject_cast<QQuickItem *>(parent);
        if (item && item->window())
            app = item->window()->contentItem();
    }
    if (!app)
        return nullptr;
    if (auto *l = app->findChild<QQuickItem *>(QStringLiteral("popupLayer")))
        return l;
    return app;
}

QQuickItem *Dialog::open(const QString &text, bool isAlert, QObject *parent, bool modal, Handler onOK)
{
    QQuickItem *host = layer(parent);
    QQmlEngine *engine = host ? qmlEngine(host) : nullptr;
    if (!engine && host)
        engine = qmlEngine(ViewControl::i()->app());
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Solvane/views/components/DialogPopup.qml")));
    // The application's size as taken at start; centred on the app, so at 0,0.
    AppConfig *config = AppConfig::i();
    // A configured size of 0 or less falls back to the host's: width 0 on a 390 wide host gives a
    // 390 wide pop-up.
    const qreal w = config->width() > 0 ? config->width() : host->width();
    const qreal h = config->height() > 0 ? config->height() : host->height();
    QObject *obj = component.createWithInitialProperties(
        {{QStringLiteral("text"), text}, {QStringLiteral("isAlert"), isAlert}, {QStringLiteral("modal"), modal},
         {QStringLiteral("width"), w}, {QStringLiteral("height"), h}},
        qmlContext(host) ? qmlContext(host) : engine->rootContext());
    auto *popup = qobject_cast<QQuickItem *>(obj);
    if (!popup) {
        qWarning("Dialog: %s", qPrintable(component.errorString()));
        delete obj;
        return nullptr;
    }
    // The object parent ties the pop-up's lifetime to the host; the item parent is what gets it
    // drawn.
    popup->setParent(host);
    popup->setParentItem(host);
    popup->setPosition({0, 0});
    prune();
    dialogs().append({popup, std::move(onOK)});
    Modals::i()->opened(popup, isAlert ? Modals::Alert : Modals::Confirmation);
    return popup;
}

QQuickItem *Dialog::alert(const QString &text, QObject *parent, bool modal, Handler onOK)
{
    return open(text, true, parent, modal, std::move(onOK));
}

QQuickItem *Dialog::confirm(const QString &text, QObject *parent, bool modal, Handler onOK)
{
    return open(text, false, parent, modal, std::move(onOK));
}

QQuickItem *Dialog::confirm(const QString &text, QObject *parent, const QString &okText, const QString &cancelText,
                            Handler onOK)
{
    QQuickItem *popup = open(text, false, parent, true, std::move(onOK));
    if (popup) {
        popup->setProperty("okText", okText);
        popup->setProperty("cancelText", cancelText);
    }
    return popup;
}

// Closes a listed pop-up and hands back its handler. A second tap on a pop-up already closed finds
// no entry, so nothing is closed or run twice.
static Dialog::Handler takeDialog(QQuickItem *popup, bool *found)
{
    *found = false;
    Dialog::Handler fn;
    for (qsizetype n = 0; n < dialogs().size(); ++n) {
        if (dialogs()[n].popup == popup) {
            // Moved out first, because removeAt destroys the entry and the handler in it.
            fn = std::move(dialogs()[n].onOK);
            dialogs().removeAt(n);
            *found = true;
            break;
        }
    }
    if (*found) {
        popup->setVisible(false);
        popup->setParentItem(nullptr);
        // Deferred, since the call can come from a control inside this pop-up whose own handler is
        // still running.
        popup->deleteLater();
        Modals::i()->closed(popup);
    }
    return fn;
}

void Dialog::okHandler(QQuickItem *popup)
{
    bool found = false;
    Handler fn = takeDialog(popup, &found);
    // The entry is gone by now, so the handler can open another dialog itself.
    if (found && fn)
        fn();
}

void Dialog::cancel(QQuickItem *popup)
{
    bool found = false;
    takeDialog(popup, &found);
}

QList<QQuickItem *> Dialog::openDialogs()
{
    prune();
    QList<QQuickItem *> items;
    for (const OpenDialog &d : dialogs())
        items << d.popup.data();
    return items;
}

static Dialog::Handler jsHandler(const QJSValue &fn)
{
    // An omitted or non-function argument gives an empty handler, which okHandler skips.
    if (!fn.isCallable())
        return {};
    return [fn]() mutable { fn.call(); };
}

QQuickItem *DialogQml::alert(const QString &text, QObject *parent, bool modal, const QJSValue &onOK)
{
    return Dialog::alert(text, parent, modal, jsHandler(onOK));
}

QQuickItem *DialogQml::confirm(const QString &text, QObject *parent, bool modal, const QJSValue &onOK)
{
    return Dialog::confirm(text, parent, modal, jsHandler(onOK));
}
