// Decoding and converting gateway answers: a rate search of 100 hotels x 8 room
// types x 30 nights into records, and the group's hotel list at 100 to 10,000
// hotels over 300 cities into the app state (records, the hotels by id, the
// brands, and the city names looked up in the reference database), each beside
// QJsonDocument::fromJson of the same bytes alone.
#include "AppConfig.h"
#include "ModelLocator.h"
#include "model/Hotel.h"
#include "model/HotelSearchResult.h"
#include "model/RecordList.h"
#include "service/InfoDAO.h"
#include "service/JsonService.h"
#include "util/CloneUtil.h"
#include "BenchAnswers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Writes the JSON as text, with no QJsonObject in between. Unlike bench::rateSearchAnswer, prices
// and breakfasts are objects holding a "WEB" array, with one entry per night. The defaults give
// 100 x 8 x 30 = 24,000 nights, and BM_RateSearchDecodeConvert checks for the 100 and the 8.
QByteArray rateSearchAnswer(int hotels = 100, int roomTypes = 8, int nights = 30)
{
    QByteArray b;
    // Reserves 720,000 bytes for the default sizes, so the many small appends need not keep moving
    // the buffer.
    b.reserve(hotels * roomTypes * nights * 30);
    b += "{\"total\":" + QByteArray::number(hotels) + ",\"room_avail_records\":[";
    for (int h = 0; h < hotels; ++h) {
        if (h)
            b += ',';
        b += "{\"hotel_id\":\"" + QByteArray::number(1000 + h) + "\",\"hotel_name\":\"澜庭酒店第" +
             QByteArray::number(h) + "店\",\"star\":4,\"logo\":\"hotel/" + QByteArray::number(h) +
             "/logo.jpg\",\"hotel_phone\":\"021-62880100\",\"hotel_intro\":\"位于市中心，交通便利，设施齐全。\","
             "\"hotel_address\":\"上海市静安区南京西路" + QByteArray::number(h) +
             "号\",\"latitude\":31.2281,\"longitude\":121.4547,\"traffic_guide\":\"地铁2号线\",\"review_rate\":4.6,"
             "\"review_count\":128,\"check_in_date\":\"2025-05-01\",\"check_out_date\":\"2025-05-31\","
             "\"room_type_statuses\":[";
        for (int r = 0; r < roomTypes; ++r) {
            if (r)
                b += ',';
            b += "{\"room_type_id\":" + QByteArray::number(r + 1) + ",\"room_type_name\":\"豪华大床房\","
                 "\"room_type_desc\":\"35平方米，大床1.8米\",\"logo\":\"room/" + QByteArray::number(r) +
                 ".jpg\",\"nights\":" + QByteArray::number(nights) + ",\"room_quantity\":1,\"quantity_status\":2,"
                 "\"prices\":{\"WEB\":[";
            // Prices vary by night and room type but are the same in every run: night 2 of room
            // type 1 gives 298 + (14 + 13) % 120 = 325, written as 325.5. The range is 298.5 to
            // 417.5, and the ".5" keeps each one a fraction.
            for (int n = 0; n < nights; ++n)
                b += (n ? "," : "") + QByteArray::number(298 + (n * 7 + r * 13) % 120) + ".5";
            b += "]},\"breakfasts\":{\"WEB\":[";
            for (int n = 0; n < nights; ++n)
                b += n ? ",2" : "2";
            b += "]},\"quantities\":[";
            for (int n = 0; n < nights; ++n)
                b += n ? ",5" : "5";
            b += "],\"disabled_payment_ids\":[3,4]}";
        }
        b += "]}";
    }
    b += "]}";
    return b;
}

