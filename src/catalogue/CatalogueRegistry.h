#pragma once
// How each list of the app reads its catalogue file, in one place: the file, how it is localised,
// the field its screen sorts by and the entry-level fields its localised records carry. The screens'
// requests (CatalogueRequest.catalogue) and the offline search read the same line, so the search's
// positions are always the screen's rows. A new catalogue is one line of the table.
#include <QString>
#include <QStringList>
#include <vector>

#include "catalogue/CatalogueStore.h"

struct CatalogueSettings
{
    QString file; // "dao/embaixadas.xml", relative to the package
    Catalogue::Localisation localisation = Catalogue::Localisation::None;
    QString sortField; // empty: the file's order
    QStringList carry;

    // The request for a locale.
    Catalogue::Query query(const QString &locale) const;
};

namespace CatalogueRegistry {
// Every catalogue a list of the app shows, in no particular order.
const std::vector<CatalogueSettings> &all();
// The settings of a file, or null when none are registered.
const CatalogueSettings *find(QStringView file);
} // namespace CatalogueRegistry
