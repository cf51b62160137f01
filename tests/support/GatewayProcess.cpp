#include "GatewayProcess.h"

#include <QUrl>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

GatewayProcess::GatewayProcess(QObject *parent) : QObject(parent) {}

// Members are destroyed in reverse order, m_tempDir before m_process, so stopping here ends the
// server while its folder still exists.
GatewayProcess::~GatewayProcess()
{
    stop();
}

bool GatewayProcess::start()
{
    return start(Options{});
}

bool GatewayProcess::start(const Options &options, int timeoutMs)
{
    stop();
    m_options = options;
    m_error.clear();
    if (options.dataDir.isEmpty()) {
        // Made once per object: a later start() with an empty dataDir gets the same folder again,
        // with the data left in it.
        if (!m_tempDir) {
            m_tempDir = std::make_unique<QTemporaryDir>();
            if (!m_tempDir->isValid()) {
                m_error = QStringLiteral("cannot create a temporary folder");
                return false;
            }
        }
        m_dataDir = m_tempDir->path();
    } else {
        m_dataDir = options.dataDir;
    }
    QStringList args = {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), m_dataDir};
    if (options.testMode)
        args << QStringLiteral("--test-mode");
    args << options.extraArguments;

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setProgram(QStringLiteral(SOLVANE_GATEWAY_BIN));
    m_process->setArguments(args);
#ifdef Q_OS_LINUX
    // A test that aborts or is killed runs no destructor: the stand-in ends with
    // the thread that started it instead of living on and holding its port.
    const pid_t parent = getpid();
    // Runs in the child between fork and exec. The signal covers only a parent that ends later; if
    // it has already ended, the child has a new parent and getppid() no longer matches.
    m_process->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) // the parent ended before the line above
            ::_exit(1);
    });
#endif
    m_process->start();
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(QStringLiteral(SOLVANE_GATEWAY_BIN), m_process->errorString());
        m_process.reset();
        return false;
    }
    static const QRegularExpression line(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    QByteArray out;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (m_process->state() == QProcess::NotRunning)
            break;
        // Slices of at most 200 ms let the loop notice early that the server has exited. The
        // output is gathered in out because the line may arrive in pieces.
        m_process->waitForReadyRead(int(std::min<qint64>(200, deadline.remainingTime())));
        out += m_process->readAllStandardOutput();
        const auto m = line.match(QString::fromUtf8(out));
        if (m.hasMatch()) {
            m_port = quint16(m.captured(1).toUInt());
            return true;
        }
    }
    // Must be put together before stop(), which destroys the process and its unread error output.
    m_error = QStringLiteral("the gateway did not report its port: %1 %2")
                  .arg(QString::fromUtf8(out), QString::fromUtf8(m_process->readAllStandardError()));
    stop();
    return false;
}

bool GatewayProcess::restart(int timeoutMs)
{
    Options o = m_options;
    // An empty dataDir is passed on as empty, so start() takes the m_tempDir branch again and
    // m_options still says that the folder is the object's own.
    o.dataDir = m_options.dataDir.isEmpty() ? QString() : m_dataDir;
    stop();
    return start(o, timeoutMs);
}

void GatewayProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        // The server gets 5 seconds to end by itself before it is killed, so a call can block for
        // about 10 seconds.
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
    m_port = 0;
}

qint64 GatewayProcess::processId() const
{
    return m_process ? m_process->processId() : 0;
}

bool GatewayProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString GatewayProcess::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString GatewayProcess::dataDir() const
{
    return m_dataDir;
}

// Blocks in a local event loop until the reply finishes; the transfer timeout ends the wait when
// the server hangs. The parameters travel in the query and the body is empty. Only status 200
// counts as success.
bool GatewayProcess::post(const QString &pathAndQuery)
{
    QNetworkAccessManager nam;
    QNetworkRequest req(QUrl(url() + pathAndQuery));
    req.setTransferTimeout(60000);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = nam.post(req, QByteArray());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const bool ok = reply->error() == QNetworkReply::NoError
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    if (!ok)
        m_error = reply->errorString();
    reply->deleteLater();
    return ok;
}

// For example ("card_login", "slow", 500) posts to
// /__test/fault?method=card_login&mode=slow&ms=500.
bool GatewayProcess::setFault(const QString &method, const QString &mode, int ms)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("method"), method);
    q.addQueryItem(QStringLiteral("mode"), mode);
    q.addQueryItem(QStringLiteral("ms"), QString::number(ms));
    return post(QStringLiteral("/__test/fault?") + q.toString(QUrl::FullyEncoded));
}

bool GatewayProcess::reset()
{
    return post(QStringLiteral("/__test/reset"));
}

bool GatewayProcess::returningGuest(const QString &cardNo)
{
    // Encoding keeps reserved characters inside the value: "A&1" is sent as "A%261" instead of
    // starting a second parameter.
    return post(QStringLiteral("/__test/returning_guest?card_no=") + QString::fromLatin1(QUrl::toPercentEncoding(cardNo)));
}
