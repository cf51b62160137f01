// The steps of the booking road as a guest takes them on the shipped g3 home,
// against the stand-in server behind a recording pass-through, and a read-only
// look into the stand-in's order table to see what it really stored.
#pragma once

#include "tst_ui_order_harness.h"

#include "GatewayProcess.h"
#include "GatewayRecorder.h"
#include "ModelLocator.h"
#include "model/Hotel.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <functional>

// The orders as the stand-in keeps them in its SQLite file, opened read-only for
// each look so the server's own writes are never held up.
class StandInOrders
{
public:
    explicit StandInOrders(QString dataDir) : m_file(std::move(dataDir) + QStringLiteral("/gateway.db")) {}

    QStringList ids() const
    {
        QStringList out;
        query(QStringLiteral("SELECT room_order_id FROM orders ORDER BY room_order_id"), {},
              [&](const QSqlQuery &q) { out << q.value(0).toString(); });
        return out;
    }

    // Every column of one order (is_crs too, which the gateway does not answer).
    QVariantMap order(const QString &id) const
    {
        QVariantMap out;
        query(QStringLiteral("SELECT * FROM orders WHERE room_order_id = ?"), {id}, [&](const QSqlQuery &q) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                out.insert(r.fieldName(i), q.value(i));
        });
        return out;
    }

private:
    template <class Fn>
    void query(const QString &sql, const QVariantList &args, Fn row) const
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_file);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(sql);
                for (const QVariant &a : args)
                    q.addBindValue(a);
                if (q.exec())
                    while (q.next())
                        row(q);
                else
                    qWarning() << "stand-in query failed:" << q.lastError().text();
            } else {
                qWarning() << "stand-in data not readable:" << db.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QString m_file;
};

// What a guest types into the order form.
struct Guest
{
    QString contacter;
    QString mobile;
    QString email;
    QString note;
    int earliest = 1200;
    int latest = 1800;
};

class Road
{
public:
    ScreenHarness &h;
    QString folder;
    int step = 0;

    Road(ScreenHarness &harness, QString shots) : h(harness), folder(std::move(shots)) {}

    // A numbered picture of the current step.
    void shot(const char *what)
    {
        h.shoot(QStringLiteral("%1/%2_%3").arg(folder).arg(++step, 2, 10, QLatin1Char('0')).arg(QLatin1String(what)));
    }

