// The shake game against the real stand-in: the count probe over its object store,
// the accelerometer through a backend of the test's own, short timers, and
// "sell_voucher" with its sold-out types and its daily limit.

#include "GatewayProcess.h"
#include "FakeGateway.h"
#include "ScreenDriver.h"

#include "EditionConfig.h"
#include "ModelLocator.h"
#include "model/Card.h"
#include "service/CloudServer.h"
#include "service/InFlight.h"
#include "views/custom/PrizeDetails.h"
#include "views/custom/ShakePhone.h"
#include "views/usercenter/WinUserLogin.h"

#include <QAccelerometer>
#include <QNetworkReply>
#include <QSensorBackend>
#include <QSensorManager>
#include <QTemporaryDir>

namespace {

// An accelerometer that the test moves by hand; samples in g, reported in m/s².
class FakeAccelerometer : public QSensorBackend
{
public:
    static inline FakeAccelerometer *current = nullptr;
    explicit FakeAccelerometer(QSensor *sensor) : QSensorBackend(sensor)
    {
        setReading<QAccelerometerReading>(&m_reading);
        current = this;
    }
    ~FakeAccelerometer() override
    {
        if (current == this)
            current = nullptr;
    }
    void start() override { m_running = true; }
    void stop() override { m_running = false; }
    bool running() const { return m_running; }
    void feed(double x, double y, double z)
    {
        m_reading.setTimestamp(++m_time);
        m_reading.setX(x * ShakePhone::STANDARD_GRAVITY);
        m_reading.setY(y * ShakePhone::STANDARD_GRAVITY);
        m_reading.setZ(z * ShakePhone::STANDARD_GRAVITY);
        newReadingAvailable();
    }

private:
    QAccelerometerReading m_reading;
    quint64 m_time = 0;
    bool m_running = false;
};

class FakeFactory : public QSensorBackendFactory
{
public:
    QSensorBackend *createBackend(QSensor *sensor) override { return new FakeAccelerometer(sensor); }
};

const char *const kSensorId = "test.accelerometer";
const char *const kShake = WinUserLogin::WIN_SHAKE_PHONE;
const QString kToken = QStringLiteral(
    "SOLVANEDEMOACCESSKEY00000000000000000000:8GwBpJMIKvDKJVNTusYX3DmMdA8=:"
    "eyJzY29wZSI6InNvbHZhbmVmaWxlIiwiZGVhZGxpbmUiOjQxMDI0NDQ4MDB9");

} // namespace

class TestShakePhone : public QObject
{
    Q_OBJECT

    GatewayProcess m_gw;
    ScreenDriver d;
    FakeFactory m_factory;
    QTemporaryDir m_dir;
    QNetworkAccessManager m_nam;
    // What the current game screen did, from its signals.
    QStringList m_sounds;
    QStringList m_attempts; // "type number"

    QString today() const { return QDate::currentDate().toString(Qt::ISODate); }

