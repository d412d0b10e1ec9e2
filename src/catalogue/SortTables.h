#pragma once
// The text order of the packaged catalogues, computed when the app is built rather than each time a
// list opens: collation keys for hundreds of records cost several times the parse itself. A table
// applies only to the exact bytes it was computed from (their hash and size) and the same request;
// any other file is sorted when it is read.
#include <QByteArray>
#include <QString>
#include <vector>

#include "catalogue/CatalogueStore.h"

namespace Catalogue::SortTables {

// The sort fields and locales tables are made for.
const QStringList &fields();
const QStringList &locales();

struct Key
{
    quint64 hash = 0; // hashOf(bytes)
    quint64 size = 0;
    QString entry;
    int localisation = 0;
    QString locale;
    QString sortField;
};

quint64 hashOf(const QByteArray &bytes);

// Whether the build has tables at all.
bool available();
// Whether it has one for a file of that many bytes: without one, no other file needs hashing.
bool hasSize(quint64 size);

// The positions, in order, of the rows a query selects from the file, or null without a table.
const std::vector<quint16> *find(const Key &key);

// Writes the tables of every file in a folder of catalogues (the build step).
bool write(const QString &catalogueFolder, const QString &outputFile);

} // namespace Catalogue::SortTables
