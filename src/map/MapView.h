#pragma once
// The packaged city map drawn natively, north up: land, districts, parks, the lake, streets, the metro,
// their names placed so that none overlaps another, a scale bar, pins for places (grouped by kind where
// they crowd each other), a marked position and the visitor's dot with its accuracy circle.
//
// The streets and names are drawn into a picture of twice the view's size on a worker thread; a frame
// only places that picture (shifted while panning, scaled while zooming) and draws the pins, so a frame
// of a gesture costs the interface thread little whatever the map holds. The first frame draws the
// picture in place, so the map never shows blank.
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

#include <memory>

#include "map/LinkPosition.h"

#include "map/Places.h"
struct MapData;

class MapView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double centerLatitude READ centerLatitude WRITE setCenterLatitude NOTIFY viewChanged)
    Q_PROPERTY(double centerLongitude READ centerLongitude WRITE setCenterLongitude NOTIFY viewChanged)
    // Item pixels per metre on the ground.
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY viewChanged)
    Q_PROPERTY(double minZoom READ minZoom NOTIFY limitsChanged)
    Q_PROPERTY(double maxZoom READ maxZoom CONSTANT)
    Q_PROPERTY(PlaceList *places READ places WRITE setPlaces NOTIFY placesChanged)
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool hasMarker READ hasMarker WRITE setHasMarker NOTIFY markerChanged)
    Q_PROPERTY(double markerLatitude READ markerLatitude WRITE setMarkerLatitude NOTIFY markerChanged)
    Q_PROPERTY(double markerLongitude READ markerLongitude WRITE setMarkerLongitude NOTIFY markerChanged)
    Q_PROPERTY(bool hasPosition READ hasPosition WRITE setHasPosition NOTIFY positionChanged)
    Q_PROPERTY(double positionLatitude READ positionLatitude WRITE setPositionLatitude NOTIFY positionChanged)
    Q_PROPERTY(
        double positionLongitude READ positionLongitude WRITE setPositionLongitude NOTIFY positionChanged)
    Q_PROPERTY(double positionAccuracy READ positionAccuracy WRITE setPositionAccuracy NOTIFY positionChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // Frames drawn and how many of them drew the street picture on the interface thread.
    Q_PROPERTY(int framesPainted READ framesPainted NOTIFY framePainted)
public:
    explicit MapView(QQuickItem *parent = nullptr);
    ~MapView() override;

    void paint(QPainter *painter) override;

    double centerLatitude() const;
    void setCenterLatitude(double lat);
    double centerLongitude() const;
    void setCenterLongitude(double lon);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    double minZoom() const;
    double maxZoom() const { return 4.0; }
    PlaceList *places() const { return m_places; }
    void setPlaces(PlaceList *places);
    int selected() const { return m_selected; }
    void setSelected(int row);
    bool hasMarker() const { return m_hasMarker; }
    void setHasMarker(bool has);
    double markerLatitude() const { return m_marker.lat; }
    void setMarkerLatitude(double v);
    double markerLongitude() const { return m_marker.lon; }
    void setMarkerLongitude(double v);
    bool hasPosition() const { return m_hasPosition; }
    void setHasPosition(bool has);
    double positionLatitude() const { return m_position.lat; }
    void setPositionLatitude(double v);
    double positionLongitude() const { return m_position.lon; }
    void setPositionLongitude(double v);
    double positionAccuracy() const { return m_accuracy; }
    void setPositionAccuracy(double v);
    bool ready() const { return !m_cache.isNull(); }
    int framesPainted() const { return m_frames; }

    // Centres on a position, at a zoom when one is given (>0).
    Q_INVOKABLE void centerOn(double latitude, double longitude, double zoom = 0);
    // Zooms by a factor about an item point, keeping the ground under it in place.
    Q_INVOKABLE void zoomAt(double factor, double x, double y);
    Q_INVOKABLE void panBy(double dx, double dy);
    // The whole city.
    Q_INVOKABLE void showAll();
    // A screen reader's press: what a tap at the middle of the map does.
    Q_INVOKABLE void press() { tap(QPointF(width() / 2, height() / 2)); }
    // Item point of a position.
    Q_INVOKABLE QPointF itemPoint(double latitude, double longitude) const;
    // The place row whose pin is drawn at an item point (the topmost), or -1; a group of pins answers
    // with its first row and sets *group.
    Q_INVOKABLE int pinAt(double x, double y) const;
    // Metres that a length of item pixels covers at the current zoom.
    Q_INVOKABLE double metresFor(double pixels) const { return pixels / m_zoom; }

    // Draws the street picture now, on the calling thread, `factor` times the view's size.
    void renderNow(double factor = 2.0);

signals:
    void viewChanged();
    void limitsChanged();
    void placesChanged();
    void selectedChanged();
    void markerChanged();
    void positionChanged();
    void readyChanged();
    void framePainted();
    // A tap on a pin (row of the place list) or on the map elsewhere (row -1).
    void pinTapped(int row);
    void tapped();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    struct Pin
    {
        QPointF at; // item point
        int row;
        int kind;
        int count; // > 1: a group of this kind
    };
    QList<Pin> layoutPins() const;
    QPointF toItem(QPointF plane) const;
    QPointF toPlane(QPointF item) const;
    void viewMoved();
    void requestRender(bool now);
    void startRender();
    void tap(QPointF at);
    void clampCenter();

    const MapData &m_map;
    QPointF m_center; // plane metres
    double m_zoom = 0.05;
    QPointer<PlaceList> m_places;
    int m_selected = -1;
    bool m_hasMarker = false;
    GeoPoint m_marker;
    bool m_hasPosition = false;
    GeoPoint m_position;
    double m_accuracy = 0;

    QImage m_cache; // the street picture
    QPointF m_cacheCenter;
    double m_cacheZoom = 0;
    bool m_rendering = false;
    bool m_renderAgain = false;
    QTimer m_settle; // a render once a zoom gesture rests
    int m_frames = 0;
    std::shared_ptr<bool> m_alive;

    // gestures
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressAt;
    QPointF m_lastAt;
    qint64 m_lastTapTime = 0;
    QPointF m_lastTapAt;
    bool m_pinching = false;
    double m_pinchDistance = 0;
    QPointF m_pinchMid;
};
