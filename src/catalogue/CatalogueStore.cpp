#include "catalogue/CatalogueStore.h"
#include "platform/BoundedRead.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <cstring>
#include <optional>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/SortTables.h"
#include "text/PrimaryOrder.h"
#include "text/Text.h"

namespace Catalogue {
namespace {

bool hasContent(const pugi::xml_node &node)
{
    // A record is an element with child elements or attributes; bare text or nothing is not.
    if (node.first_attribute())
        return true;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return true;
    return false;
}

QString nodeField(const pugi::xml_node &node, const char *field)
{
    if (const pugi::xml_node element = node.child(field))
        return elementText(element);
    if (const pugi::xml_attribute attribute = node.attribute(field))
        return fieldText(attribute.value());
    return QString();
}

bool carried(const Records &records, const char *field)
{
    for (const QByteArray &name : records.carry)
        if (std::strcmp(name.constData(), field) == 0)
            return true;
    return false;
}

// What a request asks of a file, besides its bytes.
struct QueryKey
{
    QString entry;
    int localisation;
    QString locale;
    QStringList carry;
    QString sortField;
    QString groupField;
    bool operator==(const QueryKey &) const = default;
};

QueryKey queryKey(const Query &query)
{
    return QueryKey{query.entry, int(query.localisation), query.locale,
                    query.carry, query.sortField,         query.groupField};
}

size_t qHash(const QueryKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.entry, key.localisation, key.locale, key.carry, key.sortField,
                      key.groupField);
}

struct CacheKey
{
    quint64 hash; // SortTables::hashOf(bytes)
    qsizetype size;
    QueryKey query;
    bool operator==(const CacheKey &) const = default;
};

size_t qHash(const CacheKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.hash, key.size, key.query);
}

// A file as the file system describes it, without reading it.
struct PathKey
{
    QString path;
    qint64 size;
    qint64 modified; // ms since the epoch
    QueryKey query;
    bool operator==(const PathKey &) const = default;
};

size_t qHash(const PathKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.size, key.modified, key.query);
}

PathKey pathKey(const QFileInfo &info, const Query &query)
{
    return PathKey{info.filePath(), info.size(), info.lastModified().toMSecsSinceEpoch(), queryKey(query)};
}

// Shared results of earlier requests, bounded by their estimated memory, the least recently used
// leaving first. The packaged files never change, test fixtures may: the key holds the bytes' hash,
// so a changed file is read anew; the file system's size and time of a file only lead to a result
// read from the same bytes.
class Cache
{
public:
    RecordsPtr find(const CacheKey &key)
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_entries.find(key);
        if (it == m_entries.end())
            return nullptr;
        it->lastUse = ++m_clock;
        return it->records;
    }
    RecordsPtr find(const PathKey &key)
    {
        QMutexLocker lock(&m_mutex);
        const auto seen = m_paths.constFind(key);
        if (seen == m_paths.constEnd())
            return nullptr;
        const auto it = m_entries.find(*seen);
        if (it == m_entries.end())
            return nullptr;
        it->lastUse = ++m_clock;
        return it->records;
    }
    void insert(const CacheKey &key, const PathKey &path, RecordsPtr records, qint64 cost)
    {
        QMutexLocker lock(&m_mutex);
        if (cost > MaxCacheBytes)
            return; // would push out everything else and still not fit
        auto it = m_entries.find(key);
        if (it == m_entries.end()) {
            it = m_entries.insert(key, Entry{std::move(records), cost, 0, {}});
            m_bytes += cost;
        }
        it->lastUse = ++m_clock;
        if (!it->paths.contains(path))
            it->paths.append(path);
        m_paths.insert(path, key);
        while (m_bytes > MaxCacheBytes)
            evictOldest();
    }
    qint64 bytes()
    {
        QMutexLocker lock(&m_mutex);
        return m_bytes;
    }

