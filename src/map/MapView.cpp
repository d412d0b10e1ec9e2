/*
 * Shows a city map by placing a cached street picture under pins, a position dot and a scale bar,
 * and turns mouse, wheel and touch input into pans, zooms and taps. Setters and gestures change
 * the centre or zoom and then call viewMoved(), which clamps both and decides whether the picture
 * must be drawn again. startRender() gives the worker copies of the view's values, and the result
 * comes back through the event loop to replace the cache. Painting, hit testing and taps all go
 * through layoutPins(), so what is drawn and what answers a tap agree.
 */
#include "map/MapView.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QThreadPool>

#include <cmath>

#include "map/MapData.h"
#include "map/MapRender.h"
#include "map/Places.h"

namespace {

constexpr double cacheFactor = 2.0; // the street picture spans twice the view each way
// Item pixels a press may wander and still count as a tap; beyond it the press becomes a drag.
constexpr qreal tapSlop = 10;
constexpr qint64 doubleTapMs = 320;
constexpr qreal groupDistance = 26; // pins closer than this (item pixels) gather in a group
constexpr qreal mixDistance = 30; // groups of different kinds closer than this gather in one
// It shares the switch in kindColour() with the Place kinds, so its value must differ from each of
// theirs.
constexpr int mixedKind = 0x100; // a group of places of several kinds
constexpr qreal sideBySide = 24; // lone pins on one spot stand this far apart

QColor kindColour(int kind)
{
    switch (kind) {
    case Place::Attraction:
        return QColor(0xe0, 0x4f, 0x3a);
    case Place::RouteStop:
        return QColor(0x7b, 0x52, 0xc0);
    case Place::ServiceCentre:
        return QColor(0x1e, 0x7f, 0xd6);
    case Place::TourStop:
        return QColor(0xe8, 0x9a, 0x10);
    case mixedKind:
        return QColor(0x3d, 0x44, 0x51);
    default:
        return QColor(0xb7, 0x1c, 0x1c);
    }
}

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it. The first angle
// is -90 degrees and y grows downwards, so corner 0 lies at (c.x, c.y - r) and the star stands on
// two points.
QPainterPath star(QPointF c, qreal r)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal rr = i % 2 ? r * 0.45 : r;
        const QPointF q(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    return path;
}

// A pin standing on its point: a drop with the kind's mark inside.
void drawPin(QPainter &p, QPointF tip, int kind, bool selected, const QString &text = {})
{
    // Every measure below is a multiple of s or of r, so a selected pin grows about its tip and
    // still points at the same spot.
    const qreal s = selected ? 1.3 : 1.0;
    const qreal r = 11 * s;
    const QPointF c(tip.x(), tip.y() - 26 * s);
    QPainterPath drop;
    drop.moveTo(tip);
    drop.cubicTo(QPointF(tip.x() - r * 0.4, tip.y() - r * 0.9), QPointF(c.x() - r, c.y() + r * 0.9),
                 QPointF(c.x() - r, c.y()));
    // The arc starts at the left of the head, and the negative sweep takes it clockwise over the
    // top to the right, where the second curve leads back to the tip. A positive sweep would run
    // under the head and spoil the outline.
    drop.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
    drop.cubicTo(QPointF(c.x() + r, c.y() + r * 0.9), QPointF(tip.x() + r * 0.4, tip.y() - r * 0.9), tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(tip, 5 * s, 2 * s);
    p.setPen(QPen(kindColour(kind).darker(135), 1.2));
    p.setBrush(kindColour(kind));
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    switch (kind) {
    case Place::Attraction:
        p.drawPath(star(c, r * 0.62));
        break;
    case Place::RouteStop: { // a pennant on its pole
        // The marks are laid out for a head of radius 11; u rescales them, so it is 1 for a plain
        // pin and 1.3 for a selected one.
        const qreal u = r / 11;
        p.drawRect(QRectF(c.x() - 4.5 * u, c.y() - 6 * u, 1.8 * u, 12 * u));
        QPolygonF flag;
        flag << QPointF(c.x() - 2.7 * u, c.y() - 6 * u) << QPointF(c.x() + 6 * u, c.y() - 3 * u)
             << QPointF(c.x() - 2.7 * u, c.y());
        p.drawPolygon(flag);
        break;
    }
    case Place::ServiceCentre: {
        const qreal u = r / 11;
        p.drawEllipse(QPointF(c.x(), c.y() - 5 * u), 1.7 * u, 1.7 * u);
        p.drawRoundedRect(QRectF(c.x() - 1.6 * u, c.y() - 2 * u, 3.2 * u, 8.5 * u), 1, 1);
        break;
    }
    default: {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(int(12 * s));
        p.setFont(f);
        p.setPen(Qt::white);
        if (text.isEmpty())
            p.drawEllipse(c, r * 0.35, r * 0.35);
        else
            p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, text);
    }
    }
}

void drawGroup(QPainter &p, QPointF at, int kind, int count)
{
    // Two digits need the wider disc. With half of the 2.5 pen outside, the larger one reaches
    // 16.25 from its centre, which fits the 18 that a group sprite has each way.
    const qreal r = count < 10 ? 13 : 15;
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(kindColour(kind));
    p.drawEllipse(at, r, r);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(count));
}

