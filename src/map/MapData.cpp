/*
 * Reads the map from JSON into plane coordinates and answers questions about where a point lies.
 * parse() takes the reference point first, because each later coordinate is projected around it,
 * then passes one shared point budget through areas, lines and stations. Any failure on the way
 * drops the whole map. The queries project their point with the same projection, so they compare
 * metres with metres, and they try a feature's bounds before its ring.
 */
#include "map/MapData.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double earthRadius = 6371008.8;
constexpr double unit = 1e-5;

// Turns a pair of file integers into degrees, so 4512345 becomes 45.12345. Anything that is not a
// number, or falls outside the globe, gives nullopt, which the callers here treat as a reason to
// refuse the file.
std::optional<GeoPoint> coordinate(const QJsonValue &lat, const QJsonValue &lon)
{
    if (!lat.isDouble() || !lon.isDouble())
        return std::nullopt;
    const double a = lat.toDouble() * unit;
    const double b = lon.toDouble() * unit;
    if (!std::isfinite(a) || !std::isfinite(b) || std::abs(a) > 90 || std::abs(b) > 180)
        return std::nullopt;
    return GeoPoint{a, b};
}

// Reads a flat lat, lon, lat, lon list into plane points. The budget counts points, not numbers,
// and is what remains for the whole file. On failure `out` may be partly filled, so the caller
// must drop it.
bool readPoints(const QJsonValue &value, const MapProjection &proj, qsizetype minPoints, qsizetype &budget,
                QList<QPointF> &out)
{
    if (!value.isArray())
        return false;
    const QJsonArray flat = value.toArray();
    // Checked before the reserve, so a list beyond the budget allocates no points. With 10 points
    // left, a list of 22 numbers is 11 points and is refused.
    if (flat.size() % 2 != 0 || flat.size() / 2 < minPoints || flat.size() / 2 > budget)
        return false;
    budget -= flat.size() / 2;
    out.reserve(flat.size() / 2);
    for (qsizetype i = 0; i < flat.size(); i += 2) {
        const auto p = coordinate(flat[i], flat[i + 1]);
        if (!p)
            return false;
        out.append(proj.toPlane(*p));
    }
    return true;
}

// The same word is looked up in one table only: "water" among the lines is unknown, and its entry
// is skipped.
std::optional<MapFeature::Kind> kindOf(const QString &k, bool area)
{
    using K = MapFeature::Kind;
    static const QList<std::pair<QString, K>> areas = {{QStringLiteral("land"), K::Land},
                                                       {QStringLiteral("water"), K::Water},
                                                       {QStringLiteral("park"), K::Park},
                                                       {QStringLiteral("district"), K::District}};
    static const QList<std::pair<QString, K>> lines
        = {{QStringLiteral("axis"), K::Axis},     {QStringLiteral("avenue"), K::Avenue},
           {QStringLiteral("street"), K::Street}, {QStringLiteral("path"), K::Path},
           {QStringLiteral("metro"), K::Metro},   {QStringLiteral("border"), K::Border}};
    for (const auto &[name, kind] : area ? areas : lines) {
        if (name == k)
            return kind;
    }
    return std::nullopt;
}

