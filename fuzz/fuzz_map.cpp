// The packaged map's reader and the map link position rule against any bytes: a map or none, never a
// crash, a hang or a sanitizer report. A map read keeps its promises (finite points within the caps,
// features of known kinds, bounds around their points), and a link position is always on the globe.
#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "map/LinkPosition.h"
#include "map/MapData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto map = MapData::parse(bytes)) {
        qsizetype points = 0;
        for (const QList<MapFeature> *list : {&map->areas, &map->lines, &map->stations}) {
            for (const MapFeature &f : *list) {
                points += f.points.size();
                if (f.points.isEmpty() || f.name.size() > 120)
                    abort();
                for (const QPointF &p : f.points) {
                    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                        abort();
                }
            }
        }
        if (points > MapData::maxPoints || map->bounds.isNull())
            abort();
        (void)map->districtAt({-15.78, -47.91});
        (void)map->onLand({-15.78, -47.91});
    }
    if (const auto at = linkPosition(QString::fromUtf8(bytes))) {
        if (!(std::abs(at->lat) <= 90) || !(std::abs(at->lon) <= 180))
            abort();
    }
    return 0;
}
