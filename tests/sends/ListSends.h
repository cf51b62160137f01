#pragma once

#include "SendCase.h"

#include "EditionConfig.h"
#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/GiftApplication.h"
#include "model/RecordList.h"
#include "service/CloudServer.h"
#include "service/JsonService.h"
#include "service/UserManager.h"
#include "views/custom/ShakePhone.h"
#include "views/usercenter/WinAddReview.h"
#include "views/usercenter/WinApplyGift.h"
#include "views/usercenter/WinGiftApplications.h"
#include "views/usercenter/WinUserLogin.h"

#include <QAccelerometer>
#include <QFile>
#include <QSensorBackend>
#include <QSensorManager>
#include <QTemporaryDir>
#include <QTest>

// The member lists' sends: the stay review, the gift application, the
// cancellation of a gift application, and the shake game's voucher sale.
namespace listsends {

// An accelerometer the rows move by hand (samples in g, reported in m/s²).
class Accelerometer : public QSensorBackend
{
public:
    // The backend created last and still alive, or null. The voucher row reaches the game's sensor
    // through it.
    static inline Accelerometer *current = nullptr;
    explicit Accelerometer(QSensor *sensor) : QSensorBackend(sensor)
    {
        // Names the reading that newReadingAvailable() will publish, so it has to be set before
        // the first feed().
        setReading<QAccelerometerReading>(&m_reading);
        current = this;
    }
    ~Accelerometer() override
    {
        // A newer backend may already have taken the place; clearing it regardless would cut the
        // rows off from the live sensor.
        if (current == this)
            current = nullptr;
    }
    // Nothing to start or stop, since samples come from feed() alone.
    void start() override {}
    void stop() override {}
    void feed(double x, double y, double z)
    {
        // A plain count, not clock time: it makes each sample newer than the one before.
        m_reading.setTimestamp(++m_time);
        // Turns g into m/s²: feed(0, 0, 1) reports z as one STANDARD_GRAVITY and the other axes as
        // 0.
        m_reading.setX(x * ShakePhone::STANDARD_GRAVITY);
        m_reading.setY(y * ShakePhone::STANDARD_GRAVITY);
        m_reading.setZ(z * ShakePhone::STANDARD_GRAVITY);
        // Comes last, because it publishes the reading as filled in above.
        newReadingAvailable();
    }

private:
    QAccelerometerReading m_reading;
    quint64 m_time = 0;
};

class AccelerometerFactory : public QSensorBackendFactory
{
public:
    QSensorBackend *createBackend(QSensor *sensor) override { return new Accelerometer(sensor); }
};

// Waits up to 8 seconds for the last pending request to end, then 50 ms more so that screens can
// take in the answer. The extra wait also follows a timeout, but only the first one decides the
// result.
inline bool idle(ScreenDriver &ui)
{
    const bool ok = ui.waitFor([] { return NetworkActivity::instance()->pending() == 0; }, 8000);
    QTest::qWait(50);
    return ok;
}

// The member as a login would have made it, without the login: other rows may
// change a member's password on the stand-in.
inline bool signIn(ScreenDriver &ui, const QString &cardNo, const QString &cardTypeId, double points = 0)
{
    ui.home();
    auto *card = new Card;
    card->set_card_no(cardNo);
    card->set_card_type_id(cardTypeId);
    card->set_card_score(points);
    ModelLocator::i()->setUser(card);
    // No step here reports a failure; the result is there so that callers can chain it with the
    // waits.
    return true;
}

// The hub of the member, as the home's member control opens it.
inline bool hub(ScreenDriver &ui, const QString &cardNo, const QString &cardTypeId, double points = 0)
{
    if (!signIn(ui, cardNo, cardTypeId, points))
        return false;
    // Waits for the requests as well as the screen, so a following tap does not meet a half-loaded
    // centre.
    ViewControl::i()->toUserHome();
    return ui.waitForScreen(QStringLiteral("WinUserCenter")) && idle(ui);
}

// The review form of the member's first stay still to review.
inline bool openReview(ScreenDriver &ui, const QString &cardNo, const QString &cardTypeId)
{
    if (!hub(ui, cardNo, cardTypeId) || !ui.tap(QStringLiteral("memberHistories"))
        || !ui.waitForScreen(QStringLiteral("WinMemberHistories")) || !idle(ui))
        return false;
    // The loop has no upper bound: it ends at the first row number that has no item, which means
    // no stay is left to review. If rows 0 and 1 are reviewed and row 2 is not, history_2 is
    // tapped.
    for (int row = 0;; ++row) {
        QQuickItem *r = ui.item(QStringLiteral("history_%1").arg(row));
        if (!r)
            return false;
        QQuickItem *state = ScreenDriver::find(QStringLiteral("reviewState"), r);
        if (state && state->property("text").toString() == QStringLiteral("去点评"))
            return ui.tap(r) && ui.waitForScreen(QStringLiteral("WinAddReview"));
    }
}

// The game, over the stand-in's object store through the fake.
inline bool openGame(ScreenDriver &ui, FakeGateway &gw)
{
    // Static because the sensor manager keeps the bare pointer to the factory, and the settings
    // file has to outlast this call.
    static AccelerometerFactory factory;
    static QTemporaryDir dir;
    // The game may be opened more than once in a run, but the backend is registered under its name
    // only once.
    static bool registered = false;
    if (!registered) {
        QSensorManager::registerBackend(QAccelerometer::sensorType, "lists.accelerometer", &factory);
        registered = true;
    }
    // Has to be the name registered above. It is set before the screen opens, as are the
    // intervals.
    ShakePhone::setSensorIdentifier("lists.accelerometer");
    ShakePhone::setTimerIntervals(30, 60);
    // A type in stock first: a try that sells sends one request.
    const QString inStock = QStringLiteral("2027110100000000004LTSV");
    QStringList types = EditionConfig::i()->shake_voucher_types();
    // Removed first, then put in front, so the type is never listed twice: A, S, B becomes S, A,
    // B, and a second call changes nothing.
    types.removeAll(inStock);
    EditionConfig::i()->set_shake_voucher_types(QStringList{inStock} + types);
    const QString path = dir.filePath(QStringLiteral("cloud.xml"));
    QFile f(path);
    // Opening for writing empties the file, so a later call replaces the settings instead of
    // adding to them.
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Both hosts are addresses of the fake gateway, so the uploads and downloads of the game pass
    // through it.
    f.write(QStringLiteral("<cloud><uploadHost>%1</uploadHost><fileHost>%2</fileHost><fileToken>%3</fileToken></cloud>")
                .arg(gw.url(QStringLiteral("/cloud/upload/")), gw.url(QStringLiteral("/cloud/files/")),
                     QStringLiteral("SOLVANEDEMOACCESSKEY00000000000000000000:8GwBpJMIKvDKJVNTusYX3DmMdA8=:"
                                    "eyJzY29wZSI6InNvbHZhbmVmaWxlIiwiZGVhZGxpbmUiOjQxMDI0NDQ4MDB9"))
                .toUtf8());
    // Closing writes out the buffered text before CloudServer is given the path.
    f.close();
    CloudServer::setSettingsFile(path);
    if (!signIn(ui, QStringLiteral("8800004"), QStringLiteral("1"))
        || !ui.open(QString::fromLatin1(WinUserLogin::WIN_SHAKE_PHONE)))
        return false;
    // A ready game is not enough: the send step feeds the accelerometer, so its backend has to
    // exist too.
    return ui.waitFor([&ui] {
        auto *game = ui.screen<ShakePhone>();
        return game && game->gameState() == QLatin1String("ready") && Accelerometer::current;
    }, 8000);
}

} // namespace listsends

