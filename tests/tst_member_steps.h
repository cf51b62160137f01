// The member-center screens against the real stand-in, with the loopback fake in
// front of it: the fake records what the app sends and breaks single methods
// where a failure must be forced; everything else is the stand-in's own answer.
#pragma once

#include "FakeGateway.h"
#include "GatewayProcess.h"
#include "ScreenDriver.h"

#include "ModelLocator.h"
#include "ServiceControl.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "service/JsonService.h"
#include "service/UserManager.h"
#include "util/SysUtil.h"

#include <QFileInfo>
#include <QtTest>

class MemberScreens
{
public:
    GatewayProcess server;
    FakeGateway gw;
    ScreenDriver ui;

    static constexpr const char *usercenter = "qrc:/Solvane/views/usercenter/";
    static QString screenUrl(const char *name) { return QLatin1String(usercenter) + QLatin1String(name) + QStringLiteral(".qml"); }

    bool start()
    {
        if (!server.start()) {
            qWarning() << server.errorString();
            return false;
        }
        gw.forwardTo(server.url());
        ScreenDriver::Options o;
        o.host = gw.host();
        o.plainHome = true;
        QString error;
        if (!ui.start(o, &error)) {
            qWarning() << error;
            return false;
        }
        return ui.waitFor([] { return ModelLocator::i()->hotelList()->count() > 0; }, 10000);
    }
    void stop()
    {
        ui.stop();
        server.stop();
    }

    // Every case: the stand-in's data as seeded, nobody signed in, no order, no
    // gift cache, the stores empty, on the first screen.
    bool clean()
    {
        ui.home();
        gw.clear();
        gw.forwardTo(server.url());
        ModelLocator::i()->setUser(nullptr);
        ModelLocator::i()->setOrder(nullptr);
        ServiceControl::i()->set_cache_gifts(nullptr);
        AppConfig::i()->set_isIOS(false);
        JsonService::setTimeoutMs(JsonService::defaultTimeoutMs);
        SysUtil::deleteCookie(QString::fromLatin1(ViewControl::SAVED_CARD_NO));
        SysUtil::deleteCookie(QString::fromLatin1(ViewControl::SAVED_PASSWORD));
        return server.reset();
    }

    // Signs a member in as the login does, without the screen.
    bool signIn(const QString &cardNo, const QString &password)
    {
        ModelLocator::i()->setUser(nullptr);
        UserManager::signIn(cardNo, password, {});
        return ui.waitFor([] { return ModelLocator::i()->user() != nullptr; }, 5000);
    }
    // Signs the member in and opens the hub as the home screen's member control does.
    bool hub(const QString &cardNo, const QString &password)
    {
        if (!signIn(cardNo, password))
            return false;
        ViewControl::i()->toUserHome();
        return ui.waitForScreen(QStringLiteral("WinUserCenter"));
    }

    static QStringList levelNames()
    {
        QStringList names;
        for (const QUrl &u : ViewControl::i()->levelUrls())
            names << QFileInfo(u.path()).baseName();
        return names;
    }
    // Waits until no request is under way and the answers have been handled.
    bool idle(int timeoutMs = 8000)
    {
        const bool ok = ui.waitFor([] { return NetworkActivity::instance()->pending() == 0; }, timeoutMs);
        QTest::qWait(50);
        return ok;
    }
    // The row at index of a list on the top screen (delegates are named "<prefix>_<index>").
    QQuickItem *row(const char *prefix, int index) const
    {
        return ui.item(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(index));
    }
    int selectedRow(const char *list) const
    {
        QQuickItem *l = ui.find(QLatin1String(list));
        return l ? l->property("selectedRow").toInt() : -2;
    }
    int count(const char *list) const
    {
        QQuickItem *l = ui.find(QLatin1String(list));
        return l ? l->property("count").toInt() : -1;
    }
};
