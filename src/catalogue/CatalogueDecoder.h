#pragma once
// Turns the bytes of a packaged catalogue file into catalogue records.
//
// A record is a QVariantMap of its fields. An element holding only text gives a QString (entities
// decoded, surrounding spaces kept); an element with child elements or attributes gives a nested
// record; sibling elements of one name give a QVariantList in document order. Empty elements are
// left out, so an empty element and a missing one read alike. Stray text beside child elements is
// ignored. Texts are cut to MaxFieldLength.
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
// The longest text a field carries into the app, in UTF-16 units: far beyond any catalogue's
// longest description, and short enough that a label lays it out in a few milliseconds. A longer
// value is cut at a character boundary and ends in an ellipsis.
inline constexpr qsizetype MaxFieldLength = 64 * 1024;

// The text of a UTF-8 value of the document, cut to MaxFieldLength. Only the bytes it keeps are
// converted.
QString fieldText(const char *utf8);
// A text joined from several parts, cut to MaxFieldLength.
QString cappedText(QString text);

// Parses bytes into xml; false (and why, in warning) for an empty, oversized, malformed or too
// deeply nested file.
bool parse(const QByteArray &bytes, pugi::xml_document &xml, QString *warning);

// One element in the record form above (text, nested record, lists for repeats); invalid when the
// element has no value. For documents that parse() accepted.
QVariant decodeNode(const pugi::xml_node &element);

// Wherever a list is expected: a list stays a list, a single record is a list of one, nothing is an
// empty list.
QVariantList asList(const QVariant &value);

} // namespace Catalogue