inline QList<SendCase> listSendCases()
{
    using namespace listsends;
    SendCase review{
        QStringLiteral("review"), QStringLiteral("add_review"),
        [](ScreenDriver &ui, FakeGateway &) {
            // Each row reviews a stay for good: the next member when one runs out.
            return openReview(ui, QStringLiteral("8800001"), QStringLiteral("1"))
                   || openReview(ui, QStringLiteral("8800002"), QStringLiteral("2"));
        },
        [](ScreenDriver &ui) { return ui.tap(QStringLiteral("submitBtn")); },
        [](ScreenDriver &ui) {
            // The form's own reviewed() state counts as well, for when the alert is not the one on
            // top. The form may be gone by then, hence the null check.
            auto *form = ui.screen<WinAddReview>();
            return ui.alertText() == QString::fromUtf8(WinAddReview::SUCCESS_TEXT) || (form && form->reviewed());
        }};

    SendCase apply{
        QStringLiteral("gift application"), QStringLiteral("apply_gift"),
        [](ScreenDriver &ui, FakeGateway &) {
            // The points are set on the local card only. Each tap first waits for its button or
            // row to be visible, since both may appear after their screen does.
            return hub(ui, QStringLiteral("8800002"), QStringLiteral("2"), 15800)
                   && ui.waitFor([&ui] { return ui.visible(QStringLiteral("btnGifts")); })
                   && ui.tap(QStringLiteral("btnGifts")) && ui.waitForScreen(QStringLiteral("WinGifts"))
                   && ui.waitFor([&ui] { return ui.visible(QStringLiteral("gift_0")); })
                   && ui.tap(QStringLiteral("gift_0")) && ui.waitForScreen(QStringLiteral("WinApplyGift"));
        },
        [](ScreenDriver &ui) { return ui.tap(QStringLiteral("btnSubmit")); },
        [](ScreenDriver &ui) { return ui.alertText() == QString::fromUtf8(WinApplyGift::SUCCESS_TEXT); }};

    SendCase cancel{
        QStringLiteral("gift-application cancellation"), QStringLiteral("cancel_gift_application"),
        [](ScreenDriver &ui, FakeGateway &) {
            // A pending application of the row's own, newest first in the list.
            if (!signIn(ui, QStringLiteral("8800002"), QStringLiteral("2"), 15800))
                return false;
            Card *member = ModelLocator::i()->user();
            GiftApplication application;
            application.set_gift_id(1);
            application.set_gift_quantity(1);
            application.set_card_no(member->card_no());
            application.set_card_type_id(member->card_type_id());
            bool applied = false;
            // Sent through UserManager directly, not through the gift form. Any answer sets the
            // flag, even a refusal; whether an application was really made is checked below, where
            // the first record has to be PENDING.
            UserManager::applyGift(&application, [&applied](const Answer &) { applied = true; });
            if (!ui.waitFor([&applied] { return applied; }))
                return false;
            // Opened only after the answer, so the list it loads can already hold the new
            // application.
            if (!ui.open(QStringLiteral("qrc:/Solvane/views/usercenter/WinGiftApplications.qml")) || !idle(ui))
                return false;
            auto *list = ui.screen<WinGiftApplications>();
            // Guards each step: the screen may not be up, its list may not be set, and the first
            // record may be missing.
            auto *first = list && list->applications() ? list->applications()->at<GiftApplication>(0) : nullptr;
            return first && first->apply_status() == GiftApplication::PENDING && ui.visible(QStringLiteral("application_0"));
        },
        [](ScreenDriver &ui) { return ui.tap(QStringLiteral("application_0")); },
        [](ScreenDriver &ui) {
            auto *list = ui.screen<WinGiftApplications>();
            auto *first = list && list->applications() ? list->applications()->at<GiftApplication>(0) : nullptr;
            // Either sign is enough: the cancellation's alert, or the first record standing at
            // CANCEL.
            return ui.alertText() == QString::fromUtf8(WinGiftApplications::CANCELLED_TEXT)
                   || (first && first->apply_status() == GiftApplication::CANCEL);
        }};

    SendCase voucher{
        QStringLiteral("voucher sale"), QStringLiteral("sell_voucher"),
        [](ScreenDriver &ui, FakeGateway &gw) { return openGame(ui, gw); },
        [](ScreenDriver &) {
            // A shake: a rest sample, then two axes well away.
            if (!Accelerometer::current)
                return false;
            // From (0, 0, 1) to (1, 1, 1), x and y each move by 1 g while z stays put. The rest
            // sample must go first, as it is what the second one differs from.
            Accelerometer::current->feed(0, 0, 1);
            Accelerometer::current->feed(1, 1, 1);
            return true;
        },
        [](ScreenDriver &ui) {
            auto *game = ui.screen<ShakePhone>();
            // An enabled result or the winning text counts as success, but only while the game is
            // still the screen shown.
            return game && (game->resultEnabled() || game->resultText() == QString::fromUtf8(ShakePhone::WON_TEXT));
        }};

    return {review, apply, cancel, voucher};
}