private:
    struct Entry
    {
        RecordsPtr records;
        qint64 cost;
        quint64 lastUse;
        QList<PathKey> paths;
    };
    void evictOldest()
    {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        for (const PathKey &path : std::as_const(oldest->paths)) {
            const auto seen = m_paths.constFind(path);
            if (seen != m_paths.constEnd() && *seen == oldest.key())
                m_paths.erase(seen);
        }
        m_bytes -= oldest->cost;
        m_entries.erase(oldest);
    }

    QMutex m_mutex;
    QHash<CacheKey, Entry> m_entries;
    QHash<PathKey, CacheKey> m_paths;
    qint64 m_bytes = 0;
    quint64 m_clock = 0;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

// One parsed document for each file's bytes, whatever the query on them: the results of every
// language the visitor used (and the search index's reading of the same file) share it instead of
// each parsing and keeping a copy. The results keep it alive; this only finds it while they do.
class Documents
{
public:
    std::shared_ptr<const pugi::xml_document> find(quint64 hash, qsizetype size)
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_documents.constFind({hash, size});
        return it == m_documents.constEnd() ? nullptr : it->lock();
    }
    void insert(quint64 hash, qsizetype size, const std::shared_ptr<const pugi::xml_document> &document)
    {
        QMutexLocker lock(&m_mutex);
        m_documents.removeIf([](const auto &entry) { return entry.value().expired(); });
        m_documents.insert({hash, size}, document);
    }

private:
    QMutex m_mutex;
    QHash<std::pair<quint64, qsizetype>, std::weak_ptr<const pugi::xml_document>> m_documents;
};

Documents &documents()
{
    static Documents instance;
    return instance;
}

Q_LOGGING_CATEGORY(lcCatalogue, "orlavia.catalogue")

// keys: the field's text of each row, when the sort already read them (empty: read here).
void group(Records &records, const QString &field, const QStringList &keys)
{
    // One pass, linear in the records. The areas seen so far are found by their hash in an open
    // table of area numbers, sized once for every row: no allocation per record, and a record
    // whose text is the one before it (sorted rows come in runs) does not look at all.
    records.groupField = field;
    const QByteArray name = field.toUtf8();
    const size_t count = records.rows.size();
    const bool known = keys.size() == qsizetype(count);
    struct Slot
    {
        quint32 hash = 0; // the low bits of qHash
        int area = -1;
    };
    size_t capacity = 16;
    while (capacity < 2 * count)
        capacity *= 2;
    std::vector<Slot> table(capacity);
    records.groupOf.assign(count, -1);
    QString read;
    int previous = -1;
    for (size_t i = 0; i < count; ++i) {
        if (!known)
            read = text(records, records.rows[i], name.constData());
        const QString &value = known ? keys[qsizetype(i)] : read;
        if (value.isEmpty()) {
            previous = -1;
            continue;
        }
        if (previous >= 0 && records.groups.at(previous) == value) {
            records.groupOf[i] = previous;
            continue;
        }
        const quint32 hash = quint32(qHash(value));
        size_t at = hash & (capacity - 1);
        while (table[at].area >= 0 && (table[at].hash != hash || records.groups.at(table[at].area) != value))
            at = (at + 1) & (capacity - 1);
        if (table[at].area < 0) {
            table[at] = Slot{hash, int(records.groups.size())};
            records.groups.append(value);
        }
        previous = records.groupOf[i] = table[at].area;
    }
}

// A row's sort field as the file's bytes, where it is one plain value (or none): what text() would
// read, without making a text of it. False for a field read as text in parts, nested or cut.
bool plainField(const Row &row, const char *field, bool fromEntry, QByteArrayView &key)
{
    const pugi::xml_node node = fromEntry && row.record != row.entry ? row.entry : row.record;
    const char *value = "";
    if (const pugi::xml_node element = node.child(field)) {
        const pugi::xml_node only = element.first_child();
        if (only) {
            if (only.next_sibling() || (only.type() != pugi::node_pcdata && only.type() != pugi::node_cdata))
                return false;
            value = only.value();
        }
    } else if (const pugi::xml_attribute attribute = node.attribute(field)) {
        value = attribute.value();
    }
    const size_t length = strnlen(value, size_t(MaxFieldLength) + 1);
    if (length > size_t(MaxFieldLength))
        return false;
    key = QByteArrayView(value, qsizetype(length));
    return true;
}

