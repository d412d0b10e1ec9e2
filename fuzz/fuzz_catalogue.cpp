// The catalogue pipeline's pure parts against any bytes: selecting the records of a file for every
// kind of request (plain, localised records, localised sections; sorted or not), reading each row's
// fields as text and as a whole record, and their areas. Every input gives
// records or none, never a crash, a hang or a sanitizer report.
#include <QByteArray>
#include <QVariant>
#include <cstdint>
#include <cstdlib>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/CatalogueStore.h"

// Reads every value as a screen would: text, nested records and lists.
static void touch(const QVariant &value, int depth)
{
    if (depth > 200)
        abort(); // deeper than the decoder lets a file be
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            touch(it.value(), depth + 1);
    } else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant &v : value.toList())
            touch(v, depth + 1);
    } else {
        (void)value.toString().size();
    }
}

static void readAll(const Catalogue::Records &records)
{
    if (!records.readable && !records.rows.empty())
        abort();
    for (const Catalogue::Row &row : records.rows) {
        for (const char *field : {"titulo", "nome", "telefone", "site", "mapa", "id", "foto"})
            if (Catalogue::text(records, row, field).size() > Catalogue::MaxFieldLength)
                abort();
        touch(Catalogue::record(records, row), 0);
        touch(Catalogue::entry(row), 0);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    Catalogue::Query plain;
    readAll(*Catalogue::select(bytes, plain));

    Catalogue::Query records;
    records.localisation = Catalogue::Localisation::Records;
    records.locale = QStringLiteral("pt_BR");
    records.carry = {QStringLiteral("id"), QStringLiteral("mapa")};
    records.sortField = QStringLiteral("titulo");
    readAll(*Catalogue::select(bytes, records));

    Catalogue::Query sections;
    sections.localisation = Catalogue::Localisation::Sections;
    sections.locale = QStringLiteral("en_US");
    sections.entry = QStringLiteral("area");
    sections.sortField = QStringLiteral("nome");
    readAll(*Catalogue::select(bytes, sections));

    // Areas, as the lodging and car rental screens group their records.
    Catalogue::Query areas;
    areas.sortField = QStringLiteral("setor");
    areas.groupField = QStringLiteral("setor");
    const Catalogue::RecordsPtr grouped = Catalogue::select(bytes, areas);
    readAll(*grouped);
    if (grouped->groupOf.size() != grouped->rows.size())
        abort();
    for (int area : grouped->groupOf)
        if (area < -1 || area >= int(grouped->groups.size()))
            abort();
    for (const QString &area : grouped->groups)
        if (area.isEmpty() || area.size() > Catalogue::MaxFieldLength)
            abort();
    return 0;
}