// Pins and groups are drawn once per look into small pictures that every frame then only places:
// antialiased curves cost far more than copying their pixels, and a map shows dozens of them.
class Sprites
{
public:
    // The largest pin has to fit. At scale 1.3 the head's top is 26 * 1.3 + 11 * 1.3 = 48.1 above
    // the tip, under pinTop, and its half width is 14.3, under pinLeft. The 6 left below the tip
    // hold the shadow. Growing the pin means growing these as well.
    static constexpr qreal pinLeft = 18, pinTop = 52, pinWidth = 36, pinHeight = 58; // the tip's point
    static constexpr qreal groupSize = 36;

    // The key holds everything that changes the look, the pixel ratio included, so a window moved
    // to another screen gets sharp sprites. Anything new that drawPin() takes must join the key,
    // or an old picture would be returned for it.
    const QImage &pin(int kind, bool selected, const QString &text, qreal dpr)
    {
        const QString key = QStringLiteral("p%1|%2|%3|%4").arg(kind).arg(selected).arg(text).arg(dpr);
        return sprite(key, QSizeF(pinWidth, pinHeight), dpr,
                      [&](QPainter &p) { drawPin(p, QPointF(pinLeft, pinTop), kind, selected, text); });
    }
    const QImage &group(int kind, int count, qreal dpr)
    {
        const QString key = QStringLiteral("g%1|%2|%3").arg(kind).arg(count).arg(dpr);
        return sprite(key, QSizeF(groupSize, groupSize), dpr,
                      [&](QPainter &p) { drawGroup(p, QPointF(groupSize / 2, groupSize / 2), kind, count); });
    }

private:
    // The returned reference points into the hash, so it holds until the next sprite is asked for,
    // which may insert or clear. Callers draw it at once and do not keep it.
    template<typename Draw> const QImage &sprite(const QString &key, QSizeF size, qreal dpr, Draw draw)
    {
        auto found = m_images.constFind(key);
        if (found != m_images.cend())
            return *found;
        if (m_images.size() > 400) // group counts are few; this only bounds the odd case
            m_images.clear();
        QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the painter works in item pixels while the image holds device
        // pixels: a pin at ratio 2 is 72 by 116 pixels but is still drawn in 36 by 58 units.
        image.setDevicePixelRatio(dpr);
        // A new QImage has undefined contents, and the shapes do not cover all of it.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        // Painting must have ended before the image is copied into the hash; an active painter
        // would force a deep copy.
        p.end();
        return *m_images.insert(key, image);
    }
    QHash<QString, QImage> m_images;
};

Sprites &sprites()
{
    static Sprites instance; // the interface thread's only
    return instance;
}

// The thread that draws the maps' names. Qt keeps a font cache for each thread, and a thread with
// no event loop never trims its own: drawn on any of the pool's threads, the names would leave
// their fonts' shapes and glyphs in every one of them. One thread of its own draws them all. (It
// does not expire when idle: Qt 6.4's pool can crash when its owner waits for a thread that is
// expiring, as at the application's end.)
QThreadPool *namesPainter()
{
    static QPointer<QThreadPool> pool; // the interface thread's only
    // The pool is a child of the application and is deleted with it. The QPointer then turns null,
    // so the static does not keep a dangling pointer.
    if (!pool) {
        pool = new QThreadPool(qApp);
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
    }
    return pool;
}

// The named pictures of the views maps opened on, cropped to the view: a map opened again where one
// opened before (the city map on its centre, a place's map on the place) shows its names from its
// first frame. Two views of the screen's size, a megabyte or two each.
struct OpeningPicture
{
    QPointF center;
    double zoom;
    QImage picture;
};

QList<OpeningPicture> &openingPictures()
{
    static QList<OpeningPicture> pictures; // the interface thread's only
    return pictures;
}

// Centre and zoom are compared exactly, so a view that was panned by a fraction does not match.
// Size and ratio must match too, since the picture is shown as it is. The pointer holds until the
// list next changes.
const QImage *openingPicture(QPointF center, double zoom, QSize pixels, qreal dpr)
{
    for (const OpeningPicture &o : std::as_const(openingPictures())) {
        if (o.center == center && o.zoom == zoom && o.picture.size() == pixels
            && o.picture.devicePixelRatio() == dpr)
            return &o.picture;
    }
    return nullptr;
}

