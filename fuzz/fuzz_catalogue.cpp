// The catalogue decoder and the directory helpers against any bytes: every input gives a document
// (possibly without records), never a crash, a hang or a sanitizer report.
#include <QByteArray>
#include <QVariant>
#include <cstdint>

#include "catalogue/CatalogueDecoder.h"

// Reads every field as a screen would: text, nested records and lists.
static void touch(const QVariant &value, int depth)
{
    if (depth > 200)
        return;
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QVariantMap document = Catalogue::decode(bytes);
    touch(document, 0);
    for (const QString &entry : {QStringLiteral("item"), QStringLiteral("area")}) {
        const QVariantList records = Catalogue::items(document, entry);
        touch(Catalogue::localise(records, QStringLiteral("pt_BR"),
                                  {QStringLiteral("id"), QStringLiteral("mapa")}),
              0);
        for (const QString &section : {QStringLiteral("pt_BR"), QStringLiteral("en_US")})
            touch(Catalogue::items(document, entry, section), 0);
    }
    touch(Catalogue::asList(document.value(QStringLiteral("items"))), 0);
    return 0;
}
