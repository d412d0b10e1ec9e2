#pragma once
// The records of a catalogue file as a screen lists them: which elements are the records, their
// localised form, and their order. Records stay in the parsed document (no copy per record); a
// field is read from it when a row asks. Results are shared: a file opened again with the same bytes
// and the same request reuses the parsed document and the order computed the first time, so the
// collation cost is paid once per file and locale.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <pugixml.hpp>
#include <vector>

namespace Catalogue {

enum class Localisation {
    None, // the entries are the records
    Records, // each entry's child named by the locale is its record
    Sections, // the root's child named by the locale holds the entries
};

struct Query
{
    QString entry = QStringLiteral("item");
    Localisation localisation = Localisation::None;
    QString locale;
    QStringList carry; // entry-level fields a localised record takes along
    QString sortField; // empty: file order
};

struct Row
{
    pugi::xml_node record; // what the row shows: the entry, or its localised child
    pugi::xml_node entry; // the file's entry itself
};

struct Records
{
    std::shared_ptr<const pugi::xml_document> document;
    std::vector<Row> rows;
    std::vector<QByteArray> carry; // UTF-8 names of the carried fields
    bool readable = false; // false: missing, empty, oversized, malformed or too deep
    QString warning; // why it could not be read
};
using RecordsPtr = std::shared_ptr<const Records>;

// Pure: the records of a file's bytes for a query.
RecordsPtr select(const QByteArray &bytes, const Query &query);
// Reads the file at path (refusing sizes no catalogue needs) and selects its records, sharing the
// result with earlier requests for the same bytes and query. Safe to call from any thread.
RecordsPtr load(const QString &path, const Query &query);
// The shared result of an earlier request for the same bytes and query, or null. Reads the file only
// when it is at most maxBytes long, so that it may be called on the interface thread.
RecordsPtr cached(const QString &path, const Query &query, qint64 maxBytes);
// Reads a file whole, up to MaxFileSize; empty for a missing, unreadable or oversized file.
QByteArray readFile(const QString &path, QString *warning = nullptr);

// A field of a row as text: the first element of that name (an attribute where there is none), its
// text when it holds only text, empty when it holds child elements or nothing. Carried fields are
// read from the entry.
QString text(const Records &records, const Row &row, const char *field);
// The whole record in the decoded form (text, nested records, lists for repeats), carried fields
// included.
QVariantMap record(const Records &records, const Row &row);
// The file's entry of a row in the decoded form (for a localised file: with every locale child).
QVariantMap entry(const Row &row);

} // namespace Catalogue
