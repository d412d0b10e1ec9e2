/*
 * Paints a map into an image in layers: ground, district borders, streets, metro and stations,
 * then names on top. Points are mapped to pixels in the code and the painter is left unscaled, so
 * pen widths and fonts are in pixels at any zoom. Features outside the visible rectangle are
 * skipped by their bounds. Names share one record of taken places, so the order in which the kinds
 * are labelled decides which names survive a collision.
 */
#include "map/MapRender.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "map/MapData.h"

namespace {

using K = MapFeature::Kind;

// Keeps the boxes of the names placed so far, in picture coordinates. They are polygons because
// street names are turned.
struct Labels
{
    QList<QPolygonF> placed;
    QRectF frame;

    // A yes also reserves the box, so call it once for a name and draw that name if it returns
    // true. A box partly outside the frame is refused, which keeps names from being cut at the
    // edge.
    bool fits(const QPolygonF &box)
    {
        const QRectF b = box.boundingRect();
        if (!frame.contains(b))
            return false;
        for (const QPolygonF &p : std::as_const(placed)) {
            // The upright rectangles are compared first because the exact polygon intersection
            // costs more. Two slanted names can have overlapping rectangles and still not touch.
            if (p.boundingRect().intersects(b) && !p.intersected(box).isEmpty())
                return false;
        }
        placed.append(box);
        return true;
    }
};

QColor districtTint(const QString &name)
{
    // Soft tints that tell neighbouring districts apart without pulling the eye from the streets.
    static const QRgb tints[]
        = {0xfff6ecd9, 0xffefeef6, 0xfff3f0e4, 0xffeaf1ec, 0xfff6ebe8, 0xffeeeaf2, 0xfff2f3e6};
    // The tint depends on the name alone, so the parts of a district match and keep their colour
    // from one picture to the next. For "A", 65 % 7 = 2 picks the third tint. Overflow of the
    // unsigned hash just wraps.
    size_t h = 0;
    for (QChar c : name)
        h = h * 31 + c.unicode();
    return QColor::fromRgba(tints[h % std::size(tints)]);
}

void haloText(QPainter &p, QPointF at, const QString &text, const QFont &font, const QColor &colour,
              qreal halo)
{
    QPainterPath path;
    path.addText(at, font, text);
    p.setPen(QPen(QColor(255, 255, 255, 230), halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

struct LineStyle
{
    qreal width; // metres-based width is clamped to these pixel bounds
    qreal minPx;
    qreal maxPx;
    QRgb fill;
    QRgb casing;
    double fromZoom; // drawn from this zoom on
};

LineStyle styleOf(K kind)
{
    switch (kind) {
    case K::Axis:
        return {26, 3.0, 20, 0xfffbd572, 0xffd9a441, 0};
    case K::Avenue:
        return {18, 2.2, 15, 0xfffff0bf, 0xffdcbf7c, 0};
    case K::Street:
        return {11, 1.2, 11, 0xffffffff, 0xffd2ccc2, 0.02};
    case K::Path:
        return {8, 0.8, 8, 0xffffffff, 0xffdcd6cc, 0.05};
    default:
        // A zoom threshold that is out of reach: kinds without a street style are never drawn by
        // the street passes.
        return {0, 0, 0, 0, 0, 1e9};
    }
}

} // namespace

void renderMap(const MapData &map, QImage &picture, QPointF center, double zoom, bool names)
{
    const qreal dpr = picture.devicePixelRatio();
    const QSizeF size = QSizeF(picture.size()) / dpr;
    picture.fill(QColor::fromRgba(MapColours::outside));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The last step applies first: a point is taken relative to the centre, scaled, then moved to
    // the middle of the picture. In a 400 by 300 picture around (1000,2000) at zoom 0.1, the point
    // (1500,2000) becomes (500,0), then (50,0), then (250,150).
    QTransform t;
    t.translate(size.width() / 2, size.height() / 2);
    t.scale(zoom, zoom);
    t.translate(-center.x(), -center.y());
    // The visible part of the plane in metres, for comparison with feature bounds; in the example
    // above, x from -1000 to 3000 and y from 500 to 3500. `frame` is the same area in pixels.
    const QRectF view = t.inverted().mapRect(QRectF(QPointF(0, 0), size));
    const QRectF frame(QPointF(0, 0), size);

    auto polygon = [&](const MapFeature &f) {
        QPolygonF poly;
        poly.reserve(f.points.size());
        for (const QPointF &q : f.points)
            poly << t.map(q);
        return poly;
    };

    // Ground
    for (const MapFeature &a : map.areas) {
        if (!a.bounds.intersects(view))
            continue;
        switch (a.kind) {
        case K::Land:
            // The shore's one-pixel line smooths the edge of the fill below, laid without antialiasing.
            p.setPen(QPen(QColor::fromRgba(MapColours::land), 1.0));
            p.setBrush(QColor::fromRgba(MapColours::land));
            break;
        case K::District:
            p.setPen(Qt::NoPen);
            p.setBrush(districtTint(a.name));
            break;
        case K::Park:
            p.setPen(QPen(QColor::fromRgba(MapColours::parkEdge), 1.2));
            p.setBrush(QColor::fromRgba(MapColours::park));
            break;
        case K::Water:
            p.setPen(QPen(QColor::fromRgba(MapColours::waterEdge), 1.5));
            p.setBrush(QColor::fromRgba(MapColours::water));
            break;
        default:
            continue;
        }
        // Filling with antialiasing costs the first frame more than everything else on it. The soft
        // district tints meet under their dashed borders, where a stepped edge does not show; land,
        // parks and water have an antialiased outline over theirs.
        const QPen edge = p.pen();
        const QPolygonF shape = polygon(a);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.drawPolygon(shape);
        if (edge.style() != Qt::NoPen) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(edge);
            // Without this the outline pass would fill the shape again, this time with
            // antialiasing.
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(shape);
        }
    }
    // The last area may have been a district, which has no outline and leaves antialiasing off.
    p.setRenderHint(QPainter::Antialiasing);

    // District borders, faint and dashed
    QPen border(QColor(150, 135, 165, 120), 1.2, Qt::DashLine);
    // Dash lengths count in pen widths: at 1.2 pixels, a dash of 7.2 and a gap of 4.8.
    border.setDashPattern({6, 4});
    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    // All in one stroke: the dash pattern is laid along one path rather than set up per border.
    QPainterPath borders;
    for (const MapFeature &l : map.lines) {
        if (l.kind == K::Border && l.bounds.intersects(view))
            borders.addPolygon(polygon(l));
    }
    p.drawPath(borders);

    // Streets: casings first, then fills, minor to major, so crossings join cleanly.
    const K order[] = {K::Path, K::Street, K::Avenue, K::Axis};
    // All kinds get their casing before any gets its fill. With both done kind by kind, an
    // avenue's casing would cut across the streets that join it.
    for (int pass = 0; pass < 2; ++pass) {
        for (K kind : order) {
            const LineStyle s = styleOf(kind);
            if (zoom < s.fromZoom)
                continue;
            // An avenue of 18 metres would be 1.8 pixels at zoom 0.1 and is raised to 2.2; at zoom
            // 0.5 it is 9, and at zoom 1 it is held to 15.
            const qreal w = std::clamp(s.width * zoom, s.minPx, s.maxPx);
            // The fill leaves 0.8 pixel of casing visible on each side.
            const qreal casing = w + 1.6;
            // Lines a few pixels wide (every path and street at the city's scale) are drawn as separate
            // segments with square ends: the raster engine lays each as one line instead of stroking
            // an outline and filling it, and at that width no join or end shows the difference.
            const bool segments = casing <= 4;
            // The choice rests on the casing width in both passes, so a street's casing and fill
            // are drawn in the same way. A street at zoom 0.1 has 1.2 + 1.6 = 2.8 and goes as
            // segments; an avenue at 0.15 has 2.7 + 1.6 = 4.3 and is stroked whole.
            QPen pen(QColor::fromRgba(pass == 0 ? s.casing : s.fill), pass == 0 ? casing : w, Qt::SolidLine,
                     segments ? Qt::SquareCap : Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            QList<QLineF> lines;
            for (const MapFeature &l : map.lines) {
                // The margin is 50 metres, not pixels: a line that runs just outside the view can
                // still show part of its width.
                if (l.kind != kind || !l.bounds.intersects(view.adjusted(-50, -50, 50, 50)))
                    continue;
                const QPolygonF on = polygon(l);
                if (!segments) {
                    p.drawPolyline(on);
                    continue;
                }
                for (qsizetype i = 1; i < on.size(); ++i)
                    lines.append(QLineF(on[i - 1], on[i]));
            }
            if (!lines.isEmpty())
                p.drawLines(lines);
        }
    }

    // Metro lines and stations
    for (const MapFeature &l : map.lines) {
        if (l.kind != K::Metro || !l.bounds.intersects(view))
            continue;
        // The colour hangs on the line's name: without "Verde" in it, the line is orange.
        const QColor c
            = l.name.contains(QLatin1String("Verde")) ? QColor(0x2e, 0x9e, 0x5b) : QColor(0xf2, 0x8c, 0x28);
        // A white band one pixel wider on each side goes down first, to set the line off from the
        // streets below.
        p.setPen(QPen(QColor(255, 255, 255, 200), std::clamp(9 * zoom, 2.5, 7.0) + 2, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPolyline(polygon(l));
        p.setPen(QPen(c, std::clamp(9 * zoom, 2.5, 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(polygon(l));
    }
    // Also used further down to keep a station's name clear of its circle.
    const qreal stationR = std::clamp(30 * zoom, 2.5, 6.0);
    p.setPen(QPen(QColor(60, 60, 60), 1.4));
    p.setBrush(Qt::white);
    for (const MapFeature &s : map.stations) {
        if (view.contains(s.points[0]))
            p.drawEllipse(t.map(s.points[0]), stationR, stationR);
    }

    if (!names)
        return;

    // Names: the most important first; each one only where it collides with none placed before.
    Labels labels{{}, frame.adjusted(2, 2, -2, -2)};
    QFont font(QStringLiteral("DejaVu Sans"));

    // Centres a name on the area's label point, with 3 pixels spare at the sides and 2 above and
    // below. The text is passed apart from the area because districts are shown in capitals. Areas
    // without a label point get no name.
    auto areaLabel = [&](const MapFeature &a, const QFont &f, const QColor &colour, const QString &text) {
        if (!a.label || !view.contains(*a.label))
            return;
        const QFontMetricsF fm(f);
        const QPointF c = t.map(*a.label);
        const QRectF box(c.x() - fm.horizontalAdvance(text) / 2 - 3, c.y() - fm.height() / 2 - 2,
                         fm.horizontalAdvance(text) + 6, fm.height() + 4);
        if (!labels.fits(QPolygonF(box)))
            return;
        haloText(p, QPointF(box.left() + 3, box.top() + 2 + fm.ascent()), text, f, colour, 3);
    };

    // A name along a street: centred on the longest stretch that holds it, turned to read upright.
    auto lineLabel = [&](const MapFeature &l, const QFont &f, const QColor &colour) {
        if (l.name.isEmpty() || !l.bounds.intersects(view))
            return;
        const QFontMetricsF fm(f);
        const qreal textW = fm.horizontalAdvance(l.name);
        const QPolygonF poly = polygon(l);
        // Candidate stretches: runs of nearly straight segments, longest first.
        struct Run
        {
            QPointF a, b;
            qreal len;
        };
        QList<Run> runs;
        // Each run starts at the point where the last one ended. j begins one past i, so every
        // round moves on by at least one segment.
        for (qsizetype i = 0; i + 1 < poly.size();) {
            QPointF a = poly[i];
            qsizetype j = i + 1;
            const double angle0 = std::atan2(poly[j].y() - a.y(), poly[j].x() - a.x());
            while (j + 1 < poly.size()) {
                const double aj = std::atan2(poly[j + 1].y() - poly[j].y(), poly[j + 1].x() - poly[j].x());
                // Directions are compared with the run's first segment rather than the one before,
                // so a gentle curve cannot add up to a large bend. The limit of 0.12 radian is
                // about 7 degrees.
                double d = std::abs(aj - angle0);
                // Angles jump at half a turn: 3.1 and -3.1 differ by 6.2 as numbers but by only
                // about 0.08 as directions.
                if (d > std::numbers::pi)
                    d = 2 * std::numbers::pi - d;
                if (d > 0.12)
                    break;
                ++j;
            }
            const QPointF b = poly[j];
            runs.append({a, b, std::hypot(b.x() - a.x(), b.y() - a.y())});
            i = j;
        }
        std::sort(runs.begin(), runs.end(), [](const Run &x, const Run &y) { return x.len > y.len; });
        int placed = 0;
        for (const Run &r : std::as_const(runs)) {
            // The runs are sorted by length, so once one is too short for the text and 16 pixels
            // of room, the rest are too. The count of three is looked at between runs only; the
            // copies along one run are not cut short by it.
            if (r.len < textW + 16 || placed >= 3)
                break;
            // Along a long stretch, a name every 420 pixels.
            const int copies = std::max(1, int(r.len / 420));
            for (int c = 0; c < copies; ++c) {
                // Puts each copy in the middle of its equal share: a run of 900 pixels gets two,
                // at 225 and 675.
                const qreal f0 = (c + 0.5) / copies;
                const QPointF mid = r.a + (r.b - r.a) * f0;
                if (!frame.contains(mid))
                    continue;
                double angle = std::atan2(r.b.y() - r.a.y(), r.b.x() - r.a.x()) * 180 / std::numbers::pi;
                // A run drawn from right to left would put its name upside down. Half a turn keeps
                // the slope, so 120 degrees becomes -60.
                if (angle > 90)
                    angle -= 180;
                if (angle < -90)
                    angle += 180;
                QTransform rot;
                rot.translate(mid.x(), mid.y());
                rot.rotate(angle);
                // The box is laid out around the origin, and the turned copy of it is what gets
                // checked for collisions. The text below starts from the same origin, so both
                // share one transform.
                const QRectF local(-textW / 2 - 4, -fm.height() / 2 - 1, textW + 8, fm.height() + 2);
                if (!labels.fits(rot.map(QPolygonF(local))))
                    continue;
                // Save and restore keep the turn from carrying over to the next name.
                p.save();
                p.setTransform(rot, true);
                haloText(p, QPointF(-textW / 2, -fm.height() / 2 + fm.ascent()), l.name, f, colour, 3);
                p.restore();
                ++placed;
            }
        }
    };

    QFont axisFont = font;
    axisFont.setPixelSize(12);
    axisFont.setBold(true);
    QFont streetFont = font;
    streetFont.setPixelSize(11);
    QFont districtFont = font;
    districtFont.setPixelSize(zoom > 0.2 ? 13 : 11);
    districtFont.setBold(true);
    // Set before the font is measured, so the collision box includes the extra spacing.
    districtFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    QFont natureFont = font;
    natureFont.setPixelSize(12);
    natureFont.setItalic(true);

    // Water is named first and so can lose its place to no other name; axes, districts, avenues,
    // parks, streets and stations follow in turn.
    for (const MapFeature &a : map.areas) {
        if (a.kind == K::Water)
            areaLabel(a, natureFont, QColor(0x2f, 0x6f, 0x96), a.name);
    }
    for (const MapFeature &l : map.lines) {
        if (l.kind == K::Axis)
            lineLabel(l, axisFont, QColor(0x5a, 0x48, 0x20));
    }
    for (const MapFeature &a : map.areas) {
        if (a.kind == K::District)
            areaLabel(a, districtFont, QColor(0x73, 0x66, 0x85), a.name.toUpper());
    }
    if (zoom >= 0.025) {
        for (const MapFeature &l : map.lines) {
            if (l.kind == K::Avenue)
                lineLabel(l, streetFont, QColor(0x4a, 0x44, 0x3a));
        }
    }
    if (zoom >= 0.03) {
        for (const MapFeature &a : map.areas) {
            if (a.kind == K::Park)
                areaLabel(a, natureFont, QColor(0x2f, 0x6e, 0x2f), a.name);
        }
    }
    // Streets are drawn from zoom 0.02 on but named only from here, after avenues and parks have
    // taken their places.
    if (zoom >= 0.12) {
        for (const MapFeature &l : map.lines) {
            if (l.kind == K::Street)
                lineLabel(l, streetFont, QColor(0x55, 0x55, 0x55));
        }
    }
    if (zoom >= 0.08) {
        QFont stationFont = font;
        stationFont.setPixelSize(10);
        const QFontMetricsF fm(stationFont);
        for (const MapFeature &s : map.stations) {
            if (!view.contains(s.points[0]))
                continue;
            const QPointF c = t.map(s.points[0]);
            const QString &text = s.name;
            // The name stands to the right of the circle: at zoom 0.1 the radius is 3, so the box
            // begins 5 pixels from the centre and the text 7. If the place is taken, the station
            // stays unnamed; no other side is tried.
            const QRectF box(c.x() + stationR + 2, c.y() - fm.height() / 2, fm.horizontalAdvance(text) + 4,
                             fm.height());
            if (labels.fits(QPolygonF(box)))
                haloText(p, QPointF(box.left() + 2, box.top() + fm.ascent()), text, stationFont,
                         QColor(0x33, 0x33, 0x33), 2.5);
        }
    }
}
