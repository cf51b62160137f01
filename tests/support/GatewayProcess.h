#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// Runs the real solvane-gateway binary on a free loopback port over a private data folder,
// for tests and benchmarks that talk to it over HTTP. On Linux the stand-in ends
// when the thread that started it ends, also when the test aborts.
class GatewayProcess : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        bool testMode = true;
        QStringList extraArguments; // e.g. {"--seed-hotels", "100"}
        QString dataDir;            // empty: a fresh temporary folder
    };

    explicit GatewayProcess(QObject *parent = nullptr);
    ~GatewayProcess() override;

    // Starts the server and waits for its "listening on" line; false (with errorString) on failure.
    bool start();
    bool start(const Options &options, int timeoutMs = 60000);
    // Stops and starts again on the same data folder (and port options).
    bool restart(int timeoutMs = 60000);
    void stop();

    bool isRunning() const;
    qint64 processId() const; // 0 when not running
    QString url() const; // "http://127.0.0.1:PORT", no trailing slash
    quint16 port() const { return m_port; }
    QString dataDir() const;
    QString errorString() const { return m_error; }

    // Test-mode controls; mode is one of none, slow, empty, html, http500, server_failure, close.
    bool setFault(const QString &method, const QString &mode, int ms = 0);
    bool clearFault(const QString &method) { return setFault(method, QStringLiteral("none")); }
    bool reset();
    // Gives the card the history of a returning guest (stays, points, an order, a voucher).
    bool returningGuest(const QString &cardNo);

private:
    bool post(const QString &pathAndQuery);

    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    Options m_options;
    QString m_dataDir;
    quint16 m_port = 0;
    QString m_error;
};
