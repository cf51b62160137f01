#include "WebEngineLog.h"

#include <QLoggingCategory>
#include <QString>

namespace {
QtMessageHandler g_next = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!WebEngineLog::isStartUpTalk(type, message))
        g_next(type, context, message);
}
} // namespace

bool WebEngineLog::isStartUpTalk(QtMsgType type, const QString &message)
{
    if (type == QtWarningMsg)
        return message.startsWith(QLatin1String("QWebEngine"))
            && message.contains(QLatin1String(" is neither a QObject, nor default- and copy-constructible"));
    if (type == QtInfoMsg)
        return message == QLatin1String("Sandboxing disabled by user.");
    return false;
}

void WebEngineLog::quiet()
{
    if (g_next)
        return;
    // The parameter dump; QT_LOGGING_RULES still brings it back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    g_next = qInstallMessageHandler(handler);
}
