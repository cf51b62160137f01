#pragma once

#include <QByteArray>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <cmath>

class Answer;
class Fault;
class QAccelerometer;
class QAudioOutput;
class QMediaPlayer;
class QNetworkReply;
class QTimer;

// The shake-to-win game: up to three tries a day per member card, each counted by
// an empty marker file in the cloud store; a try sells a voucher through
// "sell_voucher", trying the configured voucher types in order.
//
// States (gameState): "probing" (counting the day's markers), "exhaustedAtEntry",
// "networkFailure", "ready", "running" (a try between its shake and its result)
// and "exhausted" (a shake after the day's third try). Leaving the screen stops the
// sensor, both timers, the sounds and any answer still to come.
class ShakePhone : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int todayShakeCount READ todayShakeCount NOTIFY stateChanged)
    Q_PROPERTY(QString todayDate READ todayDate NOTIFY stateChanged)
    Q_PROPERTY(bool shake_complete READ shake_complete NOTIFY stateChanged)
    Q_PROPERTY(int index READ index NOTIFY stateChanged)
    Q_PROPERTY(QString voucher_no READ voucher_no NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap prize_details READ prize_details NOTIFY stateChanged)
    Q_PROPERTY(QStringList voucher_type_array READ voucher_type_array CONSTANT)
    Q_PROPERTY(QString gameState READ gameState NOTIFY stateChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY stateChanged)
    Q_PROPERTY(bool soundsLoaded READ soundsLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool removed READ removed NOTIFY stateChanged)
    // The result panel `won_prizes`: shown (and taking room), tappable, its text.
    Q_PROPERTY(bool resultVisible READ resultVisible NOTIFY resultChanged)
    Q_PROPERTY(bool resultEnabled READ resultEnabled NOTIFY resultChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY resultChanged)
    // What the game says while a sale is on its way: this try's, or the last
    // draw of a game the guest left (then no shake starts a try); "" otherwise.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
public:
    static constexpr double MIN_OFFSET = 0.8;
    // QtSensors reports m/s²; the shake rule is written in g.
    static constexpr double STANDARD_GRAVITY = 9.80665;
    static constexpr int defaultOpenMs = 500;
    static constexpr int defaultCloseMs = 2000;
    static constexpr int defaultProbeTimeoutMs = 20000;
    static constexpr int maxTries = 3;

    static constexpr const char *WON_TEXT = "哈~恭喜人见人爱，花见花开的你获奖啦！点击查看详情 >";
    static constexpr const char *LOST_TEXT = "亲~别泄气，只要手机摇得好，没有奖品摇不到，明天再接再厉！你是最棒的!";
    static constexpr const char *LIMIT_TEXT = "亲~抱歉哦！每天只有三次的机会哦！明天再来吧！！";
    static constexpr const char *NETWORK_TEXT = "请检测网络是否正常！";
    // A voucher sale that may have gone through: the panel's text (the alert says more).
    static constexpr const char *SELLING_TEXT = "正在确认摇奖结果，请稍候……";
    static constexpr const char *LAST_DRAW_TEXT = "上一次摇奖的结果还在确认中，请稍候再摇。";
    static constexpr const char *UNKNOWN_TEXT = "亲~这次摇奖的结果暂时无法确认，请到会员中心的电子券列表查看是否中奖。";
    // While a sale is on its way (also for a game opened again meanwhile) a shake starts no try.
    static constexpr const char *SELL_KEY = "member.sellVoucher";
    static constexpr const char *START_SOUND = "qrc:/vendor/assets/shake_start.mp3";
    static constexpr const char *MATCH_SOUND = "qrc:/vendor/assets/shake_match.mp3";
    static constexpr const char *PRIZE_DETAILS = "qrc:/Solvane/views/custom/PrizeDetails.qml";

    explicit ShakePhone(QQuickItem *parent = nullptr);
    ~ShakePhone() override;

    QString title() const { return QStringLiteral("摇一摇"); }
    int todayShakeCount() const { return m_todayShakeCount; }
    QString todayDate() const { return m_todayDate; }
    bool shake_complete() const { return m_shakeComplete; }
    int index() const { return m_index; }
    QString voucher_no() const { return m_voucherNo; }
    QVariantMap prize_details() const { return m_prizeDetails; }
    QStringList voucher_type_array() const { return m_voucherTypes; }
    QString gameState() const { return m_state; }
    bool listening() const;
    bool soundsLoaded() const { return m_startSound != nullptr; }
    bool removed() const { return m_removed; }
    bool resultVisible() const { return m_resultVisible; }
    bool resultEnabled() const { return m_resultEnabled; }
    QString resultText() const { return m_resultText; }
    QString notice() const;

    // The shake rule on two samples in g: at least two axes changed by strictly more
    // than MIN_OFFSET. A previous sample that is not a number never makes a shake.
    static bool isShake(double ax, double ay, double az, double x, double y, double z);
    // "9" followed by 10,000,000 + random × 89,999,999 rounded (random in [0, 1]).
    static QString drawVoucherNo(double random);

    // Seams for tests: short timers, the accelerometer backend (a registered
    // identifier; empty: the platform's default sensor), the probe's time-out.
    static void setTimerIntervals(int openMs, int closeMs);
    static void setSensorIdentifier(const QByteArray &identifier);
    static void setProbeTimeoutMs(int ms);
    // The configured voucher types, in the order they are tried.
    static QStringList configuredVoucherTypes();

    Q_INVOKABLE void init();
    Q_INVOKABLE void viewRemoveHandler();
    // A tap on the result panel: the prize page of the latest win.
    Q_INVOKABLE void showPrize();

    // The steps, public for the screen's own wiring and for tests.
    void checkTodayShakeCount();
    void httpStatusHandler(int status);
    void checkCountComplete();
    // One accelerometer sample, in g.
    void updateHandler(double x, double y, double z);
    void beginWinPrize();
    void imageOpenHandler();
    void imageOpenCompleteHandler();
    void imageCloseHandler();
    void imageCloseCompleteHandler();
    void doSellVoucher();
    void sellVoucherSuccess(const Answer &answer);
    // A refusal, or a request that never left: the next type. A sale whose outcome
    // is not known ends the try: another type could sell a second voucher.
    void sellVoucherFault(const Fault &fault);
    void prizeResultHandler(bool won);
    void prizeUnknownHandler(const Fault &fault);

