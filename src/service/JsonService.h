#pragma once

#include "service/Answer.h"

#include <QNetworkAccessManager>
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
using GatewayFault = std::function<void(const QString &message)>;

// App-wide count of gateway requests in flight; the title bar shows it as the
// busy indicator.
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
    int m_pending = 0;
};

// Sends one GET request, decodes the JSON answer, tells server failures from
// results and calls back.
class JsonService
{
public:
    static constexpr int defaultTimeoutMs = 20000;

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

    static QNetworkAccessManager *network();

    // Tests shorten the time-out; the shipped value stays 20 s.
    static void setTimeoutMs(int ms);
    static int timeoutMs();

    // Shows a server failure when the caller gave no failure callback. The shell
    // installs the alert dialog here.
    using AlertHandler = std::function<void(const QString &message)>;
    static void setAlertHandler(AlertHandler handler);
    static void alert(const QString &message);
};
