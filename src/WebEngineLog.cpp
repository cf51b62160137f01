#include "WebEngineLog.h"

#include <QByteArray>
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
    if (type == QtWarningMsg) {
        if (message.startsWith(QLatin1String("QWebEngine"))
            && message.contains(QLatin1String(" is neither a QObject, nor default- and copy-constructible")))
            return true;
        // The engine is set up when the first map is wanted, after the application
        // object exists, on purpose (WebViewSetup); Qt says so in these words.
        return message.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set before QCoreApplication is created"))
            || message.startsWith(QLatin1String("QtWebEngineQuick::initialize() called with QCoreApplication object already created"))
            || message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin."));
    }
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
    // The browser's own log goes straight to standard error (a GPU context it
    // retries, say); only its fatal lines show, unless the flags name a level.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--log-level")) {
        flags += flags.isEmpty() ? "--log-level=3" : " --log-level=3";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
    g_next = qInstallMessageHandler(handler);
}
