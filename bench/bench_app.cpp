// Whole-app figures, each start a new process as on a device, each beside its floor
// in the same run, interleaved pair by pair; a figure is the median [min..max] of
// the pair ratios.
//
//   floor     a bare Qt Quick Controls app (Basic style, one Page, one Label,
//             360x640); for the tap path the same app pushing an empty Page
//   start     spawn -> the home's first frame swapped (splash hold 0), on xcb with
//             OpenGL and with the software renderer (under Xvfb when there is no
//             display)
//   memory    peak resident memory 5 s after the first frame; the app's takes in
//             the 30-hotel list and the reference database's first open, both
//             applied after that frame (asserted: the list waits for it)
//   tap       the app's own part of a tap that opens the 100-hotel result list:
//             answer arrived -> decoded -> records -> screen made -> first frame,
//             the first tap of a run and later ones, beside an empty Page pushed
//   map       the first map opening (the web engine set up then) and later ones
//   download  peak resident memory with the news list open against a server that
//             answers every picture with 50 MB, beside a sound server's pictures,
//             and the bytes of non-pictures the run left in its private storage
//
// Each start is a new process of a helper beside this program: app_start (the
// app's library, nothing more) or floor_controls (Qt alone).
#include "AppConfig.h"
#include "BenchAnswers.h"
#include "ModelLocator.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "manager/FileManager.h"
#include "manager/LoadManager.h"
#include "model/HotelSearchResult.h"
#include "model/RecordList.h"
#include "service/JsonService.h"
#include "views/GroupHome3View.h"
#include "views/HomeView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
QString g_dir; // the helpers stand beside this program
QProcessEnvironment g_env;

// A copy of the packaged configuration that names the fake as the gateway.
QString configFor(const QString &host)
{
    static QTemporaryDir dir;
    static int n = 0;
    QFile in(QStringLiteral(":/vendor/config.xml"));
    in.open(QIODevice::ReadOnly);
    QString xml = QString::fromUtf8(in.readAll());
    xml.replace(QRegularExpression(QStringLiteral("<host>[^<]*</host>")), "<host>" + host + "</host>");
    const QString path = dir.filePath(QStringLiteral("config%1.xml").arg(++n));
    QFile out(path);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(xml.toUtf8());
    return path;
}

struct Run
{
    double seconds = -1;
    std::vector<double> numbers;
};

// One start of the child: the seconds from spawn until it said "ready", and what it reported.
Run startOnce(const char *mode, const QString &config, const QStringList &env = {})
{
    QProcess p;
    QProcessEnvironment e = g_env;
    for (const QString &kv : env)
        e.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
    p.setProcessEnvironment(e);
    QEventLoop loop;
    QElapsedTimer t;
    Run run;
    QByteArray out;
    QObject::connect(&p, &QProcess::readyReadStandardOutput, &loop, [&] {
        out += p.readAllStandardOutput();
        const int at = out.indexOf("ready");
        if (at >= 0 && out.indexOf('\n', at) > 0 && run.seconds < 0) {
            run.seconds = t.nsecsElapsed() / 1e9;
            const QByteArray line = out.mid(at, out.indexOf('\n', at) - at);
            for (const QByteArray &n : line.trimmed().split(' ').mid(1))
                run.numbers.push_back(n.toDouble());
            loop.quit();
        }
    });
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    t.start();
    // "floor-start" runs floor_controls start; "app-start" runs app_start start CONFIG.
    const QString m = QString::fromLatin1(mode);
    const bool floor = m.startsWith(QLatin1String("floor-"));
    p.start(g_dir + (floor ? QStringLiteral("/floor_controls") : QStringLiteral("/app_start")),
            {m.section(u'-', 1), config});
    loop.exec(); // the loopback fakes answer while we wait
    p.waitForFinished(5000);
    if (run.seconds < 0)
        qFatal("child (%s) failed: %s", mode, p.readAllStandardError().constData());
    return run;
}

struct Spread
{
    double median = 0, min = 0, max = 0;
};
Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return {};
    const size_t n = v.size();
    const double med = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {med, v.front(), v.back()};
}
QString ratioText(const Spread &s)
{
    return QStringLiteral("%1x [%2..%3]").arg(s.median, 0, 'f', 2).arg(s.min, 0, 'f', 2).arg(s.max, 0, 'f', 2);
}
double median(const std::vector<double> &v)
{
    return spread(v).median;
}

const QStringList glEnv{QStringLiteral("QT_QPA_PLATFORM=xcb")};
const QStringList softwareEnv{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("QT_QUICK_BACKEND=software")};

void startFigure(const char *key, const char *what, const QStringList &env, double goal, const QString &config)
{
    std::vector<double> ratios, app, floor;
    startOnce("floor-start", config, env); // warm the file cache for both
    startOnce("app-start", config, env);
    for (int i = 0; i < 12; ++i) {
        const double f = startOnce("floor-start", config, env).seconds * 1000;
        const double a = startOnce("app-start", config, env).seconds * 1000;
        floor.push_back(f);
        app.push_back(a);
        ratios.push_back(a / f);
    }
    const Spread s = spread(ratios);
    bench::row(key, QStringLiteral("%1 (%2 vs %3 ms) %4").arg(ratioText(s)).arg(median(app), 0, 'f', 0)
                        .arg(median(floor), 0, 'f', 0).arg(QLatin1String(what)),
               QStringLiteral("at most %1x").arg(goal), s.median <= goal);
}