// Needs at least one point; readPoints() has ensured two for a line and three for an area.
QRectF boundsOf(const QList<QPointF> &points)
{
    double x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
    for (const QPointF &p : points) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// The position in the list is the rank. A kind missing from it would get -1 and sort before land,
// so a new kind needs a place here.
int drawOrder(MapFeature::Kind k)
{
    using K = MapFeature::Kind;
    static const QList<K> order = {K::Land,   K::District, K::Park, K::Water, K::Path,   K::Street,
                                   K::Border, K::Avenue,   K::Axis, K::Metro, K::Station};
    return int(order.indexOf(k));
}

bool readFeatures(const QJsonValue &value, bool area, const MapProjection &proj, qsizetype &budget,
                  QList<MapFeature> &out)
{
    if (!value.isArray())
        return false;
    for (const QJsonValue &entry : value.toArray()) {
        if (!entry.isObject())
            return false;
        const QJsonObject o = entry.toObject();
        if (!o.value(QLatin1String("k")).isString() || !o.value(QLatin1String("n")).isString())
            return false;
        MapFeature f;
        f.name = o.value(QLatin1String("n")).toString().left(120);
        if (!readPoints(o.value(QLatin1String("p")), proj, area ? 3 : 2, budget, f.points))
            return false;
        const QJsonValue label = o.value(QLatin1String("l"));
        // The label may be absent, but one that is present must be a valid pair. A value that is
        // not an array turns into an empty one and fails the size test.
        if (!label.isUndefined()) {
            const QJsonArray l = label.toArray();
            const auto p = l.size() == 2 ? coordinate(l[0], l[1]) : std::nullopt;
            if (!p)
                return false;
            f.label = proj.toPlane(*p);
        }
        // Looked up only after the entry has been read, so a feature of unknown kind must still be
        // well formed, and its points still count against the budget.
        const auto kind = kindOf(o.value(QLatin1String("k")).toString(), area);
        if (!kind)
            continue;
        f.kind = *kind;
        // a metre around, so that a straight east-west or north-south line has an area to meet
        f.bounds = boundsOf(f.points).adjusted(-1, -1, 1, 1);
        out.append(std::move(f));
    }
    // Stable, so features of one kind keep the order of the file. The renderer paints the list as
    // it stands, which puts water over parks and parks over districts.
    std::stable_sort(out.begin(), out.end(), [](const MapFeature &a, const MapFeature &b) {
        return drawOrder(a.kind) < drawOrder(b.kind);
    });
    return true;
}

// Projects p onto the line through a and b and holds the foot between the ends. For p (5,3), a
// (0,0) and b (4,0), t is 20/16 = 1.25, held to 1, so the distance is taken to b: about 3.16. Two
// equal ends would divide by zero, so t is then 0.
double segmentDistance(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len = QPointF::dotProduct(d, d);
    const double t = len == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / len, 0.0, 1.0);
    const QPointF q = a + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

} // namespace

// Metres per degree: about 111195 for latitude, and for longitude that times the cosine of the
// reference latitude, so half as much at 60 degrees.
MapProjection::MapProjection(GeoPoint ref)
    : m_ref(ref)
    , m_kx(std::cos(ref.lat * std::numbers::pi / 180.0) * earthRadius * std::numbers::pi / 180.0)
    , m_ky(earthRadius * std::numbers::pi / 180.0)
{ }

QPointF MapProjection::toPlane(GeoPoint p) const
{
    // The minus turns north into a smaller y: 0.001 degree north of the reference is about -111.2.
    // toGeo() undoes it with the same factors.
    return QPointF((p.lon - m_ref.lon) * m_kx, -(p.lat - m_ref.lat) * m_ky);
}

GeoPoint MapProjection::toGeo(QPointF p) const
{
    return GeoPoint{m_ref.lat - p.y() / m_ky, m_ref.lon + p.x() / m_kx};
}

// Counts the edges that a ray from p towards larger x crosses; an odd count means inside. The ring
// need not repeat its first point, as j starts at the last one. An empty ring holds nothing.
bool polygonContains(const QList<QPointF> &ring, QPointF p)
{
    bool in = false;
    const qsizetype n = ring.size();
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF &a = ring[i];
        const QPointF &b = ring[j];
        // One end must lie strictly beyond p in y and the other not. That counts a shared corner
        // once and leaves out horizontal edges, whose height of zero would be the divisor in the
        // next line.
        if ((a.y() > p.y()) != (b.y() > p.y())
            && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            in = !in;
    }
    return in;
}

