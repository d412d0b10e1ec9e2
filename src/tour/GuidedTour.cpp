/*
 * Measures distances between positions, writes map links and hands the tour's fixed stop data to
 * QML. TourGeo wraps the free functions, so scripts and C++ get the same results. Its one piece of
 * state is the current watch, held by a QPointer that does not own it and turns null when the
 * object is destroyed.
 */
#include "tour/GuidedTour.h"

#include <QLocale>
#include <QVariantMap>
#include <cmath>
#include <numbers>

#include "Settings.h"

namespace GuidedTour {

double distanceBetween2Points(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double toRadians = std::numbers::pi / 180.0;
    const double dPhi = (lat2 - lat1) * toRadians;
    const double dLambda = (lon2 - lon1) * toRadians;
    const double phi1 = lat1 * toRadians;
    const double phi2 = lat2 * toRadians;
    const double sinPhi = std::sin(dPhi / 2);
    const double sinLambda = std::sin(dLambda / 2);
    const double a = sinPhi * sinPhi + sinLambda * sinLambda * std::cos(phi1) * std::cos(phi2);
    const double c = 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
    // Whole metres matter to callers that compare with a radius: 50.4 m becomes 50 and still lies
    // within distAccuracy, while 50.5 m becomes 51 and does not.
    return std::floor(c * earthRadius + 0.5);
}

QString plainNumber(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Negative zero equals 0, so this test catches it too.
    if (value == 0)
        return QStringLiteral("0"); // no "-0"
    // The fewest digits that read back as the same number, written out without an exponent.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString mapLink(double latitude, double longitude)
{
    return QString::fromUtf8(Settings::mapsHost) + QStringLiteral("/maps/@") + plainNumber(latitude)
        + QLatin1Char(',') + plainNumber(longitude) + QStringLiteral(",16z");
}

} // namespace GuidedTour

QVariantList TourGeo::coordPlaces() const
{
    QVariantList places;
    for (const GuidedTour::Coordinate &c : GuidedTour::coordPlaces)
        places.append(QVariantMap{{QStringLiteral("latitude"), c.latitude},
                                  {QStringLiteral("longitude"), c.longitude}});
    return places;
}

void TourGeo::setTourWatch(QObject *watch)
{
    // Setting the same watch again emits nothing, so bindings are not run needlessly.
    if (m_watch == watch)
        return;
    m_watch = watch;
    emit tourWatchChanged();
}