// An entry for the same centre and zoom is replaced even when its size differs, so one view takes
// one of the two places. The newest stands first and the oldest drops off the end.
void keepOpeningPicture(QPointF center, double zoom, const QImage &picture)
{
    QList<OpeningPicture> &pictures = openingPictures();
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        if (pictures[i].center == center && pictures[i].zoom == zoom) {
            pictures.remove(i);
            break;
        }
    }
    pictures.prepend({center, zoom, picture});
    while (pictures.size() > 2)
        pictures.removeLast();
}

// The longest of 1, 2 or 5 times a power of ten that is not above the given length, which must be
// greater than 0. For 2200 the base is 1000: 5000 is too long, 2000 fits. The last return covers
// rounding in log10 and pow that leaves the base a hair above the length.
double niceLength(double metres)
{
    const double base = std::pow(10.0, std::floor(std::log10(metres)));
    for (double m : {5.0, 2.0, 1.0}) {
        if (m * base <= metres)
            return m * base;
    }
    return base;
}

} // namespace

MapView::MapView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_map(MapData::packaged())
    , m_alive(std::make_shared<bool>(true))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFillColor(QColor::fromRgba(MapColours::outside));
    setOpaquePainting(true);
    // Single shot, and started again by each step of a zoom, so it fires 120 ms after the last
    // step rather than during the gesture.
    m_settle.setSingleShot(true);
    m_settle.setInterval(120);
    connect(&m_settle, &QTimer::timeout, this, [this] { requestRender(true); });
    m_center = m_map.bounds.center();
}

// A render may still be running. Its result handler holds its own share of this flag and reads it
// before touching the view.
MapView::~MapView()
{
    *m_alive = false;
}

double MapView::centerLatitude() const
{
    return m_map.projection.toGeo(m_center).lat;
}

double MapView::centerLongitude() const
{
    return m_map.projection.toGeo(m_center).lon;
}

// The centre is kept in plane metres, so one coordinate is changed by going to geographic degrees
// and back. Each setter clamps the centre on its own; centerOn() sets both coordinates before it
// clamps.
void MapView::setCenterLatitude(double lat)
{
    if (!std::isfinite(lat))
        return;
    GeoPoint g = m_map.projection.toGeo(m_center);
    g.lat = lat;
    m_center = m_map.projection.toPlane(g);
    viewMoved();
}

void MapView::setCenterLongitude(double lon)
{
    if (!std::isfinite(lon))
        return;
    GeoPoint g = m_map.projection.toGeo(m_center);
    g.lon = lon;
    m_center = m_map.projection.toPlane(g);
    viewMoved();
}

// The zoom at which the whole map fits the tighter side, with 5 percent to spare. A view 400 wide
// and high over bounds of 40000 by 20000 metres gives min(0.01, 0.02) * 0.95 = 0.0095. Without a
// size or bounds a fixed value stands in, which avoids dividing by zero.
double MapView::minZoom() const
{
    if (width() <= 0 || height() <= 0 || m_map.bounds.isEmpty())
        return 0.01;
    return std::min(width() / m_map.bounds.width(), height() / m_map.bounds.height()) * 0.95;
}

void MapView::setZoom(double zoom)
{
    if (!std::isfinite(zoom))
        return;
    zoom = std::clamp(zoom, minZoom(), maxZoom());
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    viewMoved();
}

void MapView::setPlaces(PlaceList *places)
{
    if (m_places == places)
        return;
    // The old list must be let go first, or its resets would go on clearing the selection made in
    // the new one.
    if (m_places)
        m_places->disconnect(this);
    m_places = places;
    if (m_places) {
        auto changed = [this] { update(); };
        connect(m_places, &QAbstractItemModel::modelReset, this, changed);
        // The selection is a row number, so after a move or a reset it could point at another
        // place; it is dropped instead.
        connect(m_places, &QAbstractItemModel::rowsMoved, this, [this] { setSelected(-1); });
        connect(m_places, &QAbstractItemModel::modelReset, this, [this] { setSelected(-1); });
    }
    emit placesChanged();
    update();
}

void MapView::setSelected(int row)
{
    if (m_selected == row)
        return;
    m_selected = row;
    emit selectedChanged();
    update();
}

void MapView::setHasMarker(bool has)
{
    if (m_hasMarker == has)
        return;
    m_hasMarker = has;
    emit markerChanged();
    update();
}

