#pragma once
// The app's text helpers, free of any object: reference decoding, the news title rule, the
// capitalised caption, and the one text order every list sorts by.
#include <QCollatorSortKey>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace Text {

// The five XML entities and numeric references decoded; unknown references stay as written.
QString decodeReferences(QStringView text);

// The text before the first tag, references decoded; no value when the text starts with a tag.
QVariant htmlUnescape(const QString &text);

// A moment as a language writes a date and a time, in the device's time zone ("" when invalid).
QString dateTime(const QDateTime &moment, const QString &localeCode);

// The first character upper case, the rest lower case.
QString capitalize(const QString &text);

// A description's paragraphs: the text split at blank lines, each trimmed, empty ones left out.
QStringList paragraphs(const QString &text);

// Positions of keys in ascending text order for a locale code ("pt_BR"): the locale's collation,
// case not folded, never numeric; equal keys keep their order.
std::vector<int> order(const QStringList &keys, const QString &localeCode);

// The collation keys behind that order, for callers that sort the same keys more than once.
std::vector<QCollatorSortKey> sortKeys(const QStringList &keys, const QString &localeCode);

} // namespace Text
