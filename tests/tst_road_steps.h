// The steps of the booking road as a guest takes them on the shipped g3 home,
// against the stand-in server with the loopback fake recording in front of it, and a read-only
// look into the stand-in's order table to see what it really stored.
#pragma once

#include "FakeGateway.h"
#include "GatewayProcess.h"
#include "ModelLocator.h"
#include "ScreenDriver.h"
#include "model/Hotel.h"
#include "model/SearchCondition.h"
#include "views/booking/DateRenderer.h"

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

    // The number of rows an SQL count gives (questions stored, for instance).
    int count(const QString &sql, const QVariantList &args = {}) const
    {
        int n = -1;
        query(sql, args, [&](const QSqlQuery &q) { n = q.value(0).toInt(); });
        return n;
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

inline const QString kTwin = QStringLiteral("高级双床房");
inline const QString kAndroidNote = QStringLiteral(" 来自安卓App");

inline QString day(int offset) { return QDate::currentDate().addDays(offset).toString(Qt::ISODate); }

// A price label ("￥633") as a number; -1 when it holds none.
inline double roadMoney(QString text)
{
    text.remove(QStringLiteral("￥"));
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : -1;
}

// Room type ids are the hotel id × 10 + the type's place in this list.
inline int roomTypeId(const QString &hotelId, const QString &roomName)
{
    static const QStringList names = {QStringLiteral("高级大床房"), kTwin, QStringLiteral("豪华景观房"),
                                      QStringLiteral("行政套房")};
    return hotelId.toInt() * 10 + int(names.indexOf(roomName)) + 1;
}

// What the stored order must hold besides what the guest typed.
struct Booked
{
    QString hotelId;
    QString roomName;
    QString rateCode;
    QString cardNo; // "" for a guest
    double total = 0; // the total the order form showed
    bool crs = false;
    int rooms = 1;
    int nights = 1; // from today
    QString platformNote = kAndroidNote;
};

// The one order a submission left in the stand-in's table (`before`: its numbers
// before the submission), checked against what the guest typed and chose.
inline void checkStoredOrder(const StandInOrders &stored, const QStringList &before, const QString &number,
                             const Booked &b, const Guest &g)
{
    QStringList added = stored.ids();
    for (const QString &id : before)
        added.removeOne(id);
    QCOMPARE(added, QStringList{number});

    const QVariantMap o = stored.order(number);
    QCOMPARE(o.value("hotel_id").toString(), b.hotelId);
    QCOMPARE(o.value("room_type_id").toInt(), roomTypeId(b.hotelId, b.roomName));
    QCOMPARE(o.value("room_type_name").toString(), b.roomName);
    QCOMPARE(o.value("room_quantity").toInt(), b.rooms);
    QCOMPARE(o.value("check_in_date").toString(), day(0));
    QCOMPARE(o.value("check_out_date").toString(), day(b.nights));
    QCOMPARE(o.value("contacter").toString(), g.contacter);
    QCOMPARE(o.value("mobile").toString(), g.mobile);
    QCOMPARE(o.value("email").toString(), g.email);
    // The platform note once, after what the guest wrote (the stand-in trims
    // what it stores).
    QCOMPARE(o.value("note").toString(), (g.note + b.platformNote).trimmed());
    QCOMPARE(o.value("note").toString().count(QStringLiteral("来自")), 1);
    QCOMPARE(o.value("earliest_arrive").toInt(), g.earliest);
    QCOMPARE(o.value("latest_arrive").toInt(), g.latest);
    QCOMPARE(o.value("rate_code").toString(), b.rateCode);
    QCOMPARE(o.value("card_no").toString(), b.cardNo);
    QCOMPARE(o.value("biz_source_id").toInt(), 12);
    QCOMPARE(o.value("is_crs").toInt(), b.crs ? 1 : 0);
    QCOMPARE(o.value("order_status").toInt(), 0);
    // The stand-in prices the stay itself: the guest was shown that price.
    QCOMPARE(o.value("total_order_money").toDouble(), b.total);
}

class Road
{
public:
    // The app on its own home against the stand-in (or the fake in front of it),
    // once the group's hotels are in.
    static bool startApp(ScreenDriver &ui, const QString &host)
    {
        ScreenDriver::Options o;
        o.host = host;
        o.languages = {QStringLiteral("zh-CN")};
        return ui.start(o) && ui.waitFor([] { return ModelLocator::i()->hotelList()->count() > 0; }, 10000);
    }

    ScreenDriver &ui;
    QString folder;
    int step = 0;

    Road(ScreenDriver &driver, QString shots) : ui(driver), folder(std::move(shots)) {}

    // A numbered picture of the current step.
    void shot(const char *what)
    {
        ui.shoot(QStringLiteral("%1/%2_%3").arg(folder).arg(++step, 2, 10, QLatin1Char('0')).arg(QLatin1String(what)));
    }

    // The items of the name on the top screen, shown or not.
    QList<QQuickItem *> all(const char *name)
    {
        QList<QQuickItem *> out;
        for (QQuickItem *it : ui.visualItems())
            if (it->objectName() == QLatin1String(name))
                out << it;
        return out;
    }
    QQuickItem *withText(const char *name, const QString &text)
    {
        for (QQuickItem *it : ui.items(QString::fromLatin1(name)))
            if (it->property("text").toString() == text)
                return it;
        return nullptr;
    }

    static QString hotelName(const char *id)
    {
        Hotel *hotel = ModelLocator::i()->getHotel(QString::fromLatin1(id));
        return hotel ? hotel->name() : QString();
    }

    // From wherever the app stands back to the home screen, nobody signed in, no
    // order in progress, one room from today to tomorrow (a fresh start of the road).
    bool home()
    {
        ui.closeDialogs();
        SearchCondition *c = ModelLocator::i()->condition();
        c->set_check_in_date(QDateTime(QDate::currentDate(), QTime(0, 0)));
        c->set_check_out_date(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
        c->set_room_quantity(1);
        ViewControl::i()->toHome();
        ModelLocator::i()->setUser(nullptr);
        ModelLocator::i()->setOrder(nullptr);
        return ui.waitForScreen("GroupHome3View");
    }

    // The home's city, through the city picker when it is another one.
    bool chooseCity(const QString &city)
    {
        if (ui.text("citiesValue") == city)
            return true;
        if (!ui.tap("cities") || !ui.waitForScreen("WinChooseCity"))
            return false;
        QQuickItem *row = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *it) {
            if (it->objectName().startsWith(QLatin1String("cityRow_")) && it->property("text").toString() == city)
                row = it;
            for (QQuickItem *c : it->childItems())
                walk(c);
        };
        walk(ui.top());
        if (!ui.tap(row) || !ui.waitForScreen("GroupHome3View"))
            return false;
        return ui.text("citiesValue") == city;
    }

    // The check-out day, through the stay-date picker of the home or the hotel detail.
    bool pickCheckOut(int daysFromToday, const char *backTo = "GroupHome3View")
    {
        if (!ui.press("end") || !ui.waitForScreen("WinChooseDate"))
            return false;
        shot("choose_date");
        const QDate want = QDate::currentDate().addDays(daysFromToday);
        DateRenderer *cell = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *it) {
            if (auto *c = qobject_cast<DateRenderer *>(it); c && !c->empty() && c->date().date() == want)
                cell = c;
            for (QQuickItem *child : it->childItems())
                walk(child);
        };
        walk(ui.top());
        QQuickItem *dates = ui.find("dates");
        if (!cell || !dates)
            return false;
        // Next month's box may lie below the fold.
        const qreal y = cell->mapToItem(dates, QPointF(0, 0)).y();
        if (y < 0 || y + cell->height() > dates->height())
            dates->setProperty("contentY", dates->property("contentY").toReal() + y - 10);
        ui.settle();
        return ui.press(cell) && ui.waitForScreen(backTo);
    }

    bool search()
    {
        if (!ui.press("searchBtn") || !ui.waitForScreen("WinHotelSearchResult"))
            return false;
        return QTest::qWaitFor([&] { return ui.find("hotels")->property("count").toInt() > 0; }, 10000);
    }

    // The hotel's row of the result list, then its detail with the room rows in.
    bool openHotel(const QString &name)
    {
        QQuickItem *row = nullptr;
        (void)QTest::qWaitFor([&] { return (row = withText("hotelName", name)) != nullptr; }, 5000);
        if (!ui.tap(row) || !ui.waitForScreen("WinHotelDetail"))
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
        QQuickItem *it = row ? ui.find(QString::fromLatin1(what), row) : nullptr;
        return it ? it->property("text").toString() : QString();
    }
    // The name of the first room row whose 预订 is open, empty when none is.
    QString firstBookableRoom()
    {
        for (QQuickItem *book : ui.items(QStringLiteral("book"))) {
            QQuickItem *label = book->isEnabled() ? ui.find(QStringLiteral("rname"), book->parentItem()) : nullptr;
            if (label)
                return label->property("text").toString();
        }
        return {};
    }
    bool book(const QString &roomName)
    {
        QQuickItem *row = roomRow(roomName);
        QQuickItem *book = row ? ui.find(QStringLiteral("book"), row) : nullptr;
        if (!book || !book->isEnabled())
            return false;
        return ui.press(book);
    }

    // The tab captions of the hotel detail, in order.
    QStringList tabCaptions()
    {
        QStringList out;
        QQuickItem *bar = ui.find("actions");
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
        if (!ui.press(button) || !ui.waitForScreen("WinChooseArriveTime"))
            return false;
        shot(shotName);
        if (!ui.tap(ui.find(QStringLiteral("time_%1").arg(hhmm))))
            return false;
        return ui.waitForScreen("WinCreateOrder");
    }

    // The guest fills the form: contact data first, then the arrival times, so
    // the typed texts must come back when the form is made anew after each picker.
    bool fill(const Guest &g)
    {
        return ui.type("contacter", g.contacter) && ui.type("mobile", g.mobile) && ui.type("email", g.email)
               && ui.type("note", g.note) && pickArrival("earliestBtn", g.earliest, "arrive_earliest")
               && pickArrival("latestBtn", g.latest, "arrive_latest");
    }

    bool openLookup()
    {
        if (ui.onScreen("WinOrderSearch"))
            return true;
        if (!ui.tap("home") || !ui.waitForScreen("GroupHome3View"))
            return false;
        return ui.tap("actions_2") && ui.waitForScreen("WinOrderSearch");
    }

    // The order number of the success text, or "" while there is none.
    QString successNumber()
    {
        QQuickItem *info = ui.find("orderInfo");
        if (!info || !info->isVisible())
            return {};
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("订单号是 (\\S+) ，")).match(info->property("text").toString());
        return m.hasMatch() ? m.captured(1) : QString();
    }

    // Home and the lookup form (unless it is up already) with number and contact,
    // and the detail it opens.
    bool lookUp(const QString &number, const QString &contact)
    {
        if (!openLookup())
            return false;
        if (!ui.type("roomOrderId", number) || !ui.type("mobileOrEmail", contact))
            return false;
        shot("order_lookup");
        if (!ui.press("searchBtn") || !ui.waitForScreen("WinOrderDetail"))
            return false;
        return QTest::qWaitFor([&] { return ui.text("roomOrderId") == number; }, 5000);
    }
};

// Cancels the order the detail shows: "取消成功", sent by `method` with the order's
// number and `contact`, stored as cancelled; OK goes back to the lookup.
inline void cancelShownOrder(Road &r, const FakeGateway &rec, const StandInOrders &stored, const QString &method,
                             const QString &orderNo, const QString &contact)
{
    ScreenDriver &ui = r.ui;
    QVERIFY(ui.tap("cancelBtn"));
    QVERIFY(ui.waitForAlert());
    QCOMPARE(ui.alertText(), QStringLiteral("取消成功"));
    r.shot("order_cancelled");
    QCOMPARE(rec.last(method).value("room_order_id"), orderNo);
    QCOMPARE(rec.last(method).value("mobile_or_email"), contact);
    QCOMPARE(stored.order(orderNo).value("order_status").toInt(), 3);
    QVERIFY(ui.pressAlertOk());
    QVERIFY(ui.waitForScreen("WinOrderSearch"));
}