// Each hotel gets its own id from 10000 up, one of 12 brands and one of the given number of
// cities. Ids must stay distinct, because BM_HotelListToState expects the hotels by id to be as
// many as the list.
QByteArray hotelListAnswer(int hotels, int cities = 300)
{
    QByteArray b;
    b.reserve(hotels * 600);
    b += "{\"hotels\":[";
    for (int h = 0; h < hotels; ++h) {
        if (h)
            b += ',';
        const QByteArray id = QByteArray::number(10000 + h);
        // 7919 shares no factor with 300, so 300 hotels in a row get 300 different cities: h = 0,
        // 1, 2 give 310100, 310219 and 310338, and h = 300 starts again at 310100. Neighbouring
        // hotels thus never share a city, and even the 100-hotel list names 100 of them.
        b += "{\"hotel_id\":" + id + ",\"name\":\"澜庭酒店" + id + "\",\"brand\":\"品牌" +
             QByteArray::number(h % 12) + "\",\"email\":\"h" + id + "@lanting.example\",\"fax\":\"021-1234567\","
             "\"phone\":\"021-7654321\",\"mobile\":\"13800000000\",\"zip\":\"200040\",\"city_code\":\"" +
             QByteArray::number(310100 + (h * 7919) % cities) + "\",\"address\":\"南京西路" + id +
             "号\",\"traffic_guide\":\"地铁2号线静安寺站\",\"brief_intro\":\"商务酒店\",\"detail_intro\":"
             "\"酒店位于市中心，毗邻商圈，客房宽敞明亮。\",\"announce\":\"\",\"logo\":\"hotel/" + id +
             ".jpg\",\"star\":4,\"latitude\":31.2281,\"longitude\":121.4547,\"allow_anonymous\":true}";
    }
    b += "]}";
    return b;
}

// Same bytes as BM_RateSearchInterpretOnly and BM_RateSearchDecodeConvert, so the three times can
// be subtracted: interpret less this is the gateway client's share, and the full figure less
// interpret is the records' share.
void BM_RateSearchDecodeConvert_floor(benchmark::State &state)
{
    const QByteArray bytes = rateSearchAnswer();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The gateway client's decoding alone (fromJson and the answer).
void BM_RateSearchInterpretOnly(benchmark::State &state)
{
    const QByteArray bytes = rateSearchAnswer();
    for (auto _ : state) {
        Answer answer;
        QString message;
        JsonService::interpret(bytes, &answer, &message);
        benchmark::DoNotOptimize(answer);
    }
}

// The caller owns the returned records and has to delete them. They are used after the local
// answer is gone.
QList<HotelSearchResult *> decodeRateSearch(const QByteArray &bytes)
{
    Answer answer;
    QString message;
    JsonService::interpret(bytes, &answer, &message);
    return answer.records<HotelSearchResult>(QStringLiteral("room_avail_records"));
}

void BM_RateSearchDecodeConvert(benchmark::State &state)
{
    const QByteArray bytes = rateSearchAnswer();
    for (auto _ : state) {
        QList<HotelSearchResult *> list = decodeRateSearch(bytes);
        benchmark::DoNotOptimize(list.data());
        // The check and the deletion run with the clock stopped, so this figure is decoding and
        // making records only. printRatios() does time the deletion, so its milliseconds are not
        // directly comparable with these.
        state.PauseTiming();
        if (list.size() != 100 || list.first()->roomTypes().size() != 8)
            state.SkipWithError("wrong conversion");
        qDeleteAll(list);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_HotelListToState_floor(benchmark::State &state)
{
    const QByteArray bytes = hotelListAnswer(int(state.range(0)));
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc);
    }
    // Hands the hotel count to the Complexity(oN) fit, which needs it from each size to work out
    // the time per hotel.
    state.SetComplexityN(state.range(0));
}

void BM_HotelListInterpretOnly(benchmark::State &state)
{
    const QByteArray bytes = hotelListAnswer(int(state.range(0)));
    for (auto _ : state) {
        Answer answer;
        QString message;
        JsonService::interpret(bytes, &answer, &message);
        benchmark::DoNotOptimize(answer);
    }
    state.SetComplexityN(state.range(0));
}

// Drops the current ModelLocator and returns a new one with its start-up events already handled.
// Pointers from an earlier call must not be used afterwards. Callers keep it outside the timed
// part.
ModelLocator *freshState()
{
    ModelLocator::resetForTests();
    // Objects given to deleteLater are freed here, because processEvents() alone does not handle
    // deferred deletes. Without this, old states could pile up from pass to pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ModelLocator *ml = ModelLocator::i();
    // Runs what is already queued now, so that it does not land in the timed part that follows.
    QCoreApplication::processEvents();
    return ml;
}

// Each pass applies the list to a fresh state, so it measures a first fill and not the update of a
// filled one.
void BM_HotelListToState(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QByteArray bytes = hotelListAnswer(n);
    for (auto _ : state) {
        state.PauseTiming();
        ModelLocator *ml = freshState();
        state.ResumeTiming();
        Answer answer;
        QString message;
        JsonService::interpret(bytes, &answer, &message);
        ml->applyHotelList(answer);
        benchmark::DoNotOptimize(ml->hotelList()->count());
        // Both counts have to equal n: a lost record would lower the first, and a duplicate id the
        // second.
        state.PauseTiming();
        if (ml->hotelList()->count() != n || ml->hotels().size() != n)
            state.SkipWithError("wrong hotel list");
        state.ResumeTiming();
    }
    // Reads the state left by the last pass, after the loop, so it costs no measured time.
    state.counters["brands"] = double(ModelLocator::i()->hotelBrands().size());
    state.SetComplexityN(n);
}

BENCHMARK(BM_RateSearchDecodeConvert_floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RateSearchInterpretOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RateSearchDecodeConvert)->Unit(benchmark::kMillisecond);
// The sizes grow tenfold, so work that is not linear in the hotels shows as a poor fit to oN.
// BM_HotelListToState uses the same three, which lets each size be set beside its floor.
BENCHMARK(BM_HotelListToState_floor)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_HotelListInterpretOnly)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_HotelListToState)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Times a single call, without repeats; 2,500,000 ns comes back as 2.5. Steadiness comes from the
// pairs in pairRatios().
double msOf(const std::function<void()> &fn)
{
    QElapsedTimer e;
    e.start();
    fn();
    return e.nsecsElapsed() / 1e6;
}

