// The rate-search result list on the real screen, offscreen, over an answer of
// 100 hotels from the gateway stand-in (seeded with 100 hotels):
//
//   ResultListLayout   answer bytes -> decoded -> HotelSearchResult records -> the
//                      result screen pushed and every one of the 100 rows laid out
//                      with its texts bound, and one frame drawn.
//   ResultFirstFrame   answer bytes -> records -> the result screen pushed -> its
//                      first frame drawn, for that answer; its floor is the same
//                      screen pushed with an empty answer.
//   ResultListScroll   1,000 rows (the 100 hotels ten times), as the app lays them
//                      out (rows made as they come into view), scrolled from top to
//                      bottom in 16-unit steps, one frame drawn per step; reports the
//                      frames slower than 16 ms and the worst frame.
//
// Frames are drawn by the software renderer of the offscreen platform
// (grabWindow: polish, sync and render of the whole window).
#include "BenchAnswers.h"
#include "GatewayProcess.h"
#include "ScreenDriver.h"

#include "model/HotelSearchResult.h"
#include "service/JsonService.h"
#include "util/CloneUtil.h"
#include "views/booking/HotelSearchListItemRenderer.h"
#include "views/GroupHome3View.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

namespace {

struct Fixture
{
    GatewayProcess server;
    ScreenDriver ui;
    QByteArray answer; // the 100-hotel answer as the gateway sent it
};

Fixture *g_fixture = nullptr;

Fixture *fixture()
{
    static Fixture *f = g_fixture = [] {
        auto *fx = new Fixture;
        GatewayProcess::Options o;
        o.testMode = false;
        o.extraArguments = {QStringLiteral("--seed-hotels"), QStringLiteral("100")};
        if (!fx->server.start(o))
            qFatal("gateway did not start: %s", qPrintable(fx->server.errorString()));
        QString error;
        if (!fx->ui.start(fx->server.url(), &error))
            qFatal("the app did not start: %s", qPrintable(error));
        QTest::qWaitFor([] { return ModelLocator::i()->hotelList()->count() == 100; }, 20000);
        // The app's own request, over the whole group.
        SearchCondition *c = ModelLocator::i()->condition();
        c->set_city_name(QString());
        c->set_latitude(31.23);
        c->set_longitude(121.47);
        AppConfig::i()->set_latitude(31.23);
        AppConfig::i()->set_longitude(121.47);
        QVariantMap params = c->toSearchRequest();
        params.insert(QStringLiteral("condition.payment_mode_id"), 0);
        params.insert(QStringLiteral("condition.page_size"), 100);
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("sob.sob_code"), AppConfig::i()->sob_code());
        q.addQueryItem(QStringLiteral("sob.password"), AppConfig::i()->password());
        q.addQueryItem(QStringLiteral("sob.hotelgroup_id"), AppConfig::i()->hotelgroup_id());
        q.addQueryItem(QStringLiteral("locale"), QStringLiteral("zh_CN"));
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            if (!it.value().isNull())
                q.addQueryItem(it.key(), it.value().toString());
        QUrl url(fx->server.url() + QStringLiteral("/gateway/search_hotel_rates"));
        url.setQuery(q);
        QNetworkAccessManager nam;
        QNetworkReply *r = nam.get(QNetworkRequest(url));
        QEventLoop loop;
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        fx->answer = r->readAll();
        r->deleteLater();
        return fx;
    }();
    return f;
}

RecordList *recordsOf(const QByteArray &bytes)
{
    Answer answer;
    QString message;
    JsonService::interpret(bytes, &answer, &message);
    auto *list = new RecordList;
    for (HotelSearchResult *r : answer.records<HotelSearchResult>(QStringLiteral("room_avail_records")))
        list->append(r);
    return list;
}

QQuickItem *hotelsList(ScreenDriver &ui)
{
    return ui.items(QStringLiteral("hotels")).value(0);
}

