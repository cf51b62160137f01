// The app started for screen tests of the order and login screens: the real
// Main.qml and start-up against a loopback fake gateway, a plain first screen,
// and helpers that press, type and read as a user would.
#pragma once

#include "AppConfig.h"
#include "FakeGateway.h"
#include "ModelLocator.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "model/Order.h"
#include "service/JsonService.h"
#include "views/components/Dialog.h"
#include "views/components/LoadingPanel.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class ScreenHarness
{
public:
    QTemporaryDir dir;
    FakeGateway gw;
    QQmlApplicationEngine *engine = nullptr;
    QQuickWindow *win = nullptr;

    QUrl homeUrl() const { return QUrl::fromLocalFile(dir.filePath(QStringLiteral("TestHome.qml"))); }

    // Before anything touches the configuration or the app state. With a host (the
    // stand-in server) the app starts on its own home screen; without one it talks
    // to the fake gateway and starts on a plain test home.
    bool start(const QString &host = {},
               const QByteArray &hotelList = R"({"hotels":[{"hotel_id":"11","name":"澜庭酒店人民广场店","city_code":"310100","allow_anonymous":true}]})")
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!dir.isValid())
            return false;
        QFile packaged(QStringLiteral(":/vendor/config.xml"));
        if (!packaged.open(QIODevice::ReadOnly))
            return false;
        QByteArray xml = packaged.readAll();
        const qsizetype a = xml.indexOf("<host>"), b = xml.indexOf("</host>");
        xml.replace(a, b - a, "<host>" + (host.isEmpty() ? gw.host() : host).toUtf8());
        QFile cfg(dir.filePath(QStringLiteral("config.xml")));
        if (!cfg.open(QIODevice::WriteOnly))
            return false;
        cfg.write(xml);
        cfg.close();
        QFile home(dir.filePath(QStringLiteral("TestHome.qml")));
        if (!home.open(QIODevice::WriteOnly))
            return false;
        home.write("import QtQuick\nItem { objectName: \"TestHome\"; width: parent ? parent.width : 0;"
                   " height: parent ? parent.height : 0 }\n");
        home.close();

        AppConfig::setConfigPath(cfg.fileName());
        Solvane::setUiLanguages({QStringLiteral("zh-CN")});
        Solvane::setSplashMinimumMs(0);
        if (host.isEmpty()) {
            ModelLocator::setCityNameLookup([](const QString &) { return QStringLiteral("上海市"); });
            gw.reply(QStringLiteral("get_sub_hotel_list"), hotelList);
        }
        engine = new QQmlApplicationEngine;
        QString error;
        if (!Solvane::i()->startUp(engine, &error)) {
            qWarning() << error;
            return false;
        }
        win = Solvane::i()->window();
        if (!win || !QTest::qWaitForWindowExposed(win))
            return false;
        if (!host.isEmpty())
            return QTest::qWaitFor([&] { return ModelLocator::i()->hotelList()->count() > 0; }, 10000);
        ViewControl::i()->setFirstScreen(homeUrl());
        return QTest::qWaitFor([&] { return ModelLocator::i()->getHotel(QStringLiteral("11")) != nullptr; });
    }

    void stop()
    {
        closeDialogs();
        delete engine;
        engine = nullptr;
    }

    // Every case starts on the home screen, nobody signed in, no order, no dialog.
    void clean()
    {
        closeDialogs();
        ViewControl::i()->setFirstScreen(homeUrl());
        settle();
        ModelLocator::i()->setUser(nullptr);
        ModelLocator::i()->setOrder(nullptr);
        AppConfig::i()->set_isIOS(false);
        AppConfig::i()->set_only_crs(false);
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        gw.clear();
    }

    void closeDialogs()
    {
        for (QQuickItem *d : Dialog::openDialogs())
            Dialog::cancel(d);
        LoadingPanel::hide();
        QCoreApplication::processEvents();
    }

    // Lets the stack's transition end, so that only the new screen is up.
    void settle()
    {
        QObject *stack = win->findChild<QObject *>(QStringLiteral("stack"));
        (void)QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 3000);
        QCoreApplication::processEvents();
    }

    bool onScreen(const char *qmlName)
    {
        return ViewControl::i()->currentUrl().toString().endsWith(QLatin1Char('/') + QLatin1String(qmlName) + ".qml");
    }
    bool waitForScreen(const char *qmlName)
    {
        const bool ok = QTest::qWaitFor([&] { return onScreen(qmlName); }, 5000);
        settle();
        return ok;
    }

    // The control of the top screen, else anywhere in the window (dialogs). The
    // visual tree is searched, so list rows are found too.
    static QQuickItem *findIn(QQuickItem *root, const QString &name)
    {
        if (!root)
            return nullptr;
        if (root->objectName() == name)
            return root;
        for (QQuickItem *c : root->childItems())
            if (QQuickItem *f = findIn(c, name))
                return f;
        return nullptr;
    }
    QQuickItem *currentScreen()
    {
        QObject *stack = win->findChild<QObject *>(QStringLiteral("stack"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    QQuickItem *item(const QString &name)
    {
        if (QQuickItem *f = findIn(currentScreen(), name))
            return f;
        QQuickItem *popups = win->findChild<QQuickItem *>(QStringLiteral("popupLayer"));
        if (QQuickItem *f = findIn(popups, name))
            return f;
        return win->findChild<QQuickItem *>(name);
    }
    QQuickItem *item(const char *name) { return item(QString::fromLatin1(name)); }
    QString text(const char *name)
    {
        QQuickItem *it = item(name);
        return it ? it->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }
    QPoint centre(QQuickItem *it) { return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint(); }

    // Touch-down and lift on the control's centre.
    bool tap(const char *name)
    {
        QQuickItem *it = item(name);
        if (!it || !it->isVisible())
            return false;
        QTest::mouseClick(win, Qt::LeftButton, {}, centre(it));
        return true;
    }
    bool tap(QQuickItem *it)
    {
        if (!it || !it->isVisible())
            return false;
        QTest::mouseClick(win, Qt::LeftButton, {}, centre(it));
        return true;
    }
    // Touch-down only (controls that act on press), lifted right after.
    bool press(const char *name)
    {
        QQuickItem *it = item(name);
        if (!it || !it->isVisible())
            return false;
        const QPoint p = centre(it);
        QTest::mousePress(win, Qt::LeftButton, {}, p);
        QTest::mouseRelease(win, Qt::LeftButton, {}, p);
        return true;
    }

    // Replaces what the input holds with `typed`, as the keyboard's input method does.
    bool type(const char *name, const QString &typed)
    {
        QQuickItem *it = item(name);
        if (!it || !it->isVisible())
            return false;
        QTest::mouseClick(win, Qt::LeftButton, {}, centre(it));
        if (!it->hasActiveFocus())
            return false;
        QTest::keyClick(win, Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty()) {
            QTest::keyClick(win, Qt::Key_Delete);
        } else {
            QInputMethodEvent ev;
            ev.setCommitString(typed);
            QGuiApplication::sendEvent(it, &ev);
        }
        return it->property("text").toString() == typed;
    }

    // The top dialog's message, or "<none>".
    QString alertText()
    {
        const auto open = Dialog::openDialogs();
        if (open.isEmpty())
            return QStringLiteral("<none>");
        auto *label = open.last()->findChild<QQuickItem *>(QStringLiteral("message"));
        return label ? label->property("text").toString() : QString();
    }
    int dialogCount() { return int(Dialog::openDialogs().size()); }
    bool waitForAlert() { return QTest::qWaitFor([&] { return dialogCount() > 0; }, 5000); }
    bool pressAlertOk()
    {
        const auto open = Dialog::openDialogs();
        if (open.isEmpty())
            return false;
        auto *ok = open.last()->findChild<QQuickItem *>(QStringLiteral("alertOkBtn"));
        return tap(ok);
    }

    void shoot(const QString &name)
    {
        settle();
        const QString path = QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/") + name + QStringLiteral(".png");
        QDir().mkpath(QFileInfo(path).absolutePath());
        win->grabWindow().save(path);
    }

    // An order in progress as a room-type row starts it.
    Order *startOrder(const QString &hotelId = QStringLiteral("11"))
    {
        ModelLocator *ml = ModelLocator::i();
        ml->setCurrentHotelId(hotelId);
        ml->resetOrder();
        Order *o = ml->order();
        o->set_room_type_id(3);
        o->set_room_type_name(QStringLiteral("豪华大床房"));
        o->set_total_order_money(596);
        return o;
    }
};
