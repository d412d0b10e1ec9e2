#pragma once
// Turns the bytes of a packaged catalogue file into catalogue records.
//
// A record is a QVariantMap of its fields. An element holding only text gives a QString (entities
// decoded, surrounding spaces kept); an element with child elements or attributes gives a nested
// record; sibling elements of one name give a QVariantList in document order. Empty elements are
// left out, so an empty element and a missing one read alike. Stray text beside child elements is
// ignored. The result is a record with one field named after the root element (normally "items");
// a file that is missing, not well-formed or has an empty root gives a record without that field.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Catalogue {

// Files above this size, or nesting elements deeper than MaxDepth, cannot be read.
inline constexpr qsizetype MaxFileSize = 16 * 1024 * 1024;
inline constexpr int MaxDepth = 64;

QVariantMap decode(const QByteArray &bytes);

// Parses bytes into xml; false (and why, in warning) for an empty, oversized, malformed or too
// deeply nested file.
bool parse(const QByteArray &bytes, pugi::xml_document &xml, QString *warning);

// One element in the record form above (text, nested record, lists for repeats); invalid when the
// element has no value. For documents that parse() accepted.
QVariant decodeNode(const pugi::xml_node &element);

// Wherever a list is expected: a list stays a list, a single record is a list of one, nothing is an
// empty list.
QVariantList asList(const QVariant &value);

// The records of a decoded file: the `item` entries of the root (or of the root's child named by
// section, for files localised per section).
QVariantList items(const QVariantMap &document, const QString &entry = QStringLiteral("item"),
                   const QString &section = QString());

// Replaces each record by its child named by locale, copying the named record-level fields into it
// first; records without that child are left out.
QVariantList localise(const QVariantList &records, const QString &locale, const QStringList &copyFields = {});

} // namespace Catalogue
