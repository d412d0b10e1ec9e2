#pragma once
// Positions and distances for the screens: a map link's position, the distance between two places, a
// distance as the visitor's language writes it, and whether the system says the network is gone.
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

class Geo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // True only when the platform reports no network at all (Qt's network information, where a
    // backend exists); unknown counts as reachable, since a failed load is what finally tells. Tests
    // may set it. Qt's backends (with GIO and D-Bus, some 3 MB) load when it is first read: the
    // screens that only measure distances never load them.
    Q_PROPERTY(
        bool networkUnreachable READ networkUnreachable WRITE setNetworkUnreachable NOTIFY networkChanged)
public:
    explicit Geo(QObject *parent = nullptr);

    // {latitude, longitude} of a map link, or an empty record.
    Q_INVOKABLE QVariantMap linkPosition(const QString &link) const;
    Q_INVOKABLE double distance(double lat1, double lon1, double lat2, double lon2) const;
    Q_INVOKABLE QString formatDistance(double metres, const QString &locale) const;

    bool networkUnreachable() const;
    void setNetworkUnreachable(bool unreachable);

signals:
    void networkChanged();

private:
    void followNetwork();

    bool m_following = false;
    bool m_unreachable = false;
    bool m_overridden = false;
};
