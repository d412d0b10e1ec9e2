#include "components/PinchZoomImage.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

namespace {

// Longer than a finger may rest before it counts as lifted.
constexpr qint64 staleAfter = 1000;
// Only every third move report is handled.
constexpr qreal movesPerStep = 3;

} // namespace

TouchPoint::TouchPoint(int id, qreal x, qreal y, qint64 now)
    : Id(id)
    , PreviousX(x)
    , PreviousY(y)
    , CurrentX(x)
    , CurrentY(y)
    , LastTouchTime(now)
{ }

qreal TouchPoint::PreviousDistance(const TouchPoint &other) const
{
    return std::hypot(PreviousX - other.PreviousX, PreviousY - other.PreviousY);
}

qreal TouchPoint::CurrentDistance(const TouchPoint &other) const
{
    return std::hypot(CurrentX - other.CurrentX, CurrentY - other.CurrentY);
}

void TouchPoint::UpdatePreviousPosition()
{
    PreviousX = CurrentX;
    PreviousY = CurrentY;
}

PinchZoomImage::PinchZoomImage(QObject *parent)
    : QObject(parent)
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    m_clock = [timer] { return timer->elapsed(); };
}

void PinchZoomImage::setFrameWidth(qreal width)
{
    if (m_frameWidth == width)
        return;
    m_frameWidth = width;
    emit frameChanged();
    fit();
}

void PinchZoomImage::setFrameHeight(qreal height)
{
    if (m_frameHeight == height)
        return;
    m_frameHeight = height;
    emit frameChanged();
    fit();
}

void PinchZoomImage::setImageWidth(qreal width)
{
    if (m_imageWidth == width)
        return;
    m_imageWidth = width;
    emit imageSizeChanged();
    fit();
}

void PinchZoomImage::setImageHeight(qreal height)
{
    if (m_imageHeight == height)
        return;
    m_imageHeight = height;
    emit imageSizeChanged();
    fit();
}

void PinchZoomImage::setPlacement(qreal x, qreal y, qreal scale)
{
    m_x = x;
    m_y = y;
    m_scale = scale;
    emit changed();
}

void PinchZoomImage::creationCompleteHandler()
{
    // Qt Quick hands raw touch points to a MultiPointTouchArea as they are: nothing to switch.
    m_created = true;
    fit();
}

// Runs once, at creation, or as soon as a picture that was still loading has its size. Resizing the
// frame later changes W and H for the covering rule but not the fitted scale.
void PinchZoomImage::fit()
{
    if (!m_created || m_fitted)
        return;
    const qreal W = m_frameWidth, H = m_frameHeight, w = m_imageWidth, h = m_imageHeight;
    if (!(W > 0 && H > 0 && w > 0 && h > 0))
        return;
    const qreal s0 = std::min(W / w, H / h);
    m_scale = s0;
    ImageIsWide = w / h > W / H;
    if (ImageIsWide)
        m_y = (H - h * s0) / 2;
    else
        m_x = (W - w * s0) / 2;
    m_maxScale = s0 * MaxZoom;
    m_fitted = true;
    emit fittedChanged();
    emit changed();
}

void PinchZoomImage::container_touchBeginHandler(int id, qreal stageX, qreal stageY)
{
    TouchPoints.append(TouchPoint(id, stageX, stageY, now()));
    emit touchPointsChanged();
}

void PinchZoomImage::container_touchEndHandler(int id)
{
    const int index = GetTouchPointById(id);
    if (index < 0)
        return;
    TouchPoints.removeAt(index);
    emit touchPointsChanged();
}

int PinchZoomImage::GetTouchPointById(int id) const
{
    for (int i = 0; i < TouchPoints.size(); ++i) {
        if (TouchPoints.at(i).Id == id)
            return i;
    }
    return -1;
}

void PinchZoomImage::UpdateTouchPoints(int id, qreal stageX, qreal stageY)
{
    const int index = GetTouchPointById(id);
    if (index < 0)
        return;
    const qint64 time = now();
    TouchPoint &point = TouchPoints[index];
    point.CurrentX = stageX;
    point.CurrentY = stageY;
    point.LastTouchTime = time;
    const auto stale = [time](const TouchPoint &p) { return time - p.LastTouchTime > staleAfter; };
    if (TouchPoints.removeIf(stale) > 0)
        emit touchPointsChanged();
}

void PinchZoomImage::container_touchMoveHandler(int id, qreal stageX, qreal stageY)
{
    // The count runs over the reports of all fingers together; the dropped ones are not recorded.
    SkipCount += 1;
    if (SkipCount < movesPerStep)
        return;
    SkipCount = 0;
    if (!m_fitted)
        return; // no picture yet: nothing to move
    UpdateTouchPoints(id, stageX, stageY);
    if (TouchPoints.size() == 2) {
        zoom(TouchPoints[0], TouchPoints[1]);
    } else if (TouchPoints.size() == 1) {
        TouchPoint &p = TouchPoints[0];
        m_x += p.CurrentX - p.PreviousX;
        m_y += p.CurrentY - p.PreviousY;
        p.UpdatePreviousPosition();
    }
    FitImageToScreen();
}

void PinchZoomImage::zoom(TouchPoint &p, TouchPoint &q)
{
    // Two fingers that started on one spot give no ratio: that step does not zoom.
    const qreal previous = p.PreviousDistance(q);
    qreal ratio = previous > 0 ? p.CurrentDistance(q) / previous : 1;
    ratio = std::min(m_maxScale / m_scale, ratio);
    m_scale *= ratio;
    m_x += p.CurrentX - ratio * p.PreviousX;
    m_y += p.CurrentY - ratio * p.PreviousY;
    p.UpdatePreviousPosition();
    q.UpdatePreviousPosition();
}

void PinchZoomImage::wheelZoom(qreal ratio, qreal stageX, qreal stageY)
{
    if (!m_fitted || !(ratio > 0))
        return;
    // Two fingers 100 apart around the cursor, spreading by the ratio.
    constexpr qreal half = 50;
    const qint64 time = now();
    TouchPoint p(-1, stageX - half, stageY, time);
    TouchPoint q(-2, stageX + half, stageY, time);
    p.CurrentX = stageX - half * ratio;
    q.CurrentX = stageX + half * ratio;
    zoom(p, q);
    FitImageToScreen();
}

void PinchZoomImage::FitImageToScreen()
{
    const qreal W = m_frameWidth, H = m_frameHeight, w = m_imageWidth, h = m_imageHeight;
    if (ImageIsWide) {
        if (w * m_scale < W) {
            m_scale = W / w;
            m_x = 0;
        }
        SetImageWithinBounds(W - w * m_scale, 0, H - h * m_scale, std::max<qreal>(0, (H - h * m_scale) / 2));
    } else {
        if (h * m_scale < H) {
            m_scale = H / h;
            m_y = 0;
        }
        SetImageWithinBounds(W - w * m_scale, std::max<qreal>(0, (W - w * m_scale) / 2), H - h * m_scale, 0);
    }
}

void PinchZoomImage::SetImageWithinBounds(qreal minX, qreal maxX, qreal minY, qreal maxY)
{
    // std::clamp would be undefined where a minimum exceeds its maximum; here the maximum wins.
    m_x = std::min(std::max(m_x, minX), maxX);
    m_y = std::min(std::max(m_y, minY), maxY);
    emit changed();
}
