// Build step: computes the text order of every packaged catalogue for the app to ship.
//   orlavia_sorttables <folder of catalogues> <output file>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "catalogue/SortTables.h"

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: orlavia_sorttables <catalogue folder> <output file>\n");
        return 2;
    }
    QDir().mkpath(QFileInfo(arguments.at(2)).absolutePath());
    if (!Catalogue::SortTables::write(arguments.at(1), arguments.at(2))) {
        std::fprintf(stderr, "orlavia_sorttables: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
