/*
 * Starts and stops a location source as conditions change, and turns its reports into a position
 * and a status. A change of source, visibility, application state or denial leads to update(),
 * which wants updates only while there is a source, the screen is shown and the app is active.
 * Fixes come in through onPosition(), which alone sets Fixed or Outside.
 */
#include "map/LocationWatch.h"

#include <QGuiApplication>

#include <cmath>

#include "map/MapData.h"

LocationWatch::LocationWatch(QObject *parent)
    : QObject(parent)
{
    // Without a QGuiApplication the cast gives null and m_active keeps its default of true.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_active = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (!m_userSetActive) {
                m_active = state == Qt::ApplicationActive;
                emit appActiveChanged();
                update();
            }
        });
    }
}

void LocationWatch::setSource(LocationSource *source)
{
    if (m_source == source)
        return;
    if (m_source) {
        m_source->disconnect(this);
        m_source->stopUpdates();
    }
    m_source = source;
    m_running = false;
    if (m_source) {
        connect(m_source, &LocationSource::positionUpdated, this, &LocationWatch::onPosition);
        connect(m_source, &LocationSource::deniedChanged, this, &LocationWatch::update);
        // The QPointer is already null when destroyed is emitted, so update() finds no source and
        // calls nothing on it.
        connect(m_source, &QObject::destroyed, this, &LocationWatch::update);
    }
    emit sourceChanged();
    update();
}

void LocationWatch::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    update();
}

void LocationWatch::setAppActive(bool active)
{
    // Set before the early return: even a call with the current value ends the following of the
    // application's state.
    m_userSetActive = true;
    if (m_active == active)
        return;
    m_active = active;
    emit appActiveChanged();
    update();
}

void LocationWatch::setInterval(int ms)
{
    if (m_interval == ms)
        return;
    m_interval = ms;
    if (m_source)
        m_source->setUpdateInterval(ms);
    emit intervalChanged();
}

void LocationWatch::update()
{
    const bool want = m_source && m_shown && m_active;
    if (m_source) {
        if (want) {
            m_source->setUpdateInterval(m_interval);
            m_source->startUpdates();
        } else {
            m_source->stopUpdates();
        }
    }
    if (want != m_running) {
        m_running = want;
        emit runningChanged();
    }
    // Denial wins over the rest. Fixed and Outside are left alone here, so hiding the screen keeps
    // the last fix.
    if (m_source && m_source->denied())
        setStatus(Denied);
    else if (m_status == Denied || (m_status == Idle && want))
        setStatus(want ? Locating : Idle);
}

void LocationWatch::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void LocationWatch::onPosition(double latitude, double longitude, double accuracy)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90
        || std::abs(longitude) > 180)
        return;
    m_lat = latitude;
    m_lon = longitude;
    // An unusable accuracy becomes 0 and does not cost the fix.
    m_accuracy = std::isfinite(accuracy) && accuracy >= 0 ? accuracy : 0;
    emit positionChanged();
    setStatus(MapData::packaged().inCity({latitude, longitude}) ? Fixed : Outside);
}
