#include "service/JsonService.h"

#include "AppConfig.h"
#include "service/BoundedBody.h"
#include "util/CloneUtil.h"
#include "util/I18nUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <cmath>

namespace {
int g_timeoutMs = JsonService::defaultTimeoutMs;
qint64 g_maxAnswerBytes = JsonService::defaultMaxAnswerBytes;
JsonService::AlertHandler &alertHandler()
{
    static JsonService::AlertHandler h;
    return h;
}
// The empty body every gateway request carries. Qt re-sends a request whose
// connection closed before the answer whenever it can rewind the body (for a
// custom "GET" too, depending on when the close is seen); a body that refuses to
// rewind makes it report the failure instead, and the request went out once.
class OnceOnlyBody : public QIODevice
{
public:
    explicit OnceOnlyBody(QObject *parent) : QIODevice(parent) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool atEnd() const override { return true; }
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};
} // namespace

NetworkActivity *NetworkActivity::instance()
{
    static auto *a = new NetworkActivity;
    return a;
}

NetworkActivity *NetworkActivity::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void NetworkActivity::begin()
{
    ++m_pending;
    emit pendingChanged();
}

void NetworkActivity::end()
{
    if (m_pending > 0)
        --m_pending;
    emit pendingChanged();
}

QNetworkAccessManager *JsonService::network()
{
    static auto *nam = new QNetworkAccessManager;
    return nam;
}

void JsonService::setTimeoutMs(int ms)
{
    g_timeoutMs = ms > 0 ? ms : defaultTimeoutMs;
}

int JsonService::timeoutMs()
{
    return g_timeoutMs;
}

void JsonService::setMaxAnswerBytes(qint64 bytes)
{
    g_maxAnswerBytes = bytes > 0 ? bytes : defaultMaxAnswerBytes;
}

qint64 JsonService::maxAnswerBytes()
{
    return g_maxAnswerBytes;
}

QString JsonService::tooLargeText()
{
    return QStringLiteral("服务器返回的数据过大，已停止接收");
}

void JsonService::setAlertHandler(AlertHandler handler)
{
    alertHandler() = std::move(handler);
}

void JsonService::alert(const QString &message)
{
    if (alertHandler())
        alertHandler()(message);
}

bool JsonService::isNone(const QVariant &value)
{
    // A null text is a text field that was never set: none, unlike the empty text.
    if (value.typeId() == QMetaType::QString)
        return value.toString().isNull();
    return value.isNull() || !value.isValid();
}

bool JsonService::isUnsetReal(const QVariant &value)
{
    const int id = value.typeId();
    return (id == QMetaType::Double || id == QMetaType::Float) && std::isnan(value.toDouble());
}

QString JsonService::valueText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return CloneUtil::numberText(value.toDouble());
    default:
        return value.toString();
    }
}

QByteArray JsonService::encodeQuery(const QVariantMap &params)
{
    QByteArray q;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (isNone(it.value()) || isUnsetReal(it.value()))
            continue;
        if (!q.isEmpty())
            q += '&';
        q += QUrl::toPercentEncoding(it.key());
        q += '=';
        q += QUrl::toPercentEncoding(valueText(it.value()));
    }
    return q;
}

JsonService::Outcome JsonService::interpret(const QByteArray &body, Answer *answer, QString *message)
{
    *answer = Answer();
    message->clear();
    const QByteArray trimmed = body.trimmed();
    if (trimmed.isEmpty())
        return Outcome::Result;
    // QJsonDocument reads only objects and arrays at the top; wrapping the body in
    // an array reads any JSON value (null included) the same strict way.
    QJsonParseError err{};
    QJsonValue value;
    if (trimmed.startsWith('{')) {
        // The usual answer: read as it is, without a copy of the body.
        const QJsonDocument doc = QJsonDocument::fromJson(trimmed, &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject()) {
            *message = QStringLiteral("服务器返回的数据无法识别");
            return Outcome::TransportFailure;
        }
        value = doc.object();
    } else {
        const QJsonDocument doc = QJsonDocument::fromJson("[" + trimmed + "]", &err);
        if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
            *message = QStringLiteral("服务器返回的数据无法识别");
            return Outcome::TransportFailure;
        }
        value = doc.array().at(0);
    }
    if (value.isNull())
        return Outcome::Result;
    if (!value.isObject()) {
        *answer = Answer(value);
        return Outcome::Result;
    }
    const QJsonObject object = value.toObject();
    const auto code = object.constFind(QLatin1String("exception_code"));
    if (code != object.constEnd() && !code->isNull() && !code->isUndefined()) {
        const QJsonValue description = object.value(QLatin1String("exception_description"));
        // The server's own words, bounded like every text of an answer that is shown.
        *message = description.isString() ? CloneUtil::boundedText(description.toString())
                   : description.isDouble() ? valueText(description.toDouble())
                                            : QStringLiteral("");
        return Outcome::ServerFailure;
    }
    *answer = Answer(value);
    return Outcome::Result;
}

