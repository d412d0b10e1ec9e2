#pragma once
// Draws the packaged map's ground, streets and names into a picture: what MapView shows beneath its
// pins. Pure and thread-safe: it reads the map and writes only the picture.
#include <QImage>
#include <QPointF>

struct MapData;

// The picture's centre is the plane point `center`; `zoom` is picture pixels per metre before the
// device pixel ratio of the picture.
void renderMap(const MapData &map, QImage &picture, QPointF center, double zoom);

// Map colours shared with the view's own drawing.
namespace MapColours {
inline constexpr QRgb outside = 0xffe4e0d6;
inline constexpr QRgb land = 0xfff4f1ea;
inline constexpr QRgb water = 0xffa9d3e3;
inline constexpr QRgb waterEdge = 0xff86bcd3;
inline constexpr QRgb park = 0xffc9e4bf;
inline constexpr QRgb parkEdge = 0xffa8d098;
} // namespace MapColours
