#pragma once
// How a favourite names its record so that it survives changes to the catalogue: the catalogue file
// and a stable key of the record, never its position in a list.
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace FavouriteKey {

// Case, accents, punctuation and runs of blanks do not count: "Rua  dos Pioneiros, 720" and
// "rua dos pioneiros 720" normalise alike.
QString normalise(QStringView text);

// The record's `id` where it has one, otherwise the normalised name and address ("n:<name>|<address>").
// nameFields are tried in order; the first that holds text is the name.
QString of(const QVariantMap &record, const QStringList &nameFields);

// The first of fields that holds text in the record, or an empty string.
QString firstText(const QVariantMap &record, const QStringList &fields);

} // namespace FavouriteKey
