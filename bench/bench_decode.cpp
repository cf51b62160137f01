// Decoding a rate-search answer and turning it into records, as the result list
// gets it: 100 hotels of 6 room types. The floor is the JSON decode alone.
#include "BenchAnswers.h"
#include "service/JsonService.h"

#if __has_include("util/CloneUtil.h") && __has_include("model/HotelSearchResult.h")
#include "model/HotelSearchResult.h"
#include "util/CloneUtil.h"
// Set only when both headers are found. Without it BM_DecodeAndConvert still builds, but it times
// interpret alone and the figure holds no conversion.
#define SOLVANE_HAVE_RECORDS 1
#endif

#include <QCoreApplication>
#include <QJsonDocument>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {
// The body is built once, outside the loop, and decoded anew in each pass. The gap to
// BM_DecodeAndConvert_floor is what interpret and the records add to a plain decode.
void BM_DecodeAndConvert(benchmark::State &state)
{
    const QByteArray body = bench::rateSearchAnswer(int(state.range(0)), 6);
    for (auto _ : state) {
        QVariant answer;
        QString message;
        JsonService::interpret(body, &answer, &message);
#ifdef SOLVANE_HAVE_RECORDS
        const QList<HotelSearchResult *> hotels = CloneUtil::convertArrayObjects<HotelSearchResult>(
            answer.toMap().value(QStringLiteral("room_avail_records")).toList());
        benchmark::DoNotOptimize(hotels.size());
        // The list holds bare pointers, so each pass frees its records or memory would grow with
        // the iteration count. The freeing counts in the figure.
        qDeleteAll(hotels);
#else
        benchmark::DoNotOptimize(answer);
#endif
    }
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
    state.SetLabel(QStringLiteral("%1 KiB").arg(body.size() / 1024).toStdString());
}

void BM_DecodeAndConvert_floor(benchmark::State &state)
{
    const QByteArray body = bench::rateSearchAnswer(int(state.range(0)), 6);
    for (auto _ : state) {
        // toVariant is part of the floor, as the figure also decodes into a QVariant.
        QVariant v = QJsonDocument::fromJson(body).toVariant();
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
} // namespace

// Arg(100) arrives as state.range(0), the hotel count.
BENCHMARK(BM_DecodeAndConvert)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndConvert_floor)->Arg(100)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
