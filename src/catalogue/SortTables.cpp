/*
 * Keeps the sort orders of catalogue files, worked out ahead of time, and finds them by a file's
 * content. write() sorts the files of a folder for combinations of localisation, locale and field
 * and streams the orders out; readTables() reads the same layout back from a resource. The lookups
 * share one set of tables, loaded on first use and unchanged afterwards, so no call has to come
 * before them. hashOf() joins both sides: changing it makes the stored orders unfindable until
 * they are written again.
 */
#include "catalogue/SortTables.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <cstring>

#include "text/Text.h"

namespace Catalogue::SortTables {

// Must use no field that operator== leaves out, or equal keys could land in different buckets.
static size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.hash, key.size, key.entry, key.localisation, key.locale, key.sortField);
}

static bool operator==(const Key &a, const Key &b)
{
    return a.hash == b.hash && a.size == b.size && a.entry == b.entry && a.localisation == b.localisation
        && a.locale == b.locale && a.sortField == b.sortField;
}

namespace {

constexpr char resourcePath[] = ":/Orlavia/sorttables.bin";
constexpr quint32 magic = 0x4F524431; // "ORD1"

using Tables = QHash<Key, std::vector<quint16>>;

Tables readTables()
{
    Tables tables;
    QFile file(QString::fromLatin1(resourcePath));
    if (!file.open(QIODevice::ReadOnly))
        return tables; // a build without tables (the tool that makes them)
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 header = 0, count = 0;
    in >> header >> count;
    if (header != magic)
        return tables;
    // The status test ends the loop at the end of the data, however large the stored count is.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Key key;
        qint32 localisation = 0;
        QList<quint16> order;
        in >> key.hash >> key.size >> key.entry >> localisation >> key.locale >> key.sortField >> order;
        key.localisation = localisation;
        tables.insert(key, std::vector<quint16>(order.begin(), order.end()));
    }
    // A read that fails midway may already have inserted a partial entry, so the whole set is
    // dropped.
    if (in.status() != QDataStream::Ok)
        tables.clear();
    return tables;
}

const Tables &tables()
{
    // Initialised once, even with several threads calling; the map never changes later, which
    // keeps the pointers given out by find() valid.
    static const Tables loaded = readTables();
    return loaded;
}

const QSet<quint64> &sizes()
{
    static const QSet<quint64> known = [] {
        QSet<quint64> result;
        for (auto it = tables().cbegin(); it != tables().cend(); ++it)
            result.insert(it.key().size);
        return result;
    }();
    return known;
}

} // namespace

const QStringList &fields()
{
    static const QStringList list{QStringLiteral("titulo"),       QStringLiteral("nome"),
                                  QStringLiteral("nomeFantasia"), QStringLiteral("setor"),
                                  QStringLiteral("bairro"),       QStringLiteral("servico")};
    return list;
}

const QStringList &locales()
{
    static const QStringList list{QStringLiteral("pt_BR"), QStringLiteral("en_US"), QStringLiteral("es_ES")};
    return list;
}

quint64 hashOf(const QByteArray &bytes)
{
    // The same value in every run (qHash is seeded per process), and fast: four words at a time, in
    // four independent lanes that the processor works on side by side.
    constexpr quint64 k = 0x9E3779B97F4A7C15ull;
    // The length seeds the first lane, so it counts towards the result as well as the content.
    quint64 lanes[4] = {0xCBF29CE484222325ull ^ quint64(bytes.size()), 0x84222325CBF29CE4ull,
                        0x243F6A8885A308D3ull, 0x13198A2E03707344ull};
    const char *data = bytes.constData();
    // For 70 bytes there are 2 blocks: the lanes take 64 bytes and the last loop the other 6.
    // Below 32 bytes only that loop runs.
    const qsizetype blocks = bytes.size() / 32;
    for (qsizetype i = 0; i < blocks; ++i) {
        for (int lane = 0; lane < 4; ++lane) {
            quint64 w;
            // Copying avoids an unaligned read, as the data may start at any address.
            std::memcpy(&w, data + i * 32 + lane * 8, 8);
            quint64 h = (lanes[lane] ^ w) * k;
            // Multiplication carries changes only towards the high bits; the shift brings them
            // back down.
            lanes[lane] = h ^ (h >> 29);
        }
    }
    quint64 h = lanes[0];
    for (int lane = 1; lane < 4; ++lane)
        h = ((h ^ lanes[lane]) * k) ^ (h >> 31);
    for (qsizetype i = blocks * 32; i < bytes.size(); ++i)
        h = (h ^ quint8(data[i])) * 0x100000001B3ull;
    return h ^ (h >> 32);
}

bool available()
{
    return !tables().isEmpty();
}

bool hasSize(quint64 size)
{
    // False means no stored order can match, which is known without hashing the file.
    return sizes().contains(size);
}

const std::vector<quint16> *find(const Key &key)
{
    const Tables &all = tables();
    if (all.isEmpty())
        return nullptr;
    const auto it = all.constFind(key);
    return it == all.constEnd() ? nullptr : &*it;
}

bool write(const QString &catalogueFolder, const QString &outputFile)
{
    struct Table
    {
        Key key;
        QList<quint16> order;
    };
    QList<Table> made;
    const QDir folder(catalogueFolder);
    for (const QString &name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        const QByteArray bytes = readFile(folder.filePath(name));
        if (bytes.isEmpty())
            continue;
        const quint64 hash = hashOf(bytes);
        // At most 3 x 3 x 6 = 54 tables per file. The locale matters even without localisation,
        // because it also decides the collation.
        for (const Localisation localisation :
             {Localisation::None, Localisation::Records, Localisation::Sections}) {
            for (const QString &locale : locales()) {
                for (const QString &field : fields()) {
                    // The entry name stays at its default, so only requests for that name can find
                    // these tables.
                    Query query;
                    query.localisation = localisation;
                    query.locale = locale;
                    query.sortField = field;
                    // The rows in file order, then their order by the field.
                    Query unsorted = query;
                    // The stored positions count rows in file order, so they fit only rows listed
                    // that way.
                    unsorted.sortField.clear();
                    const RecordsPtr records = select(bytes, unsorted);
                    // One row needs no order, and with 65535 rows the last position, 65534, still
                    // fits a quint16.
                    if (records->rows.size() < 2 || records->rows.size() > 65535)
                        continue;
                    const QByteArray utf8 = field.toUtf8();
                    QStringList keys;
                    bool any = false;
                    for (const Row &row : records->rows) {
                        keys.append(text(*records, row, utf8.constData()));
                        any = any || !keys.last().isEmpty();
                    }
                    if (!any)
                        continue; // no such field in this file
                    Table table;
                    table.key
                        = Key{hash, quint64(bytes.size()), query.entry, int(localisation), locale, field};
                    for (int position : Text::order(keys, locale))
                        table.order.append(quint16(position));
                    made.append(table);
                }
            }
        }
    }
    QFile file(outputFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    // The version, the field order and the integer widths must match readTables().
    out.setVersion(QDataStream::Qt_6_0);
    out << magic << quint32(made.size());
    for (const Table &table : made)
        out << table.key.hash << table.key.size << table.key.entry << qint32(table.key.localisation)
            << table.key.locale << table.key.sortField << table.order;
    return out.status() == QDataStream::Ok;
}

} // namespace Catalogue::SortTables