// The sort field of every row as the file's bytes, read while the rows are picked (the nodes are
// then at hand), for ordering them without a text of each; given up at the first that is not plain.
struct PlainKeys
{
    QByteArray field;
    bool fromEntry = false;
    bool plain = false;
    std::vector<QByteArrayView> keys;

    void add(const Row &row)
    {
        QByteArrayView key;
        if (plain && (plain = plainField(row, field.constData(), fromEntry, key)))
            keys.push_back(key);
    }
};

// The order of a packaged file's records computed when the app was built, or null. Only bytes of a
// size some table was made for are hashed.
const std::vector<quint16> *sortTable(const QByteArray &bytes, const Query &query,
                                      std::optional<quint64> hash)
{
    if (!SortTables::available() || query.carry.contains(query.sortField)
        || !SortTables::hasSize(quint64(bytes.size())))
        return nullptr;
    return SortTables::find(SortTables::Key{hash ? *hash : SortTables::hashOf(bytes), quint64(bytes.size()),
                                            query.entry, int(query.localisation), query.locale,
                                            query.sortField});
}

// Returns the sort field's text of each row in the new order, when it had to read them.
QStringList sort(Records &records, const QByteArray &bytes, const Query &query, std::optional<quint64> hash,
                 const PlainKeys &plain)
{
    // The packaged files come with their order computed when the app was built.
    const std::vector<quint16> *table = sortTable(bytes, query, hash);
    if (table && table->size() == records.rows.size()) {
        records.rows = Text::inOrder(records.rows, *table);
        return {};
    }
    // Any other file by its values' bytes, where every one is plain and the quick order takes them.
    if (plain.plain && plain.keys.size() == records.rows.size()) {
        if (const std::optional<std::vector<int>> quick
            = Text::PrimaryOrder::order(plain.keys, query.locale)) {
            records.rows = Text::inOrder(records.rows, *quick);
            return {};
        }
    }
    const QByteArray field = query.sortField.toUtf8();
    QStringList keys;
    keys.reserve(qsizetype(records.rows.size()));
    for (const Row &row : records.rows)
        keys.append(text(records, row, field.constData()));
    const std::vector<int> order = Text::order(keys, query.locale);
    records.rows = Text::inOrder(records.rows, order);
    return Text::inOrder(keys, order);
}

RecordsPtr selectHashed(const QByteArray &bytes, const Query &query, std::optional<quint64> hash)
{
    auto records = std::make_shared<Records>();
    for (const QString &field : query.carry)
        records->carry.push_back(field.toUtf8());
    std::shared_ptr<const pugi::xml_document> document
        = hash ? documents().find(*hash, bytes.size()) : nullptr;
    if (!document) {
        auto parsed = std::make_shared<pugi::xml_document>();
        if (!parse(bytes, *parsed, &records->warning))
            return records;
        document = parsed;
        if (hash)
            documents().insert(*hash, bytes.size(), document);
    }
    records->readable = true;
    records->document = document;

    const QByteArray locale = query.locale.toUtf8();
    const QByteArray entryName = query.entry.toUtf8();
    PlainKeys plain;
    plain.field = query.sortField.toUtf8();
    plain.fromEntry = carried(*records, plain.field.constData());
    // Not for the bytes a build-time order may be for.
    plain.plain = !query.sortField.isEmpty() && !SortTables::hasSize(quint64(bytes.size()));
    pugi::xml_node container = document->document_element();
    if (query.localisation == Localisation::Sections)
        container = container.child(locale.constData());
    for (pugi::xml_node entry = container.child(entryName.constData()); entry;
         entry = entry.next_sibling(entryName.constData())) {
        if (!hasContent(entry))
            continue;
        pugi::xml_node record = entry;
        if (query.localisation == Localisation::Records) {
            record = entry.child(locale.constData());
            if (!record || !hasContent(record))
                continue; // no text of this language: left out
        }
        records->rows.push_back(Row{record, entry});
        plain.add(records->rows.back());
    }
    QStringList sortKeys;
    if (!query.sortField.isEmpty() && records->rows.size() > 1)
        sortKeys = sort(*records, bytes, query, hash, plain);
    if (!query.groupField.isEmpty())
        group(*records, query.groupField, query.groupField == query.sortField ? sortKeys : QStringList());
    return records;
}

} // namespace

