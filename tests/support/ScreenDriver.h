#pragma once

// The one way screen tests drive the real app: start its QML engine against a
// gateway (a FakeGateway or the stand-in), open a screen, find controls by
// objectName, press, tap and type as a guest would, wait, read what shows, and
// take named screenshots under build/screenshots/. See tests/support/README.md.

// What screen tests use next to it comes along.
#include "AppConfig.h"
#include "ModelLocator.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "model/RecordList.h"
#include "views/components/Dialog.h"

#include <QList>
#include <QPoint>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class QTemporaryDir;

class ScreenDriver
{
public:
    struct Options
    {
        QString host;                                      // the gateway's address
        QVariantMap config;                                // AppConfig properties set before start-up
        QStringList languages{QStringLiteral("zh-Hans-CN")}; // the device's languages
        bool plainHome = false; // a blank first screen (objectName "TestHome") instead of the chain's home
        QString configFile;     // read in place of the packaged configuration (before anything else reads it)
        int splashMinimumMs = 0;
        std::function<void(QQmlApplicationEngine &)> prepare; // on the engine before start-up (context properties)
    };

    ScreenDriver();
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver &) = delete;
    ScreenDriver &operator=(const ScreenDriver &) = delete;

    // Starts the app (once per test program) and waits for its window.
    bool start(const Options &options, QString *error = nullptr);
    bool start(const QString &host, QString *error = nullptr);
    // Closes dialogs and ends the engine.
    void stop();

    QQuickWindow *win = nullptr;
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    // The plain first screen of Options::plainHome.
    QUrl plainHomeUrl() const;

    // ---- Screens
    // The screen on top of the stack, and it as its C++ type.
    QQuickItem *top() const;
    template <class T> T *screen() const { return qobject_cast<T *>(top()); }
    // True when the top screen is of this file: "WinUserLogin" or a "qrc:/...qml" address.
    bool onScreen(const QString &screen) const;
    // Waits until that screen is on top and its transition is over.
    bool waitForScreen(const QString &screen, int timeoutMs = 5000) const;
    // Back to the first screen (nothing open), then the screen of url with data on it.
    bool open(const QString &url, const QVariant &data = {});
    // Back to the first screen with no dialog or loading panel up.
    void home();
    // Lets the stack's transition end.
    void settle() const;

    // ---- Finding
    // A visible control by objectName: on the top screen first, then anywhere in the
    // window (tab bars, pop-ups, web views); list rows are found too.
    QQuickItem *item(const QString &name) const;
    // Every visible control of the name under root (the top screen when null).
    QList<QQuickItem *> items(const QString &name, QQuickItem *root = nullptr) const;
    // Like item(), but also a hidden one (to check that it is hidden).
    QQuickItem *find(const QString &name) const;
    // The first item of the name under root, shown or not (parts of one list row).
    static QQuickItem *find(const QString &name, QQuickItem *root);
    bool visible(const QString &name) const { return item(name) != nullptr; }
    // Every item under root (the top screen when null) in the visual tree.
    QList<QQuickItem *> visualItems(QQuickItem *root = nullptr) const;
    template <class T> QList<T *> all(QQuickItem *root = nullptr) const
    {
        QList<T *> out;
        for (QQuickItem *c : visualItems(root))
            if (auto *t = qobject_cast<T *>(c))
                out << t;
        return out;
    }
    // The i-th button of a tab bar or other Container.
    QQuickItem *itemAt(const QString &container, int index) const;
    QPoint centre(QQuickItem *it) const;

    // ---- Moves. Each needs a visible control, runs afterMove() and answers whether
    // both went well (the reason is logged when not).
    // Touch-down on the control, then the finger slides off and lifts: only what acts
    // on touch-down ("on press") happens.
    bool press(const QString &name);
    bool press(QQuickItem *it);
    // Touch-down and lift on the control: what acts on release ("on tap") happens.
    bool tap(const QString &name);
    bool tap(QQuickItem *it);
    // Replaces what an input holds with text, as the keyboard's input method does.
    bool type(const QString &name, const QString &text);
    // Key presses, one by one, to whatever has the keyboard's focus.
    bool keys(const QString &typed);
    // The device's back key.
    bool back();
    // Touch-down alone and its lift, for tests that look in between.
    bool touchDown(const QString &name);
    bool lift();

    // Checked after every move: the screen on display is the stack's top level.
    bool showsTopLevel(QString *why = nullptr) const;
    // Checks that hold after every move; a test may add its own.
    std::function<bool(const QString &move, QString *why)> extraCheck;

    // ---- Waiting and reading
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000) const;
    // The control's text, or "<no NAME>".
    QString text(const QString &name) const;
    // The message of the top dialog as it shows, empty when none is open.
    QString alertText() const;
    int dialogCount() const;
    bool waitForAlert(int timeoutMs = 5000) const;
    // Taps OK on the top dialog.
    bool pressAlertOk();
    void closeDialogs() const;

    // build/screenshots/<name>.png, once the screen has settled.
    void shoot(const QString &name) const;

private:
    bool afterMove(const QString &move);
    bool fail(const QString &move, const QString &why) const;

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<QTemporaryDir> m_dir;
    QPoint m_downAt;
    bool m_plainHome = false;
};

// A test main for screens with the embedded web view. The library prepares the
// web view before any application object; WebEngine still refuses to start as
// root with its sandbox on, so a test run as root switches it off (tests only).
#include <QGuiApplication>
#include <QStandardPaths>
#include <QtTest>
#include <unistd.h>
#define SOLVANE_SCREEN_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char *argv[])                                                                        \
    {                                                                                                        \
        if (geteuid() == 0)                                                                                  \
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");                                           \
        QGuiApplication app(argc, argv);                                                                     \
        QStandardPaths::setTestModeEnabled(true);                                                            \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
