#pragma once
// The records of a catalogue file as a screen lists them: which elements are the records, their
// localised form, their order and their areas. Records stay in the parsed document (no copy per
// record); a field is read from it when a row asks. Results are shared: a file opened again with the
// same bytes and the same request reuses the parsed document and the order computed the first time,
// so the collation cost is paid once per file and locale. A file is read and hashed once per open,
// on the caller's (worker) thread.
//
// The shared results are bounded by memory, not by count: they hold at most MaxCacheBytes by the
// estimate of cacheCost(), the least recently opened going first. A file larger than the bound is
// not kept at all (each open reads it again).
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
    QString groupField; // empty: no areas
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
    // The query's groupField: every distinct text of it once, in the order of first appearance in
    // rows (compared exactly; a record without a value forms no area), and each row's area (-1: none).
    QString groupField;
    QStringList groups;
    std::vector<int> groupOf;
};
using RecordsPtr = std::shared_ptr<const Records>;

// What the shared results may hold in all, by cacheCost().
inline constexpr qint64 MaxCacheBytes = 32 * 1024 * 1024;
// The memory a parsed file holds, estimated: pugixml keeps a copy of the text and its nodes, about
// four times the file's size on the packaged catalogues, in pages of 32 kB; then the rows.
qint64 cacheCost(qsizetype fileSize, size_t rows);
// What the shared results hold now, by that estimate.
qint64 cachedBytes();

// Pure: the records of a file's bytes for a query.
RecordsPtr select(const QByteArray &bytes, const Query &query);
// Reads the file at path (refusing sizes no catalogue needs) and selects its records, sharing the
// result with earlier requests for the same bytes and query. Safe to call from any thread.
RecordsPtr load(const QString &path, const Query &query);
// The shared result of an earlier load of the same file and query, or null, without reading the file:
// a file seen with the same size and modification time as then is taken to hold the same bytes. For
// the interface thread.
RecordsPtr cached(const QString &path, const Query &query);
// Reads a file whole, up to MaxFileSize; empty for a missing, unreadable or oversized file.
QByteArray readFile(const QString &path, QString *warning = nullptr);

// A field of a row as text: the first element of that name (an attribute where there is none), its
// text when it holds only text, empty when it holds child elements or nothing. Carried fields are
// read from the entry.
QString text(const Records &records, const Row &row, const char *field);
// Whether a field of a row reads as exactly value (UTF-8), as text() would give it; compares the
// file's bytes without making a text where it can.
bool textIs(const Records &records, const Row &row, const char *field, const QByteArray &value);
// The whole record in the decoded form (text, nested records, lists for repeats), carried fields
// included.
QVariantMap record(const Records &records, const Row &row);
// The file's entry of a row in the decoded form (for a localised file: with every locale child).
QVariantMap entry(const Row &row);

} // namespace Catalogue
