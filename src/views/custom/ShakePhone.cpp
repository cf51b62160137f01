/*
 * Runs the shake-to-win game. On entry it asks the server, try by try, which of today's tries are
 * used; the first free one sets up timers, sounds and the accelerometer. A shake then marks the
 * try as used, draws a voucher number and plays the opening and closing moves, after which the
 * voucher types are offered for sale in turn until one is accepted. Leaving the screen ends the
 * game for good through stopAll(), and m_removed and m_generation keep late callbacks from acting.
 */
#include "views/custom/ShakePhone.h"

#include "EditionConfig.h"
#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "service/BoundedBody.h"
#include "service/CloudServer.h"
#include "service/Fault.h"
#include "service/GatewayService.h"
#include "service/InFlight.h"
#include "service/JsonService.h"
#include "util/DateUtil.h"
#include "views/components/Dialog.h"
#include "views/components/Modals.h"

#include <QAccelerometer>
#include <algorithm>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTimer>

namespace {
// Shared by all instances. The two intervals are read when checkCountComplete() builds the timers,
// so a later change doesn't reach a game already set up.
int g_openMs = ShakePhone::defaultOpenMs;
int g_closeMs = ShakePhone::defaultCloseMs;
int g_probeTimeoutMs = ShakePhone::defaultProbeTimeoutMs;
QByteArray g_sensorIdentifier;
} // namespace

void ShakePhone::setTimerIntervals(int openMs, int closeMs)
{
    g_openMs = openMs > 0 ? openMs : defaultOpenMs;
    g_closeMs = closeMs > 0 ? closeMs : defaultCloseMs;
}

void ShakePhone::setSensorIdentifier(const QByteArray &identifier)
{
    g_sensorIdentifier = identifier;
}

void ShakePhone::setProbeTimeoutMs(int ms)
{
    g_probeTimeoutMs = ms > 0 ? ms : defaultProbeTimeoutMs;
}

QStringList ShakePhone::configuredVoucherTypes()
{
    return EditionConfig::i()->shake_voucher_types();
}

// A shake needs two of the three axes to differ from the previous sample by more than MIN_OFFSET;
// a jolt along a single axis, however strong, doesn't count.
bool ShakePhone::isShake(double ax, double ay, double az, double x, double y, double z)
{
    // A comparison with not-a-number is false, so the first sample never counts.
    const int over = (std::fabs(x - ax) > MIN_OFFSET) + (std::fabs(y - ay) > MIN_OFFSET)
                     + (std::fabs(z - az) > MIN_OFFSET);
    return over >= 2;
}

// Always nine digits starting with 9: 0.0 gives 910000000, 0.5 gives 955000000 and 1.0 gives
// 999999999. The clamp keeps an argument outside 0 to 1 from changing the length.
QString ShakePhone::drawVoucherNo(double random)
{
    const double r = std::clamp(random, 0.0, 1.0);
    return QStringLiteral("9") + QString::number(10000000LL + std::llround(r * 89999999.0));
}

// The voucher types are copied once here, so m_index keeps pointing into the same list for the
// whole game.
ShakePhone::ShakePhone(QQuickItem *parent) : QQuickItem(parent), m_voucherTypes(configuredVoucherTypes())
{
    // A sale of a game the guest left ends: the notice goes, and shakes count again.
    connect(InFlight::instance(), &InFlight::changed, this, &ShakePhone::noticeChanged);
    // The notice depends on m_state too, so each state change has to announce it.
    connect(this, &ShakePhone::stateChanged, this, &ShakePhone::noticeChanged);
}

QString ShakePhone::notice() const
{
    if (m_removed)
        return QString();
    if (m_selling)
        return QString::fromUtf8(SELLING_TEXT);
    // The key is held although this screen isn't selling, so the sale belongs to an earlier game;
    // beginWinPrize() ignores shakes until it ends.
    if (m_state == QLatin1String("ready") && InFlight::instance()->has(QString::fromLatin1(SELL_KEY)))
        return QString::fromUtf8(LAST_DRAW_TEXT);
    return QString();
}