int boundRows(ScreenDriver &ui)
{
    int n = 0;
    for (auto *row : ui.all<HotelSearchListItemRenderer>())
        if (row->record())
            if (auto *name = row->findChild<QQuickItem *>(QStringLiteral("hotelName"));
                name && !name->property("text").toString().isEmpty())
                ++n;
    return n;
}

// Back to the home, then the result screen over a fresh list, transition over.
bool showResults(ScreenDriver &ui, RecordList *list)
{
    ViewControl::i()->popToFirst();
    QTest::qWait(400);
    ViewControl::i()->push(GroupHome3View::WIN_HOTEL_SEARCH_RESULT, QVariant::fromValue<QObject *>(list));
    return ui.waitForScreen(GroupHome3View::WIN_HOTEL_SEARCH_RESULT, 10000);
}

void BM_ResultListLayout(benchmark::State &state)
{
    Fixture *fx = fixture();
    if (recordsOf(fx->answer)->count() != 100) {
        state.SkipWithError("the search did not answer 100 hotels");
        return;
    }
    ScreenDriver &ui = fx->ui;
    for (auto _ : state) {
        state.PauseTiming();
        ViewControl::i()->popToFirst();
        QTest::qWait(400);
        state.ResumeTiming();

        RecordList *list = recordsOf(fx->answer);
        ViewControl::i()->push(GroupHome3View::WIN_HOTEL_SEARCH_RESULT, QVariant::fromValue<QObject *>(list));
        // No transition in the figure: the new screen is made at once.
        QQuickItem *view = hotelsList(ui);
        if (!view) {
            state.SkipWithError("no result list");
            return;
        }
        // Every row made and bound, not only those in view: rows in the cache
        // buffer would be made asynchronously, rows in the display margin are
        // made and drawn at once.
        view->setProperty("displayMarginEnd", 1e7);
        QMetaObject::invokeMethod(view, "forceLayout");
        benchmark::DoNotOptimize(ui.win->grabWindow());
        state.PauseTiming();
        const int bound = boundRows(ui);
        state.ResumeTiming();
        if (bound != 100) {
            qInfo("bound %d rows %d", bound, int(ui.all<HotelSearchListItemRenderer>().size()));
            state.SkipWithError("not every row was laid out");
            return;
        }
    }
    state.SetLabel("100 hotels, all rows bound");
}
BENCHMARK(BM_ResultListLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The search answer's bytes to the first frame of the result screen.
void firstFrame(benchmark::State &state, const QByteArray &answer)
{
    Fixture *fx = fixture();
    ScreenDriver &ui = fx->ui;
    for (auto _ : state) {
        state.PauseTiming();
        ViewControl::i()->popToFirst();
        QTest::qWait(400);
        state.ResumeTiming();
        RecordList *list = recordsOf(answer);
        ViewControl::i()->push(GroupHome3View::WIN_HOTEL_SEARCH_RESULT, QVariant::fromValue<QObject *>(list));
        benchmark::DoNotOptimize(ui.win->grabWindow());
        if (!hotelsList(ui)) {
            state.SkipWithError("no result list");
            return;
        }
    }
}

void BM_ResultFirstFrame(benchmark::State &state)
{
    firstFrame(state, fixture()->answer);
    state.SetLabel("100 hotels");
}
BENCHMARK(BM_ResultFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_ResultFirstFrame_floor(benchmark::State &state)
{
    firstFrame(state, QByteArray(R"({"room_avail_records":[]})"));
}
BENCHMARK(BM_ResultFirstFrame_floor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

// The 100-hotel answer with its hotels repeated to n rows.
QByteArray repeated(const QByteArray &answer, int n)
{
    const QJsonArray one = QJsonDocument::fromJson(answer).object().value(QStringLiteral("room_avail_records")).toArray();
    QJsonArray all;
    for (int i = 0; !one.isEmpty() && all.size() < n; ++i)
        all.append(one.at(i % one.size()));
    return QJsonDocument(QJsonObject{{QStringLiteral("room_avail_records"), all}}).toJson(QJsonDocument::Compact);
}

void BM_ResultListScroll(benchmark::State &state)
{
    Fixture *fx = fixture();
    ScreenDriver &ui = fx->ui;
    const QByteArray rows = repeated(fx->answer, 1000);
    double frames = 0, slow = 0, worst = 0;
    QStringList slowPerRun;
    for (auto _ : state) {
        const double slowBefore = slow;
        state.PauseTiming();
        if (!showResults(ui, recordsOf(rows))) {
            state.SkipWithError("no result screen");
            return;
        }
        QQuickItem *view = hotelsList(ui);
        QMetaObject::invokeMethod(view, "forceLayout");
        QTest::qWait(300); // logos from the download cache
        state.ResumeTiming();

        // contentHeight of a ListView is an estimate until every row was made;
        // go on until the view reports its end.
        QElapsedTimer t;
        for (int step = 0; step < 100000 && !view->property("atYEnd").toBool(); ++step) {
            t.start();
            view->setProperty("contentY", view->property("contentY").toDouble() + 16);
            benchmark::DoNotOptimize(ui.win->grabWindow());
            const double ms = t.nsecsElapsed() / 1e6;
            ++frames;
            worst = std::max(worst, ms);
            if (ms > 16.0)
                ++slow;
        }
        slowPerRun << QString::number(slow - slowBefore);
    }
    bench::row("scroll",
               QStringLiteral("frames over 16 ms per run: %1; worst frame %2 ms; %3 frames a run")
                   .arg(slowPerRun.join(QStringLiteral(", ")))
                   .arg(worst, 0, 'f', 1)
                   .arg(frames / std::max<double>(1, slowPerRun.size()), 0, 'f', 0),
               QStringLiteral("0 frames over 16 ms in every run"), slow == 0);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["show_1000_rows_slow_frames"] = benchmark::Counter(slow, benchmark::Counter::kAvgIterations);
    state.counters["target_1000_rows_slow_frames"] = 0;
    state.counters["show_1000_rows_worst_frame_ms"] = worst;
    state.counters["target_1000_rows_worst_frame_ms"] = 16;
    state.SetLabel("1,000 rows, 16-unit steps, top to bottom");
}
BENCHMARK(BM_ResultListScroll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The stand-in's own 100-hotel answer decoded and converted, beside fromJson of
// the same bytes, pair by pair.
void standInConversion()
{
    const QByteArray bytes = fixture()->answer;
    std::vector<double> ratios, floors, figures;
    for (int i = 0; i < 31; ++i) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
        const double f = t.nsecsElapsed() / 1e6;
        t.restart();
        Answer answer;
        QString message;
        JsonService::interpret(bytes, &answer, &message);
        const QList<HotelSearchResult *> list = answer.records<HotelSearchResult>(QStringLiteral("room_avail_records"));
        const double x = t.nsecsElapsed() / 1e6;
        qDeleteAll(list);
        floors.push_back(f);
        figures.push_back(x);
        ratios.push_back(x / f);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(floors.begin(), floors.end());
    std::sort(figures.begin(), figures.end());
    const double r = ratios[ratios.size() / 2];
    bench::row("convert_rate_standin",
               QStringLiteral("%1x [%2..%3] (%4 vs %5 ms) stand-in bytes")
                   .arg(r, 0, 'f', 2).arg(ratios.front(), 0, 'f', 2).arg(ratios.back(), 0, 'f', 2)
                   .arg(figures[figures.size() / 2], 0, 'f', 3).arg(floors[floors.size() / 2], 0, 'f', 3),
               QStringLiteral("at most 1.3x"), r <= 1.3);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    standInConversion();
    // The stand-in is a child process: it must not outlive the benchmark.
    if (g_fixture)
        g_fixture->server.stop();
    return 0;
}
