// The app's own start-up, as its executable runs it, with what the figures of
// bench_app read: the home's first frame, memory, the tap path, the news list's
// pictures. Linked like the app (its library), nothing more.
//
//   app_start start|memory|tap|map|news CONFIG
#include "ChildSupport.h"

#include "AppConfig.h"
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
#include "views/MerrinHomeView.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <cstdlib>

using namespace child;

namespace {
bool homeShown()
{
    QQuickWindow *w = Solvane::i()->window();
    QObject *stack = w ? w->findChild<QObject *>(QStringLiteral("stack")) : nullptr;
    auto *home = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    return home && home->isVisible() && !Solvane::i()->splashVisible();
}

// The app from its own start-up; `then` runs after the home's first frame.
int appChild(int argc, char **argv, std::function<void(QQuickWindow *)> then)
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    Solvane::setSplashMinimumMs(0);
    if (!Solvane::i()->startUp(&engine))
        std::abort();
    QQuickWindow *w = Solvane::i()->window();
    onFrame(w, homeShown, [w, then] { then(w); });
    return app.exec();
}

// Taps of the app: the search answer's bytes have arrived; decoded, made records,
// the result screen pushed, its first frame. Four figures per tap.
void appTaps(QQuickWindow *w, const QByteArray &bytes, int left, std::vector<double> *ms)
{
    if (left == 0) {
        ready(numbers(*ms));
        return;
    }
    QElapsedTimer t;
    t.start();
    Answer answer;
    QString message;
    JsonService::interpret(bytes, &answer, &message);
    const double decoded = t.nsecsElapsed() / 1e6;
    auto *list = new RecordList;
    list->append(answer.records(QStringLiteral("room_avail_records"), &HotelSearchResult::staticMetaObject));
    const double converted = t.nsecsElapsed() / 1e6;
    ViewControl::i()->push(GroupHome3View::WIN_HOTEL_SEARCH_RESULT, QVariant::fromValue<QObject *>(list));
    const double made = t.nsecsElapsed() / 1e6;
    if (list->count() != 100)
        std::abort();
    auto *clock = new QElapsedTimer(t);
    onFrame(w, [] { return true; }, [w, bytes, left, ms, clock, decoded, converted, made] {
        const double shown = clock->nsecsElapsed() / 1e6;
        delete clock;
        for (double v : {decoded, converted - decoded, made - converted, shown - made})
            ms->push_back(v);
        ViewControl::i()->popToFirst();
        later(600, [w, bytes, left, ms] { appTaps(w, bytes, left - 1, ms); });
    });
}

// Files under the private storage: all bytes, and the bytes of those that are no pictures.
QPair<qint64, qint64> storedBytes()
{
    qint64 all = 0, junk = 0;
    QDirIterator it(FileManager::root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("info.db3")))
            continue;
        QFile f(path);
        const qint64 size = f.size();
        all += size;
        if (!f.open(QIODevice::ReadOnly) || !LoadManager::isPicture(f.readAll()))
            junk += size;
    }
    return {all, junk};
}

// The group map opened and closed: the screen made (the web engine set up on the
// first opening), then its page loaded; two figures per opening.
void mapOpenings(QQuickWindow *w, int left, std::vector<double> *ms)
{
    if (left == 0) {
        ready(numbers(*ms));
        return;
    }
    auto *t = new QElapsedTimer;
    t->start();
    ViewControl::i()->push(MerrinHomeView::WIN_HOTELGROUP_MAP);
    ms->push_back(t->nsecsElapsed() / 1e6);
    auto *poll = new QTimer(qApp);
    poll->start(5);
    QObject::connect(poll, &QTimer::timeout, [w, t, poll, left, ms] {
        QQuickItem *view = nullptr; // laid over the window: an item child, not an object child
        for (QQuickItem *c : w->contentItem()->childItems())
            if (c->objectName() == QLatin1String("mapWebView"))
                view = c;
        // Loaded: the view began loading and has stopped (a page the server refuses counts too).
        if (!view)
            return;
        if (view->property("loading").toBool()) {
            poll->setProperty("began", true);
            return;
        }
        if (!poll->property("began").toBool())
            return;
        ms->push_back(t->nsecsElapsed() / 1e6);
        delete t;
        poll->deleteLater();
        poll->stop();
        ViewControl::i()->popToFirst();
        later(1500, [w, left, ms] { mapOpenings(w, left - 1, ms); });
    });
}

} // namespace

int main(int argc, char **argv)
{
    alarm(90); // a child that hangs ends
    QStandardPaths::setTestModeEnabled(true);
    const QByteArray m(argc >= 2 ? argv[1] : "start");
    AppConfig::setConfigPath(QString::fromLocal8Bit(argc >= 3 ? argv[2] : ""));
    int one = 1;
    if (m == "start")
        return appChild(one, argv, [](QQuickWindow *) { ready(); });
    if (m == "memory")
        return appChild(one, argv, [](QQuickWindow *) {
            // The hotel list waits for this frame, so none is listed yet; the peak,
            // read 5 s later, includes applying it.
            const int listed = ModelLocator::i()->hotelList()->count();
            later(5000, [listed] { ready(QByteArray::number(qlonglong(peakKiB())) + " " + QByteArray::number(listed)); });
        });
    if (m == "tap")
        return appChild(one, argv, [](QQuickWindow *w) {
            QFile f(qEnvironmentVariable("SOLVANE_BENCH_ANSWER"));
            if (!f.open(QIODevice::ReadOnly))
                std::abort();
            const QByteArray bytes = f.readAll();
            // Idle time after the first frame, as a guest takes before a first tap.
            later(600, [w, bytes] { appTaps(w, bytes, 6, new std::vector<double>); });
        });
    if (m == "map")
        return appChild(one, argv, [](QQuickWindow *w) {
            later(600, [w] { mapOpenings(w, 3, new std::vector<double>); });
        });
    if (m == "news")
        return appChild(one, argv, [](QQuickWindow *) {
            ViewControl::i()->push(HomeView::WIN_NEWS_LIST);
            later(8000, [] {
                const auto stored = storedBytes();
                ready(QByteArray::number(qlonglong(peakKiB())) + " " + QByteArray::number(stored.first) + " "
                      + QByteArray::number(stored.second));
            });
        });
    return 2;
}
