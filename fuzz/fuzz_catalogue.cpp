// The catalogue pipeline's pure parts against any bytes: selecting the records of a file for every
// kind of request (plain, localised records, localised sections; sorted or not), reading each row's
// fields as text and as a whole record, and the decoder with the directory helpers. Every input gives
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
            (void)Catalogue::text(records, row, field).size();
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

    const QVariantMap document = Catalogue::decode(bytes);
    touch(document, 0);
    const QVariantList items = Catalogue::items(document);
    touch(Catalogue::localise(items, QStringLiteral("es_ES"), {QStringLiteral("id")}), 0);
    touch(Catalogue::items(document, QStringLiteral("area"), QStringLiteral("pt_BR")), 0);
    touch(Catalogue::asList(document.value(QStringLiteral("items"))), 0);
    return 0;
}