std::optional<MapData> MapData::parse(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxFileSize)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    // A missing or non-numeric version reads as -1 and is refused like any other version.
    if (root.value(QLatin1String("v")).toInt(-1) != 1)
        return std::nullopt;
    const QJsonArray ref = root.value(QLatin1String("ref")).toArray();
    const auto refPoint = ref.size() == 2 ? coordinate(ref[0], ref[1]) : std::nullopt;
    if (!refPoint)
        return std::nullopt;
    MapData map;
    map.projection = MapProjection(*refPoint);
    qsizetype budget = maxPoints;
    if (!readFeatures(root.value(QLatin1String("areas")), true, map.projection, budget, map.areas)
        || !readFeatures(root.value(QLatin1String("lines")), false, map.projection, budget, map.lines))
        return std::nullopt;
    const QJsonValue stations = root.value(QLatin1String("stations"));
    if (!stations.isUndefined()) {
        if (!stations.isArray())
            return std::nullopt;
        for (const QJsonValue &entry : stations.toArray()) {
            const QJsonObject o = entry.toObject();
            const QJsonArray p = o.value(QLatin1String("p")).toArray();
            const auto at = p.size() == 2 ? coordinate(p[0], p[1]) : std::nullopt;
            // The budget is touched only for a valid station: with 1 left this one passes and
            // leaves 0, and the next is refused.
            if (!at || !o.value(QLatin1String("n")).isString() || budget-- <= 0)
                return std::nullopt;
            MapFeature f{MapFeature::Station,
                         o.value(QLatin1String("n")).toString().left(120),
                         {map.projection.toPlane(*at)},
                         {},
                         {}};
            // A rectangle without size never intersects another, so visibility of a station has to
            // be tested by its point.
            f.bounds = QRectF(f.points[0], QSizeF(0, 0));
            map.stations.append(std::move(f));
        }
    }
    for (const MapFeature &a : std::as_const(map.areas)) {
        if (a.kind == MapFeature::Land)
            map.bounds = map.bounds.isNull() ? a.bounds : map.bounds.united(a.bounds);
    }
    // Land bounds were widened by a metre on each side and cannot be null, so null here means that
    // the map has no land.
    if (map.bounds.isNull())
        return std::nullopt;
    return map;
}

const MapData &MapData::packaged()
{
    // The static runs this once, and a failure is kept too: later calls get the same empty map
    // without another try. With no areas in it, inCity() is false everywhere.
    static const MapData map = [] {
        QFile file(QStringLiteral(":/Orlavia/qml/assets/map/valmira.json"));
        std::optional<MapData> read;
        if (file.open(QIODevice::ReadOnly) && file.size() <= maxFileSize)
            read = parse(file.readAll());
        if (!read) {
            qWarning("orlavia: the packaged map is unreadable");
            return MapData{};
        }
        return *read;
    }();
    return map;
}

QString MapData::districtAt(GeoPoint p) const
{
    const QPointF q = projection.toPlane(p);
    // Where districts overlap, the first in the list wins.
    for (const MapFeature &a : areas) {
        if (a.kind == MapFeature::District && a.bounds.contains(q) && polygonContains(a.points, q))
            return a.name;
    }
    return {};
}

bool MapData::onLand(GeoPoint p) const
{
    const QPointF q = projection.toPlane(p);
    bool land = false;
    for (const MapFeature &a : areas) {
        if (!a.bounds.contains(q) || !polygonContains(a.points, q))
            continue;
        // Water decides at once, while land only sets the flag and the search goes on. A point in
        // a lake first matches the land around it, then the water, and the answer is false.
        if (a.kind == MapFeature::Water)
            return false;
        if (a.kind == MapFeature::Land)
            land = true;
    }
    return land;
}

bool MapData::inCity(GeoPoint p) const
{
    const QPointF q = projection.toPlane(p);
    for (const MapFeature &a : areas) {
        if (a.kind == MapFeature::Land && a.bounds.contains(q) && polygonContains(a.points, q))
            return true;
    }
    return false;
}

double MapData::distanceToLine(GeoPoint p, QList<MapFeature::Kind> kinds) const
{
    const QPointF q = projection.toPlane(p);
    // Stays infinite when no line of these kinds exists, so callers can compare it with a limit
    // without a special case.
    double best = std::numeric_limits<double>::infinity();
    for (const MapFeature &l : lines) {
        if (!kinds.contains(l.kind))
            continue;
        for (qsizetype i = 0; i + 1 < l.points.size(); ++i)
            best = std::min(best, segmentDistance(q, l.points[i], l.points[i + 1]));
    }
    return best;
}
