// The favourites screen in the running app with 500 favourites kept (embassies, as their stars hand
// them over): from the push of the screen to the swap of the first frame whose list has its rows laid
// out, the first push of the process (cold) and the median of later ones. The cold push comes at least
// a second after the home screen was pushed, as a visitor's first tap in its corner would: what the
// app does ahead at idle by then (the faces' glyphs drawn) is done.
// Frames as the app asks for them (QT_QPA_UPDATE_IDLE_TIME=0 unless set), the software renderer,
// 480 x 800. Prints RESULT lines for scripts/bench.sh.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "BenchSupport.h"
#include "Fakes.h"
#include "app/Orlavia.h"
#include "favourites/Favourites.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)
Q_IMPORT_QML_PLUGIN(OrlaviaTestPlugin)

using namespace BenchSupport;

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
    QElapsedTimer sinceHome;
    sinceHome.start();
    // The screens' favourites, in a file of this run.
    auto *favourites = engine.singletonInstance<Favourites *>(qmlTypeId("Orlavia", 1, 0, "Favourites"));
    if (!favourites)
        return 1;
    favourites->openTemporary();
    while (!favourites->loaded())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    settle(100);
    for (int i = 0; favourites->count() < 500 && i < 2000; ++i)
        favourites->toggle(QStringLiteral("dao/embaixadas.xml"),
                           QVariantMap{{QStringLiteral("id"), QString::number(i + 1)}});
    settle(500);
    const int kept = favourites->count();

    QTimer wake; // the waits below wake at least this often
    wake.start(100);
    const int pushes = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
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
    const double cold = timePush();
    std::vector<double> warm;
    for (int i = 1; i < pushes; ++i)
        warm.push_back(timePush());
    std::printf("favourites screen with %d kept: push to the first frame with rows, cold %.2f ms, later "
                "pushes median %.2f ms, max %.2f ms\n",
                kept, cold, median(warm), warm.empty() ? 0.0 : *std::max_element(warm.begin(), warm.end()));
    std::printf("RESULT favourites_screen_rows_cold %.2f ms goal <= 10\n", cold);
    std::printf("RESULT favourites_screen_rows_warm %.2f ms goal <= 10\n", median(warm));
    return kept == 500 && cold >= 0 ? 0 : 1;
}
