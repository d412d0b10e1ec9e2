// Times, in the running app, a tap on the travel agencies entry of the tourist information menu: the
// push itself, and from the end of the push to the first frame that shows the agencies' rows.
// Prints the medians of several rounds. Run offscreen: QT_QPA_PLATFORM=offscreen frame_agencies
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>

#include "Fakes.h"
#include "app/Orlavia.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)
Q_IMPORT_QML_PLUGIN(OrlaviaTestPlugin)

static QQuickItem *findItem(QQuickItem *root, const QString &name)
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

static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    Fakes fakes(nullptr);
    Orlavia app(fakes.platform());
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    app.setEngine(&engine);
    engine.loadData("import QtQuick\nimport QtQuick.Window\nimport Orlavia\n"
                    "Window { width: 480; height: 800; visible: true; AppRoot { anchors.fill: parent } }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;

    auto settle = [&](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    settle(300);
    app.setLocale(QStringLiteral("pt_BR"));
    app.push(QStringLiteral("HomeView"));
    settle(100);

    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 15;
    std::vector<double> pushMs, rowsMs;
    for (int round = 0; round < rounds; ++round) {
        app.push(QStringLiteral("InformacoesTuristicasView"),
                 QVariantMap{{QStringLiteral("title"), QStringLiteral("Informações")}});
        settle(150);
        QQuickItem *menu = app.stack()->currentItem();
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(menu, "menuClick", Q_ARG(QVariant, 1)); // the agencies entry
        const double pushed = clock.nsecsElapsed() / 1e6;
        QQuickItem *screen = app.stack()->currentItem();
        double shown = -1;
        QMetaObject::Connection c = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            QQuickItem *list = findItem(screen, QStringLiteral("myList"));
            if (shown < 0 && list && list->property("count").toInt() > 0)
                shown = clock.nsecsElapsed() / 1e6;
        });
        QElapsedTimer guard;
        guard.start();
        while (shown < 0 && guard.elapsed() < 5000) {
            window->update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        QObject::disconnect(c);
        if (shown < 0) {
            std::fprintf(stderr, "no rows shown\n");
            return 1;
        }
        pushMs.push_back(pushed);
        rowsMs.push_back(shown - pushed);
        app.pop();
        app.pop();
        settle(50);
        app.push(QStringLiteral("HomeView"));
    }
    std::printf("push (menu tap to pushed screen):      median %.2f ms\n", median(pushMs));
    std::printf("after the push, first frame with rows: median %.2f ms (one frame: 16.7 ms)\n",
                median(rowsMs));
    return 0;
}
