#include "Solvane.h"

#include "AppConfig.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <cstdio>

int Solvane::run(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    AppConfig *config = AppConfig::i();
    if (!config->loadError().isEmpty()) {
        std::fprintf(stderr, "solvane: the configuration cannot be used: %s\n", qPrintable(config->loadError()));
        return 2;
    }
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Solvane/views/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
