// The favourites' interface-thread costs: a star's toggle with 500 favourites kept (the write goes
// to the worker thread), and the rows the favourites screen asks for first out of a list of 500.
// Prints RESULT lines for scripts/bench.sh.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QModelIndex>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "favourites/Favourites.h"

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void waitLoaded(Favourites &favourites)
{
    while (!favourites.loaded())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The packaged catalogues, by their relative paths, without the application object.
    QDir::setCurrent(QStringLiteral(ORLAVIA_SOURCE_DIR));
    Favourites favourites;
    favourites.openTemporary();
    waitLoaded(favourites);
    // 500 kept favourites: embassies keyed by their ids, as a screen's star hands them over.
    for (int i = 0; i < 500; ++i)
        favourites.toggle(QStringLiteral("dao/embaixadas.xml"),
                          QVariantMap{{QStringLiteral("id"), QString::number(10000 + i)},
                                      {QStringLiteral("titulo"), QStringLiteral("Embaixada %1").arg(i)}});
    while (favourites.busy())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    std::vector<double> toggles;
    for (int i = 0; i < 200; ++i) {
        const QVariantMap record{{QStringLiteral("id"), QStringLiteral("1")},
                                 {QStringLiteral("titulo"), QStringLiteral("Embaixada")}};
        QElapsedTimer timer;
        timer.start();
        favourites.toggle(QStringLiteral("dao/embaixadas.xml"), record);
        toggles.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
    }
    while (favourites.busy())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    // What the screen's first rows read: every role of the rows that fill a tall screen.
    std::vector<double> rows;
    const QList<int> roles = favourites.roleNames().keys();
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer timer;
        timer.start();
        int filled = 0;
        for (int row = 0; row < std::min(20, favourites.rowCount()); ++row)
            for (int role : roles)
                filled += favourites.data(favourites.index(row), role).isValid() ? 1 : 0;
        rows.push_back(timer.nsecsElapsed() / 1e6);
        if (filled == 0)
            return 1;
    }
    std::printf("RESULT favourites_toggle_ui_ms %.3f ms goal <= 2\n", median(toggles));
    std::printf("RESULT favourites_first_rows_500_ms %.3f ms goal <= 10\n", median(rows));
    return 0;
}
