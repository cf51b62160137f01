// Start-up to the first gateway answer, each iteration a new process: the app
// state is built once per process, as on a device. The clock runs from spawning
// the process until it reports "ready" (its teardown is not timed).
//
//   Startup_floor   the application object and a QML engine: the least any start costs
//   AppState        the same, then the configuration and the app state, until the
//                   group's hotel list has arrived from a loopback fake and is in place
//   Startup         the app's own start-up sequence (main window, first screen) until
//                   the hotel list is in place
//
//   bench_startup --child=floor|state|app CONFIG   one start, used by the benchmarks
#include "AppConfig.h"
#include "BenchAnswers.h"
#include "ModelLocator.h"
#include "Solvane.h"
#include "model/RecordList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
QString g_self;

void ready()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    _exit(0); // teardown is not part of start-up
}

int child(const char *mode, const char *config, int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    AppConfig::setConfigPath(QString::fromLocal8Bit(config));
    QTimer::singleShot(20000, [] { std::abort(); });
    if (std::strcmp(mode, "app") == 0) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        QGuiApplication app(argc, argv);
        QQmlApplicationEngine engine;
        Solvane::setSplashMinimumMs(0);
        if (!Solvane::i()->startUp(&engine))
            std::abort();
        QObject::connect(ModelLocator::i()->hotelList(), &RecordList::countChanged, &app, [] { ready(); });
        return app.exec();
    }
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    if (std::strcmp(mode, "floor") == 0)
        ready();
    // The app state sends the hotel list request itself; wait for the list.
    QObject::connect(ModelLocator::i()->hotelList(), &RecordList::countChanged, &app, [] { ready(); });
    return app.exec();
}

// A copy of the packaged configuration that names the fake as the gateway.
QString configFor(const QString &host)
{
    static QTemporaryDir dir;
    QFile in(QStringLiteral(":/vendor/config.xml"));
    in.open(QIODevice::ReadOnly);
    QString xml = QString::fromUtf8(in.readAll());
    xml.replace(QRegularExpression(QStringLiteral("<host>[^<]*</host>")), "<host>" + host + "</host>");
    const QString path = dir.filePath(QStringLiteral("config.xml"));
    QFile out(path);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(xml.toUtf8());
    return path;
}

// One start of the child; returns the seconds until it said "ready".
double startOnce(const char *mode, const QString &host)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QEventLoop loop;
    QElapsedTimer t;
    double seconds = -1;
    QObject::connect(&p, &QProcess::readyReadStandardOutput, &loop, [&] {
        if (p.readAllStandardOutput().contains("ready") && seconds < 0) {
            seconds = t.nsecsElapsed() / 1e9;
            loop.quit();
        }
    });
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    t.start();
    p.start(g_self, {QStringLiteral("--child=%1").arg(QLatin1String(mode)), host});
    loop.exec(); // the loopback fake answers while we wait
    p.waitForFinished(5000);
    if (seconds < 0)
        qFatal("start-up child (%s) failed: %s", mode, p.readAllStandardError().constData());
    return seconds;
}

void startBench(benchmark::State &state, const char *mode)
{
    bench::LoopbackFake fake(bench::hotelListAnswer(30));
    const QString config = configFor(fake.url());
    for (auto _ : state)
        state.SetIterationTime(startOnce(mode, config));
    state.counters["requests"] = fake.requests;
}

void BM_Startup(benchmark::State &state) { startBench(state, "app"); }
void BM_AppState(benchmark::State &state)
{
    startBench(state, "state");
    state.SetLabel("floor=Startup_floor");
}

void BM_Startup_floor(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(startOnce("floor", QString()));
}
} // namespace

BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AppState)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Startup_floor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strncmp(argv[1], "--child=", 8) == 0)
        return child(argv[1] + 8, argc >= 3 ? argv[2] : "", 1, argv);
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