void ShakePhone::setSelling(bool selling)
{
    if (m_selling == selling)
        return;
    m_selling = selling;
    emit noticeChanged();
}

ShakePhone::~ShakePhone()
{
    // Calls stopAll() directly rather than viewRemoveHandler(), so no stateChanged goes out from
    // an object being destroyed.
    stopAll();
}

void ShakePhone::componentComplete()
{
    QQuickItem::componentComplete();
    // Removed from the display as soon as the stack shows another screen (a pop,
    // or a push that covers this one), whichever it tells first.
    connect(ViewControl::i(), &ViewControl::stackChanged, this, &ShakePhone::onStackMoved);
    // The navigator is known only as a QObject, hence the connection by signal name. Both
    // connections may report the same move; the second call finds m_removed set and does nothing.
    if (QObject *stack = ViewControl::i()->navigator())
        connect(stack, SIGNAL(currentItemChanged()), this, SLOT(onStackMoved()));
}

void ShakePhone::onStackMoved()
{
    QObject *stack = ViewControl::i()->navigator();
    if (!stack || stack->property("currentItem").value<QQuickItem *>() != this)
        viewRemoveHandler();
}

bool ShakePhone::listening() const
{
    return m_sensor && m_sensor->isActive();
}

QString ShakePhone::cardNo() const
{
    Card *user = ModelLocator::i()->user();
    return user ? user->card_no() : QString();
}

QString ShakePhone::cardTypeId() const
{
    Card *user = ModelLocator::i()->user();
    return user ? user->card_type_id() : QString();
}

void ShakePhone::setState(const QString &state)
{
    m_state = state;
    emit stateChanged();
}

void ShakePhone::setResult(bool visible, bool enabled, const QString &text)
{
    m_resultVisible = visible;
    m_resultEnabled = enabled;
    m_resultText = text;
    emit resultChanged();
}

void ShakePhone::init()
{
    if (m_initDone || m_removed)
        return;
    m_initDone = true;
    checkTodayShakeCount();
}

void ShakePhone::checkTodayShakeCount()
{
    m_todayShakeCount = 1;
    // The date is fixed on entry: a game that runs past midnight still counts its tries, and
    // builds its marker paths, under the day it began.
    m_todayDate = DateUtil::formatDate(QDateTime::currentDateTime());
    setState(QStringLiteral("probing"));
    probe();
}

// Asks for the marker file of one try. 200 means the try is used and the next is probed, 404 means
// it is free, and anything else ends in networkFailure. With two tries used the answers are 200,
// 200, 404 and the count stops at 3.
void ShakePhone::probe()
{
    if (m_removed)
        return;
    if (cardNo().isEmpty()) {
        // Only a signed-in member reaches the game; without one nothing is counted.
        httpStatusHandler(0);
        return;
    }
    const QUrl url(CloudServer::getShakeFileUrl(m_todayShakeCount, m_todayDate, cardNo()));
    // The address carries the card number: never in the clear to another machine.
    if (!CloudServer::isFetchable(url)) {
        httpStatusHandler(0);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(g_probeTimeoutMs);
    // A cached answer could be older than the last marker upload and show a used try as free.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = JsonService::network()->get(request);
    // Only the status is read: a body is never buffered beyond one read buffer.
    BoundedBody::attach(reply, BoundedBody::bufferBytes);
    m_probe = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // The reply is released before the checks, so it is also freed when its answer is ignored.
        // stopAll() clears m_probe before aborting, which makes this handler return below.
        reply->deleteLater();
        if (m_probe != reply || m_removed)
            return;
        m_probe = nullptr;
        // A timeout or a lost connection leaves no HTTP status; it becomes 0 and so counts as a
        // network failure, not as a free try.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        httpStatusHandler(status.isValid() ? status.toInt() : 0);
    });
}