    // The object store of the stand-in (or another host for the probe) as the cloud settings.
    void useStore(const QString &fileHost, const QString &uploadHost, const QString &token = kToken)
    {
        const QString path = m_dir.filePath(QStringLiteral("cloud-%1.xml").arg(QDateTime::currentMSecsSinceEpoch()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<cloud><uploadHost>%1</uploadHost><fileHost>%2</fileHost><fileToken>%3</fileToken></cloud>")
                    .arg(uploadHost, fileHost, token).toUtf8());
        f.close();
        CloudServer::setSettingsFile(path);
    }
    void useStandInStore() { useStore(m_gw.url() + QStringLiteral("/cloud/files/"), m_gw.url() + QStringLiteral("/cloud/upload/")); }

    void signIn(const QString &cardNo, const QString &cardTypeId = QStringLiteral("1"))
    {
        auto *card = new Card;
        card->set_card_no(cardNo);
        card->set_card_type_id(cardTypeId);
        ModelLocator::i()->setUser(card);
    }

    int markerStatus(const QString &cardNo, int n)
    {
        QNetworkReply *r = m_nam.get(QNetworkRequest(QUrl(m_gw.url() + QStringLiteral("/cloud/files/")
                                                          + CloudServer::getShakeFilePath(n, today(), cardNo))));
        QEventLoop loop;
        connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r->deleteLater();
        return status;
    }
    QList<int> markers(const QString &cardNo)
    {
        QList<int> present;
        for (int n = 1; n <= 3; ++n)
            if (markerStatus(cardNo, n) == 200)
                present << n;
        return present;
    }
    bool putMarker(const QString &cardNo, int n)
    {
        bool done = false, ok = false;
        CloudServer::uploadFile(CloudServer::getShakeFilePath(n, today(), cardNo), {},
                                [&](QNetworkReply *) { done = ok = true; }, [&](QNetworkReply *) { done = true; });
        for (int i = 0; i < 500 && !done; ++i)
            QTest::qWait(10);
        return ok;
    }
    int vouchersOf(const QString &cardNo, const QString &cardTypeId = QStringLiteral("1"))
    {
        QNetworkReply *r = m_nam.get(QNetworkRequest(QUrl(
            m_gw.url() + QStringLiteral("/gateway/get_card_vouchers?sob.sob_code=LANTING&sob.password=20271101&card_type_id=%1&card_no=%2")
                             .arg(cardTypeId, cardNo))));
        QEventLoop loop;
        connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        r->deleteLater();
        return QJsonDocument::fromJson(r->readAll()).object().value(QStringLiteral("vouchers")).toArray().size();
    }

    // Opens the game and waits until its probe has answered.
    // The result panel lies clear of the lower picture's caption, and the caption
    // shows: its gold letters are found in the packaged picture and mapped
    // through the picture's crop (centred across, from the top down) into the window.
    bool captionClearOfThePanel(QString *why)
    {
        QQuickItem *pic = d.item(QStringLiteral("bottom_shake"));
        QQuickItem *panel = d.item(QStringLiteral("won_prizes"));
        const QImage src(QStringLiteral(":/vendor/assets/down_half_picture.jpg"));
        if (!pic || !panel || src.isNull()) {
            *why = QStringLiteral("no picture or no panel");
            return false;
        }
        QRect box;
        for (int y = src.height() * 45 / 100; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x) {
                const QColor c = src.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 150 && c.blue() < 170)
                    box |= QRect(x, y, 1, 1);
            }
        const double scale = std::max(pic->width() / src.width(), pic->height() / src.height());
        const double dx = (pic->width() - src.width() * scale) / 2;
        const QRectF caption(dx + box.x() * scale, box.y() * scale, box.width() * scale, box.height() * scale);
        const QRectF shown = pic->mapRectToScene(QRectF(0, 0, pic->width(), pic->height()));
        const QRectF captionInWindow = pic->mapRectToScene(caption);
        const QRectF panelInWindow = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        QDebug(why) << "caption" << captionInWindow << "picture" << shown << "panel" << panelInWindow;
        return !box.isEmpty() && shown.contains(captionInWindow) && !captionInWindow.intersects(panelInWindow)
               && panelInWindow.bottom() <= d.win->height();
    }
    ShakePhone *openGame()
    {
        m_sounds.clear();
        m_attempts.clear();
        if (!d.open(kShake)) {
            qWarning() << "the game did not open; on top:" << ViewControl::i()->currentUrl() << d.top();
            return nullptr;
        }
        auto *game = d.screen<ShakePhone>();
        if (!game)
            return nullptr;
        connect(game, &ShakePhone::soundPlayed, this, [this](const QString &s) { m_sounds << s; });
        connect(game, &ShakePhone::voucherAttempted, this,
                [this](const QString &type, const QString &no) { m_attempts << type + u' ' + no; });
        for (int i = 0; i < 500 && game->gameState() == QLatin1String("probing"); ++i)
            QTest::qWait(10);
        if (game->gameState() == QLatin1String("probing"))
            qWarning() << "the probe did not answer";
        return game->gameState() == QLatin1String("probing") ? nullptr : game;
    }
    static FakeAccelerometer *accel() { return FakeAccelerometer::current; }
    // A rest sample, then a sample two axes away: one shake.
    static void shake()
    {
        accel()->feed(0, 0, 1);
        accel()->feed(1, 1, 1);
    }
    // Until the result shows and its panel has entered.
    static bool waitForResult(ShakePhone *game, int ms = 8000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (game->gameState() == QLatin1String("ready") && game->resultVisible()) {
                QTest::qWait(400);
                return true;
            }
            QTest::qWait(10);
        }
        return false;
    }
    static QString type(int n) { return QStringLiteral("202711010000000000%1LTSV").arg(n); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_gw.start(), qPrintable(m_gw.errorString()));
        QSensorManager::registerBackend(QAccelerometer::sensorType, kSensorId, &m_factory);
        ShakePhone::setSensorIdentifier(kSensorId);
        ShakePhone::setTimerIntervals(30, 60);
        ShakePhone::setProbeTimeoutMs(1500);
        useStandInStore();
        QString error;
        QVERIFY2(d.start(m_gw.url(), &error), qPrintable(error));
    }
    void init()
    {
        ShakePhone::setSensorIdentifier(kSensorId);
        useStandInStore();
        m_gw.clearFault(QStringLiteral("*"));
    }
    void cleanup() { d.home(); }

    // The count probe: 200 means used, 404 free; it stops at the first free try.
    void probe_data()
    {
        QTest::addColumn<QString>("card"); // one card per row: the markers are per card and day
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("nextTry");
        QTest::newRow("none used") << "7700001" << QList<int>{} << "ready" << 1;
        QTest::newRow("try 1 used") << "7700002" << QList<int>{1} << "ready" << 2;
        QTest::newRow("tries 1 and 2 used") << "7700003" << QList<int>{1, 2} << "ready" << 3;
        QTest::newRow("1 and 3 used: 2 is offered") << "7700004" << QList<int>{1, 3} << "ready" << 2;
        QTest::newRow("all three used") << "7700005" << QList<int>{1, 2, 3} << "exhaustedAtEntry" << 4;
    }
    void probe()
    {
        QFETCH(QString, card);
        QFETCH(QList<int>, present);
        QFETCH(QString, state);
        QFETCH(int, nextTry);
        for (int n : present)
            QVERIFY(putMarker(card, n));
        signIn(card);
        ShakePhone *game = openGame();
        QVERIFY(game);
        QCOMPARE(game->gameState(), state);
        QCOMPARE(game->todayShakeCount(), nextTry);
        QCOMPARE(game->todayDate(), today());
        const bool exhausted = state == QLatin1String("exhaustedAtEntry");
        QCOMPARE(d.alertText(), exhausted ? QString::fromUtf8(ShakePhone::LIMIT_TEXT) : QString());
        // Exhausted at entry: no sensor and no sound, and shaking does nothing.
        QCOMPARE(game->listening(), !exhausted);
        QCOMPARE(game->soundsLoaded(), !exhausted);
        QCOMPARE(accel() != nullptr && accel()->running(), !exhausted);
        QVERIFY(!d.item(QStringLiteral("won_prizes")));
        if (exhausted)
            QCOMPARE(markers(card), present);
    }

    // Any other answer, or none: the network alert, and the game does not start.
    void probeFailures_data()
    {
        QTest::addColumn<int>("status"); // 0: the connection closes without an answer; -1: nothing listens
        QTest::newRow("server error") << 500;
        QTest::newRow("forbidden") << 403;
        QTest::newRow("closed without an answer") << 0;
        QTest::newRow("no server") << -1;
    }
    void probeFailures()
    {
        QFETCH(int, status);
        FakeGateway store;
        store.setHandler([status](const FakeGateway::Request &) {
            FakeGateway::Answer a;
            a.status = status;
            a.close = status == 0;
            return std::optional<FakeGateway::Answer>(a);
        });
        QString host = store.url(QStringLiteral("/files/"));
        if (status < 0) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            host = QStringLiteral("http://127.0.0.1:%1/files/").arg(closed.serverPort());
        }
        useStore(host, m_gw.url() + QStringLiteral("/cloud/upload/"));
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        QCOMPARE(game->gameState(), QStringLiteral("networkFailure"));
        QCOMPARE(d.alertText(), QString::fromUtf8(ShakePhone::NETWORK_TEXT));
        QVERIFY(!game->listening());
        QVERIFY(!game->soundsLoaded());
        // Nothing retries it (the HTTP client itself resends a GET once when the
        // connection closes before any answer).
        const int sent = store.count();
        QVERIFY(status < 0 || sent >= 1);
        QTest::qWait(200);
        QCOMPARE(store.count(), sent);
    }

    // Small moves, one-axis moves and the first sample start nothing.
    void noShakeBelowTheRule()
    {
        QVERIFY(m_gw.reset());
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        QCOMPARE(game->gameState(), QStringLiteral("ready"));
        accel()->feed(3, -3, 4); // the first sample has nothing to compare with
        accel()->feed(3, -3, 4);
        accel()->feed(5, -3, 4);       // one axis far off
        accel()->feed(5.7, -2.3, 4);   // two axes by 0.7
        accel()->feed(5.7, -2.3, 5.5); // one axis again
        QTest::qWait(150);
        QCOMPARE(game->todayShakeCount(), 1);
        QCOMPARE(game->gameState(), QStringLiteral("ready"));
        QVERIFY(m_sounds.isEmpty());
        QVERIFY(m_attempts.isEmpty());
        QCOMPARE(markers(QStringLiteral("8800004")), QList<int>{});
        d.shoot(QStringLiteral("ShakePhone"));
        // Two axes well over: a try.
        accel()->feed(4.5, -1, 5.5);
        QCOMPARE(game->gameState(), QStringLiteral("running"));
    }

    // A try: marker first, the halves open and close with their sounds, then the
    // voucher types in order until one sells; a shake meanwhile changes nothing.
    void winAfterTheSoldOutTypes()
    {
        QVERIFY(m_gw.reset());
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        QSignalSpy opened(game, &ShakePhone::moveOpen);
        QSignalSpy closed(game, &ShakePhone::moveClose);
        QSignalSpy entered(game, &ShakePhone::priceMove);
        shake();
        QCOMPARE(game->gameState(), QStringLiteral("running"));
        QCOMPARE(game->todayShakeCount(), 2);
        QVERIFY(!game->shake_complete());
        const QString number = game->voucher_no();
        QVERIFY2(QRegularExpression(QStringLiteral("^9[1-9][0-9]{7}$")).match(number).hasMatch(), qPrintable(number));
        // Shaken again while it runs: ignored, no try used.
        accel()->feed(0, 0, 1);
        accel()->feed(1, 1, 1);
        QCOMPARE(game->todayShakeCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(markers(QStringLiteral("8800004")), QList<int>{1}, 3000);

        QVERIFY(waitForResult(game));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(m_sounds, (QStringList{"start", "match"}));
        QCOMPARE(m_attempts, (QStringList{type(1) + u' ' + number, type(2) + u' ' + number, type(3) + u' ' + number,
                                         type(4) + u' ' + number}));
        QCOMPARE(game->index(), 3);
        QVERIFY(game->shake_complete());
        QCOMPARE(d.text(QStringLiteral("voucher_no_label")), QString::fromUtf8(ShakePhone::WON_TEXT));
        QVERIFY(d.item(QStringLiteral("won_prizes"))->isEnabled());
        QCOMPARE(game->prize_details().value(QStringLiteral("voucher_no")).toString(), number);
        const QString date = game->prize_details().value(QStringLiteral("date")).toString();
        QVERIFY2(date.startsWith(today() + QStringLiteral("至")), qPrintable(date));
        QCOMPARE(vouchersOf(QStringLiteral("8800004")), 1);
        d.shoot(QStringLiteral("ShakePhone_won"));

        // The prize page, and on from it to the member's vouchers.
        QVERIFY(d.tap(QStringLiteral("won_prizes")));
        QVERIFY(d.waitForScreen(ShakePhone::PRIZE_DETAILS));
        QCOMPARE(d.text(QStringLiteral("voucherNoLabel")), number);
        QCOMPARE(d.text(QStringLiteral("dateLabel")), date);
        QCOMPARE(d.text(QStringLiteral("titleLabel")), QStringLiteral("奖品详情"));
        d.shoot(QStringLiteral("PrizeDetails"));
        QVERIFY(d.tap(QStringLiteral("vouchersLink")));
        // The voucher list opens without data and fetches the vouchers itself.
        if (QFile::exists(QStringLiteral(":/Solvane/views/usercenter/WinVouchers.qml"))) {
            QVERIFY(d.waitForScreen(ViewControl::WIN_VOUCHERS));
            QVERIFY(!ViewControl::i()->currentData().isValid());
        }
    }

    // Nine refusals: the lost text on a panel that ignores taps; the try is used.
    void lostAfterNineFailures()
    {
        QVERIFY(m_gw.reset());
        QVERIFY(m_gw.setFault(QStringLiteral("sell_voucher"), QStringLiteral("server_failure")));
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        shake();
        QVERIFY(waitForResult(game));
        QCOMPARE(m_attempts.size(), 9);
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(m_attempts.at(n - 1), type(n) + u' ' + game->voucher_no());
        QCOMPARE(d.text(QStringLiteral("voucher_no_label")), QString::fromUtf8(ShakePhone::LOST_TEXT));
        QVERIFY(!d.item(QStringLiteral("won_prizes"))->isEnabled());
        QCOMPARE(d.alertText(), QString()); // failures are not shown
        QString why;
        QVERIFY2(captionClearOfThePanel(&why), qPrintable(why));
        d.shoot(QStringLiteral("ShakePhone_lost"));
        QVERIFY(d.tap(QStringLiteral("won_prizes")));
        QTest::qWait(100);
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QString::fromLatin1(kShake)));
        QCOMPARE(game->todayShakeCount(), 2);
        QCOMPARE(markers(QStringLiteral("8800004")), QList<int>{1});
    }

    // A sale whose outcome is not known (a failure status, a dropped connection,
    // an answer without its voucher) ends the try there: another type could sell a
    // second voucher. The game says it does not know, and never shows a win.
    void unknownSaleEndsTheTry_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("failure status") << "http500";
        QTest::newRow("empty answer") << "empty";
        QTest::newRow("dropped after the sale") << "drop";
    }
    void unknownSaleEndsTheTry()
    {
        QFETCH(QString, mode);
        QVERIFY(m_gw.reset());
        // Through a fake in front of the stand-in (for the fake's own drop), with a
        // type in stock first, so that a sale the stand-in makes is the first one.
        FakeGateway gw;
        gw.forwardTo(m_gw.url());
        const QString host = AppConfig::i()->host();
        const QStringList types = EditionConfig::i()->shake_voucher_types();
        auto restore = qScopeGuard([&] {
            AppConfig::i()->set_host(host);
            EditionConfig::i()->set_shake_voucher_types(types);
        });
        AppConfig::i()->set_host(gw.host());
        EditionConfig::i()->set_shake_voucher_types(QStringList{type(4)} + types);
        useStore(gw.url(QStringLiteral("/cloud/files/")), gw.url(QStringLiteral("/cloud/upload/")));
        QVERIFY(gw.setFault(QStringLiteral("sell_voucher"), mode));
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        shake();
        QVERIFY(waitForResult(game));
        QCOMPARE(m_attempts.size(), 1);
        QCOMPARE(gw.count(QStringLiteral("sell_voucher")), 1);
        QCOMPARE(d.text(QStringLiteral("voucher_no_label")), QString::fromUtf8(ShakePhone::UNKNOWN_TEXT));
        QVERIFY(!d.item(QStringLiteral("won_prizes"))->isEnabled());
        QVERIFY(game->prize_details().isEmpty());
        const QString alert = d.alertText();
        QVERIFY2(alert.contains(QStringLiteral("结果未知")) && alert.contains(game->voucher_no())
                     && !alert.contains(QStringLiteral("请重试")),
                 qPrintable(alert));
        // The stand-in sold it only where it got to do the work.
        QCOMPARE(vouchersOf(QStringLiteral("8800004")), mode == QLatin1String("drop") ? 1 : 0);
        if (mode == QLatin1String("drop"))
            d.shoot(QStringLiteral("ShakePhone_unknown"));
        d.closeDialogs();
        // The try is used; the next shake plays the next one.
        QCOMPARE(game->todayShakeCount(), 2);
        QVERIFY(game->shake_complete());
        gw.clearFault(QStringLiteral("sell_voucher"));
        shake();
        QVERIFY(waitForResult(game));
        QCOMPARE(d.text(QStringLiteral("voucher_no_label")), QString::fromUtf8(ShakePhone::WON_TEXT));
        QCOMPARE(m_attempts.size(), 2);
    }

    // Three tries, then the limit: alert, match sound, panel gone, sensor stopped.
    // Two wins on one screen: the panel opens the latest prize.
    void threeTriesThenTheLimit()
    {
        QVERIFY(m_gw.reset());
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        QStringList numbers;
        for (int n = 1; n <= 3; ++n) {
            shake();
            numbers << game->voucher_no();
            QVERIFY(waitForResult(game));
            QCOMPARE(game->todayShakeCount(), n + 1);
        }
        QCOMPARE(markers(QStringLiteral("8800004")), (QList<int>{1, 2, 3}));
        QCOMPARE(vouchersOf(QStringLiteral("8800004")), 3);
        QCOMPARE(game->prize_details().value(QStringLiteral("voucher_no")).toString(), numbers.last());
        m_sounds.clear();
        shake();
        QCOMPARE(game->gameState(), QStringLiteral("exhausted"));
        QCOMPARE(d.alertText(), QString::fromUtf8(ShakePhone::LIMIT_TEXT));
        QCOMPARE(m_sounds, QStringList{"match"});
        QVERIFY(!game->listening());
        QVERIFY(!accel() || !accel()->running());
        QVERIFY(!d.item(QStringLiteral("won_prizes")));
        QCOMPARE(game->todayShakeCount(), 5);
        QCOMPARE(m_attempts.size(), 3 * 4);
        d.closeDialogs();

        // A second visit on the same day: nothing left.
        game = openGame();
        QVERIFY(game);
        QCOMPARE(game->gameState(), QStringLiteral("exhaustedAtEntry"));
    }

    // Leaving mid-try: no further move, sound or attempt; the try still counts, and
    // the next visit offers only the tries left.
    void leavingDuringATry_data()
    {
        QTest::addColumn<bool>("afterFirstAttempt");
        QTest::newRow("halves open") << false;
        QTest::newRow("an answer outstanding") << true;
    }
    void leavingDuringATry()
    {
        QFETCH(bool, afterFirstAttempt);
        QVERIFY(m_gw.reset());
        if (afterFirstAttempt)
            QVERIFY(m_gw.setFault(QStringLiteral("sell_voucher"), QStringLiteral("slow"), 400));
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        QPointer<ShakePhone> guard(game);
        shake();
        if (afterFirstAttempt)
            QTRY_COMPARE_WITH_TIMEOUT(m_attempts.size(), 1, 3000);
        const QStringList soundsBefore = m_sounds;
        ViewControl::i()->back();
        QTest::qWait(1000); // past both timers and the slow answer
        QCOMPARE(m_sounds, soundsBefore);
        QCOMPARE(m_attempts.size(), afterFirstAttempt ? 1 : 0);
        QVERIFY(!guard || guard->removed());
        QCOMPARE(markers(QStringLiteral("8800004")), QList<int>{1});
        // The attempt already sent was for a sold-out type: nothing sold.
        QCOMPARE(vouchersOf(QStringLiteral("8800004")), 0);

        m_gw.clearFault(QStringLiteral("sell_voucher"));
        game = openGame();
        QVERIFY(game);
        QCOMPARE(game->gameState(), QStringLiteral("ready"));
        QCOMPARE(game->todayShakeCount(), 2);
    }

    // A refused marker upload is not reported: the try is played and offered again.
    // A slow sale shows that the draw is being confirmed, until its result.
    void signWhileASaleIsSlow()
    {
        QVERIFY(m_gw.reset());
        QVERIFY(m_gw.setFault(QStringLiteral("sell_voucher"), QStringLiteral("slow"), 500));
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        QVERIFY(!d.item(QStringLiteral("shakeNotice")));
        shake();
        QTRY_COMPARE_WITH_TIMEOUT(m_attempts.size(), 1, 3000);
        QCOMPARE(d.text(QStringLiteral("shakeNotice")), QString::fromUtf8(ShakePhone::SELLING_TEXT));
        QVERIFY(d.item(QStringLiteral("shakeNotice")));
        d.shoot(QStringLiteral("ShakePhone_selling"));
        QVERIFY(waitForResult(game, 20000));
        QVERIFY(!d.item(QStringLiteral("shakeNotice")));
        QVERIFY(d.item(QStringLiteral("won_prizes")));
    }

    // The game left while its sale is on its way and opened again: it says the
    // last draw is still being confirmed and starts no try; once that sale has
    // ended, a shake plays the next try.
    void openedAgainWhileTheLastSaleIsOnItsWay()
    {
        QVERIFY(m_gw.reset());
        QVERIFY(m_gw.setFault(QStringLiteral("sell_voucher"), QStringLiteral("slow"), 1500));
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        shake();
        QTRY_COMPARE_WITH_TIMEOUT(m_attempts.size(), 1, 3000);
        ViewControl::i()->back();
        game = openGame();
        QVERIFY(game);
        QCOMPARE(game->gameState(), QStringLiteral("ready"));
        QCOMPARE(game->todayShakeCount(), 2);
        QVERIFY(InFlight::instance()->has(QString::fromLatin1(ShakePhone::SELL_KEY)));
        QCOMPARE(d.text(QStringLiteral("shakeNotice")), QString::fromUtf8(ShakePhone::LAST_DRAW_TEXT));
        QVERIFY(d.item(QStringLiteral("shakeNotice")));
        shake();
        QTest::qWait(200);
        QCOMPARE(game->todayShakeCount(), 2);
        QVERIFY(game->shake_complete());
        QCOMPARE(m_attempts.size(), 0);
        QCOMPARE(markers(QStringLiteral("8800004")), QList<int>{1});

        QTRY_VERIFY_WITH_TIMEOUT(!InFlight::instance()->has(QString::fromLatin1(ShakePhone::SELL_KEY)), 5000);
        QVERIFY(!d.item(QStringLiteral("shakeNotice")));
        m_gw.clearFault(QStringLiteral("sell_voucher"));
        shake();
        QVERIFY(waitForResult(game, 20000));
        QVERIFY(m_attempts.size() >= 1);
        QCOMPARE(game->todayShakeCount(), 3);
    }

    // While the game's "结果未知" alert is open a shake starts no try, so the
    // alert and the panel speak of the same try; after OK the next shake plays.
    void noTryUnderAnAlert()
    {
        QVERIFY(m_gw.reset());
        QVERIFY(m_gw.setFault(QStringLiteral("sell_voucher"), QStringLiteral("empty")));
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        shake();
        QVERIFY(waitForResult(game));
        QVERIFY(d.alertText().contains(QStringLiteral("结果未知")));
        QCOMPARE(m_attempts.size(), 1);
        m_gw.clearFault(QStringLiteral("sell_voucher"));
        shake();
        QTest::qWait(300);
        QCOMPARE(m_attempts.size(), 1);
        QCOMPARE(game->todayShakeCount(), 2);
        QVERIFY(game->shake_complete());
        QCOMPARE(d.dialogCount(), 1);
        QCOMPARE(d.text(QStringLiteral("voucher_no_label")), QString::fromUtf8(ShakePhone::UNKNOWN_TEXT));
        QCOMPARE(markers(QStringLiteral("8800004")), QList<int>{1});
        d.closeDialogs();
        shake();
        QVERIFY(waitForResult(game, 20000));
        QCOMPARE(game->todayShakeCount(), 3);
        QVERIFY(m_attempts.size() >= 2);
    }

    void refusedUploadLeavesTheTryFree()
    {
        QVERIFY(m_gw.reset());
        useStore(m_gw.url() + QStringLiteral("/cloud/files/"), m_gw.url() + QStringLiteral("/cloud/upload/"),
                 QStringLiteral("not-the-token"));
        signIn(QStringLiteral("8800004"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        shake();
        QVERIFY(waitForResult(game));
        QCOMPARE(d.text(QStringLiteral("voucher_no_label")), QString::fromUtf8(ShakePhone::WON_TEXT));
        QCOMPARE(markers(QStringLiteral("8800004")), QList<int>{});
        game = openGame();
        QVERIFY(game);
        QCOMPARE(game->todayShakeCount(), 1);
    }

    // No accelerometer: the probe runs, nothing ever starts, nothing is said.
    void withoutAnAccelerometer()
    {
        ShakePhone::setSensorIdentifier("no.such.sensor");
        signIn(QStringLiteral("7709999"));
        ShakePhone *game = openGame();
        QVERIFY(game);
        QCOMPARE(game->gameState(), QStringLiteral("ready"));
        QVERIFY(!game->listening());
        QTest::qWait(100);
        QCOMPARE(d.alertText(), QString());
        QCOMPARE(game->todayShakeCount(), 1);
    }

    void title()
    {
        signIn(QStringLiteral("7709998"));
        QVERIFY(openGame());
        QCOMPARE(d.text(QStringLiteral("titleLabel")), QStringLiteral("摇一摇"));
        QVERIFY(d.item(QStringLiteral("appBackBtn")));
        QVERIFY(d.item(QStringLiteral("top_shake")));
        QVERIFY(d.item(QStringLiteral("bottom_shake")));
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestShakePhone)
#include "tst_ui_shake.moc"
