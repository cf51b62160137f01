#pragma once

#include "service/Answer.h"
#include "service/Fault.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrlQuery>
#include <QVariant>
#include <QVariantMap>
#include <functional>

// The answer of one gateway call; none for an empty body or a JSON null. Reading a
// key of a none answer gives an absent value, so answer.records<Hotel>("hotels") is empty.
using GatewayResult = std::function<void(const Answer &answer)>;
// A failure: the server's refusal or a transport failure, with its kind (Fault).
using GatewayFault = std::function<void(const Fault &fault)>;

// App-wide count of gateway requests in flight; the app's busy sign
// (NetworkBusySign) shows while it is above 0.
class NetworkActivity : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY pendingChanged)
public:
    static NetworkActivity *instance();
    static NetworkActivity *create(QQmlEngine *, QJSEngine *);
    int pending() const { return m_pending; }
    bool busy() const { return m_pending > 0; }
    void begin();
    void end();
signals:
    void pendingChanged();

private:
    // One count: QML reaches it through create(), never a default-made copy of its own.
    NetworkActivity() = default;
    int m_pending = 0;
};

// Sends one GET request, decodes the JSON answer, tells server failures from
// results and calls back. A request goes out exactly once: a connection that
// closes before the answer is a failure of unknown outcome, never a second send
// (Qt's HTTP layer would re-send a plain GET, and gateway GETs book and cancel).
class JsonService
{
public:
    static constexpr int defaultTimeoutMs = 20000;
    // The longest answer read. The largest real one, the stand-in's 10,000-hotel
    // list, weighs 4.7 MiB; past the bound the call fails (tooLargeText) and the
    // rest of the body is never read.
    static constexpr qint64 defaultMaxAnswerBytes = 32 * 1024 * 1024;

    static void doJson(const QString &baseUrl, const QVariantMap &params, const QString &method,
                       GatewayResult onResult = {}, GatewayFault onFault = {});

    // The query of a parameter map: none (and a real that is not a number) is left
    // out, other values go as text, names and values percent-encoded in UTF-8 (so
    // "&", "=", "+" and "#" inside a value stay inside it).
    static QByteArray encodeQuery(const QVariantMap &params);
    static QString valueText(const QVariant &value);
    // None: an invalid or null QVariant, or a null QString (an unset text field).
    static bool isNone(const QVariant &value);
    // A real that was never set (not a number) has no decimal form: it is left out
    // of the query like none, so the server never reads "nan" as an amount.
    static bool isUnsetReal(const QVariant &value);

    // How an answer's bytes are handled: a result, a server failure (message) or a
    // transport failure (message). Kept apart from the socket for tests and fuzzing.
    enum class Outcome { Result, ServerFailure, TransportFailure };
    static Outcome interpret(const QByteArray &body, Answer *answer, QString *message);

    // The failure of a finished reply that did not succeed at the transport level:
    // its kind (never sent, or sent with no usable answer) and the guest's text. A
    // refused certificate keeps the network's own message (networkMessage).
    static Fault transportFault(QNetworkReply::NetworkError error, int httpStatus,
                                const QString &networkMessage = {});

    static QNetworkAccessManager *network();

    // Tests shorten the time-out; the shipped value stays 20 s.
    static void setTimeoutMs(int ms);
    static int timeoutMs();
    // Tests use a small bound; 0 or less restores the shipped one.
    static void setMaxAnswerBytes(qint64 bytes);
    static qint64 maxAnswerBytes();
    static QString tooLargeText();

    // Shows a server failure when the caller gave no failure callback. The shell
    // installs the alert dialog here.
    using AlertHandler = std::function<void(const QString &message)>;
    static void setAlertHandler(AlertHandler handler);
    static void alert(const QString &message);
};