signals:
    void stateChanged();
    void resultChanged();
    void noticeChanged();
    // The move effects: the halves open (move_top, move_bottom), close again
    // (move_top_return, move_bottom_return), the result panel enters (price_move).
    void moveOpen();
    void moveClose();
    void priceMove();
    // A sound was started: "start" or "match".
    void soundPlayed(const QString &name);
    // A "sell_voucher" attempt was sent (for the record of a try).
    void voucherAttempted(const QString &voucherTypeId, const QString &voucherNo);

protected:
    void componentComplete() override;

private slots:
    void onStackMoved();

private:
    void setState(const QString &state);
    void setResult(bool visible, bool enabled, const QString &text);
    void setSelling(bool selling);
    void downFileComplete();
    void probe();
    void stopListening();
    void stopAll();
    void play(QMediaPlayer *player, const char *name);
    bool isActiveScreen() const;
    QString cardNo() const;
    QString cardTypeId() const;

    int m_todayShakeCount = 1;
    QString m_todayDate;
    bool m_shakeComplete = true;
    int m_index = 0;
    QString m_voucherNo;
    QVariantMap m_prizeDetails;
    QStringList m_voucherTypes;
    QString m_state = QStringLiteral("probing");
    bool m_removed = false;
    bool m_initDone = false;
    bool m_selling = false; // this try's sale is on its way
    bool m_resultVisible = false;
    bool m_resultEnabled = false;
    QString m_resultText;
    // The previous sample; not a number until the first one.
    double m_ax = std::nan("");
    double m_ay = std::nan("");
    double m_az = std::nan("");
    // Answers of attempts sent before this count are dropped (the screen has left).
    int m_generation = 0;

    QTimer *m_imageOpen = nullptr;
    QTimer *m_imageClose = nullptr;
    QAccelerometer *m_sensor = nullptr;
    QMediaPlayer *m_startSound = nullptr;
    QMediaPlayer *m_matchSound = nullptr;
    QAudioOutput *m_startOutput = nullptr;
    QAudioOutput *m_matchOutput = nullptr;
    QPointer<QNetworkReply> m_probe;
};