void ShakePhone::httpStatusHandler(int status)
{
    if (m_removed)
        return;
    if (status == 200) {
        downFileComplete();
    } else if (status == 404) {
        checkCountComplete();
    } else {
        setState(QStringLiteral("networkFailure"));
        Dialog::alert(QString::fromUtf8(NETWORK_TEXT), this);
    }
}

void ShakePhone::downFileComplete()
{
    ++m_todayShakeCount;
    if (m_todayShakeCount > maxTries) {
        setState(QStringLiteral("exhaustedAtEntry"));
        Dialog::alert(QString::fromUtf8(LIMIT_TEXT), this);
        return;
    }
    // The state name stays "probing"; the signal is for the count that has just changed.
    emit stateChanged();
    probe();
}

// Runs at most once per screen, because init() starts a single chain of probes and a 404 ends it.
// The timers, players and sensor are therefore created once and belong to this item.
void ShakePhone::checkCountComplete()
{
    m_imageOpen = new QTimer(this);
    m_imageOpen->setSingleShot(true);
    m_imageOpen->setInterval(g_openMs);
    connect(m_imageOpen, &QTimer::timeout, this, [this] {
        imageOpenHandler();
        imageOpenCompleteHandler();
    });
    m_imageClose = new QTimer(this);
    m_imageClose->setSingleShot(true);
    m_imageClose->setInterval(g_closeMs);
    connect(m_imageClose, &QTimer::timeout, this, [this] {
        imageCloseHandler();
        imageCloseCompleteHandler();
    });

    m_startOutput = new QAudioOutput(this);
    m_matchOutput = new QAudioOutput(this);
    m_startSound = new QMediaPlayer(this);
    m_matchSound = new QMediaPlayer(this);
    m_startSound->setAudioOutput(m_startOutput);
    m_matchSound->setAudioOutput(m_matchOutput);
    m_startSound->setSource(QUrl(QString::fromLatin1(START_SOUND)));
    m_matchSound->setSource(QUrl(QString::fromLatin1(MATCH_SOUND)));

    m_sensor = new QAccelerometer(this);
    if (!g_sensorIdentifier.isEmpty())
        m_sensor->setIdentifier(g_sensorIdentifier);
    // Readings are divided by STANDARD_GRAVITY before they are compared, so MIN_OFFSET is in
    // multiples of it, not in the sensor's own unit.
    connect(m_sensor, &QAccelerometer::readingChanged, this, [this] {
        if (const QAccelerometerReading *r = m_sensor->reading())
            updateHandler(r->x() / STANDARD_GRAVITY, r->y() / STANDARD_GRAVITY, r->z() / STANDARD_GRAVITY);
    });
    // A device without an accelerometer starts nothing and says nothing.
    m_sensor->start();
    setState(QStringLiteral("ready"));
}

bool ShakePhone::isActiveScreen() const
{
    if (m_removed)
        return false;
    QObject *stack = ViewControl::i()->navigator();
    if (!stack)
        return true;
    // While the stack is busy with a transition the screen doesn't count as active, even if it is
    // already the current item.
    return stack->property("currentItem").value<QQuickItem *>() == this && !stack->property("busy").toBool();
}

void ShakePhone::updateHandler(double x, double y, double z)
{
    if (!listening() || !isActiveScreen())
        return; // dropped whole: it does not become the previous sample
    const bool shake = isShake(m_ax, m_ay, m_az, x, y, z);
    m_ax = x;
    m_ay = y;
    m_az = z;
    if (shake)
        beginWinPrize();
}

