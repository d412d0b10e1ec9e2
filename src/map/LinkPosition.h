#pragma once
// Positions on the ground: a latitude and longitude in degrees (WGS 84), read from the map links of the
// catalogues, and the distance between two of them.
#include <QStringView>

#include <optional>

struct GeoPoint
{
    double lat = 0;
    double lon = 0;

    friend bool operator==(const GeoPoint &, const GeoPoint &) = default;
};

// The position a map link points at, in one of the two forms the catalogues use:
//   .../maps/place/Name/@-15.7872,-47.9085,17z   (a "/@" followed by lat,lon)
//   ...maps?q=loc:-15.8711,-47.9186              (a "loc:" after "=", "+", a space or at the start)
// Each number is an optional sign, digits and an optional fraction (no exponent, no spaces), and must end
// at the end of the text or at one of , & / # + ? ; or a space. A latitude beyond ±90 or a longitude
// beyond ±180, a missing or malformed number, or two forms pointing at different places all give no
// position: a link that does not plainly say where it points yields none, never a wrong one.
std::optional<GeoPoint> linkPosition(QStringView link);

// The great-circle distance in metres (haversine on a sphere of the Earth's mean radius): within a few
// metres of the ellipsoid's at a city's scale.
double distanceMetres(GeoPoint a, GeoPoint b);