qint64 cacheCost(qsizetype fileSize, size_t rows)
{
    return 32 * 1024 + 4 * qint64(fileSize) + qint64(rows * (sizeof(Row) + sizeof(int)));
}

qint64 cachedBytes()
{
    return cache().bytes();
}

RecordsPtr select(const QByteArray &bytes, const Query &query)
{
    return selectHashed(bytes, query, std::nullopt);
}

QByteArray readFile(const QString &path, QString *warning)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (warning)
            *warning = file.errorString();
        return QByteArray();
    }
    if (file.size() > MaxFileSize) {
        if (warning)
            *warning = QStringLiteral("file of %1 bytes, above the %2 a catalogue may have")
                           .arg(file.size())
                           .arg(MaxFileSize);
        return QByteArray();
    }
    // One byte more than allowed, for a file grown since its size was read.
    QByteArray bytes = readAtMost(file, MaxFileSize);
    if (bytes.size() > MaxFileSize) {
        if (warning)
            *warning = QStringLiteral("file above the %1 bytes a catalogue may have").arg(MaxFileSize);
        return QByteArray();
    }
    return bytes;
}

RecordsPtr cached(const QString &path, const Query &query)
{
    const QFileInfo info(path);
    if (!info.exists())
        return nullptr;
    RecordsPtr hit = cache().find(pathKey(info, query));
    return hit && hit->readable ? hit : nullptr;
}

RecordsPtr load(const QString &path, const Query &query)
{
    // The time and size first: a file replaced while it is read is then seen as changed next time.
    const QFileInfo info(path);
    const PathKey seen = pathKey(info, query);
    QString warning;
    const QByteArray bytes = readFile(path, &warning);
    const quint64 hash = SortTables::hashOf(bytes);
    const CacheKey key{hash, bytes.size(), queryKey(query)};
    if (RecordsPtr hit = cache().find(key); hit && hit->readable) {
        cache().insert(key, seen, hit, cacheCost(bytes.size(), hit->rows.size()));
        return hit;
    }
    RecordsPtr records = selectHashed(bytes, query, hash);
    if (!records->readable) {
        if (!warning.isEmpty() || !records->warning.isEmpty())
            qCWarning(lcCatalogue).noquote()
                << "cannot read" << path << "-" << (warning.isEmpty() ? records->warning : warning);
        return records;
    }
    cache().insert(key, seen, records, cacheCost(bytes.size(), records->rows.size()));
    return records;
}

QString text(const Records &records, const Row &row, const char *field)
{
    if (row.record != row.entry && carried(records, field))
        return nodeField(row.entry, field);
    return nodeField(row.record, field);
}

bool textIs(const Records &records, const Row &row, const char *field, const QByteArray &value)
{
    const pugi::xml_node node = row.record != row.entry && carried(records, field) ? row.entry : row.record;
    if (value.size() < MaxFieldLength) { // a longer value would be compared with the cut text
        if (const pugi::xml_node element = node.child(field)) {
            const pugi::xml_node only = element.first_child();
            if (!only)
                return value.isEmpty();
            if (!only.next_sibling() && (only.type() == pugi::node_pcdata || only.type() == pugi::node_cdata))
                return std::strcmp(only.value(), value.constData()) == 0;
        } else if (const pugi::xml_attribute attribute = node.attribute(field)) {
            return std::strcmp(attribute.value(), value.constData()) == 0;
        } else {
            return value.isEmpty();
        }
    }
    return text(records, row, field) == QString::fromUtf8(value);
}

QVariantMap record(const Records &records, const Row &row)
{
    QVariantMap map = decodeNode(row.record).toMap();
    if (row.record != row.entry) {
        for (const QByteArray &field : records.carry) {
            const QString name = QString::fromUtf8(field);
            const QVariant value = decodeNode(row.entry.child(field.constData()));
            if (value.isValid())
                map.insert(name, value);
            else
                map.remove(name);
        }
    }
    return map;
}

QVariantMap entry(const Row &row)
{
    return decodeNode(row.entry).toMap();
}

} // namespace Catalogue
