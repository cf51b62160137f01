// The floor of the start-up figures: a bare Qt Quick Controls app (Basic style,
// one Page, one Label, 360x640), and the same app pushing an empty Page for the
// tap path. Linked with Qt alone.
//
//   floor_controls start|memory|tap
#include "ChildSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <cstdlib>
#include <cstring>

using namespace child;

namespace {
const char *bareControls = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    id: root
    width: 360; height: 640; visible: true
    function tap() { stack.push(empty) }
    function back() { stack.pop(null, StackView.Immediate) }
    Component { id: empty; Page {} }
    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Page { Label { anchors.centerIn: parent; text: "Solvane" } }
    }
})";

// The bare app; `then` runs after its first frame.
int floorChild(int argc, char **argv, std::function<void(QQuickWindow *)> then)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic")); // the app's style
    QQmlApplicationEngine engine;
    engine.loadData(bareControls);
    auto *w = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!w)
        std::abort();
    onFrame(w, [] { return true; }, [w, then] { then(w); });
    return app.exec();
}

// Taps of the bare app: push an empty Page, until its first frame.
void floorTaps(QQuickWindow *w, int left, std::vector<double> *ms)
{
    if (left == 0) {
        ready(numbers(*ms));
        return;
    }
    auto *t = new QElapsedTimer;
    t->start();
    QMetaObject::invokeMethod(w, "tap");
    onFrame(w, [] { return true; }, [w, t, left, ms] {
        ms->push_back(t->nsecsElapsed() / 1e6);
        delete t;
        QMetaObject::invokeMethod(w, "back");
        later(400, [w, left, ms] { floorTaps(w, left - 1, ms); });
    });
}

} // namespace

int main(int argc, char **argv)
{
    alarm(90); // a child that hangs ends
    const QByteArray m(argc >= 2 ? argv[1] : "start");
    if (m == "start")
        return floorChild(argc, argv, [](QQuickWindow *) { ready(); });
    if (m == "memory")
        return floorChild(argc, argv, [](QQuickWindow *) {
            later(5000, [] { ready(QByteArray::number(qlonglong(peakKiB()))); });
        });
    if (m == "tap")
        return floorChild(argc, argv, [](QQuickWindow *w) {
            later(600, [w] { floorTaps(w, 6, new std::vector<double>); });
        });
    return 2;
}
