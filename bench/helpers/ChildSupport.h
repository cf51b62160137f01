#pragma once

// What the start-up children of bench_app share: a first frame, the peak memory,
// and the line that tells the parent a child is ready.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace child {

inline long peakKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

inline void ready(const QByteArray &extra = QByteArray())
{
    std::fputs(("ready " + extra + "\n").constData(), stdout);
    std::fflush(stdout);
    _exit(0); // teardown is not part of any figure
}

// Calls back on the first frame swapped once `when` holds.
inline void onFrame(QQuickWindow *w, std::function<bool()> when, std::function<void()> then)
{
    // Several swaps may be queued before the first is handled: only one counts.
    auto c = std::make_shared<QMetaObject::Connection>();
    auto done = std::make_shared<bool>(false);
    *c = QObject::connect(w, &QQuickWindow::frameSwapped, w, [c, done, when, then] {
        if (*done || !when())
            return;
        *done = true;
        QObject::disconnect(*c);
        then();
    }, Qt::QueuedConnection);
    w->requestUpdate();
}

inline void later(int ms, std::function<void()> fn)
{
    QTimer::singleShot(ms, qApp, std::move(fn));
}

inline QByteArray numbers(const std::vector<double> &v)
{
    QByteArray out;
    for (double d : v)
        out += (out.isEmpty() ? "" : " ") + QByteArray::number(d, 'f', 3);
    return out;
}

} // namespace child
