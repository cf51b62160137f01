#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <functional>

#include <QQuickItem>
class QTimer;

// The one app-wide busy panel. `alert` closes any open panel, opens a new one and
// arms the auto-hide (60 s); `hide` closes whatever panel is open.
class LoadingPanel
{
public:
    static constexpr int defaultTimeoutMs = 60000;
    // onClose runs when that panel closes, for whatever reason; it receives the panel.
    using CloseHandler = std::function<void(QQuickItem *panel)>;

    static void alert(QObject *parent, bool modal = true, CloseHandler onClose = {});
    static void hide();
    static QQuickItem *panel();
    static QTimer *timer();

    // Tests shorten the auto-hide; the shipped value stays 60 s.
    static void setTimeoutMs(int ms);
    static int timeoutMs();

private:
    static void loadTimeout();
};

// The QML face: Core.LoadingPanel.alert(parent, modal, onClose), .hide().
class LoadingPanelQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadingPanel)
    QML_SINGLETON
public:
    explicit LoadingPanelQml(QObject *parent = nullptr);
    Q_INVOKABLE void alert(QObject *parent, bool modal = true, const QJSValue &onClose = {});
    Q_INVOKABLE void hide() { LoadingPanel::hide(); }
};