    static void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> *out)
    {
        if (!root)
            return;
        if (root->objectName() == name)
            *out << root;
        for (QQuickItem *c : root->childItems())
            collect(c, name, out);
    }
    QList<QQuickItem *> all(const char *name)
    {
        QList<QQuickItem *> out;
        collect(h.currentScreen(), QString::fromLatin1(name), &out);
        return out;
    }
    QQuickItem *withText(const char *name, const QString &text)
    {
        for (QQuickItem *it : all(name))
            if (it->isVisible() && it->property("text").toString() == text)
                return it;
        return nullptr;
    }

    static QString hotelName(const char *id)
    {
        Hotel *hotel = ModelLocator::i()->getHotel(QString::fromLatin1(id));
        return hotel ? hotel->name() : QString();
    }

    // From wherever the app stands back to the home screen, nobody signed in and
    // no order in progress (a fresh start of the road).
    bool home()
    {
        h.closeDialogs();
        ViewControl::i()->toHome();
        ModelLocator::i()->setUser(nullptr);
        ModelLocator::i()->setOrder(nullptr);
        return h.waitForScreen("GroupHome3View");
    }

    // The home's city, through the city picker when it is another one.
    bool chooseCity(const QString &city)
    {
        if (h.text("citiesValue") == city)
            return true;
        if (!h.tap("cities") || !h.waitForScreen("WinChooseCity"))
            return false;
        QQuickItem *row = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *it) {
            if (it->objectName().startsWith(QLatin1String("cityRow_")) && it->property("text").toString() == city)
                row = it;
            for (QQuickItem *c : it->childItems())
                walk(c);
        };
        walk(h.currentScreen());
        if (!h.tap(row) || !h.waitForScreen("GroupHome3View"))
            return false;
        return h.text("citiesValue") == city;
    }

    bool search()
    {
        if (!h.press("searchBtn") || !h.waitForScreen("WinHotelSearchResult"))
            return false;
        return QTest::qWaitFor([&] { return h.item("hotels")->property("count").toInt() > 0; }, 10000);
    }

    // The hotel's row of the result list, then its detail with the room rows in.
    bool openHotel(const QString &name)
    {
        QQuickItem *row = nullptr;
        (void)QTest::qWaitFor([&] { return (row = withText("hotelName", name)) != nullptr; }, 5000);
        if (!h.tap(row) || !h.waitForScreen("WinHotelDetail"))
            return false;
        return QTest::qWaitFor([&] { return roomRow(QStringLiteral("高级双床房")) != nullptr; }, 10000);
    }

    // The room row of that room type (twin rooms always have rooms).
    QQuickItem *roomRow(const QString &roomName)
    {
        QQuickItem *label = withText("rname", roomName);
        return label ? label->parentItem() : nullptr;
    }
    QString roomText(const QString &roomName, const char *what)
    {
        QQuickItem *row = roomRow(roomName);
        QQuickItem *it = row ? ScreenHarness::findIn(row, QString::fromLatin1(what)) : nullptr;
        return it ? it->property("text").toString() : QString();
    }
    bool book(const QString &roomName)
    {
        QQuickItem *row = roomRow(roomName);
        QQuickItem *book = row ? ScreenHarness::findIn(row, QStringLiteral("book")) : nullptr;
        if (!book || !book->isVisible() || !book->isEnabled())
            return false;
        const QPoint p = h.centre(book);
        QTest::mousePress(h.win, Qt::LeftButton, {}, p);
        QTest::mouseRelease(h.win, Qt::LeftButton, {}, p);
        return true;
    }

    // The tab captions of the hotel detail, in order.
    QStringList tabCaptions()
    {
        QStringList out;
        QQuickItem *bar = h.item("actions");
        if (!bar)
            return out;
        for (int n = 0;; ++n) {
            QQuickItem *button = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, n));
            if (!button)
                return out;
            out << button->property("text").toString();
        }
    }

    // One arrival picker: the form's button, then the row of that hour.
    bool pickArrival(const char *button, int hhmm, const char *shotName)
    {
        if (!h.press(button) || !h.waitForScreen("WinChooseArriveTime"))
            return false;
        shot(shotName);
        if (!h.tap(h.item(QStringLiteral("time_%1").arg(hhmm))))
            return false;
        return h.waitForScreen("WinCreateOrder");
    }

    // The guest fills the form: contact data first, then the arrival times, so
    // the typed texts must come back when the form is made anew after each picker.
    bool fill(const Guest &g)
    {
        return h.type("contacter", g.contacter) && h.type("mobile", g.mobile) && h.type("email", g.email)
               && h.type("note", g.note) && pickArrival("earliestBtn", g.earliest, "arrive_earliest")
               && pickArrival("latestBtn", g.latest, "arrive_latest");
    }

    // The order number of the success text, or "" while there is none.
    QString successNumber()
    {
        QQuickItem *info = h.item("orderInfo");
        if (!info || !info->isVisible())
            return {};
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("订单号是 (\\S+) ，")).match(info->property("text").toString());
        return m.hasMatch() ? m.captured(1) : QString();
    }

    // Home, the lookup form with number and contact, and the detail it opens.
    bool lookUp(const QString &number, const QString &contact)
    {
        if (!h.tap("home") || !h.waitForScreen("GroupHome3View"))
            return false;
        if (!h.tap("actions_2") || !h.waitForScreen("WinOrderSearch"))
            return false;
        if (!h.type("roomOrderId", number) || !h.type("mobileOrEmail", contact))
            return false;
        shot("order_lookup");
        if (!h.press("searchBtn") || !h.waitForScreen("WinOrderDetail"))
            return false;
        return QTest::qWaitFor([&] { return h.text("roomOrderId") == number; }, 5000);
    }
};