void MapView::setMarkerLatitude(double v)
{
    m_marker.lat = v;
    emit markerChanged();
    update();
}

void MapView::setMarkerLongitude(double v)
{
    m_marker.lon = v;
    emit markerChanged();
    update();
}

void MapView::setHasPosition(bool has)
{
    if (m_hasPosition == has)
        return;
    m_hasPosition = has;
    emit positionChanged();
    update();
}

void MapView::setPositionLatitude(double v)
{
    m_position.lat = v;
    emit positionChanged();
    update();
}

void MapView::setPositionLongitude(double v)
{
    m_position.lon = v;
    emit positionChanged();
    update();
}

// An unknown or negative accuracy becomes 0, for which paint() draws the dot without a circle.
void MapView::setPositionAccuracy(double v)
{
    m_accuracy = std::isfinite(v) ? std::max(0.0, v) : 0;
    emit positionChanged();
    update();
}

void MapView::centerOn(double latitude, double longitude, double zoom)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return;
    m_center = m_map.projection.toPlane({latitude, longitude});
    // A zoom of 0, a negative one or NaN fails this test and leaves the present zoom as it is.
    if (zoom > 0)
        m_zoom = std::clamp(zoom, minZoom(), maxZoom());
    viewMoved();
}

void MapView::zoomAt(double factor, double x, double y)
{
    if (!std::isfinite(factor) || factor <= 0)
        return;
    const QPointF anchor(x, y);
    // Taken before the zoom changes, because toPlane() uses m_zoom. With a width of 400, a centre
    // at x 0 and a zoom going from 1 to 2, an anchor at x 300 lies over ground 100. The new centre
    // is 100 - 100 / 2 = 50, and (100 - 50) * 2 + 200 gives 300 again.
    const QPointF ground = toPlane(anchor);
    const double zoom = std::clamp(m_zoom * factor, minZoom(), maxZoom());
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    // keep the ground under the anchor where it was
    m_center = ground - (anchor - QPointF(width() / 2, height() / 2)) / m_zoom;
    viewMoved();
}

void MapView::panBy(double dx, double dy)
{
    // The map follows the finger, so the centre goes the other way: a drag of 30 pixels to the
    // right at zoom 0.5 moves it 60 metres to the left.
    m_center -= QPointF(dx, dy) / m_zoom;
    viewMoved();
}

void MapView::showAll()
{
    m_center = m_map.bounds.center();
    m_zoom = minZoom();
    viewMoved();
}

QPointF MapView::toItem(QPointF plane) const
{
    return (plane - m_center) * m_zoom + QPointF(width() / 2, height() / 2);
}

// The exact inverse of toItem(); a change to one needs the same change in the other, or taps and
// zooms would miss what is drawn.
QPointF MapView::toPlane(QPointF item) const
{
    return (item - QPointF(width() / 2, height() / 2)) / m_zoom + m_center;
}

QPointF MapView::itemPoint(double latitude, double longitude) const
{
    return toItem(m_map.projection.toPlane({latitude, longitude}));
}

void MapView::clampCenter()
{
    // The view's centre stays over the city.
    const QRectF b = m_map.bounds;
    if (b.isEmpty())
        return;
    m_center.setX(std::clamp(m_center.x(), b.left(), b.right()));
    m_center.setY(std::clamp(m_center.y(), b.top(), b.bottom()));
}

// The common end of every pan, zoom and recentring. The limits come first, so that listeners to
// viewChanged read values already within them.
void MapView::viewMoved()
{
    m_zoom = std::clamp(m_zoom, minZoom(), maxZoom());
    clampCenter();
    emit viewChanged();
    update();
    // With no picture yet, the next paint() makes one for the view as it then stands.
    if (m_cache.isNull())
        return;
    // A picture that no longer covers the view is redrawn at once; a zoom waits for the gesture to rest.
    const double ratio = m_zoom / m_cacheZoom;
    const QSizeF cached = QSizeF(m_cache.size()) / m_cache.devicePixelRatio();
    // The ground the picture covers, against the ground now in view. In a view 400 wide at zoom
    // 0.5 the picture spans 1600 metres and the view 800, so a pan has 400 metres, or 200 item
    // pixels, to each side before a new picture is asked for.
    const QRectF cover(m_cacheCenter - QPointF(cached.width(), cached.height()) / (2 * m_cacheZoom),
                       cached / m_cacheZoom);
    const QRectF shown(toPlane(QPointF(0, 0)), toPlane(QPointF(width(), height())));
    if (!cover.contains(shown))
        requestRender(true);
    else if (std::abs(ratio - 1) > 0.01)
        m_settle.start();
    updateSettled();
}

