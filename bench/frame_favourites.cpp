// The favourites screen in the running app with 500 favourites kept (embassies, as their stars hand
// them over): from the push of the screen to the swap of the first frame whose list has its rows laid
// out, the first push of the process (cold) and the median of later ones. The cold push comes at least
// a second after the home screen was pushed, as a visitor's first tap in its corner would: what the
// app does ahead at idle by then (the faces' glyphs drawn) is done.
// Frames as the app asks for them (QT_QPA_UPDATE_IDLE_TIME=0 unless set), the software renderer,
// 480 x 800. Prints RESULT lines for scripts/bench.sh.
//
//   frame_favourites [pushes] [--runs N]
//
// A process has one cold push, so the measuring is done in N fresh processes in turn (7 unless set,
// `--runs 0` measures in this process alone) and the cold push is their median, shown with its
// spread; the later pushes are the median of every process's later pushes.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchSupport.h"
#include "Fakes.h"
#include "app/Orlavia.h"
#include "favourites/Favourites.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)
Q_IMPORT_QML_PLUGIN(OrlaviaTestPlugin)

using namespace BenchSupport;

namespace {

struct Measured
{
    int kept = 0;
    double residentKb = 0; // at the home screen, just before the cold push
    double cold = -1;
    std::vector<double> warm;
};

// One process's pushes: the first (cold) and the later ones.
Measured measure(int argc, char *argv[], int pushes)
{
    Measured m;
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
        return m;
    QElapsedTimer sinceHome;
    sinceHome.start();
    // The screens' favourites, in a file of this run.
    auto *favourites = engine.singletonInstance<Favourites *>(qmlTypeId("Orlavia", 1, 0, "Favourites"));
    if (!favourites)
        return m;
    favourites->openTemporary();
    while (!favourites->loaded())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    settle(100);
    for (int i = 0; favourites->count() < 500 && i < 2000; ++i)
        favourites->toggle(QStringLiteral("dao/embaixadas.xml"),
                           QVariantMap{{QStringLiteral("id"), QString::number(i + 1)}});
    settle(500);
    m.kept = favourites->count();

    QTimer wake; // the waits below wake at least this often
    wake.start(100);
    auto timePush = [&]() -> double {
        double shown = -1;
        QElapsedTimer clock;
        QMetaObject::Connection c = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            QQuickItem *list = findItem(app.stack()->currentItem(), QStringLiteral("myList"));
            QQuickItem *row = nullptr;
            if (list && list->property("count").toInt() > 0)
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row),
                                          Q_ARG(int, 0));
            if (shown < 0 && row && row->isVisible())
                shown = clock.nsecsElapsed() / 1e6;
        });
        clock.start();
        app.push(QStringLiteral("FavoritosView"));
        while (shown < 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(c);
        settle(150);
        app.pop();
        settle(100);
        return shown;
    };
    settle(std::max<qint64>(0, 1000 - sinceHome.elapsed()));
    m.residentKb = residentKb();
    m.cold = timePush();
    for (int i = 1; i < pushes; ++i)
        m.warm.push_back(timePush());
    return m;
}

// The report of a child process run as `<self> <pushes> --child`: "kept resident cold warm...".
bool runChild(int pushes, Measured &out)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        const std::string count = std::to_string(pushes);
        execl("/proc/self/exe", "frame_favourites", count.c_str(), "--child", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const size_t at = report.rfind("CHILD ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    const QStringList fields = QString::fromStdString(report.substr(at + 6)).split(' ', Qt::SkipEmptyParts);
    if (fields.size() < 3)
        return false;
    out.kept = fields[0].toInt();
    out.residentKb = fields[1].toDouble();
    out.cold = fields[2].toDouble();
    for (qsizetype i = 3; i < fields.size(); ++i)
        out.warm.push_back(fields[i].toDouble());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    int pushes = 15;
    int runs = 7;
    bool child = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--child") == 0)
            child = true;
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(0, std::atoi(argv[++i]));
        else
            pushes = std::max(2, std::atoi(argv[i]));
    }
    if (child) {
        const Measured m = measure(argc, argv, pushes);
        std::printf("CHILD %d %.0f %.3f", m.kept, m.residentKb, m.cold);
        for (double w : m.warm)
            std::printf(" %.3f", w);
        std::printf("\n");
        return m.kept == 500 && m.cold >= 0 ? 0 : 1;
    }

    std::vector<double> colds, warm, resident;
    int kept = 0;
    if (runs == 0) {
        const Measured m = measure(argc, argv, pushes);
        kept = m.kept;
        colds.push_back(m.cold);
        resident.push_back(m.residentKb);
        warm = m.warm;
    }
    for (int r = 0; r < runs; ++r) {
        Measured m;
        if (!runChild(pushes, m)) {
            std::fprintf(stderr, "run %d: the child process reported nothing\n", r + 1);
            return 1;
        }
        kept = m.kept;
        colds.push_back(m.cold);
        resident.push_back(m.residentKb);
        warm.insert(warm.end(), m.warm.begin(), m.warm.end());
        std::printf("  process %d: cold push %.2f ms, later pushes median %.2f ms\n", r + 1, m.cold,
                    median(m.warm));
    }
    const auto [lowest, highest] = std::minmax_element(colds.begin(), colds.end());
    std::printf("favourites screen with %d kept: push to the first frame with rows, cold %.2f ms (median of "
                "%zu processes, %.2f to %.2f), later pushes median %.2f ms, max %.2f ms\n",
                kept, median(colds), colds.size(), *lowest, *highest, median(warm),
                warm.empty() ? 0.0 : *std::max_element(warm.begin(), warm.end()));
    std::printf("resident memory at the home screen just before the cold push: %.1f MiB (median)\n",
                median(resident) / 1024);
    std::printf("RESULT favourites_screen_rows_cold %.2f ms goal <= 10\n", median(colds));
    std::printf("RESULT favourites_screen_rows_warm %.2f ms goal <= 10\n", median(warm));
    return kept == 500 && median(colds) >= 0 ? 0 : 1;
}
