// Times, in the running app at 480 x 800 with the software renderer, the push of the city map screen
// up to the first frame that shows the map: the first push cold, the median of later pushes on the
// city centre (the view a map opened on before), and the median of pushes on places no map showed yet,
// and the interface thread's own work per frame (processor time from one frame's swap to the next)
// while a finger pans the map and while the wheel zooms it, one step a frame.
//
// Run offscreen:  QT_QPA_PLATFORM=offscreen frame_map [pushes]
// Sets QT_QUICK_BACKEND=software and QT_QPA_UPDATE_IDLE_TIME=0 unless they are set already.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "BenchSupport.h"
#include "Fakes.h"
#include "app/Orlavia.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)
Q_IMPORT_QML_PLUGIN(OrlaviaTestPlugin)

namespace {

using namespace BenchSupport;

void mouse(QQuickWindow *window, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, window->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &e);
}

// The interface thread's work of each of `frames` frames, `step` run once a frame.
std::vector<double> perFrame(QQuickWindow *window, int frames, const std::function<void(int)> &step)
{
    std::vector<double> ms;
    double last = -1;
    int n = 0;
    QMetaObject::Connection c = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            const double now = threadCpuMs();
            if (last >= 0)
                ms.push_back(now - last);
            last = now;
            if (n < frames)
                QTimer::singleShot(0, window, [&, i = n] { step(i); });
            ++n;
        },
        Qt::DirectConnection);
    step(0);
    QElapsedTimer guard;
    guard.start();
    while (n <= frames && guard.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(c);
    return ms;
}

void report(const char *what, const std::vector<double> &ms)
{
    std::printf(
        "%s (%zu frames): own work per frame median %.2f ms, 95th %.2f ms, max %.2f ms (goal <= 4 ms)\n",
        what, ms.size(), median(ms), percentile(ms, 0.95),
        ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()));
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    Fakes fakes(nullptr);
    Orlavia app(fakes.platform());
    QQmlApplicationEngine engine;
    QQuickWindow *window = openHome(app, engine);
    if (!window)
        return 1;
    settle(100);

    QTimer wake;
    wake.start(100);
    const int pushes = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    QQuickItem *map = nullptr;
    // From the push to the first frame that shows the map.
    auto timePush = [&](const QVariant &data) -> double {
        double shown = -1;
        QElapsedTimer clock;
        QMetaObject::Connection c = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            QQuickItem *screen = app.stack()->currentItem();
            QQuickItem *item = findItem(screen, QStringLiteral("cityMap"));
            if (shown < 0 && item && item->property("framesPainted").toInt() > 0) {
                shown = clock.nsecsElapsed() / 1e6;
                map = item;
            }
        });
        clock.start();
        app.push(QStringLiteral("MapaCidadeView"), data);
        while (shown < 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(c);
        settle(150);
        return shown;
    };
    // The city map on the city centre, again and again: from the second push on its opening picture
    // is known.
    std::vector<double> again;
    for (int round = 0; round < pushes; ++round) {
        if (round > 0) {
            app.pop();
            settle(50);
        }
        const double ms = timePush({});
        if (ms < 0) {
            std::fprintf(stderr, "no map shown\n");
            return 1;
        }
        again.push_back(ms);
    }
    // Maps on places no map opened on before (as a place's map link opens it): drawn from nothing.
    std::vector<double> fresh;
    for (int round = 0; round < pushes; ++round) {
        app.pop();
        settle(50);
        const double ms = timePush(QVariantMap{{QStringLiteral("latitude"), -15.80 + 0.004 * round},
                                               {QStringLiteral("longitude"), -47.93 + 0.003 * round}});
        if (ms < 0) {
            std::fprintf(stderr, "no map shown\n");
            return 1;
        }
        fresh.push_back(ms);
    }
    app.pop();
    settle(50);
    timePush({});
    if (!map)
        return 1;
    settle(300);

    // A finger pans the map 6 pixels a frame, round a square, at the district zoom.
    QMetaObject::invokeMethod(map, "centerOn", Q_ARG(double, -15.7870), Q_ARG(double, -47.9095),
                              Q_ARG(double, 0.09));
    settle(300);
    const QPointF origin = map->mapToScene(QPointF(map->width() / 2, map->height() / 2));
    QPointF at = origin;
    mouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    at += QPointF(20, 0); // past the tap's slop: from here on every move pans
    mouse(window, QEvent::MouseMove, at, Qt::LeftButton);
    settle(100);
    const auto pan = perFrame(window, 240, [&](int i) {
        const int side = (i / 30) % 4;
        at += QPointF(side == 0 ? 6 : side == 2 ? -6 : 0, side == 1 ? 6 : side == 3 ? -6 : 0);
        mouse(window, QEvent::MouseMove, at, Qt::LeftButton);
    });
    mouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
    settle(300);

    // The wheel zooms in and out again about the centre, one notch-fifth a frame.
    const auto zoom = perFrame(window, 160, [&](int i) {
        const int delta = (i / 40) % 2 == 0 ? 24 : -24;
        QWheelEvent e(origin, window->mapToGlobal(origin), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &e);
    });

    const double againMs = median(std::vector<double>(again.begin() + 1, again.end()));
    const double freshMs = median(fresh);
    std::printf("push of the city map screen to its first map frame (480 x 800, software renderer):\n");
    std::printf("  first (cold) push:                          %.2f ms\n", again.front());
    std::printf("  median of %2zu later pushes on the centre:    %.2f ms (goal <= 30 ms)\n", again.size() - 1,
                againMs);
    std::printf("  median of %2zu pushes on places never shown:  %.2f ms (goal <= 30 ms)\n", fresh.size(),
                freshMs);
    report("panning", pan);
    report("zooming", zoom);
    std::printf("RESULT map_first_frame_cold %.2f ms goal <= 30\n", again.front());
    std::printf("RESULT map_first_frame_again %.2f ms goal <= 30\n", againMs);
    std::printf("RESULT map_first_frame_new_place %.2f ms goal <= 30\n", freshMs);
    std::printf("RESULT map_pan_frame_95th %.2f ms goal <= 4\n", percentile(pan, 0.95));
    std::printf("RESULT map_zoom_frame_95th %.2f ms goal <= 4\n", percentile(zoom, 0.95));
    return 0;
}
