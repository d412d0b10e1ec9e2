/*
 * Puts together web map addresses by joining the build settings with fixed path and query pieces.
 * The two functions that take a screen's link return it unchanged when it holds text, and
 * otherwise fall back on the city map or the taxi search. The settings are taken once, at
 * construction, and every address is built anew from them on each call.
 */
#include "maps/MapAddresses.h"

#include "Settings.h"

MapSettings MapSettings::fromBuild()
{
    // The values are matched to the members by position, so this order must follow the declaration
    // of MapSettings.
    return {QString::fromUtf8(Settings::mapsHost),       QString::fromUtf8(Settings::cityLat),
            QString::fromUtf8(Settings::cityLon),        QString::fromUtf8(Settings::bikeCenter),
            QString::fromUtf8(Settings::bikeNetworkKmz), QString::fromUtf8(Settings::bikeCentralKml),
            QString::fromUtf8(Settings::taxiSearch)};
}

MapAddresses::MapAddresses(QObject *parent)
    : MapAddresses(MapSettings::fromBuild(), parent)
{ }

MapAddresses::MapAddresses(MapSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{ }

QString MapAddresses::cityMap() const
{
    return m_settings.mapsHost + QStringLiteral("/maps/preview/@") + m_settings.cityLat + QLatin1Char(',')
        + m_settings.cityLon + QStringLiteral(",12z");
}

QString MapAddresses::bikeMap(const QVariant &index) const
{
    if (isNetworkIndex(index)) {
        QString overlay = m_settings.bikeNetworkKmz;
        // The overlay address becomes the value of q, so its slashes are escaped: "a/b" turns into
        // "a%2Fb". Other characters go in as they stand.
        overlay.replace(QLatin1Char('/'), QStringLiteral("%2F"));
        return m_settings.mapsHost + QStringLiteral("/maps?q=") + overlay + QStringLiteral("&ll=")
            + m_settings.bikeCenter + QStringLiteral("&spn=0.564143,1.056747&t=m&z=11");
    }
    return m_settings.mapsHost + QStringLiteral("/maps?q=") + m_settings.bikeCentralKml;
}

QString MapAddresses::taxiMap() const
{
    return m_settings.mapsHost + QStringLiteral("/maps/search/") + m_settings.taxiSearch
        + QStringLiteral("/@") + m_settings.cityLat + QLatin1Char(',') + m_settings.cityLon
        + QStringLiteral(",13z");
}

QString MapAddresses::mapaAddress(const QVariant &map) const
{
    return isGiven(map) ? map.toString() : cityMap();
}

QString MapAddresses::taxiAddress(const QVariant &map) const
{
    return isGiven(map) ? map.toString() : taxiMap();
}

bool MapAddresses::isGiven(const QVariant &map)
{
    // Only a string counts as a link; a value of another type leads to the screen's own map.
    if (!map.isValid() || map.isNull() || map.typeId() != QMetaType::QString)
        return false;
    return !map.toString().trimmed().isEmpty();
}

bool MapAddresses::isNetworkIndex(const QVariant &index)
{
    if (!index.isValid() || index.isNull())
        return false;
    // The index may come as a number or as text, so 0, 0.0 and " 0 " match, while "00" and false
    // do not.
    switch (index.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return index.toDouble() == 0.0;
    case QMetaType::QString:
        return index.toString().trimmed() == QLatin1String("0");
    default:
        return false;
    }
}
