#include "catalogue/CatalogueStore.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <cstring>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/SortTables.h"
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

QString elementText(const pugi::xml_node &element)
{
    QString result;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
        case pugi::node_element:
            return QString(); // a nested record is not a text
        case pugi::node_pcdata:
        case pugi::node_cdata:
            result += QString::fromUtf8(child.value());
            break;
        default:
            break;
        }
    }
    return result;
}

QString nodeField(const pugi::xml_node &node, const char *field)
{
    if (const pugi::xml_node element = node.child(field))
        return elementText(element);
    if (const pugi::xml_attribute attribute = node.attribute(field))
        return QString::fromUtf8(attribute.value());
    return QString();
}

bool carried(const Records &records, const char *field)
{
    for (const QByteArray &name : records.carry)
        if (std::strcmp(name.constData(), field) == 0)
            return true;
    return false;
}

struct CacheKey
{
    size_t hash;
    qsizetype size;
    QString entry;
    int localisation;
    QString locale;
    QStringList carry;
    QString sortField;
    bool operator==(const CacheKey &) const = default;
};

size_t qHash(const CacheKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.hash, key.size, key.entry, key.localisation, key.locale, key.sortField);
}

// Shared results of earlier requests. The packaged files never change, test fixtures may: the key
// holds the bytes' hash, so a changed file is read anew.
class Cache
{
public:
    RecordsPtr find(const CacheKey &key)
    {
        QMutexLocker lock(&m_mutex);
        return m_entries.value(key);
    }
    void insert(const CacheKey &key, RecordsPtr records)
    {
        QMutexLocker lock(&m_mutex);
        if (m_entries.size() >= 64)
            m_entries.clear();
        m_entries.insert(key, std::move(records));
    }

private:
    QMutex m_mutex;
    QHash<CacheKey, RecordsPtr> m_entries;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

Q_LOGGING_CATEGORY(lcCatalogue, "orlavia.catalogue")

} // namespace

RecordsPtr select(const QByteArray &bytes, const Query &query)
{
    auto records = std::make_shared<Records>();
    for (const QString &field : query.carry)
        records->carry.push_back(field.toUtf8());
    auto document = std::make_shared<pugi::xml_document>();
    if (!parse(bytes, *document, &records->warning))
        return records;
    records->readable = true;
    records->document = document;

    const QByteArray locale = query.locale.toUtf8();
    const QByteArray entryName = query.entry.toUtf8();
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
    }

    if (!query.sortField.isEmpty() && records->rows.size() > 1) {
        // The packaged files come with their order computed when the app was built.
        const std::vector<quint16> *table = nullptr;
        if (SortTables::available() && !query.carry.contains(query.sortField))
            table = SortTables::find(SortTables::Key{SortTables::hashOf(bytes), quint64(bytes.size()),
                                                     query.entry, int(query.localisation), query.locale,
                                                     query.sortField});
        if (table && table->size() == records->rows.size()) {
            std::vector<Row> sorted;
            sorted.reserve(records->rows.size());
            for (quint16 position : *table)
                sorted.push_back(records->rows[size_t(position)]);
            records->rows = std::move(sorted);
            return records;
        }
        const QByteArray field = query.sortField.toUtf8();
        QStringList keys;
        keys.reserve(qsizetype(records->rows.size()));
        for (const Row &row : records->rows)
            keys.append(text(*records, row, field.constData()));
        const std::vector<int> order = Text::order(keys, query.locale);
        std::vector<Row> sorted;
        sorted.reserve(records->rows.size());
        for (int position : order)
            sorted.push_back(records->rows[size_t(position)]);
        records->rows = std::move(sorted);
    }
    return records;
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
    // Read one byte more than allowed, for files whose size is not known in advance.
    QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        if (warning)
            *warning = QStringLiteral("file above the %1 bytes a catalogue may have").arg(MaxFileSize);
        return QByteArray();
    }
    return bytes;
}

RecordsPtr cached(const QString &path, const Query &query, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() > maxBytes)
        return nullptr;
    const QByteArray bytes = readFile(path);
    if (bytes.isEmpty())
        return nullptr;
    const CacheKey key{qHash(bytes), bytes.size(), query.entry,    int(query.localisation),
                       query.locale, query.carry,  query.sortField};
    RecordsPtr hit = cache().find(key);
    return hit && hit->readable ? hit : nullptr;
}

RecordsPtr load(const QString &path, const Query &query)
{
    QString warning;
    const QByteArray bytes = readFile(path, &warning);
    const CacheKey key{qHash(bytes), bytes.size(), query.entry,    int(query.localisation),
                       query.locale, query.carry,  query.sortField};
    if (RecordsPtr hit = cache().find(key); hit && hit->readable)
        return hit;
    RecordsPtr records = select(bytes, query);
    if (!records->readable) {
        if (!warning.isEmpty() || !records->warning.isEmpty())
            qCWarning(lcCatalogue).noquote()
                << "cannot read" << path << "-" << (warning.isEmpty() ? records->warning : warning);
        return records;
    }
    cache().insert(key, records);
    return records;
}

QString text(const Records &records, const Row &row, const char *field)
{
    if (row.record != row.entry && carried(records, field))
        return nodeField(row.entry, field);
    return nodeField(row.record, field);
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
