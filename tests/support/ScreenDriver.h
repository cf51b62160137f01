#pragma once

// Drives the real app on its screens in a screen test: the start-up against a
// gateway, finding controls by objectName, presses on the window, screenshots.
// Header only, for the search and hotel screen tests.

#include "AppConfig.h"
#include "ModelLocator.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "model/RecordList.h"
#include "views/components/Dialog.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <unistd.h>

class ScreenDriver
{
public:
    QQmlApplicationEngine engine;
    QQuickWindow *win = nullptr;

    bool start(const QString &host, QString *error)
    {
        AppConfig::i()->set_host(host);
        Solvane::setUiLanguages({QStringLiteral("zh-Hans-CN")});
        Solvane::setSplashMinimumMs(0);
        if (!Solvane::i()->startUp(&engine, error))
            return false;
        win = Solvane::i()->window();
        return QTest::qWaitForWindowExposed(win);
    }

    QQuickItem *top() const
    {
        QObject *nav = ViewControl::i()->navigator();
        return nav ? nav->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    template <class T> T *screen() const { return qobject_cast<T *>(top()); }

    // Every item under root in the visual tree (list delegates have no QObject
    // parent in the screen, so findChildren misses them).
    static void collect(QQuickItem *root, QList<QQuickItem *> &out)
    {
        for (QQuickItem *c : root->childItems()) {
            out << c;
            collect(c, out);
        }
    }
    QList<QQuickItem *> visualItems(QQuickItem *root = nullptr) const
    {
        QList<QQuickItem *> out;
        if (!root)
            root = top();
        if (root)
            collect(root, out);
        return out;
    }
    template <class T> QList<T *> all(QQuickItem *root = nullptr) const
    {
        QList<T *> out;
        for (QQuickItem *c : visualItems(root))
            if (auto *t = qobject_cast<T *>(c))
                out << t;
        return out;
    }
    // Visible controls of the top screen by objectName (visible up to the window).
    QList<QQuickItem *> items(const QString &name, QQuickItem *root = nullptr) const
    {
        QList<QQuickItem *> out;
        for (QQuickItem *c : visualItems(root))
            if (c->objectName() == name && c->isVisible())
                out << c;
        return out;
    }
    // A visible control of the top screen, else of the window (tab buttons and
    // web views live outside the screen).
    QQuickItem *item(const QString &name) const
    {
        if (auto found = items(name); !found.isEmpty())
            return found.first();
        if (auto found = items(name, win->contentItem()); !found.isEmpty())
            return found.first();
        return nullptr;
    }
    QString text(const QString &name) const
    {
        QQuickItem *it = item(name);
        return it ? it->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    QPoint centre(QQuickItem *it) const { return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint(); }
    // Touch-down only, then lift: what an "on press" control sees first.
    void press(QQuickItem *it) const
    {
        QTest::mousePress(win, Qt::LeftButton, {}, centre(it));
        QTest::mouseRelease(win, Qt::LeftButton, {}, centre(it));
    }
    bool press(const QString &name) const
    {
        QQuickItem *it = item(name);
        if (!it)
            return false;
        press(it);
        return true;
    }
    // Waits until the stack's top screen is of the URL and has been created.
    bool waitForScreen(const char *url, int timeoutMs = 5000) const
    {
        const QUrl u(QString::fromLatin1(url));
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            if (ViewControl::i()->currentUrl() == u && top() && top()->window()
                && QString::fromUtf8(top()->metaObject()->className()).contains(u.fileName().section('.', 0, 0))
                && !ViewControl::i()->navigator()->property("busy").toBool()) // the transition is over
                return true;
            QTest::qWait(10);
        }
        return false;
    }
    void settle(int ms = 450) const { QTest::qWait(ms); } // the stack's transition

    QString alertText() const
    {
        const auto open = Dialog::openDialogs();
        return open.isEmpty() ? QString() : open.last()->property("text").toString();
    }
    void closeDialogs() const
    {
        for (QQuickItem *d : Dialog::openDialogs())
            Dialog::cancel(d);
    }
    // Back to the home screen, then the screen of url with data on top of it.
    bool open(const char *url, const QVariant &data = {})
    {
        closeDialogs();
        ViewControl::i()->popToFirst();
        settle();
        ViewControl::i()->push(url, data);
        if (!waitForScreen(url))
            return false;
        settle();
        return true;
    }

    void shoot(const QString &name) const
    {
        QDir().mkpath(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots"));
        win->grabWindow().save(QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/%1.png").arg(name));
    }
};

// A test main for screens with the embedded web view. The library prepares the
// web view before any application object; WebEngine still refuses to start as
// root with its sandbox on, so a test run as root switches it off (tests only).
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
