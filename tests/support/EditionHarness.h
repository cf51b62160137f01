#pragma once

// The real app started with one client edition's home style, in front of the real
// stand-in through the loopback fake (which records what the app sent and can hold
// or break a path): taps and presses on the window, the moves they ask for, the
// pages and numbers handed to the system, and exit.

#include "FakeGateway.h"
#include "GatewayProcess.h"
#include "ScreenDriver.h"
#include "views/HomeView.h"

#include <QDesktopServices>
#include <QtTest>
#include <algorithm>

class EditionUrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

struct EditionHarness {
    GatewayProcess server;
    FakeGateway gw;
    ScreenDriver d;
    EditionUrlSink sink;
    int exits = 0;
    QList<QPair<QUrl, QVariant>> pushes;

    // Starts the stand-in and the app on the home of style; name is the chain's
    // name as its own configuration would carry it.
    bool start(const QString &style, const QString &name, QString *error)
    {
        if (!server.start()) {
            *error = server.errorString();
            return false;
        }
        gw.forwardTo(server.url());
        HomeView::setExitFunction([this]() { ++exits; });
        for (const char *scheme : {"tel", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &sink, "open");
        QObject::connect(ViewControl::i(), &ViewControl::pushRequested, &sink,
                         [this](const QUrl &url, const QVariant &data) { pushes << qMakePair(url, data); });
        ScreenDriver::Options o;
        o.host = gw.host();
        o.config = {{QStringLiteral("home_style"), style}, {QStringLiteral("name"), name}};
        return d.start(o, error);
    }
    void stop()
    {
        d.stop();
        for (const char *scheme : {"tel", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        server.stop();
    }

    // A new home on an empty stack, nothing recorded.
    void freshHome()
    {
        d.home();
        pushes.clear();
        sink.opened.clear();
        exits = 0;
    }

    // The home's own visible controls named btn*, in reading order (rows, then columns).
    QStringList controlOrder() const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *it : d.visualItems())
            if (it->objectName().startsWith(QLatin1String("btn")) && it->isVisible() && it->height() > 0)
                found << it;
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToScene(QPointF()), pb = b->mapToScene(QPointF());
            if (qAbs(pa.y() - pb.y()) > 2)
                return pa.y() < pb.y();
            return pa.x() < pb.x();
        });
        QStringList names;
        for (QQuickItem *it : found)
            names << it->objectName();
        return names;
    }

    // What one control does on touch-down alone, and then on lifting the finger on it.
    struct Acts {
        bool shown = false;
        int pushesOnPress = 0, openedOnPress = 0, exitsOnPress = 0;
        QUrl pushed;
        QVariant pushedData;
        QUrl opened;
        int exits = 0;
    };
    Acts actOn(const QString &name)
    {
        Acts a;
        if (!d.touchDown(name))
            return a;
        a.shown = true;
        a.pushesOnPress = int(pushes.size());
        a.openedOnPress = int(sink.opened.size());
        a.exitsOnPress = exits;
        d.lift();
        if (!pushes.isEmpty()) {
            a.pushed = pushes.first().first;
            a.pushedData = pushes.first().second;
        }
        a.opened = sink.opened.value(0);
        a.exits = exits;
        return a;
    }

    // The screen of a move exists in this build (some come with other work).
    static bool built(const QString &url) { return QFile::exists(QUrl(url).path().prepend(QLatin1Char(':'))); }
};
