#pragma once
// What the benchmarks that drive the running app share: opening the app on its home screen, finding
// an item by its object name, letting the event loop run for a while, the interface thread's
// processor time, its resident memory, and the order statistics their reports print.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/Orlavia.h"

namespace BenchSupport {

inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The process's resident memory now (VmRSS), in kB.
inline double residentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6);
    }
    return 0;
}

// Runs the event loop for ms, deferred deletions included as the app's own loop delivers them: a
// screen popped is destroyed here, not inside the next timer.
inline void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The app's root in a 480 x 800 window loaded by engine, started, and the home screen pushed in
// Portuguese; null when the window did not load. The caller lets the home screen settle.
inline QQuickWindow *openHome(Orlavia &app, QQmlApplicationEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    app.setEngine(&engine);
    engine.loadData("import QtQuick\nimport QtQuick.Window\nimport Orlavia\n"
                    "Window { width: 480; height: 800; visible: true; AppRoot { anchors.fill: parent } }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return nullptr;
    settle(300);
    app.setLocale(QStringLiteral("pt_BR"));
    app.push(QStringLiteral("HomeView"));
    return window;
}

} // namespace BenchSupport
