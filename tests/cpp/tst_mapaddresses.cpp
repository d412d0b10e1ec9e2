// The addresses the web map screens load.
#include <QtTest>

#include "Settings.h"
#include "maps/MapAddresses.h"

namespace {
// The values are matched to the members by position, so a reordered MapSettings would mix them up.
// The bike map has a centre of its own, -15.79,-47.90, apart from the city's -15.7835 and
// -47.9120, so an address built from the wrong pair fails its comparison.
MapSettings sample()
{
    return {QStringLiteral("https://maps.example"),
            QStringLiteral("-15.7835"),
            QStringLiteral("-47.9120"),
            QStringLiteral("-15.79,-47.90"),
            QStringLiteral("https://mapas.valmira.example/ciclo/malha.kmz"),
            QStringLiteral("https://mapas.valmira.example/ciclo/centro.kml.zip"),
            QStringLiteral("taxi+Valmira+Planalto")};
}
// The slashes of the file's address are written as %2F here while its colon stays. The central map
// below carries its address unencoded.
const QString network
    = QStringLiteral("https://maps.example/maps?q=https:%2F%2Fmapas.valmira.example%2Fciclo%2Fmalha.kmz"
                     "&ll=-15.79,-47.90&spn=0.564143,1.056747&t=m&z=11");
const QString central
    = QStringLiteral("https://maps.example/maps?q=https://mapas.valmira.example/ciclo/centro.kml.zip");
const QString city = QStringLiteral("https://maps.example/maps/preview/@-15.7835,-47.9120,12z");
const QString taxi
    = QStringLiteral("https://maps.example/maps/search/taxi+Valmira+Planalto/@-15.7835,-47.9120,13z");
} // namespace

class TestMapAddresses : public QObject
{
    Q_OBJECT
private slots:
    void bikeMap_data()
    {
        QTest::addColumn<QVariant>("index");
        QTest::addColumn<QString>("expected");
        // A number 0, whole or not, and the text 0 choose the network map. The other rows, a
        // missing index among them, get the central map.
        QTest::newRow("0: the network, slashes encoded") << QVariant(0) << network;
        QTest::newRow("0.0 from a script") << QVariant(0.0) << network;
        QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << network;
        QTest::newRow("1: the central area, unencoded") << QVariant(1) << central;
        QTest::newRow("2") << QVariant(2.0) << central;
        QTest::newRow("no index") << QVariant() << central;
        // false converts to 0 as a number, so the type of the value has to be looked at before the
        // number.
        QTest::newRow("false is no index") << QVariant(false) << central;
    }
    void bikeMap()
    {
        QFETCH(QVariant, index);
        QFETCH(QString, expected);
        QCOMPARE(MapAddresses(sample()).bikeMap(index), expected);
    }

    void givenOrOwnMap_data()
    {
        QTest::addColumn<QVariant>("map");
        QTest::addColumn<QString>("mapa");
        QTest::addColumn<QString>("taxi");
        const QString link = QStringLiteral(
            "https://www.google.com/maps/place/Museu+da+Cidade/@-15.79,-47.90,17z?a=1&b=%20");
        // A given link is passed on byte for byte, so its %20 and its query must not be encoded
        // again or decoded.
        QTest::newRow("a link loads unchanged") << QVariant(link) << link << link;
        QTest::newRow("no map") << QVariant() << city << taxi;
        QTest::newRow("empty text") << QVariant(QString()) << city << taxi;
        QTest::newRow("only spaces") << QVariant(QStringLiteral("  ")) << city << taxi;
        // QML may hand over a whole record instead of a text. It counts as no link, and the
        // screen's own map is loaded.
        QTest::newRow("an entry record is no link")
            << QVariant(QVariantMap{{QStringLiteral("name"), QStringLiteral("Mapa")}}) << city << taxi;
    }
    void givenOrOwnMap()
    {
        QFETCH(QVariant, map);
        QFETCH(QString, mapa);
        QFETCH(QString, taxi);
        const MapAddresses addresses(sample());
        QCOMPARE(addresses.mapaAddress(map), mapa);
        QCOMPARE(addresses.taxiAddress(map), taxi);
    }

    void buildSettings()
    {
        // The singleton QML uses reads the settings of the build.
        const MapAddresses addresses;
        const QString host = QString::fromUtf8(Settings::mapsHost);
        QCOMPARE(addresses.cityMap(),
                 host + "/maps/preview/@" + Settings::cityLat + "," + Settings::cityLon + ",12z");
        QCOMPARE(addresses.bikeMap(1), host + "/maps?q=" + Settings::bikeCentralKml);
        QVERIFY(
            addresses.bikeMap(0).contains(QString::fromUtf8(Settings::bikeNetworkKmz).replace("/", "%2F")));
        QCOMPARE(addresses.taxiMap(),
                 host + "/maps/search/" + Settings::taxiSearch + "/@" + Settings::cityLat + ","
                     + Settings::cityLon + ",13z");
    }
};

// These tests handle text alone, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestMapAddresses)
#include "tst_mapaddresses.moc"
