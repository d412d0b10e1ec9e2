#pragma once
// The guided walking tour's geography: the five stops' positions in tour order, the distance between
// two positions, the radii and the update interval of the stop screens, and the map link of a stop.
// Exposed to QML as the singleton `TourGeo`.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

namespace GuidedTour {

struct Coordinate
{
    double latitude;
    double longitude;
};

inline constexpr double earthRadius = 6378000.0; // metres, the equatorial radius
inline constexpr int accuracy = 150; // largest horizontal accuracy (m) of a usable update
inline constexpr int distAccuracy = 50; // arrival and check-in radius (m)
inline constexpr int geoLocationTimeout = 10000; // requested interval between updates (ms)
inline constexpr int stopCount = 5;

// The stops in tour order; the same positions as the `latitude` and `longitude` of the items of
// dao/visitaGuiada.xml, so the two change together.
inline constexpr Coordinate coordPlaces[stopCount] = {
    {-15.78350, -47.91200}, // Praça dos Três Sinos
    {-15.78720, -47.90850}, // Catedral de Santa Luzia
    {-15.79080, -47.90480}, // Museu da Cidade
    {-15.79350, -47.90900}, // Mercado Municipal
    {-15.79010, -47.91420}, // Mirante da Lagoa
};

// Great-circle distance in whole metres (haversine on a sphere of radius earthRadius, halves rounded
// up). A position that is not a number gives a distance that is not a number.
double distanceBetween2Points(double lat1, double lon1, double lat2, double lon2);

// A number as plain decimal text: no exponent, no group separators, no trailing zeros.
QString plainNumber(double value);

// The web map page of a position: mapsHost + "/maps/@" + lat + "," + lon + ",16z".
QString mapLink(double latitude, double longitude);

// The folder of the tour's photos and the welcome photo in it (package paths as a view sees them).
inline QString photoFolder()
{
    return QStringLiteral("../assets/img/fotos/");
}
inline QString welcomePhoto()
{
    return photoFolder() + QStringLiteral("visita_guiada_boas_vindas.jpg");
}

} // namespace GuidedTour

class TourGeo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int accuracy READ accuracy CONSTANT)
    Q_PROPERTY(int distAccuracy READ distAccuracy CONSTANT)
    Q_PROPERTY(int geoLocationTimeout READ geoLocationTimeout CONSTANT)
    Q_PROPERTY(int stopCount READ stopCount CONSTANT)
    // [{latitude, longitude}, ...] in tour order
    Q_PROPERTY(QVariantList coordPlaces READ coordPlaces CONSTANT)
    Q_PROPERTY(QString photoFolder READ photoFolder CONSTANT)
    Q_PROPERTY(QString welcomePhoto READ welcomePhoto CONSTANT)
    // The location watch of the latest stop list. Each new stop list releases the one before: by
    // then no stop screen listens to it any more.
    Q_PROPERTY(QObject *tourWatch READ tourWatch WRITE setTourWatch NOTIFY tourWatchChanged)
public:
    using QObject::QObject;

    int accuracy() const { return GuidedTour::accuracy; }
    int distAccuracy() const { return GuidedTour::distAccuracy; }
    int geoLocationTimeout() const { return GuidedTour::geoLocationTimeout; }
    int stopCount() const { return GuidedTour::stopCount; }
    QVariantList coordPlaces() const;
    QString photoFolder() const { return GuidedTour::photoFolder(); }
    QString welcomePhoto() const { return GuidedTour::welcomePhoto(); }
    QObject *tourWatch() const { return m_watch; }
    void setTourWatch(QObject *watch);

    Q_INVOKABLE double distanceBetween2Points(double lat1, double lon1, double lat2, double lon2) const
    {
        return GuidedTour::distanceBetween2Points(lat1, lon1, lat2, lon2);
    }
    Q_INVOKABLE QString mapLink(double latitude, double longitude) const
    {
        return GuidedTour::mapLink(latitude, longitude);
    }

signals:
    void tourWatchChanged();

private:
    QPointer<QObject> m_watch;
};