void JsonService::doJson(const QString &baseUrl, const QVariantMap &params, const QString &method,
                         GatewayResult onResult, GatewayFault onFault)
{
    QUrl url(baseUrl + QLatin1Char('/') + method);
    url.setQuery(QString::fromLatin1(encodeQuery(params)), QUrl::StrictMode);
    // The query carries the account password: never in the clear to another machine.
    if (!AppConfig::isSecureAddress(url)) {
        if (onFault)
            QTimer::singleShot(0, [onFault = std::move(onFault)] {
                onFault(Fault(Fault::NotSent, QStringLiteral("服务器地址不是安全的 https 地址，请求未发送")));
            });
        return;
    }
    QNetworkRequest req(url);
    req.setTransferTimeout(g_timeoutMs);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // HTTP/1.1 only: the send-once rule below rests on how that channel re-sends,
    // and an https server would otherwise be offered HTTP/2.
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    // Sent as is, never buffered, so that the body Qt holds is the one that will
    // not rewind.
    req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    req.setHeader(QNetworkRequest::ContentLengthHeader, 0);

    NetworkActivity::instance()->begin();
    // A custom "GET" with a body that will not rewind: Qt re-sends a plain GET on
    // a connection that closed before the answer, and gateway GETs change things
    // (book, register, cancel, sell).
    auto *body = new OnceOnlyBody(nullptr);
    QNetworkReply *reply = network()->sendCustomRequest(req, QByteArrayLiteral("GET"), body);
    body->setParent(reply);
    // The transfer time-out only measures silence; a server that answers a byte
    // at a time must not hold the request past the limit either.
    QTimer::singleShot(g_timeoutMs, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    // No real answer comes near the bound; a longer one is cut off, not buffered.
    BoundedBody *received = BoundedBody::attach(reply, g_maxAnswerBytes);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, received, onResult = std::move(onResult), onFault = std::move(onFault)]() {
        reply->deleteLater();
        NetworkActivity::instance()->end();
        if (received->overLimit()) {
            // Sent and answered, but the answer was never read whole.
            if (onFault)
                onFault(Fault(Fault::Unknown, tooLargeText()));
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            if (onFault)
                onFault(transportFault(reply->error(),
                                       reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                       reply->errorString()));
            return;
        }
        Answer answer;
        QString message;
        switch (interpret(received->take(), &answer, &message)) {
        case Outcome::Result:
            if (onResult)
                onResult(answer);
            break;
        case Outcome::ServerFailure:
            if (onFault)
                onFault(Fault(Fault::Refused, message));
            else
                alert(message);
            break;
        case Outcome::TransportFailure:
            // Something answered, but not the gateway's JSON: nobody can tell what
            // the server did.
            if (onFault)
                onFault(Fault(Fault::Unknown, message));
            break;
        }
    });
}

Fault JsonService::transportFault(QNetworkReply::NetworkError error, int httpStatus, const QString &networkMessage)
{
    switch (error) {
    // The certificate failed the check (expired, self-signed, another host's): the
    // request never went out, and the network says why.
    case QNetworkReply::SslHandshakeFailedError:
        // Qt's words in the app's language when its translations hold them.
        return Fault(Fault::NotSent, networkMessage.isEmpty()
                                         ? QStringLiteral("网络连接失败")
                                         : QStringLiteral("安全连接失败：%1")
                                               .arg(I18nUtil::qtText(networkMessage,
                                                                     QStringLiteral("服务器的安全证书未通过验证"))));
    // The request never reached the server.
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ProtocolUnknownError:
        return Fault(Fault::NotSent, QStringLiteral("网络连接失败"));
    case QNetworkReply::OperationCanceledError:
        return Fault(Fault::Unknown, QStringLiteral("网络连接超时"));
    default:
        break;
    }
    if (httpStatus >= 400)
        return Fault(Fault::Unknown, QStringLiteral("服务器错误（%1）").arg(httpStatus));
    return Fault(Fault::Unknown, QStringLiteral("网络连接失败"));
}