void ShakePhone::beginWinPrize()
{
    // m_shakeComplete is false from the start of a try until its result, so shaking on during the
    // animation or the sale starts no second try.
    if (!m_shakeComplete || m_removed || InFlight::instance()->has(QString::fromLatin1(SELL_KEY)))
        return;
    // An alert speaks of the last try (its unknown outcome, a network failure):
    // no try starts under it, so the alert and the panel never disagree.
    if (Modals::i()->active())
        return;
    if (m_todayShakeCount <= maxTries) {
        // The empty file marks the try as used before its outcome is known. Its path takes the
        // same count, date and card as probe(), so a guest who leaves in mid-game finds the try
        // spent on the next visit.
        CloudServer::uploadFile(CloudServer::getShakeFilePath(m_todayShakeCount, m_todayDate, cardNo()), QByteArray());
        m_shakeComplete = false;
        m_index = 0;
        m_voucherNo = drawVoucherNo(QRandomGenerator::global()->generateDouble());
        setResult(false, m_resultEnabled, QString());
        if (m_imageOpen)
            m_imageOpen->start();
        // Set without setState(), so that the one stateChanged at the end reports the new state
        // and the new count together.
        m_state = QStringLiteral("running");
    }
    // The count now names the next try. If maxTries were 3, the third shake would raise it to 4
    // and play normally; a fourth would skip the block above, raise it to 5 and end the game with
    // the limit alert.
    ++m_todayShakeCount;
    if (m_todayShakeCount > maxTries + 1) {
        setResult(false, m_resultEnabled, m_resultText);
        play(m_matchSound, "match");
        stopListening();
        m_state = QStringLiteral("exhausted");
        emit stateChanged();
        Dialog::alert(QString::fromUtf8(LIMIT_TEXT), this);
        return;
    }
    emit stateChanged();
}

void ShakePhone::imageOpenHandler()
{
    emit moveOpen();
}

void ShakePhone::imageOpenCompleteHandler()
{
    // The closing move is timed from the opening one, so the sale starts only after both intervals
    // have passed.
    if (m_imageClose)
        m_imageClose->start();
    play(m_startSound, "start");
}

void ShakePhone::imageCloseHandler()
{
    emit moveClose();
    play(m_matchSound, "match");
}

void ShakePhone::imageCloseCompleteHandler()
{
    doSellVoucher();
}

// Offers the type at m_index under the number drawn for this try. A refusal brings
// sellVoucherFault() back here with the next type, so the key must be free again before that
// callback runs, or begin() would give no ticket.
void ShakePhone::doSellVoucher()
{
    if (m_removed || m_index < 0 || m_index >= m_voucherTypes.size())
        return;
    const QString key = QString::fromLatin1(SELL_KEY);
    const quint64 ticket = InFlight::instance()->begin(key);
    if (!ticket) {
        // Another game's sale is still on its way (a shake waits for it, so this
        // is not expected): this try sells nothing.
        prizeResultHandler(false);
        return;
    }
    const QString type = m_voucherTypes.at(m_index);
    const QVariantMap params{{QStringLiteral("voucher.voucher_type_id"), type},
                             {QStringLiteral("voucher.voucher_no"), m_voucherNo},
                             {QStringLiteral("voucher.card_type_id"), cardTypeId()},
                             {QStringLiteral("voucher.card_no"), cardNo()}};
    emit voucherAttempted(type, m_voucherNo);
    setSelling(true);
    // The answer may come after the screen was left or destroyed: the pointer covers destruction,
    // and the generation, raised by stopAll(), covers a screen that is still alive but has ended
    // its game.
    const int generation = m_generation;
    QPointer<ShakePhone> self(this);
    GatewayService::sellVoucher(
        params,
        InFlight::ending(key, ticket, [self, generation](const Answer &answer) {
            if (self && self->m_generation == generation)
                self->sellVoucherSuccess(answer);
        }),
        InFlight::ending(key, ticket, [self, generation](const Fault &fault) {
            if (self && self->m_generation == generation)
                self->sellVoucherFault(fault);
        }));
}

void ShakePhone::sellVoucherFault(const Fault &fault)
{
    if (m_removed)
        return;
    // With an unknown outcome the voucher may already have been sold, so no further type is tried:
    // that could give the member two vouchers for one shake.
    if (fault.outcomeUnknown()) {
        prizeUnknownHandler(fault);
        return;
    }
    // Only the refusal of the last type loses the try. With two types, a fault at index 0 moves on
    // to 1, and a fault at 1 shows the losing text.
    if (m_index >= m_voucherTypes.size() - 1) {
        prizeResultHandler(false);
        return;
    }
    ++m_index;
    emit stateChanged();
    doSellVoucher();
}