void MapView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    emit limitsChanged();
    if (newGeometry.width() > 0 && newGeometry.height() > 0) {
        // The old picture was sized for the old view. viewMoved() returns early once it is gone,
        // which is why updateSettled() is called here as well.
        m_cache = QImage();
        m_cacheNamed = false;
        viewMoved();
        updateSettled();
    }
}

// Blocks the caller until the picture is drawn, and replaces the cache at once. Without names the
// view is not yet reported ready; that follows with the first named picture.
void MapView::renderNow(double factor, bool names)
{
    if (width() <= 0 || height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QImage picture(QSize(int(std::ceil(width() * factor * dpr)), int(std::ceil(height() * factor * dpr))),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(dpr);
    renderMap(m_map, picture, m_center, m_zoom, names);
    m_cache = picture;
    m_cacheCenter = m_center;
    m_cacheZoom = m_zoom;
    m_cacheNamed = names;
    if (names && !m_ready) {
        m_ready = true;
        emit readyChanged();
    }
    update();
    updateSettled();
}

void MapView::updateSettled()
{
    // Settled means that the picture on show is the final one: named, with no render running or
    // due, and drawn for this zoom. The 1 percent is the same as in viewMoved(), where a smaller
    // difference starts no timer; with a tighter limit here the view could wait for a render that
    // is not coming.
    const bool now
        = m_cacheNamed && !m_rendering && !m_settle.isActive() && std::abs(m_zoom / m_cacheZoom - 1) <= 0.01;
    if (now == m_settledNow)
        return;
    m_settledNow = now;
    emit settledChanged();
}

// One render runs per view at a time. Requests made meanwhile, however many, leave one mark, and
// the follow-up render takes the centre and zoom of the moment it starts, so the steps in between
// are skipped.
void MapView::requestRender(bool now)
{
    Q_UNUSED(now);
    if (m_rendering) {
        m_renderAgain = true;
        return;
    }
    startRender();
}

void MapView::startRender()
{
    if (width() <= 0 || height() <= 0)
        return;
    m_rendering = true;
    m_renderAgain = false;
    // Called after m_rendering is set, so listeners hear that the view is no longer settled before
    // the work begins.
    updateSettled();
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize size(int(std::ceil(width() * cacheFactor * dpr)),
                     int(std::ceil(height() * cacheFactor * dpr)));
    // The worker gets copies, since the view may move or be destroyed while it draws. The map
    // pointer leads to the packaged data and not into the view, and that data must stay unchanged
    // while a render runs.
    const QPointF center = m_center;
    const double zoom = m_zoom;
    const MapData *map = &m_map;
    QPointer<MapView> self(this);
    std::shared_ptr<bool> alive = m_alive;
    namesPainter()->start([=] {
        QImage picture(size, QImage::Format_RGB32);
        picture.setDevicePixelRatio(dpr);
        renderMap(*map, picture, center, zoom);
        // Posted to the application object because the view may be gone by now. The handler runs
        // on the application's thread, where the members can be changed without a lock.
        QMetaObject::invokeMethod(
            qApp,
            [=] {
                if (!*alive || !self)
                    return;
                self->m_rendering = false;
                self->m_cache = picture;
                self->m_cacheCenter = center;
                self->m_cacheZoom = zoom;
                self->m_cacheNamed = true;
                // Kept only if this is still the view the map opened on; a pan before the first
                // result makes the centres differ.
                if (self->m_opening && self->m_opening->first == center && self->m_opening->second == zoom) {
                    const QSize shown(int(std::ceil(self->width() * dpr)),
                                      int(std::ceil(self->height() * dpr)));
                    if (picture.width() >= shown.width() && picture.height() >= shown.height()) {
                        // The middle of the picture is the view itself. For 400 by 800 at ratio 2
                        // the picture is 1600 by 3200 and the view 800 by 1600, so the crop starts
                        // at (400, 800). Its size is rounded up as in paint(), as openingPicture()
                        // asks for the same number of pixels.
                        const QPoint from((picture.width() - shown.width()) / 2,
                                          (picture.height() - shown.height()) / 2);
                        QImage crop = picture.copy(QRect(from, shown));
                        crop.setDevicePixelRatio(dpr);
                        keepOpeningPicture(center, zoom, crop);
                    }
                }
                // Cleared after the first result, whether kept or not, so later pictures of the
                // same map are not stored.
                self->m_opening.reset();
                if (!self->m_ready) {
                    self->m_ready = true;
                    emit self->readyChanged();
                }
                self->update();
                // Before updateSettled(), so that a follow-up render already counts as running and
                // the view does not report itself settled for a moment in between.
                if (self->m_renderAgain)
                    self->startRender();
                self->updateSettled();
            },
            Qt::QueuedConnection);
    });
}

// Places become pins in four steps: gathering by kind, merging of crowded groups, spreading of
// lone pins and sorting into drawing order. A group keeps the point and row of its first member.
// The selected place stays out of every group, so its count is 1.
QList<MapView::Pin> MapView::layoutPins() const
{
    QList<Pin> pins;
    if (!m_places)
        return pins;
    // The larger margin is below, because a pin stands above its tip: one whose tip is 48 below
    // the view may still show its head.
    const QRectF area = QRectF(0, 0, width(), height()).adjusted(-40, -10, 40, 50);
    const int n = m_places->rowCount();
    for (int row = 0; row < n; ++row) {
        const Place *p = m_places->place(row);
        if (!p)
            continue;
        const QPointF at = toItem(m_map.projection.toPlane(p->at));
        if (!area.contains(at))
            continue;
        // A pin near one of its own kind joins its group, unless it is the selected one.
        bool joined = false;
        if (row != m_selected) {
            // Distance is measured to the group's first member, not to its nearest one. Three of a
            // kind at x 0, 20 and 40 give a group of two at 0 and a lone pin at 40, so a long row
            // of places does not chain into one group.
            for (Pin &g : pins) {
                if (g.kind == p->kind && g.row != m_selected
                    && std::hypot(g.at.x() - at.x(), g.at.y() - at.y()) < groupDistance) {
                    ++g.count;
                    joined = true;
                    break;
                }
            }
        }
        if (!joined)
            pins.append({at, row, int(p->kind), 1});
    }
    // Where places of different kinds still crowd each other (the city seen whole), they gather in
    // one group of several kinds rather than lie in a heap of overlapping groups.
    for (bool merged = true; merged;) {
        merged = false;
        for (qsizetype i = 0; i < pins.size() && !merged; ++i) {
            for (qsizetype j = i + 1; j < pins.size(); ++j) {
                Pin &a = pins[i];
                const Pin &b = pins[j];
                if (a.row == m_selected || b.row == m_selected || (a.count == 1 && b.count == 1)
                    || std::hypot(a.at.x() - b.at.x(), a.at.y() - b.at.y()) >= mixDistance)
                    continue;
                // Read before the removal, which leaves the reference b invalid.
                a.count += b.count;
                if (a.kind != b.kind)
                    a.kind = mixedKind;
                pins.remove(j);
                merged = true;
                break;
            }
        }
    }
    // Lone pins on one spot (a cathedral that is an attraction, a route's venue and a tour stop) stand
    // side by side, each one reachable.
    for (qsizetype i = 0; i < pins.size(); ++i) {
        if (pins[i].count > 1)
            continue;
        // Collects the lone pins within 3 pixels of this one. Once spread they stand 24 apart, so
        // a later turn of the loop does not gather the same ones again.
        QList<qsizetype> spot{i};
        for (qsizetype j = i + 1; j < pins.size(); ++j) {
            if (pins[j].count == 1
                && std::hypot(pins[j].at.x() - pins[i].at.x(), pins[j].at.y() - pins[i].at.y()) < 3)
                spot.append(j);
        }
        if (spot.size() < 2)
            continue;
        const QPointF at = pins[i].at;
        // Centred on the shared spot: two pins go to -12 and +12, three to -24, 0 and +24. The
        // division by 2.0 keeps the half that an even number needs.
        for (qsizetype k = 0; k < spot.size(); ++k)
            pins[spot[k]].at = at + QPointF((k - (spot.size() - 1) / 2.0) * sideBySide, 0);
    }
    // Southern pins over northern ones, the selected one over all.
    std::stable_sort(pins.begin(), pins.end(), [this](const Pin &a, const Pin &b) {
        if ((a.row == m_selected) != (b.row == m_selected))
            return b.row == m_selected;
        return a.at.y() < b.at.y();
    });
    return pins;
}

// Goes through the drawing order backwards, so where pins overlap the one on top answers. A lone
// pin is hit from 40 above its tip to 4 below, a group in a square about its centre.
int MapView::pinAt(double x, double y) const
{
    const QList<Pin> pins = layoutPins();
    for (auto it = pins.crbegin(); it != pins.crend(); ++it) {
        QRectF hit;
        if (it->count > 1)
            hit = QRectF(it->at.x() - 16, it->at.y() - 16, 32, 32);
        else
            hit = QRectF(it->at.x() - 15, it->at.y() - 40, 30, 44);
        if (hit.contains(QPointF(x, y)))
            return it->row;
    }
    return -1;
}

void MapView::paint(QPainter *painter)
{
    ++m_frames;
    QPainter &p = *painter;
    if (m_cache.isNull()) {
        // The first frame draws what it shows in place (never a blank view) but the names, unless a map
        // opened here before; the named picture with room around for panning follows from the worker.
        const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
        // Noted before the render is requested, as its result is compared with this to decide
        // whether the picture is kept for the next opening.
        m_opening = {m_center, m_zoom};
        if (const QImage *kept = openingPicture(m_center, m_zoom, pixels, dpr)) {
            m_cache = *kept;
            m_cacheCenter = m_center;
            m_cacheZoom = m_zoom;
            m_cacheNamed = true;
            m_ready = true;
            emit readyChanged();
        } else {
            renderNow(1.0, false);
        }
        requestRender(true);
    }
    if (!m_cache.isNull()) {
        const QSizeF cached = QSizeF(m_cache.size()) / m_cache.devicePixelRatio();
        const double s = m_zoom / m_cacheZoom;
        // The picture's corner is found on the ground at the zoom it was drawn for and then placed
        // with the present view, so one formula serves both panning and zooming. The scale s is 1
        // when the zooms agree and 2 when the view has zoomed in twofold since.
        const QPointF topLeft
            = toItem(m_cacheCenter - QPointF(cached.width(), cached.height()) / (2 * m_cacheZoom));
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRectF(topLeft, cached * s), m_cache);
    }
    p.setRenderHint(QPainter::Antialiasing);

    // The visitor: an accuracy circle and a dot.
    if (m_hasPosition) {
        const QPointF at = toItem(m_map.projection.toPlane(m_position));
        const qreal r = m_accuracy * m_zoom;
        // A smaller circle would be all but hidden by the dot, whose radius is 7.5. An accuracy of
        // 100 metres gives 5 pixels at zoom 0.05 and no circle, but 20 pixels at zoom 0.2.
        if (r > 8) {
            p.setPen(QPen(QColor(26, 115, 232, 110), 1));
            p.setBrush(QColor(26, 115, 232, 40));
            p.drawEllipse(at, r, r);
        }
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(QColor(26, 115, 232));
        p.drawEllipse(at, 7.5, 7.5);
    }

    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QPointF pinOffset(Sprites::pinLeft, Sprites::pinTop);
    const QList<Pin> pins = layoutPins();
    for (const Pin &pin : pins) {
        if (pin.count > 1) {
            const QPointF half(Sprites::groupSize / 2, Sprites::groupSize / 2);
            p.drawImage(pin.at - half, sprites().group(pin.kind, pin.count, dpr));
        } else {
            QString text;
            // Tour stops carry a number, taken from the place's own row field plus one and not
            // from its row in this list.
            if (pin.kind == Place::TourStop && m_places) {
                const Place *place = m_places->place(pin.row);
                text = place ? QString::number(place->row + 1) : QString();
            }
            p.drawImage(pin.at - pinOffset, sprites().pin(pin.kind, pin.row == m_selected, text, dpr));
        }
    }
    if (m_hasMarker)
        p.drawImage(toItem(m_map.projection.toPlane(m_marker)) - pinOffset, sprites().pin(0, true, {}, dpr));

    // Scale bar, bottom left.
    const double metres = niceLength(metresFor(110));
    const qreal len = metres * m_zoom;
    const QString label = metres >= 1000 ? QString::number(metres / 1000) + QStringLiteral(" km")
                                         : QString::number(metres) + QStringLiteral(" m");
    const QPointF base(14, height() - 16);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(base.x() - 6, base.y() - 22, len + 12, 28), 4, 4);
    p.setPen(QPen(QColor(60, 60, 60), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(base, base + QPointF(len, 0));
    p.drawLine(base, base - QPointF(0, 5));
    p.drawLine(base + QPointF(len, 0), base + QPointF(len, -5));
    p.drawText(QRectF(base.x(), base.y() - 20, len, 14), Qt::AlignCenter, label);
    emit framePainted();
}

// A first tap acts at once, without waiting to see whether a second follows, so a double tap on a
// pin selects it and then zooms.
void MapView::tap(QPointF at)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool second = now - m_lastTapTime < doubleTapMs
        && std::hypot(at.x() - m_lastTapAt.x(), at.y() - m_lastTapAt.y()) < 30;
    // The time is cleared after a double tap, so a third quick tap counts as a new first one and
    // does not zoom again.
    m_lastTapTime = second ? 0 : now;
    m_lastTapAt = at;
    if (second) {
        zoomAt(2.0, at.x(), at.y());
        return;
    }
    const int row = pinAt(at.x(), at.y());
    if (row >= 0) {
        // A group opens up: the map zooms in on it.
        const QList<Pin> pins = layoutPins();
        for (const Pin &pin : pins) {
            if (pin.row == row && pin.count > 1) {
                zoomAt(2.5, pin.at.x(), pin.at.y());
                return;
            }
        }
        setSelected(row);
        emit pinTapped(row);
        return;
    }
    setSelected(-1);
    emit tapped();
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_dragging = false;
    // Both points start at the press. The first pan therefore covers the whole way moved so far:
    // press at 100, move to 106 and nothing happens, move to 112 and the map shifts by 12.
    m_pressAt = m_lastAt = event->position();
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF at = event->position();
    if (!m_dragging && std::hypot(at.x() - m_pressAt.x(), at.y() - m_pressAt.y()) > tapSlop) {
        m_dragging = true;
        // Keeps a parent that also follows drags, such as a Flickable, from taking the gesture
        // over once the map is moving.
        setKeepMouseGrab(true);
    }
    if (m_dragging) {
        panBy(at.x() - m_lastAt.x(), at.y() - m_lastAt.y());
        m_lastAt = at;
    }
    event->accept();
}

void MapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed && !m_dragging)
        tap(event->position());
    m_pressed = false;
    m_dragging = false;
    setKeepMouseGrab(false);
    event->accept();
}

