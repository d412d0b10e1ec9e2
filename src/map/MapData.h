#pragma once
// The packaged map of the city, read from assets/map/valmira.json (made by tools/map/make_map.py).
//
// The file is one JSON object:
//   {"v":1, "ref":[lat,lon],
//    "areas":[{"k":kind, "n":name, "l":[lat,lon] (optional label point), "p":[lat0,lon0,lat1,lon1,...]}],
//    "lines":[{"k":kind, "n":name, "p":[...]}],
//    "stations":[{"n":name, "p":[lat,lon]}]}
// Coordinates are integers in units of 1e-5 degree. Area kinds: land, water, park, district (a district
// may come in several parts, one of them labelled); line kinds: axis, avenue, street, path, metro,
// border. Features of an unknown kind are skipped, so later files may add some.
//
// The file is outside input like the catalogues: above 4 MB, not an object of version 1, a member of the
// wrong type, a coordinate outside the globe, a ring of fewer than three points, an odd coordinate list
// or more than 150 000 points in all, and it is refused whole (no map rather than a wrong one).
#include <QByteArrayView>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

#include "map/LinkPosition.h"

// North-up plane coordinates in metres around a reference point: x east, y south (screen order). An
// equirectangular projection at the reference latitude: within a metre over the city's extent.
class MapProjection
{
public:
    explicit MapProjection(GeoPoint ref);
    MapProjection()
        : MapProjection(GeoPoint{})
    { }
    QPointF toPlane(GeoPoint p) const;
    GeoPoint toGeo(QPointF p) const;
    GeoPoint ref() const { return m_ref; }

private:
    GeoPoint m_ref;
    double m_kx;
    double m_ky;
};

struct MapFeature
{
    enum Kind { Land, Water, Park, District, Axis, Avenue, Street, Path, Metro, Border, Station };
    Kind kind;
    QString name;
    QList<QPointF> points; // plane coordinates
    QRectF bounds;
    std::optional<QPointF> label;
};

struct MapData
{
    static constexpr qsizetype maxFileSize = 4 * 1024 * 1024;
    static constexpr qsizetype maxPoints = 150000;

    MapProjection projection;
    QList<MapFeature> areas; // in drawing order: land, then districts, parks, water
    QList<MapFeature> lines; // in drawing order: paths, streets, avenues, axes, metro, borders
    QList<MapFeature> stations;
    QRectF bounds; // of the land

    static std::optional<MapData> parse(QByteArrayView bytes);
    // The map the app ships, read once.
    static const MapData &packaged();

    // The district whose area holds the point, or an empty text.
    QString districtAt(GeoPoint p) const;
    bool onLand(GeoPoint p) const;
    // Within the city's outline (its lake included); false without a map.
    bool inCity(GeoPoint p) const;
    // Metres from the point to the nearest line of these kinds (infinity without one).
    double distanceToLine(GeoPoint p, QList<MapFeature::Kind> kinds) const;
};

bool polygonContains(const QList<QPointF> &ring, QPointF p);
