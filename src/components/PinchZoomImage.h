#pragma once
// The steps of the pinch-zoom picture: fitting a picture into its frame, panning it with one
// finger, zooming it with two up to MaxZoom times the fitted scale, and keeping the frame covered.
// It works on raw touch points (id and stage position on begin, move and end) and keeps its own
// record of the fingers that are down. The QML component PinchZoomImage passes the touch points and
// binds the picture's position and scale to this type (registered as PinchZoomSteps).
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <functional>

// One finger on the screen; positions in stage coordinates, times in milliseconds.
class TouchPoint
{
public:
    TouchPoint(int id, qreal x, qreal y, qint64 now);

    qreal PreviousDistance(const TouchPoint &other) const;
    qreal CurrentDistance(const TouchPoint &other) const;
    void UpdatePreviousPosition();

    int Id;
    qreal PreviousX;
    qreal PreviousY;
    qreal CurrentX;
    qreal CurrentY;
    qint64 LastTouchTime;
};

class PinchZoomImage : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PinchZoomSteps)
    // The frame (W, H) and the picture's own size (w, h); the picture is fitted once all four are known.
    Q_PROPERTY(qreal frameWidth READ frameWidth WRITE setFrameWidth NOTIFY frameChanged)
    Q_PROPERTY(qreal frameHeight READ frameHeight WRITE setFrameHeight NOTIFY frameChanged)
    Q_PROPERTY(qreal imageWidth READ imageWidth WRITE setImageWidth NOTIFY imageSizeChanged)
    Q_PROPERTY(qreal imageHeight READ imageHeight WRITE setImageHeight NOTIFY imageSizeChanged)
    Q_PROPERTY(qreal maxZoom MEMBER MaxZoom NOTIFY maxZoomChanged)
    // The picture's position in the frame and its scale: what the gestures change.
    Q_PROPERTY(qreal x READ x NOTIFY changed)
    Q_PROPERTY(qreal y READ y NOTIFY changed)
    Q_PROPERTY(qreal scale READ scale NOTIFY changed)
    Q_PROPERTY(qreal maxScale READ maxScale NOTIFY fittedChanged)
    Q_PROPERTY(bool imageIsWide READ imageIsWide NOTIFY fittedChanged)
    Q_PROPERTY(bool fitted READ fitted NOTIFY fittedChanged)
    Q_PROPERTY(int touchPointCount READ touchPointCount NOTIFY touchPointsChanged)
public:
    using Clock = std::function<qint64()>;

    explicit PinchZoomImage(QObject *parent = nullptr);

    qreal frameWidth() const { return m_frameWidth; }
    void setFrameWidth(qreal width);
    qreal frameHeight() const { return m_frameHeight; }
    void setFrameHeight(qreal height);
    qreal imageWidth() const { return m_imageWidth; }
    void setImageWidth(qreal width);
    qreal imageHeight() const { return m_imageHeight; }
    void setImageHeight(qreal height);
    qreal x() const { return m_x; }
    qreal y() const { return m_y; }
    qreal scale() const { return m_scale; }
    qreal maxScale() const { return m_maxScale; }
    bool imageIsWide() const { return ImageIsWide; }
    bool fitted() const { return m_fitted; }
    int touchPointCount() const { return int(TouchPoints.size()); }
    const QList<TouchPoint> &touchPoints() const { return TouchPoints; }
    int skipCount() const { return int(SkipCount); }

    // Tests set a clock of their own; the default is a monotonic one.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Sets position and scale directly (tests start a sequence from a chosen state).
    void setPlacement(qreal x, qreal y, qreal scale);

    // The frame's events. Creation fits the picture, or waits until its size is known.
    Q_INVOKABLE void creationCompleteHandler();
    Q_INVOKABLE void container_touchBeginHandler(int id, qreal stageX, qreal stageY);
    Q_INVOKABLE void container_touchMoveHandler(int id, qreal stageX, qreal stageY);
    Q_INVOKABLE void container_touchEndHandler(int id);
    // The desktop's mouse wheel: one zoom step of the given ratio, as two fingers spreading around
    // the cursor would make it, then the covering rule.
    Q_INVOKABLE void wheelZoom(qreal ratio, qreal stageX, qreal stageY);

    int GetTouchPointById(int id) const; // an index into TouchPoints, or -1
    void UpdateTouchPoints(int id, qreal stageX, qreal stageY);
    void FitImageToScreen();
    void SetImageWithinBounds(qreal minX, qreal maxX, qreal minY, qreal maxY);

    qreal MaxZoom = 1.5;

signals:
    void frameChanged();
    void imageSizeChanged();
    void maxZoomChanged();
    void changed();
    void fittedChanged();
    void touchPointsChanged();

private:
    void fit();
    void zoom(TouchPoint &p, TouchPoint &q);
    qint64 now() const { return m_clock(); }

    qreal m_frameWidth = 0;
    qreal m_frameHeight = 0;
    qreal m_imageWidth = 0;
    qreal m_imageHeight = 0;
    qreal m_x = 0;
    qreal m_y = 0;
    qreal m_scale = 1;
    qreal m_maxScale = 0;
    bool ImageIsWide = false;
    bool m_created = false;
    bool m_fitted = false;
    qreal SkipCount = 0;
    QList<TouchPoint> TouchPoints;
    Clock m_clock;
};
