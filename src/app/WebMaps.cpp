/*
 * Holds the open map screens as weak pointers indexed by map: a screen destroyed elsewhere empties
 * its slot without a signal, while dispose() empties it through setScreen(), which emits one.
 */
#include "app/WebMaps.h"

#include "platform/Platform.h"

std::optional<WebMaps::Map> WebMaps::fromName(QStringView name)
{
    if (name == u"mapaView")
        return CityMap;
    if (name == u"cicloviaView")
        return BikePaths;
    if (name == u"taxiView")
        return Taxi;
    return std::nullopt;
}

QPointer<QObject> *WebMaps::slot(Map map)
{
    // A number outside the enum, such as -1 or 3, gives null, which both callers check.
    return map >= 0 && size_t(map) < m_screens.size() ? &m_screens[size_t(map)] : nullptr;
}

QObject *WebMaps::screen(Map map) const
{
    return const_cast<WebMaps *>(this)->slot(map) ? m_screens[size_t(map)].data() : nullptr;
}

void WebMaps::setScreen(Map map, QObject *screen)
{
    QPointer<QObject> *field = slot(map);
    if (!field || *field == screen)
        return;
    *field = screen;
    emit screenChanged(map);
}

void WebMaps::dispose(Map map)
{
    QObject *screen = this->screen(map);
    if (!screen)
        return;
    if (auto *view = qobject_cast<EmbeddedWebView *>(screen->property("webView").value<QObject *>())) {
        view->detach();
        view->dispose();
    }
    // Cleared before setScreen() emits, so handlers of screenChanged no longer find the disposed
    // view on this screen.
    screen->setProperty("webView", QVariant::fromValue<QObject *>(nullptr));
    setScreen(map, nullptr);
}
