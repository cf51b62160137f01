#include "service/JsonService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace {
int g_timeoutMs = JsonService::defaultTimeoutMs;
JsonService::AlertHandler &alertHandler()
{
    static JsonService::AlertHandler h;
    return h;
}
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

void JsonService::setAlertHandler(AlertHandler handler)
{
    alertHandler() = std::move(handler);
}

void JsonService::alert(const QString &message)
{
    if (alertHandler())
        alertHandler()(message);
}

QString JsonService::valueText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

QByteArray JsonService::encodeQuery(const QVariantMap &params)
{
    QByteArray q;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (it.value().isNull() || !it.value().isValid())
            continue;
        if (!q.isEmpty())
            q += '&';
        q += QUrl::toPercentEncoding(it.key());
        q += '=';
        q += QUrl::toPercentEncoding(valueText(it.value()));
    }
    return q;
}

JsonService::Outcome JsonService::interpret(const QByteArray &body, QVariant *answer, QString *message)
{
    *answer = QVariant();
    if (body.trimmed().isEmpty())
        return Outcome::Result;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    if (err.error != QJsonParseError::NoError) {
        // QJsonDocument refuses a bare top-level null; that is the answer none.
        if (body.trimmed() == "null")
            return Outcome::Result;
        *message = QStringLiteral("服务器返回的数据无法识别");
        return Outcome::TransportFailure;
    }
    if (doc.isArray()) {
        *answer = doc.array().toVariantList();
        return Outcome::Result;
    }
    const QVariantMap map = doc.object().toVariantMap();
    const auto code = map.constFind(QStringLiteral("exception_code"));
    if (code != map.cend() && !code->isNull()) {
        *message = map.value(QStringLiteral("exception_description")).toString();
        return Outcome::ServerFailure;
    }
    *answer = map;
    return Outcome::Result;
}

void JsonService::doJson(const QString &baseUrl, const QVariantMap &params, const QString &method,
                         GatewayResult onResult, GatewayFault onFault)
{
    QUrl url(baseUrl + QLatin1Char('/') + method);
    url.setQuery(QString::fromLatin1(encodeQuery(params)), QUrl::StrictMode);
    QNetworkRequest req(url);
    req.setTransferTimeout(g_timeoutMs);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    NetworkActivity::instance()->begin();
    QNetworkReply *reply = network()->get(req);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, onResult = std::move(onResult), onFault = std::move(onFault)]() {
        reply->deleteLater();
        NetworkActivity::instance()->end();
        if (reply->error() != QNetworkReply::NoError) {
            if (onFault) {
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                QString text;
                if (reply->error() == QNetworkReply::OperationCanceledError)
                    text = QStringLiteral("网络连接超时");
                else if (status >= 400)
                    text = QStringLiteral("服务器错误（%1）").arg(status);
                else
                    text = QStringLiteral("网络连接失败");
                onFault(text);
            }
            return;
        }
        QVariant answer;
        QString message;
        switch (interpret(reply->readAll(), &answer, &message)) {
        case Outcome::Result:
            if (onResult)
                onResult(answer);
            break;
        case Outcome::ServerFailure:
            if (onFault)
                onFault(message);
            else
                alert(message);
            break;
        case Outcome::TransportFailure:
            if (onFault)
                onFault(message);
            break;
        }
    });
}