// Sets the same state as a press, so that the release reaches tap(), where time and distance
// decide about a double tap.
void MapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Handled by the second tap's release: the press of a double click only starts it.
    m_pressed = true;
    m_dragging = false;
    m_pressAt = m_lastAt = event->position();
    event->accept();
}

void MapView::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch is 120 units, so one notch zooms by the square root of 2 and two notches
    // double the zoom. Finer devices send parts of a notch and get a part of the step.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoomAt(std::pow(2.0, steps / 2), event->position().x(), event->position().y());
    event->accept();
}

void MapView::touchEvent(QTouchEvent *event)
{
    const QList<QEventPoint> &points = event->points();
    QList<QEventPoint> down;
    for (const QEventPoint &pt : points) {
        if (pt.state() != QEventPoint::Released)
            down.append(pt);
    }
    if (down.size() >= 2) {
        const QPointF a = down[0].position(), b = down[1].position();
        const double distance = std::hypot(a.x() - b.x(), a.y() - b.y());
        const QPointF mid = (a + b) / 2;
        // The first event with two fingers only records their distance and midpoint; there is
        // nothing yet to compare them with.
        if (!m_pinching) {
            m_pinching = true;
            m_dragging = true; // no tap once a second finger came down
        } else if (m_pinchDistance > 0) {
            // The pan comes first and brings the ground under the old midpoint to the new one, and
            // the zoom then holds it there. Fingers going from 100 to 150 apart zoom by 1.5. A
            // distance of 0 is turned down by zoomAt(), and the check above keeps it from being a
            // divisor next time.
            panBy(mid.x() - m_pinchMid.x(), mid.y() - m_pinchMid.y());
            zoomAt(distance / m_pinchDistance, mid.x(), mid.y());
        }
        m_pinchDistance = distance;
        m_pinchMid = mid;
        setKeepTouchGrab(true);
        event->accept();
        return;
    }
    // The pinch ends when fewer than two fingers are down. A finger left behind goes on panning
    // from where it is now, without a jump, and since m_dragging stays set, lifting it is not a
    // tap.
    if (m_pinching) {
        m_pinching = false;
        if (!down.isEmpty())
            m_lastAt = down[0].position();
        if (down.isEmpty()) {
            m_pressed = false;
            setKeepTouchGrab(false);
        }
        event->accept();
        return;
    }
    if (points.isEmpty())
        return;
    const QEventPoint &pt = points.first();
    // One finger goes through the same press, drag and release steps as the mouse, with the touch
    // grab in place of the mouse grab.
    switch (pt.state()) {
    case QEventPoint::Pressed:
        m_pressed = true;
        m_dragging = false;
        m_pressAt = m_lastAt = pt.position();
        break;
    case QEventPoint::Updated:
        if (m_pressed) {
            const QPointF at = pt.position();
            if (!m_dragging && std::hypot(at.x() - m_pressAt.x(), at.y() - m_pressAt.y()) > tapSlop) {
                m_dragging = true;
                setKeepTouchGrab(true);
            }
            if (m_dragging) {
                panBy(at.x() - m_lastAt.x(), at.y() - m_lastAt.y());
                m_lastAt = at;
            }
        }
        break;
    case QEventPoint::Released:
        if (m_pressed && !m_dragging)
            tap(pt.position());
        m_pressed = false;
        m_dragging = false;
        setKeepTouchGrab(false);
        break;
    default:
        break;
    }
    event->accept();
}
