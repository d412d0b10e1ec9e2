/*
 * Gives the screens the link and distance functions, and a network flag that is worked out on
 * demand. The first read of the flag runs followNetwork(), which takes the current state and
 * subscribes to changes; a call to setNetworkUnreachable() overrules the system from then on.
 */
#include "map/Geo.h"

#include <QNetworkInformation>

#include "map/LinkPosition.h"
#include "map/Places.h"

Geo::Geo(QObject *parent)
    : QObject(parent)
{ }

bool Geo::networkUnreachable() const
{
    if (!m_following)
        const_cast<Geo *>(this)->followNetwork();
    return m_unreachable;
}

void Geo::followNetwork()
{
    // Set before anything can fail, so the backend is looked for once. Without one, the flag stays
    // false.
    m_following = true;
    if (m_overridden)
        return;
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (QNetworkInformation *info = QNetworkInformation::instance()) {
        auto follow = [this](QNetworkInformation::Reachability r) {
            // Checked at each change as well, since the override may come after the connection was
            // made.
            if (m_overridden)
                return;
            // Being limited to the local network or site counts as reachable too.
            const bool unreachable = r == QNetworkInformation::Reachability::Disconnected;
            if (unreachable != m_unreachable) {
                m_unreachable = unreachable;
                emit networkChanged();
            }
        };
        // Read, not announced: this runs inside the property's first read.
        m_unreachable = info->reachability() == QNetworkInformation::Reachability::Disconnected;
        connect(info, &QNetworkInformation::reachabilityChanged, this, follow);
    }
}

QVariantMap Geo::linkPosition(const QString &link) const
{
    // The leading :: picks the free function; without it the method would call itself.
    const auto p = ::linkPosition(link);
    if (!p)
        return {};
    return {{QStringLiteral("latitude"), p->lat}, {QStringLiteral("longitude"), p->lon}};
}

double Geo::distance(double lat1, double lon1, double lat2, double lon2) const
{
    return distanceMetres({lat1, lon1}, {lat2, lon2});
}

QString Geo::formatDistance(double metres, const QString &locale) const
{
    return ::formatDistance(metres, locale);
}

void Geo::setNetworkUnreachable(bool unreachable)
{
    // Comes before the comparison, so that setting the value already held still shuts out the
    // system's reports.
    m_overridden = true;
    if (m_unreachable == unreachable)
        return;
    m_unreachable = unreachable;
    emit networkChanged();
}
