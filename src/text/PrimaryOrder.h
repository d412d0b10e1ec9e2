#pragma once
// A quick way to the collator's exact order for lists of Latin text, such as every catalogue field.
//
// Building a full collation key for each of hundreds of names costs several times the parse of the
// file they come from. Most names already differ at the collator's first level (the letters,
// accents and case set aside), and for text without contractions that level is the concatenation of
// each character's primary weights, which a small table per locale holds. So the names are ordered
// by those concatenations, and only names equal there are compared with the full collator; the
// result is the collator's own order, ties kept in input order. A list with any character the
// table does not cover (beyond Latin Extended-B and the general punctuation, combining marks, a character
// that begins one of the locale's contractions) is declined, and the caller uses the full collator for all of
// it.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Text::PrimaryOrder {

// Positions of keys in ascending order for a locale code ("pt_BR"), or no value when a key holds a
// character the table does not cover.
std::optional<std::vector<int>> order(const QStringList &keys, const QString &localeCode);

} // namespace Text::PrimaryOrder
