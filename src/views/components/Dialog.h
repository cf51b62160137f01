#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <functional>

#include <QQuickItem>

// Modal message pop-ups over the whole app: `alert` (one OK control) and
// `confirm` (cancel and OK). Each call opens a new dialog above the open ones; OK
// closes the dialog first and then runs onOK. The pop-up is drawn by
// DialogPopup.qml in the app's pop-up layer.
class Dialog
{
public:
    using Handler = std::function<void()>;

    // parent: the screen the message belongs to; none means the application. Either
    // way the dialog covers the whole app. Returns the pop-up, or none when no
    // window is up to show it.
    static QQuickItem *alert(const QString &text, QObject *parent = nullptr, bool modal = true, Handler onOK = {});
    static QQuickItem *confirm(const QString &text, QObject *parent = nullptr, bool modal = true, Handler onOK = {});
    // A modal confirmation whose two controls say what they do ("再次提交", "不提交").
    static QQuickItem *confirm(const QString &text, QObject *parent, const QString &okText, const QString &cancelText,
                               Handler onOK);
    // An alert that tells a state as it is now: its text is text() again on every
    // changed signal of source while the alert is open.
    template <class Source, class Signal>
    static QQuickItem *alertFollowing(std::function<QString()> text, QObject *parent, const Source *source, Signal changed)
    {
        QQuickItem *popup = alert(text(), parent);
        if (popup)
            QObject::connect(source, changed, popup, [popup, text] { popup->setProperty("text", text()); });
        return popup;
    }

    // The OK and cancel controls of a pop-up.
    static void okHandler(QQuickItem *popup);
    static void cancel(QQuickItem *popup);

    // Open dialogs, lowest first.
    static QList<QQuickItem *> openDialogs();

    // The item pop-ups are laid into: the app's "popupLayer", else the window of parent.
    static QQuickItem *layer(QObject *parent);

private:
    static QQuickItem *open(const QString &text, bool isAlert, QObject *parent, bool modal, Handler onOK);
};

// The QML face of Dialog: Core.Dialog.alert(text, parent, modal, onOK).
class DialogQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Dialog)
    QML_SINGLETON
public:
    explicit DialogQml(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QQuickItem *alert(const QString &text, QObject *parent = nullptr, bool modal = true,
                                  const QJSValue &onOK = {});
    Q_INVOKABLE QQuickItem *confirm(const QString &text, QObject *parent = nullptr, bool modal = true,
                                    const QJSValue &onOK = {});
    Q_INVOKABLE void okHandler(QQuickItem *popup) { Dialog::okHandler(popup); }
    Q_INVOKABLE void cancel(QQuickItem *popup) { Dialog::cancel(popup); }
};
