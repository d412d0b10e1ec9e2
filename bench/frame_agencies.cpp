// Times, in the running app, a tap on the travel agencies entry of the tourist information menu up to
// the first frame that shows the agencies' rows: from the mouse press, the push and the file's
// decoding included, frames drawn when the app asks for them (none forced). The first tap is cold
// (the screen's code and the file seen for the first time) and is reported on its own; the median
// is over the later taps. Then flicks the list and reports the app's own work per frame (the
// interface thread's processor time from one frame to the next, drawing included), and the resident
// memory at home, on the menu with its entries ready, and on the agencies at the end.
//
// Run offscreen:  QT_QPA_PLATFORM=offscreen frame_agencies [taps]
// BENCH_AGENCIES_DETAIL=1 prints each tap's moments: the press and release handled (the push), the
// records in the list, the rows' frame polished, synchronised and swapped.
// The offscreen platform paces frames by a 5 ms idle timer that a device's display does not have;
// the benchmark sets QT_QPA_UPDATE_IDLE_TIME=0 unless it is set already.
#include <QAbstractEventDispatcher>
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
#include "catalogue/CatalogueRequest.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)
Q_IMPORT_QML_PLUGIN(OrlaviaTestPlugin)

namespace {

using namespace BenchSupport;

// A finger's press and release at the centre of an item, as the window receives them.
void tap(QQuickWindow *window, QQuickItem *item)
{
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// The interface thread's stalls: each stretch it works from waking up to waiting for events again
// (events handled back to back, drawing included), by the wall clock. The longest while counting.
struct StallWatch
{
    QElapsedTimer clock;
    double awake = -1;
    double longest = 0;
    bool counting = false;

    void watch(QAbstractEventDispatcher *dispatcher)
    {
        clock.start();
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake,
                         [this] { awake = clock.nsecsElapsed() / 1e6; });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
            if (counting && awake >= 0)
                longest = std::max(longest, clock.nsecsElapsed() / 1e6 - awake);
            awake = -1;
        });
    }
    void start()
    {
        longest = 0;
        awake = clock.nsecsElapsed() / 1e6;
        counting = true;
    }
    double stop()
    {
        if (awake >= 0)
            longest = std::max(longest, clock.nsecsElapsed() / 1e6 - awake);
        counting = false;
        return longest;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication application(argc, argv);
    Fakes fakes(nullptr);
    Orlavia app(fakes.platform());
    QQmlApplicationEngine engine;
    QQuickWindow *window = openHome(app, engine);
    if (!window)
        return 1;
    settle(100);

    // Wakes the waits below now and then, should no event come.
    QTimer wake;
    wake.start(100);
    const int taps = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 21;
    std::vector<double> tapMs;
    std::vector<double> stallMs;
    int preparedAtColdTap = -1;
    const double homeKb = residentKb();
    double menuReadyKb = 0;
    StallWatch stalls;
    stalls.watch(QAbstractEventDispatcher::instance());
    for (int round = 0; round < taps; ++round) {
        // The path from the home screen: the menu opens (as its entry on the home screen pushes it),
        // then the tap. The first round taps on the menu's first frame, before it has got any entry
        // ready; the later ones once it has got them all ready.
        stalls.start();
        bool menuShown = false;
        QMetaObject::Connection m
            = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { menuShown = true; });
        app.push(QStringLiteral("InformacoesTuristicasView"),
                 QVariantMap{{QStringLiteral("title"), QStringLiteral("Informações")}});
        QQuickItem *menu = app.stack()->currentItem();
        if (round == 0) {
            QElapsedTimer waiting;
            waiting.start();
            while (!menuShown && waiting.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            preparedAtColdTap = menu->property("preparedEntries").toInt();
        } else {
            settle(300);
        }
        QObject::disconnect(m);
        if (round + 1 == taps)
            menuReadyKb = residentKb();
        QQuickItem *entry = findItem(menu, QStringLiteral("row_1")); // the travel agencies
        if (!entry) {
            std::fprintf(stderr, "no travel agencies entry in the menu\n");
            return 1;
        }
        double shown = -1;
        int rowsMade = 0;
        QElapsedTimer clock;
        QMetaObject::Connection c = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            QQuickItem *screen = app.stack()->currentItem();
            QQuickItem *list = screen != menu ? findItem(screen, QStringLiteral("myList")) : nullptr;
            if (shown < 0 && list && list->property("count").toInt() > 0) {
                shown = clock.nsecsElapsed() / 1e6;
                if (auto *content = list->property("contentItem").value<QQuickItem *>())
                    rowsMade = int(content->childItems().size());
            }
        });
        clock.start();
        int framesBefore = 0;
        QMetaObject::Connection f = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            if (shown < 0)
                ++framesBefore;
        });
        double polished = -1, synced = -1;
        QMetaObject::Connection g = QObject::connect(window, &QQuickWindow::afterAnimating, [&] {
            if (shown < 0)
                polished = clock.nsecsElapsed() / 1e6;
        });
        QMetaObject::Connection h = QObject::connect(window, &QQuickWindow::afterSynchronizing, [&] {
            if (shown < 0)
                synced = clock.nsecsElapsed() / 1e6;
        });
        tap(window, entry);
        const double tapped = clock.nsecsElapsed() / 1e6;
        double loaded = -1, arriving = -1;
        auto *request = app.stack()->currentItem()->findChild<CatalogueRequest *>(QStringLiteral("xmlData"));
        QMetaObject::Connection l;
        QMetaObject::Connection r;
        if (request) {
            l = QObject::connect(request, &CatalogueRequest::loaded,
                                 [&] { loaded = clock.nsecsElapsed() / 1e6; });
            r = QObject::connect(request->records(), &CatalogueRecords::modelAboutToBeReset,
                                 [&] { arriving = clock.nsecsElapsed() / 1e6; });
        }
        while (shown < 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(c);
        QObject::disconnect(f);
        QObject::disconnect(g);
        QObject::disconnect(h);
        QObject::disconnect(l);
        QObject::disconnect(r);
        if (qEnvironmentVariableIsSet("BENCH_AGENCIES_DETAIL"))
            std::printf(
                "  tap %2d: press and release handled %.2f ms, records arrive %.2f ms, rows made %.2f ms,"
                " polished %.2f ms, synchronised %.2f ms, swapped with %d rows %.2f ms (%d frames before)\n",
                round, tapped, arriving, loaded, polished, synced, rowsMade, shown, framesBefore);
        if (shown < 0) {
            std::fprintf(stderr, "no rows shown\n");
            return 1;
        }
        settle(100); // whatever the rows' screen still does after its first frame is on the path too
        stallMs.push_back(stalls.stop());
        tapMs.push_back(shown);
        if (round + 1 < taps) {
            app.pop();
            app.pop();
            settle(50);
        }
    }

    // Flicking the list: the interface thread's own work per frame, as the processor time it spends
    // from one frame's swap to the next (events, animation, delegates, layout, drawing; waiting for
    // the next frame costs nothing).
    QQuickItem *list = findItem(app.stack()->currentItem(), QStringLiteral("myList"));
    std::vector<double> frameMs;
    if (list) {
        double last = -1;
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                const double now = threadCpuMs();
                if (last >= 0)
                    frameMs.push_back(now - last);
                last = now;
            },
            Qt::DirectConnection);
        for (int flick = 0; flick < 6; ++flick) {
            const bool down = flick % 2 == 0;
            QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, down ? -6000.0 : 6000.0));
            QElapsedTimer moving;
            moving.start();
            do {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            } while (list->property("moving").toBool() && moving.elapsed() < 5000);
            last = -1; // the pause between flicks is no frame's work
        }
    }

    settle(1000);
    const double rowsKb = residentKb();
    const double warm = median(std::vector<double>(tapMs.begin() + 1, tapMs.end()));
    const double coldStall = stallMs.front();
    const double longestStall = *std::max_element(stallMs.begin(), stallMs.end());
    std::printf("tap on the travel agencies entry to the first frame with rows (timer: from the press, push\n"
                "and decoding included, to that frame's swap):\n");
    std::printf("  first (cold) tap, on the menu's first frame (%d entries ready): %.2f ms\n",
                preparedAtColdTap, tapMs.front());
    std::printf("  median of %2zu later taps, the menu's entries ready: %.2f ms (goal <= 5 ms)\n",
                tapMs.size() - 1, warm);
    std::printf(
        "longest interface-thread stall (timer: from waking to waiting for events again) on the path\n"
        "from pushing the menu to 100 ms after the rows: cold path %.2f ms, any path %.2f ms (goal <= 8 "
        "ms)\n",
        coldStall, longestStall);
    std::printf("RESULT agencies_cold_tap %.2f ms goal <= 5\n", tapMs.front());
    std::printf("RESULT agencies_warm_tap %.2f ms goal <= 5\n", warm);
    std::printf("RESULT agencies_path_longest_stall %.2f ms goal <= 8\n", longestStall);
    const auto over = std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms >= 4.0; });
    std::printf("flicking the list: %lld of the frames took 4 ms or more\n", static_cast<long long>(over));
    std::printf("flicking the list (%zu frames): own work per frame median %.2f ms, 95th %.2f ms, max %.2f ms"
                " (goal < 4 ms)\n",
                frameMs.size(), median(frameMs), percentile(frameMs, 0.95),
                frameMs.empty() ? 0.0 : *std::max_element(frameMs.begin(), frameMs.end()));
    std::printf("RESULT agencies_flick_frame_95th %.2f ms goal < 4\n", percentile(frameMs, 0.95));
    std::printf(
        "resident memory (VmRSS): at home before the first round %.1f MiB; on the menu with its entries\n"
        "ready, before the last tap %.1f MiB; a second after the flicks, on the agencies %.1f MiB\n",
        homeKb / 1024, menuReadyKb / 1024, rowsKb / 1024);
    return 0;
}
