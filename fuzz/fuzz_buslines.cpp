// The bus catalogues' document walks against any bytes: the origin list, the destinations of the
// first origins, the lines between an origin and its destinations, and the walk to a region's lines.
// Every input gives lists or none, never a crash, a hang or a sanitizer report, and the lists keep
// their promises (each area once, no CIRCULAR origin, never the origin as its own destination).
#include <QByteArray>
#include <QSet>
#include <cstdint>
#include <cstdlib>

#include "transport/BusLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const BusLines::Document document = BusLines::parse(bytes);
    const pugi::xml_node root = document ? document->document_element() : pugi::xml_node();

    const QStringList origins = BusLines::processOrigem(root);
    if (QSet<QString>(origins.begin(), origins.end()).size() != origins.size()
        || origins.contains(BusLines::circular))
        abort();
    int walked = 0;
    for (const QString &origin : origins) {
        if (++walked > 16)
            break; // enough to cover the walks; keeps each input quick
        const QStringList destinations = BusLines::processDestino(root, origin);
        if (destinations.contains(origin)
            || QSet<QString>(destinations.begin(), destinations.end()).size() != destinations.size())
            abort();
        for (qsizetype i = 0; i < destinations.size() && i < 16; ++i) {
            if (BusLines::saveSelectedData(root, origin, destinations[i]).isEmpty())
                abort(); // a destination is offered only because a line joins the two
        }
        (void)BusLines::regionLines(root, origin).size();
    }
    (void)BusLines::regionLines(root, QString()).size();
    (void)BusLines::lineRecords(BusLines::regionLines(root, QStringLiteral("CENTRO"))).size();
    return 0;
}
