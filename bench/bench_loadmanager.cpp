// Figures of the download cache's answers without a download: the memory hit that
// list rows get for a logo shown before, and the file hit of a saved logo.

#include "FakeGateway.h"
#include "manager/FileManager.h"
#include "manager/LoadManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {
// Set by prime() and read by the benchmarks below, so prime() has to run first.
QString g_url;

// Loads the URL once through LoadManager so that later loads can be answered from memory, then
// saves a separate file for BM_FileHit. The two bodies have the same size, 8 KiB, but different
// bytes.
void prime(FakeGateway &http)
{
    http.setHandler([](const FakeGateway::Request &) {
        FakeGateway::Answer r;
        r.body = QByteArray(8 * 1024, 'p');
        return r;
    });
    g_url = http.url(QStringLiteral("/crs_images/?path=logo.png&width=80"));
    QEventLoop loop;
    LoadManager::instance()->load(g_url, nullptr, [&](const QByteArray &, const QVariantList &) { loop.quit(); });
    // Ends the wait after 5 s if no answer comes. The URL is then not in memory, and BM_MemoryHit
    // reports that instead of timing downloads.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    FileManager::saveFile(QStringLiteral("hotel_logo/logo.png"), QByteArray(8 * 1024, 'f'));
}

void BM_MemoryHit(benchmark::State &state)
{
    if (!LoadManager::instance()->inMemory(g_url)) {
        state.SkipWithError("the URL could not be primed");
        return;
    }
    qsizetype total = 0;
    // Built once outside the loop, so making the callback is not timed. Summing the sizes gives
    // each call a visible result that DoNotOptimize keeps alive.
    const LoadManager::Callback cb = [&total](const QByteArray &b, const QVariantList &) { total += b.size(); };
    for (auto _ : state)
        LoadManager::instance()->load(g_url, nullptr, cb);
    benchmark::DoNotOptimize(total);
    state.SetLabel("target=1us");
}
BENCHMARK(BM_MemoryHit);

void BM_MemoryHitWithReceiver(benchmark::State &state)
{
    // One receiver outlives the whole loop. Compared with BM_MemoryHit, the difference is the cost
    // of passing a receiver.
    QObject row;
    qsizetype total = 0;
    const LoadManager::Callback cb = [&total](const QByteArray &b, const QVariantList &) { total += b.size(); };
    for (auto _ : state)
        LoadManager::instance()->load(g_url, &row, cb);
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_MemoryHitWithReceiver);

// For comparison: a saved file is checked first and read from disk.
void BM_FileHit(benchmark::State &state)
{
    qsizetype total = 0;
    const LoadManager::Callback cb = [&total](const QByteArray &b, const QVariantList &) { total += b.size(); };
    for (auto _ : state)
        LoadManager::instance()->load(g_url, nullptr, cb, QStringLiteral("hotel_logo/logo.png"));
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_FileHit);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Test mode has to be on before prime() saves its file.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    FakeGateway http;
    prime(http);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
