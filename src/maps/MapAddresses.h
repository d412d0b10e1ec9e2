#pragma once
// The addresses of the web map pages: the city map, the two bike path overlay maps and the taxi search,
// built from the build settings. The map screens ask the singleton `MapAddresses`; a map link that a
// screen is handed loads as it is.
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

struct MapSettings
{
    QString mapsHost; // "https://www.google.com"
    QString cityLat; // city centre
    QString cityLon;
    QString bikeCenter; // "lat,lon" of the bike path network map
    QString bikeNetworkKmz; // overlay of the whole network (KMZ)
    QString bikeCentralKml; // overlay of the central area (zipped KML)
    QString taxiSearch; // search words joined by "+"

    static MapSettings fromBuild();
};

class MapAddresses : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit MapAddresses(QObject *parent = nullptr);
    explicit MapAddresses(MapSettings settings, QObject *parent = nullptr);

    // The city centre at zoom 12.
    Q_INVOKABLE QString cityMap() const;
    // Index 0: the whole bike path network; any other index (or none): the central area.
    Q_INVOKABLE QString bikeMap(const QVariant &index) const;
    // A map search for taxis around the city centre at zoom 13.
    Q_INVOKABLE QString taxiMap() const;

    // What each map screen loads: the link it was handed, or its own map without one.
    Q_INVOKABLE QString mapaAddress(const QVariant &map) const;
    Q_INVOKABLE QString taxiAddress(const QVariant &map) const;

    // A link is given when it holds something beside spaces.
    static bool isGiven(const QVariant &map);
    // The number 0 or the text "0".
    static bool isNetworkIndex(const QVariant &index);

private:
    MapSettings m_settings;
};