void ShakePhone::sellVoucherSuccess(const Answer &answer)
{
    if (m_removed)
        return;
    const Answer voucher = answer.at(QStringLiteral("voucher"));
    // The number is the one this try sent, should the answer not repeat it.
    QString number = voucher.text(QStringLiteral("voucher_no"));
    if (number.isEmpty())
        number = m_voucherNo;
    const QString from = voucher.text(QStringLiteral("effective_date"));
    const QString to = voucher.text(QStringLiteral("expire_date"));
    // Filled in before prizeResultHandler() enables the panel, because showPrize() does nothing
    // while the details are empty.
    m_prizeDetails = QVariantMap{{QStringLiteral("voucher_no"), number},
                                 {QStringLiteral("date"), from + QStringLiteral("至") + to}};
    prizeResultHandler(true);
}

void ShakePhone::prizeResultHandler(bool won)
{
    setSelling(false);
    setResult(true, won, QString::fromUtf8(won ? WON_TEXT : LOST_TEXT));
    emit priceMove();
    // Shakes are accepted again only from here, once the result is on show.
    m_shakeComplete = true;
    m_state = QStringLiteral("ready");
    emit stateChanged();
}

void ShakePhone::prizeUnknownHandler(const Fault &fault)
{
    setSelling(false);
    // The panel is shown but not enabled, so it can't lead to the prize page for a voucher nobody
    // has confirmed.
    setResult(true, false, QString::fromUtf8(UNKNOWN_TEXT));
    emit priceMove();
    m_shakeComplete = true;
    m_state = QStringLiteral("ready");
    emit stateChanged();
    // The alert comes last, when the game is ready again; while it is open beginWinPrize() starts
    // no try, so m_voucherNo is still the number it names.
    Dialog::alert(Fault::unknownOutcomeText(QStringLiteral("电子券领取"), fault.message(),
                                            QStringLiteral("请到会员中心的电子券列表查看是否已有券号为 %1 的电子券。")
                                                .arg(m_voucherNo)),
                  this);
}

void ShakePhone::showPrize()
{
    if (!m_resultEnabled || m_removed || m_prizeDetails.isEmpty())
        return;
    ViewControl::i()->push(PRIZE_DETAILS, m_prizeDetails);
}

void ShakePhone::play(QMediaPlayer *player, const char *name)
{
    if (!player || m_removed)
        return;
    // Stopping first makes a sound that is still playing start again from its beginning.
    player->stop();
    player->play();
    emit soundPlayed(QString::fromLatin1(name));
}

// Stops the sensor but doesn't delete it: beginWinPrize() can arrive here from within the sensor's
// own readingChanged signal.
void ShakePhone::stopListening()
{
    if (m_sensor) {
        m_sensor->stop();
        m_sensor->disconnect(this);
    }
}

void ShakePhone::viewRemoveHandler()
{
    if (m_removed)
        return;
    stopAll();
    // listening() and the notice have changed as well, and stateChanged is what announces them.
    emit stateChanged();
}

void ShakePhone::stopAll()
{
    if (m_removed)
        return;
    // Set before anything is stopped, so that handlers triggered by the steps below return at
    // once. A sale already sent isn't cancelled; only its answer is dropped, through the
    // generation.
    m_removed = true;
    m_selling = false;
    ++m_generation;
    stopListening();
    if (m_imageOpen)
        m_imageOpen->stop();
    if (m_imageClose)
        m_imageClose->stop();
    // The players give up their pipelines before they go (GStreamer's players of
    // Qt 6.4 crash when deleted with a source still set).
    for (QMediaPlayer *player : {m_startSound, m_matchSound}) {
        if (player) {
            player->stop();
            player->setSource(QUrl());
        }
    }
    if (m_probe) {
        QNetworkReply *reply = m_probe;
        // Cleared before abort(), which emits finished at once: the handler then sees a different
        // reply and reports no network failure.
        m_probe = nullptr;
        reply->abort();
    }
}
