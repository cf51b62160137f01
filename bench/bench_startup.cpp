// Start-up and memory, each start a new process, as on a device. The clock runs
// from spawning the process until it reports "ready" (teardown is not timed).
//
//   Startup_floor   a bare Qt Quick Controls application (one Page with one Label,
//                   the app's control style) until its first frame is swapped
//   Startup         the app's own start-up sequence, splash hold zero, until the
//                   first frame of its first home screen is swapped
//   AppState        the application object, a QML engine, the configuration and the
//                   app state, until the group's hotel list from a loopback fake is in place
//   Memory          peak resident memory of the app after its first frame, after a
//                   10,000-hotel list is in place and after a 1,000-row result list was
//                   scrolled top to bottom, beside the bare Controls application's
//
//   bench_startup --child=floor|app|state|memory CONFIG   one start, used by the benchmarks
#include "AppConfig.h"
#include "BenchAnswers.h"
#include "ModelLocator.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "model/HotelSearchResult.h"
#include "model/RecordList.h"
#include "service/JsonService.h"
#include "views/GroupHome3View.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
QString g_self;

// Peak resident memory so far, in KiB.
long peakKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void ready(const QByteArray &extra = QByteArray())
{
    std::fputs(("ready " + QByteArray::number(qlonglong(peakKiB())) + (extra.isEmpty() ? "" : " " + extra) + "\n")
                   .constData(),
               stdout);
    std::fflush(stdout);
    _exit(0); // teardown is not part of start-up
}

// Calls back on the first frame swapped once `when` holds.
void onFrame(QQuickWindow *w, std::function<bool()> when, std::function<void()> then)
{
    auto *c = new QMetaObject::Connection;
    *c = QObject::connect(w, &QQuickWindow::frameSwapped, w, [c, when, then] {
        if (!when())
            return;
        QObject::disconnect(*c);
        delete c;
        then();
    }, Qt::QueuedConnection);
}

bool homeShown()
{
    QQuickWindow *w = Solvane::i()->window();
    QObject *stack = w ? w->findChild<QObject *>(QStringLiteral("stack")) : nullptr;
    auto *home = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    return home && home->isVisible() && !Solvane::i()->splashVisible();
}

// The 1,000-row result screen, scrolled from top to bottom one frame per step.
void scrollResults(QQuickWindow *w)
{
    Answer answer;
    QString message;
    JsonService::interpret(bench::rateSearchAnswer(1000, 3), &answer, &message);
    auto *list = new RecordList;
    for (HotelSearchResult *r : answer.records<HotelSearchResult>(QStringLiteral("room_avail_records")))
        list->append(r);
    ViewControl::i()->push(GroupHome3View::WIN_HOTEL_SEARCH_RESULT, QVariant::fromValue<QObject *>(list));
    QElapsedTimer t;
    t.start();
    QQuickItem *view = nullptr;
    while (!view && t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        view = w->findChild<QQuickItem *>(QStringLiteral("hotels"));
    }
    if (!view)
        std::abort();
    for (int step = 0; step < 100000 && !view->property("atYEnd").toBool(); ++step) {
        view->setProperty("contentY", view->property("contentY").toDouble() + 40);
        w->grabWindow();
        // As the event loop would: rows scrolled out of view are deleted later.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

const char *bareControls = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 360; height: 640; visible: true
    Page { anchors.fill: parent; Label { anchors.centerIn: parent; text: "Solvane" } }
})";

int child(const char *mode, const char *config, int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    AppConfig::setConfigPath(QString::fromLocal8Bit(config));
    QTimer::singleShot(60000, [] { std::abort(); });
    if (std::strcmp(mode, "floor") == 0) {
        QGuiApplication app(argc, argv);
        QQuickStyle::setStyle(QStringLiteral("Basic")); // the app's style
        QQmlApplicationEngine engine;
        engine.loadData(bareControls);
        auto *w = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!w)
            std::abort();
        onFrame(w, [] { return true; }, [] { ready(); });
        return app.exec();
    }
    if (std::strcmp(mode, "app") == 0 || std::strcmp(mode, "memory") == 0) {
        const bool memory = std::strcmp(mode, "memory") == 0;
        // A first start: no pictures kept from an earlier run.
        if (memory)
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        QGuiApplication app(argc, argv);
        QQmlApplicationEngine engine;
        Solvane::setSplashMinimumMs(0);
        if (!Solvane::i()->startUp(&engine))
            std::abort();
        QQuickWindow *w = Solvane::i()->window();
        if (!memory) {
            onFrame(w, homeShown, [] { ready(); });
            return app.exec();
        }
        static long afterStart = -1, afterList = -1;
        auto listIn = [] { return ModelLocator::i()->hotelList()->count() >= 10000; };
        onFrame(w, homeShown, [w, listIn] {
            afterStart = peakKiB();
            onFrame(w, listIn, [w] {
                afterList = peakKiB();
                scrollResults(w);
                ready(QByteArray::number(qlonglong(afterStart)) + " " + QByteArray::number(qlonglong(afterList)));
            });
            w->requestUpdate();
        });
        return app.exec();
    }
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    // The app state sends the hotel list request itself; wait for the list.
    ModelLocator::i();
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
double startOnce(const char *mode, const QString &host, QList<long> *report = nullptr)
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
        const QByteArray out = p.readAllStandardOutput();
        if (out.startsWith("ready") && seconds < 0) {
            seconds = t.nsecsElapsed() / 1e9;
            if (report)
                for (const QByteArray &n : out.trimmed().split(' ').mid(1))
                    report->append(n.toLong());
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

void BM_Startup(benchmark::State &state)
{
    startBench(state, "app");
    state.SetLabel("to the home screen's first frame, splash hold 0");
}
void BM_AppState(benchmark::State &state)
{
    startBench(state, "state");
    state.SetLabel("to the hotel list in place; floor=Startup_floor");
}

void BM_Startup_floor(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(startOnce("floor", QString()));
}

// Memory figures are counters: show_<name>_mib beside floor_<name>_mib.
void BM_Memory(benchmark::State &state)
{
    bench::LoopbackFake fake(bench::hotelListAnswer(10000));
    const QString config = configFor(fake.url());
    QList<long> floor, app;
    for (auto _ : state) {
        floor.clear();
        app.clear();
        startOnce("floor", QString(), &floor);
        state.SetIterationTime(startOnce("memory", config, &app));
    }
    if (floor.size() < 1 || app.size() < 3) {
        state.SkipWithError("no memory figures");
        return;
    }
    const double mib = 1024.0;
    // The child reports its peak after the scroll first, then after start and after the list.
    state.counters["show_after_start_mib"] = app[1] / mib;
    state.counters["show_after_10000_hotels_mib"] = app[2] / mib;
    state.counters["show_after_1000_row_scroll_mib"] = app[0] / mib;
    for (const char *k : {"after_start", "after_10000_hotels", "after_1000_row_scroll"})
        state.counters[std::string("floor_") + k + "_mib"] = floor[0] / mib;
    state.SetLabel("peak resident memory");
}
} // namespace

BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AppState)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Startup_floor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Memory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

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