// Pairs of (floor, figure) run one after the other; the median [min..max] of the
// pair ratios and the median times.
QString pairRatios(int pairs, const std::function<void()> &floorFn, const std::function<void()> &figureFn,
                   double *medianRatio, const std::function<void()> &setup = {})
{
    // The ratio is taken within each pair, so a slow spell of the machine tends to hit both
    // halves. It can differ from the ratio of the two printed times: floors 10, 20, 40 and figures
    // 12, 30, 44 give ratios 1.2, 1.5, 1.1 and a median of 1.2, while the median times are 30 and
    // 20.
    std::vector<double> ratios, floors, figures;
    for (int i = 0; i < pairs; ++i) {
        if (setup)
            setup(); // untimed
        const double f = msOf(floorFn);
        const double x = msOf(figureFn);
        floors.push_back(f);
        figures.push_back(x);
        ratios.push_back(x / f);
    }
    // Takes a copy, as sorting would otherwise reorder the caller's values. Of 21 values it picks
    // index 10; of 4 it averages indexes 1 and 2. An empty list has no median, so pairs must be at
    // least 1.
    auto med = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    *medianRatio = med(ratios);
    return QStringLiteral("%1x [%2..%3] (%4 vs %5 ms)")
        .arg(*medianRatio, 0, 'f', 2)
        .arg(*std::min_element(ratios.begin(), ratios.end()), 0, 'f', 2)
        .arg(*std::max_element(ratios.begin(), ratios.end()), 0, 'f', 2)
        .arg(med(figures), 0, 'f', 2)
        .arg(med(floors), 0, 'f', 2);
}

void printRatios()
{
    const QByteArray rate = rateSearchAnswer();
    double r = 0;
    // r is overwritten by the second pairRatios() call, so the row for this figure has to be
    // printed before that.
    const QString rateText = pairRatios(
        21, [&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(rate)); },
        [&] {
            QList<HotelSearchResult *> l = decodeRateSearch(rate);
            benchmark::DoNotOptimize(l.data());
            qDeleteAll(l);
        },
        &r);
    bench::row("convert_rate_bench", rateText + QStringLiteral(" bench bytes"), QStringLiteral("at most 1.3x"), r <= 1.3);

    const QByteArray list = hotelListAnswer(10000);
    // Captured by reference: the setup puts a fresh state here before each pair, and the figure
    // then fills that one. Without the setup the pointer would be null.
    ModelLocator *ml = nullptr;
    const QString listText = pairRatios(
        9, [&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(list)); },
        [&] {
            Answer answer;
            QString message;
            JsonService::interpret(list, &answer, &message);
            ml->applyHotelList(answer);
        },
        &r, [&] { ml = freshState(); });
    // Looks at the state of the last pair, which is still the current one. The run ends here
    // rather than print a ratio for a list that was not applied.
    if (ModelLocator::i()->hotelList()->count() != 10000)
        qFatal("the hotel list was not applied");
    bench::row("convert_hotels", listText, QStringLiteral("at most 1.5x"), r <= 1.5);
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // Nothing listens here: the start-up requests of each fresh state fail at once.
    AppConfig::i()->set_host(QStringLiteral("http://127.0.0.1:1"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Runs after the registered benchmarks whatever filter the command line gives, so the two goal
    // rows are printed in each complete run.
    printRatios();
    benchmark::Shutdown();
    return 0;
}
