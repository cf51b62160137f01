// A 100-hotel rate search answered by the gateway stand-in over loopback HTTP.
#include "GatewayProcess.h"

#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

namespace {

// One gateway process serves both stay lengths: the static is initialised on the first call, so
// starting and seeding happen once and later calls return the same pointer. A failed start ends
// the program in qFatal, so callers need no check.
GatewayProcess *gateway()
{
    static GatewayProcess *g = [] {
        auto *p = new GatewayProcess;
        GatewayProcess::Options o;
        o.testMode = false;
        o.extraArguments = {QStringLiteral("--seed-hotels"), QStringLiteral("100")};
        if (!p->start(o))
            qFatal("gateway did not start: %s", qPrintable(p->errorString()));
        return p;
    }();
    return g;
}

// Turns the asynchronous request into a blocking call by running a local event loop until the
// reply finishes. Network errors emit finished too, so a failed request also returns.
QByteArray get(QNetworkAccessManager &nam, const QUrl &url)
{
    QNetworkReply *r = nam.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = r->readAll();
    r->deleteLater();
    return body;
}

void searchUrl(QUrl *url, int nights)
{
    QUrlQuery q;
    // Dates are relative to today, so the stay stays in the future whenever this runs: with nights
    // = 7, check-in is today + 7 and check-out today + 14.
    const QDate in = QDate::currentDate().addDays(7);
    q.addQueryItem(QStringLiteral("sob.sob_code"), QStringLiteral("LANTING"));
    q.addQueryItem(QStringLiteral("sob.password"), QStringLiteral("20271101"));
    q.addQueryItem(QStringLiteral("sob.hotelgroup_id"), QStringLiteral("120"));
    q.addQueryItem(QStringLiteral("locale"), QStringLiteral("zh_CN"));
    q.addQueryItem(QStringLiteral("condition.hotelgroup_id"), QStringLiteral("120"));
    q.addQueryItem(QStringLiteral("condition.check_in_date"), in.toString(Qt::ISODate));
    q.addQueryItem(QStringLiteral("condition.check_out_date"), in.addDays(nights).toString(Qt::ISODate));
    q.addQueryItem(QStringLiteral("condition.rate_codes"), QStringLiteral("WEB"));
    q.addQueryItem(QStringLiteral("condition.room_quantity"), QStringLiteral("1"));
    q.addQueryItem(QStringLiteral("condition.city_name"), QString());
    q.addQueryItem(QStringLiteral("condition.latitude"), QStringLiteral("31.23"));
    q.addQueryItem(QStringLiteral("condition.longitude"), QStringLiteral("121.47"));
    q.addQueryItem(QStringLiteral("condition.biz_source_id"), QStringLiteral("12"));
    q.addQueryItem(QStringLiteral("condition.payment_mode_id"), QStringLiteral("0"));
    // Tied to the seeded hotel count and to the size check in the benchmark; change all three
    // together.
    q.addQueryItem(QStringLiteral("condition.page_size"), QStringLiteral("100"));
    url->setQuery(q);
}

void BM_SearchHundredHotels(benchmark::State &state)
{
    QNetworkAccessManager nam;
    QUrl url(gateway()->url() + QStringLiteral("/gateway/search_hotel_rates"));
    searchUrl(&url, int(state.range(0)));
    // Untimed first request, which keeps gateway start-up out of the figure. A body that is not
    // the expected JSON becomes an empty array and fails the check below.
    const QJsonArray first = QJsonDocument::fromJson(get(nam, url)).object().value(QStringLiteral("room_avail_records")).toArray();
    if (first.size() != 100) {
        state.SkipWithError("the search did not answer 100 hotels");
        return;
    }
    // Times the full round trip and reading the body, without JSON parsing.
    for (auto _ : state)
        benchmark::DoNotOptimize(get(nam, url));
    state.SetLabel("100 hotels, target=50ms");
}
// The arguments are nights. Real time is needed because the search runs in another process, whose
// work this process's CPU time would miss.
BENCHMARK(BM_SearchHundredHotels)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The static keeps its old pointer, so nothing may call gateway() after this.
    delete gateway();
    return 0;
}
