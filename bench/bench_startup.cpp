// Start-up to the first gateway answer, each iteration a new process: the app
// state is built once per process, as on a device. The floor is a process that
// only creates the application object and the QML engine, the least any start
// of the app costs. The clock runs from spawning the process until it reports
// "ready" (its teardown is not timed).
//
//   bench_startup                       the benchmarks (Google Benchmark flags apply)
//   bench_startup --child=floor|startup HOST   one start, used by the benchmarks
#include "AppConfig.h"
#include "BenchAnswers.h"
#include "service/GatewayService.h"

#if __has_include("ModelLocator.h")
#include "ModelLocator.h"
#include "model/RecordList.h"
#define SOLVANE_HAVE_MODEL_LOCATOR 1
#endif
#if __has_include("util/CloneUtil.h") && __has_include("model/Hotel.h")
#include "model/Hotel.h"
#include "util/CloneUtil.h"
#define SOLVANE_HAVE_RECORDS 1
#endif

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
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

int child(const char *mode, const char *host, int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    if (std::strcmp(mode, "floor") == 0)
        ready();

    AppConfig::i()->set_host(QString::fromLatin1(host));
#ifdef SOLVANE_HAVE_MODEL_LOCATOR
    // The app state sends the hotel list request itself; wait for the list.
    ModelLocator *m = ModelLocator::i();
    QObject::connect(m->hotelList(), &RecordList::countChanged, &app, [] { ready(); });
#else
    GatewayService::getSubHotelList({}, [](const QVariant &answer) {
#ifdef SOLVANE_HAVE_RECORDS
        const auto hotels = CloneUtil::convertArrayObjects<Hotel>(answer.toMap().value("hotels").toList());
        if (hotels.isEmpty())
            std::abort();
#else
        if (answer.toMap().value("hotels").toList().isEmpty())
            std::abort();
#endif
        ready();
    });
#endif
    QTimer::singleShot(20000, &app, [] { std::abort(); });
    return app.exec();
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

void BM_Startup(benchmark::State &state)
{
    bench::LoopbackFake fake(bench::hotelListAnswer(30));
    for (auto _ : state)
        state.SetIterationTime(startOnce("startup", fake.url()));
    state.counters["requests"] = fake.requests;
}

void BM_Startup_floor(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(startOnce("floor", QString()));
}
} // namespace

BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(5)->ReportAggregatesOnly(true);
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