struct MemoryFigure
{
    Spread ratio;
    double app = 0, floor = 0;
    bool listWaited = true;
};
MemoryFigure memoryFigure(const QStringList &env, const QString &config)
{
    std::vector<double> ratios, app, floor;
    MemoryFigure m;
    for (int i = 0; i < 3; ++i) {
        const Run f = startOnce("floor-memory", config, env);
        const Run a = startOnce("app-memory", config, env);
        // The hotel list waits for the first frame (none listed then); the peak, read
        // 5 s later, includes applying it.
        if (a.numbers.size() < 2 || a.numbers[1] != 0)
            m.listWaited = false;
        floor.push_back(f.numbers.at(0) / 1024);
        app.push_back(a.numbers.at(0) / 1024);
        ratios.push_back(app.back() / floor.back());
    }
    m.ratio = spread(ratios);
    m.app = median(app);
    m.floor = median(floor);
    return m;
}

QByteArray pictureBytes()
{
    QImage img(120, 80, QImage::Format_RGB32);
    img.fill(QColor(0x2a, 0x6f, 0xb0));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return bytes;
}

// A news page of 15 items with logos and the group's hotels, one body for every call.
QByteArray newsAndHotels()
{
    QJsonArray news;
    for (int i = 0; i < 15; ++i)
        news.append(QJsonObject{{"news_id", 500 + i}, {"title", QStringLiteral("澜庭新闻%1").arg(i)},
                                {"logo", QStringLiteral("news/%1.jpg").arg(i)}, {"publish_date", "2027-01-01"},
                                {"publisher", "澜庭酒店"}});
    QJsonObject o = QJsonDocument::fromJson(bench::hotelListAnswer(30)).object();
    o.insert(QStringLiteral("news_list"), news);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

void loadLine(const char *when)
{
    QFile f(QStringLiteral("/proc/loadavg"));
    f.open(QIODevice::ReadOnly);
    std::printf("machine load %s: %s", when, f.readAll().constData());
    std::fflush(stdout);
}

// Xvfb when there is no display; its display number comes back on a pipe.
std::unique_ptr<QProcess> g_xvfb;
void ensureDisplay()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    g_xvfb = std::make_unique<QProcess>();
    g_xvfb->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                           QStringLiteral("+extension"), QStringLiteral("GLX"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!g_xvfb->waitForStarted(5000))
        qFatal("no display, and Xvfb did not start");
    QByteArray number;
    QElapsedTimer t;
    t.start();
    while (!number.contains('\n') && t.elapsed() < 10000) {
        g_xvfb->waitForReadyRead(500);
        number += g_xvfb->readAllStandardOutput();
    }
    g_env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    g_dir = QCoreApplication::applicationDirPath();
    g_env = QProcessEnvironment::systemEnvironment();
    g_env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    ensureDisplay();
    loadLine("before");

    bench::LoopbackFake fake(bench::hotelListAnswer(30));
    const QString config = configFor(fake.url());

    startFigure("start_gl", "xcb + GL", glEnv, 1.25, config);
    startFigure("start_software", "software renderer", softwareEnv, 1.5, config);

    const MemoryFigure gl = memoryFigure(glEnv, config);
    const MemoryFigure sw = memoryFigure(softwareEnv, config);
    bench::row("memory",
               QStringLiteral("%1 / %2 (%3 / %4 vs %5 / %6 MiB)%7")
                   .arg(ratioText(gl.ratio), ratioText(sw.ratio))
                   .arg(gl.app, 0, 'f', 1).arg(sw.app, 0, 'f', 1).arg(gl.floor, 0, 'f', 1).arg(sw.floor, 0, 'f', 1)
                   .arg(gl.listWaited && sw.listWaited ? QString() : QStringLiteral(" HOTEL LIST APPLIED BEFORE THE FIRST FRAME")),
               QStringLiteral("at most 1.2x / 1.5x"),
               gl.listWaited && sw.listWaited && gl.ratio.median <= 1.2 && sw.ratio.median <= 1.5);

    // The tap path, on xcb with OpenGL.
    {
        QTemporaryDir dir;
        const QString answerFile = dir.filePath(QStringLiteral("answer.json"));
        QFile f(answerFile);
        f.open(QIODevice::WriteOnly);
        f.write(bench::rateSearchAnswer(100, 3));
        f.close();
        QStringList env = glEnv;
        env << QStringLiteral("SOLVANE_BENCH_ANSWER=") + answerFile;
        std::vector<double> firstRatio, laterRatio, split[4], firstSplit[4], firstApp, laterApp, firstFloor, laterFloor;
        for (int i = 0; i < 3; ++i) {
            const Run fl = startOnce("floor-tap", config, env);
            const Run ap = startOnce("app-tap", config, env);
            std::vector<double> fLater(fl.numbers.begin() + 1, fl.numbers.end()), aLater;
            for (size_t k = 0; k + 3 < ap.numbers.size(); k += 4) {
                const double total = ap.numbers[k] + ap.numbers[k + 1] + ap.numbers[k + 2] + ap.numbers[k + 3];
                if (k == 0) {
                    firstApp.push_back(total);
                    for (int j = 0; j < 4; ++j)
                        firstSplit[j].push_back(ap.numbers[j]);
                } else {
                    aLater.push_back(total);
                    for (int j = 0; j < 4; ++j)
                        split[j].push_back(ap.numbers[k + j]);
                }
            }
            firstFloor.push_back(fl.numbers.at(0));
            laterApp.push_back(median(aLater));
            laterFloor.push_back(median(fLater));
            firstRatio.push_back(firstApp.back() / firstFloor.back());
            laterRatio.push_back(laterApp.back() / laterFloor.back());
        }
        const Spread later = spread(laterRatio), first = spread(firstRatio);
        bench::row("tap",
                   QStringLiteral("later %1 (%2 vs %3 ms: answer %4, conversion %5, screen %6, first frame %7) / "
                                  "first %8 (%9 vs %10 ms: %11, %12, %13, %14)")
                       .arg(ratioText(later)).arg(median(laterApp), 0, 'f', 1).arg(median(laterFloor), 0, 'f', 1)
                       .arg(median(split[0]), 0, 'f', 1).arg(median(split[1]), 0, 'f', 1)
                       .arg(median(split[2]), 0, 'f', 1).arg(median(split[3]), 0, 'f', 1)
                       .arg(ratioText(first)).arg(median(firstApp), 0, 'f', 1).arg(median(firstFloor), 0, 'f', 1)
                       .arg(median(firstSplit[0]), 0, 'f', 1).arg(median(firstSplit[1]), 0, 'f', 1)
                       .arg(median(firstSplit[2]), 0, 'f', 1).arg(median(firstSplit[3]), 0, 'f', 1),
                   QStringLiteral("at most 1.5x / 2.5x"), later.median <= 1.5 && first.median <= 2.5);
    }

    // What the first map opening costs now that the web engine waits for it.
    {
        std::vector<double> firstMade, firstLoaded, laterMade, laterLoaded;
        for (int i = 0; i < 3; ++i) {
            const Run r = startOnce("app-map", config, glEnv);
            if (r.numbers.size() < 6)
                continue;
            firstMade.push_back(r.numbers[0]);
            firstLoaded.push_back(r.numbers[1]);
            for (size_t k = 2; k + 1 < r.numbers.size(); k += 2) {
                laterMade.push_back(r.numbers[k]);
                laterLoaded.push_back(r.numbers[k + 1]);
            }
        }
        bench::row("map",
                   QStringLiteral("first opening: screen with web view %1 ms, page loaded %2 ms; later openings %3 ms, "
                                  "%4 ms (xcb + GL)")
                       .arg(median(firstMade), 0, 'f', 0).arg(median(firstLoaded), 0, 'f', 0)
                       .arg(median(laterMade), 0, 'f', 0).arg(median(laterLoaded), 0, 'f', 0),
                   QStringLiteral("measured (no goal)"), true);
    }

    // Pictures from a hostile server, beside a sound one.
    {
        const QByteArray body = newsAndHotels();
        bench::LoopbackFake sound(body, pictureBytes());
        bench::LoopbackFake hostile(body, QByteArray(50 * 1024 * 1024, 'x'));
        const QString soundConfig = configFor(sound.url());
        const QString hostileConfig = configFor(hostile.url());
        std::vector<double> ratios, soundMiB, hostileMiB;
        double junk = 0, stored = 0;
        for (int i = 0; i < 2; ++i) {
            const Run s = startOnce("app-news", soundConfig);
            const Run h = startOnce("app-news", hostileConfig);
            soundMiB.push_back(s.numbers.at(0) / 1024);
            hostileMiB.push_back(h.numbers.at(0) / 1024);
            ratios.push_back(hostileMiB.back() / soundMiB.back());
            stored = std::max(stored, s.numbers.at(1));
            junk = std::max(junk, h.numbers.at(2));
        }
        const Spread r = spread(ratios);
        bench::row("download",
                   QStringLiteral("RSS %1 (%2 vs %3 MiB), %4 bytes of non-pictures stored (sound run stored %5 bytes "
                                  "of pictures), %6 picture requests")
                       .arg(ratioText(r)).arg(median(hostileMiB), 0, 'f', 1).arg(median(soundMiB), 0, 'f', 1)
                       .arg(qlonglong(junk)).arg(qlonglong(stored)).arg(hostile.pictureRequests),
                   QStringLiteral("RSS within 1.5x of a sound run; nothing but decodable pictures stored"),
                   r.median <= 1.5 && junk == 0);
    }
    loadLine("after");
    if (g_xvfb) {
        g_xvfb->terminate();
        g_xvfb->waitForFinished(3000);
    }
    return 0;
}
