/*
 * Keeps the recorded state of a web view and of a location watch and announces its changes by
 * signals. Calls that come after disposal or would change nothing are mostly dropped; the others
 * record the new state before any do... hook runs, so a hook that reads the state finds the new
 * value. Implementations answer through the report methods, which pass on only what fits the
 * current state.
 */
#include "platform/Platform.h"

#include <QDebug>

#include "net/SafeUrl.h"

void EmbeddedWebView::attach()
{
    if (m_disposed || m_attached)
        return;
    m_attached = true;
    doAttach();
    emit attachedChanged();
}

void EmbeddedWebView::detach()
{
    if (!m_attached)
        return;
    m_attached = false;
    doDetach();
    emit attachedChanged();
}

void EmbeddedWebView::setViewport(qreal x, qreal y, qreal width, qreal height)
{
    if (m_disposed)
        return;
    m_viewport = QRectF(x, y, width, height);
    doViewport();
    emit viewportChanged();
}

void EmbeddedWebView::load(const QString &url)
{
    if (m_disposed)
        return;
    // Map links come from catalogue files: the web view shows web pages and nothing else.
    if (!SafeUrl::mayLoad(QUrl(url))) {
        qWarning().noquote() << "orlavia: web view address refused:" << url;
        return;
    }
    m_url = url;
    // Set before doLoad(), because reportLoad() drops whatever arrives while the state is
    // NotLoaded, and the hook itself may bring a report.
    m_loadState = Loading;
    emit loadStateChanged();
    doLoad();
    emit urlChanged();
}

void EmbeddedWebView::reportLoad(bool ok)
{
    if (m_disposed || m_loadState == NotLoaded)
        return;
    const LoadState state = ok ? Loaded : Failed;
    if (state == m_loadState)
        return;
    m_loadState = state;
    emit loadStateChanged();
}

void EmbeddedWebView::dispose()
{
    if (m_disposed)
        return;
    // Runs while the view is not yet marked disposed, so an attached view gets doDetach() before
    // doDispose().
    detach();
    m_disposed = true;
    doDispose();
    emit disposedChanged();
}

void LocationSource::setUpdateInterval(int ms)
{
    if (m_interval == ms)
        return;
    m_interval = ms;
    emit updateIntervalChanged();
}

void LocationSource::startUpdates()
{
    if (m_active)
        return;
    m_active = true;
    doStart();
    emit activeChanged();
}

void LocationSource::stopUpdates()
{
    if (!m_active)
        return;
    m_active = false;
    doStop();
    emit activeChanged();
}

void LocationSource::reportPosition(double latitude, double longitude, double accuracy)
{
    if (m_active)
        emit positionUpdated(latitude, longitude, accuracy);
}

void LocationSource::reportDenied(bool denied)
{
    if (m_denied == denied)
        return;
    m_denied = denied;
    emit deniedChanged();
}
