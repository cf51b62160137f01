/*
 * Collects the command line and environment into one GatewaySettings, starts the server with it
 * and then runs the event loop until the application quits. Values that nobody gives keep the
 * defaults of the struct. A bad port or a missing data folder ends the program with 2, a failed
 * start with 1.
 */
#include "GatewayServer.h"
#include "Settings.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Fonts for the pictures drawn at seed time need a GUI application; it never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor reads QT_QPA_PLATFORM to pick its platform plugin, so the variable has to be
    // set before this line.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("solvane-gateway"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in of the Lanting reservation gateway"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0 picks a free one)."),
                                  QStringLiteral("port"), QStringLiteral("8960"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Data folder (created and seeded on first start)."),
                                  QStringLiteral("dir"));
    const QCommandLineOption testMode(QStringLiteral("test-mode"), QStringLiteral("Enable the /__test/ control endpoints."));
    const QCommandLineOption seedHotels(QStringLiteral("seed-hotels"),
                                        QStringLiteral("Seed this many hotels in all (generated beyond the demo chain)."),
                                        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption sobCode(QStringLiteral("sob-code"), QStringLiteral("Account code requests must carry."),
                                     QStringLiteral("code"));
    const QCommandLineOption sobPassword(QStringLiteral("sob-password"),
                                         QStringLiteral("Account password (or env SOLVANE_GATEWAY_SOB_PASSWORD)."),
                                         QStringLiteral("password"));
    const QCommandLineOption storeToken(QStringLiteral("store-token"),
                                        QStringLiteral("Object-store upload token (or env SOLVANE_GATEWAY_STORE_TOKEN)."),
                                        QStringLiteral("token"));
    parser.addOptions({port, data, testMode, seedHotels, sobCode, sobPassword, storeToken});
    // Ends the process itself after --help or an unknown option, so nothing below runs then.
    parser.process(app);

    GatewaySettings settings;
    bool ok = false;
    // Parsed wider than 16 bits so that the range check sees the real number: 65536 is refused
    // here, while a direct cast to quint16 would turn it into 0.
    const uint p = parser.value(port).toUInt(&ok);
    if (!ok || p > 65535) {
        std::fprintf(stderr, "invalid --port\n");
        return 2;
    }
    settings.port = quint16(p);
    settings.dataDir = parser.value(data);
    if (settings.dataDir.isEmpty()) {
        std::fprintf(stderr, "--data DIR is required\n");
        return 2;
    }
    settings.testMode = parser.isSet(testMode);
    // Text that is no number parses as 0 and so means the demo chain only; 9000 is cut to 5000.
    settings.seedHotels = std::clamp(parser.value(seedHotels).toInt(), 0, 5000);
    if (parser.isSet(sobCode))
        settings.sobCode = parser.value(sobCode);
    // The option beats the environment variable, which beats the default; the store token follows
    // the same order.
    if (parser.isSet(sobPassword))
        settings.sobPassword = parser.value(sobPassword);
    else if (qEnvironmentVariableIsSet("SOLVANE_GATEWAY_SOB_PASSWORD"))
        settings.sobPassword = qEnvironmentVariable("SOLVANE_GATEWAY_SOB_PASSWORD");
    if (parser.isSet(storeToken))
        settings.storeToken = parser.value(storeToken);
    else if (qEnvironmentVariableIsSet("SOLVANE_GATEWAY_STORE_TOKEN"))
        settings.storeToken = qEnvironmentVariable("SOLVANE_GATEWAY_STORE_TOKEN");

    GatewayServer server(settings);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "solvane-gateway: %s\n", qPrintable(error));
        return 1;
    }
    // The port comes from the server, not from the settings, which still hold 0 when a free port
    // was requested.
    std::printf("listening on http://127.0.0.1:%u\n", unsigned(server.port()));
    // Output to a pipe is usually block-buffered, and exec() blocks, so without the flush a
    // waiting parent process might not see the line.
    std::fflush(stdout);
    return app.exec();
}
