// The packaged map: its reading, its agreement with the catalogues, the projection, the pins under a
// tap, the places nearest first, distances as each language writes them, and the location watch.
#include <QtTest>

#include <QNetworkInformation>
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>

#include "map/Geo.h"
#include "map/LocationWatch.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "map/Places.h"

namespace {

// Returns an empty array when the file cannot be opened. MapData::parse refuses empty bytes, so a
// missing map shows up as the failed check on the parsed map.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Coordinates are whole numbers in hundred-thousandths of a degree, latitude before longitude:
// -1578350,-4791200 is -15.7835, -47.912. The land runs from latitude -15.90 to -15.70 and
// longitude -48.00 to -47.80, the water is a triangle inside its eastern half, and the district
// covers the western half. The refusal tests edit this text by searching for exact pieces of it,
// so a changed number, space or order of members can leave those edits without a match.
const QByteArray small = R"({"v":1,"ref":[-1578350,-4791200],
 "areas":[{"k":"land","n":"Valmira","p":[-1570000,-4800000,-1570000,-4780000,-1590000,-4780000,-1590000,-4800000]},
          {"k":"water","n":"Lago","p":[-1575000,-4785000,-1575000,-4781000,-1580000,-4781000]},
          {"k":"district","n":"Centro","l":[-1578350,-4791200],"p":[-1570000,-4800000,-1570000,-4790000,-1590000,-4790000,-1590000,-4800000]}],
 "lines":[{"k":"avenue","n":"Avenida","p":[-1578350,-4795000,-1578350,-4785000]},
          {"k":"tramway","n":"later kind","p":[-1578350,-4795000,-1578350,-4785000]}],
 "stations":[{"n":"Central","p":[-1578350,-4791200]}]})";

} // namespace

// Qt Test runs the private slots in the order they are declared, and runs a slot once per row of
// the slot that has the same name with _data added. The tests share one process, so what one of
// them loads into it can still be there for the ones after it.
class TestMap : public QObject
{
    Q_OBJECT
private slots:
    // The distances of the near-me screen and the tour leave Qt's network backends unloaded (they
    // bring GIO and D-Bus); the first read of the network's state loads them, and an override set
    // before it stands.
    void distancesLeaveTheNetworkAlone()
    {
        Geo geo;
        // 0.001 degree of latitude is about 111 m, so a result over 100 shows that the distance
        // was worked out before the backend is looked for.
        QVERIFY(geo.distance(-15.7835, -47.912, -15.7825, -47.912) > 100);
        QVERIFY(!geo.formatDistance(350, QStringLiteral("pt_BR")).isEmpty());
        QVERIFY(geo.linkPosition(QStringLiteral("not a link")).isEmpty());
        // There is one instance per process and it stays once loaded, so this test has to run
        // before any other that reads the network's state.
        QVERIFY(!QNetworkInformation::instance());
        Geo overridden;
        overridden.setNetworkUnreachable(true);
        QVERIFY(overridden.networkUnreachable());
        QVERIFY(!QNetworkInformation::instance());
        // The answer depends on the machine and is not compared. The call has to stay below the
        // checks above, because from here on an instance may exist.
        geo.networkUnreachable(); // loads a backend where the system has one
    }

    void projectionRoundTrip_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // x east, y south, in metres from the reference (the city centre)
        QTest::newRow("the reference") << -15.7835 << -47.912 << 0.0 << 0.0;
        QTest::newRow("0.001 degree north") << -15.7825 << -47.912 << 0.0 << -111.19;
        // A degree of longitude is shorter than one of latitude by the cosine of the latitude:
        // 111.19 m times 0.9623 is about 107 m.
        QTest::newRow("0.001 degree east") << -15.7835 << -47.911 << 107.03 << 0.0;
        // 0.0955 degree north of the reference is 10,619 m, negative because y grows southwards.
        // 0.122 degree west is 13,566 m before the cosine and 13,054 m after it.
        QTest::newRow("the far north-west") << -15.688 << -48.034 << -13054.3 << -10619.1;
        QTest::newRow("the far south-east") << -15.8753 << -47.8262 << 9180.8 << 10207.7;
    }
    void projectionRoundTrip()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, x);
        QFETCH(double, y);
        const MapProjection proj({-15.7835, -47.912});
        const QPointF p = proj.toPlane({lat, lon});
        // The slack of 2 m per axis takes in the rounding of the expected values, yet a swapped
        // axis or a wrong sign still fails in the rows of about 100 m.
        QVERIFY2(std::abs(p.x() - x) < 2 && std::abs(p.y() - y) < 2,
                 qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        const GeoPoint back = proj.toGeo(p);
        // A billionth of a degree is about a tenth of a millimetre, so toGeo has to undo toPlane
        // itself and not merely come near it.
        QVERIFY(std::abs(back.lat - lat) < 1e-9);
        QVERIFY(std::abs(back.lon - lon) < 1e-9);
        // the plane agrees with the ground within half a percent at the city's scale
        const double ground = distanceMetres({-15.7835, -47.912}, {lat, lon});
        // The 0.01 m lets the reference row pass, where the ground distance and half a percent of
        // it should both be 0. In the far north-west the plane gives about 16,828 m, which leaves
        // some 84 m of room.
        QVERIFY(std::abs(std::hypot(p.x(), p.y()) - ground) <= ground * 0.005 + 0.01);
    }

    void readsAMap()
    {
        const auto map = MapData::parse(small);
        QVERIFY(map);
        QCOMPARE(map->areas.size(), 3);
        QCOMPARE(map->areas[0].kind, MapFeature::Land);
        QCOMPARE(map->lines.size(), 1); // the unknown kind is skipped
        QCOMPARE(map->stations.size(), 1);
        // Longitude -47.95 falls between the district's edges at -48.00 and -47.90. The next
        // point, at -47.85, is on land but east of the district, and gets an empty name rather
        // than that of the nearest one.
        QCOMPARE(map->districtAt({-15.7835, -47.95}), QStringLiteral("Centro"));
        QCOMPARE(map->districtAt({-15.7835, -47.85}), QString());
        QVERIFY(map->onLand({-15.7835, -47.95}));
        // The point lies 0.01 degree south and 0.002 degree west of the triangle's right-angled
        // corner at -15.75, -47.81, so inside the water. Water counts against onLand but not
        // against inCity. Latitude -15.6 is beyond the land's northern edge at -15.70.
        QVERIFY(!map->onLand({-15.76, -47.812})); // in the lake
        QVERIFY(map->inCity({-15.76, -47.812}));
        QVERIFY(!map->inCity({-15.6, -47.9}));
        // The point lies on the avenue but between its two vertices, the nearer of which is about
        // 4 km away, so the distance has to be taken to the segment and not to the vertices.
        QVERIFY(std::abs(map->distanceToLine({-15.7835, -47.912}, {MapFeature::Avenue})) < 0.5);
    }

    void refusesHostileFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The edited rows start from the valid map, copied with QByteArray(s) because replace()
        // works in place. A row left without its edit would be the valid map again and fail the
        // test.
        QByteArray s = small;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("<map/>");
        QTest::newRow("an array") << QByteArray("[1,2]");
        QTest::newRow("no version") << QByteArray(s).replace("\"v\":1,", "");
        // A later version is refused as a whole, unlike an unknown kind of line, which is skipped
        // while the rest is read.
        QTest::newRow("a later version") << QByteArray(s).replace("\"v\":1", "\"v\":2");
        QTest::newRow("no reference") << QByteArray(s).replace("\"ref\":[-1578350,-4791200],", "");
        // Moves the first latitude of the land from -15.70 to -95.70. The search text runs on to
        // the second point because the district's ring starts with the same pair.
        QTest::newRow("latitude beyond the pole") << QByteArray(s).replace(
            "-1570000,-4800000,-1570000,-4780000", "-9570000,-4800000,-1570000,-4780000");
        // Three numbers leave a latitude without its longitude, and the whole file is refused for
        // it, not just the line.
        QTest::newRow("odd coordinate list")
            << QByteArray(s).replace("[-1578350,-4795000,-1578350,-4785000]", "[-1578350,-4795000,-1578350]");
        QTest::newRow("a ring of two points")
            << QByteArray(s).replace("[-1575000,-4785000,-1575000,-4781000,-1580000,-4781000]",
                                     "[-1575000,-4785000,-1575000,-4781000]");
        QTest::newRow("a text for a number") << QByteArray(s).replace("-4785000]}", "\"x\"]}");
        QTest::newRow("a name that is a number") << QByteArray(s).replace("\"n\":\"Avenida\"", "\"n\":5");
        QTest::newRow("areas not a list") << QByteArray(s)
                                                 .replace("\"areas\":[", "\"areas\":{\"a\":[")
                                                 .replace("]}]}],\n \"lines\"", "]}]}]},\n \"lines\"");
        QTest::newRow("no land") << QByteArray(s).replace("\"k\":\"land\"", "\"k\":\"park\"");
        // Trailing spaces are valid JSON, so the size is the one reason left to refuse this row;
        // the map's own bytes put the total over the limit.
        QTest::newRow("too big") << QByteArray(s).append(QByteArray(MapData::maxFileSize, ' '));
        // Five thousand brackets with none closed: the reader has to come back with a refusal,
        // where one that recursed without a limit on depth could run out of stack.
        QByteArray deep;
        for (int i = 0; i < 5000; ++i)
            deep += '[';
        QTest::newRow("nested deep") << deep;
    }
    void refusesHostileFiles()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!MapData::parse(bytes));
    }

    void refusesTooManyPoints()
    {
        QByteArray s = small;
        // Builds one line of maxPoints + 2 points: the loop writes maxPoints + 1 pairs with a
        // trailing comma, and the last pair closes the list without one.
        QByteArray many = "[";
        for (qsizetype i = 0; i < MapData::maxPoints + 1; ++i)
            many += "-1578350,-4795000,";
        many += "-1578350,-4795000]";
        const QByteArray line = "[-1578350,-4795000,-1578350,-4785000]";
        // Two lines hold this same list. indexOf finds the first, the avenue's, so the points land
        // in a line of a known kind.
        s.replace(s.indexOf(line), line.size(), many);
        // A pair takes 18 bytes. The text must stay under the size limit, or the refusal below
        // could come from the size and say nothing about the number of points.
        QVERIFY(s.size() < MapData::maxFileSize);
        QVERIFY(!MapData::parse(s));
    }

    // The packaged map agrees with the catalogues: each place lies in its district, on land, near a
    // street, and the recorded walk of the guided tour keeps to streets.
    void packagedMapAgreesWithTheCatalogues()
    {
        const auto map
            = MapData::parse(readFile(QStringLiteral(ORLAVIA_SOURCE_DIR "/assets/map/valmira.json")));
        QVERIFY(map);
        // The function given to load turns a name relative to the package into a path in the
        // source tree, so the check needs no built package.
        const auto places = PlaceCatalogue::load(QStringLiteral("pt_BR"), [](const QString &relative) {
            return QStringLiteral(ORLAVIA_SOURCE_DIR "/") + relative;
        });
        // Guards the loop below, which would pass without checking anything on an empty catalogue.
        QVERIFY2(places->places().size() >= 100, qPrintable(QString::number(places->places().size())));
        const QList<MapFeature::Kind> streets{MapFeature::Axis, MapFeature::Avenue, MapFeature::Street,
                                              MapFeature::Path};
        QSet<int> kinds;
        for (const Place &p : places->places()) {
            kinds.insert(p.kind);
            const QString where = p.name + QStringLiteral(" at %1,%2").arg(p.at.lat).arg(p.at.lon);
            QVERIFY2(map->onLand(p.at), qPrintable(where + " is not on land"));
            QVERIFY2(!map->districtAt(p.at).isEmpty(), qPrintable(where + " lies in no district"));
            // Attractions and route stops have their district compared when they state one. The
            // other kinds just have to lie in some district, which was checked above.
            if (p.kind == Place::Attraction || p.kind == Place::RouteStop) {
                if (!p.district.isEmpty())
                    QVERIFY2(map->districtAt(p.at) == p.district,
                             qPrintable(where + " lies in " + map->districtAt(p.at) + ", not " + p.district));
            }
            QVERIFY2(map->distanceToLine(p.at, streets) <= 150, qPrintable(where + " is far from streets"));
        }
        // Four kinds met in the loop: the hundred places cannot all have come from a part of the
        // catalogues.
        QCOMPARE(kinds.size(), 4);

        QFile walk(QStringLiteral(ORLAVIA_SOURCE_DIR "/assets/nmea/visita_guiada.nmea"));
        QVERIFY(walk.open(QIODevice::ReadOnly));
        int fixes = 0;
        while (!walk.atEnd()) {
            // A GGA sentence carries the latitude in field 2 as degrees and minutes, with its
            // hemisphere in field 3, and the longitude in fields 4 and 5. Its degrees take two
            // digits for latitude and three for longitude: 1547.0100,S is 15 + 47.01 / 60, so
            // -15.7835, and 04754.7200,W is -47.912. Matching the end of field 0 accepts different
            // talker prefixes, and an empty latitude means a sentence without a position.
            const QList<QByteArray> f = walk.readLine().split(',');
            if (f.size() < 6 || !f[0].endsWith("GGA") || f[2].isEmpty())
                continue;
            double lat = f[2].left(2).toDouble() + f[2].mid(2).toDouble() / 60;
            double lon = f[4].left(3).toDouble() + f[4].mid(3).toDouble() / 60;
            if (f[3] == "S")
                lat = -lat;
            if (f[5] == "W")
                lon = -lon;
            ++fixes;
            // The limit is far tighter than the 150 m allowed to places above. The number in the
            // message counts the usable GGA sentences, not the lines of the file.
            QVERIFY2(
                map->distanceToLine({lat, lon}, streets) <= 25,
                qPrintable(QStringLiteral("fix %1 (%2,%3) is off the streets").arg(fixes).arg(lat).arg(lon)));
        }
        // Without this a recording with no usable sentence would pass, as the checks sit inside
        // the loop.
        QVERIFY(fixes > 400);
    }

    void pinHitTesting_data()
    {
        QTest::addColumn<double>("zoom");
        // 0 stands for the smallest zoom, which is asked of the view once it exists. Larger
        // numbers show less ground.
        QTest::newRow("the whole city") << 0.0;
        QTest::newRow("districts") << 0.09;
        QTest::newRow("streets") << 0.6;
        QTest::newRow("closest") << 4.0;
    }
    void pinHitTesting()
    {
        QFETCH(double, zoom);
        QQuickWindow window;
        window.resize(480, 800);
        MapView view(window.contentItem());
        view.setSize(QSizeF(480, 800));
        PlaceList places;
        places.setPackageRoot(QStringLiteral(ORLAVIA_SOURCE_DIR "/"));
        places.setLocale(QStringLiteral("pt_BR"));
        places.setKinds(Place::TourStop);
        QCOMPARE(places.count(), 5);
        view.setPlaces(&places);
        // the tour's second stop, the cathedral, in the middle
        const Place *cathedral = nullptr;
        int row = -1;
        // pinAt answers with a row of the list, so the cathedral's row is looked up by name rather
        // than assumed from the order of the tour.
        for (int i = 0; i < places.count(); ++i) {
            if (places.place(i)->name.startsWith(QLatin1String("Catedral"))) {
                cathedral = places.place(i);
                row = i;
            }
        }
        QVERIFY(cathedral);
        view.centerOn(cathedral->at.lat, cathedral->at.lon, zoom > 0 ? zoom : view.minZoom());
        const QPointF tip = view.itemPoint(cathedral->at.lat, cathedral->at.lon);
        // The middle of a 480 x 800 view is 240, 400. The taps below are measured from this point,
        // so centerOn and itemPoint have to agree first.
        QVERIFY(std::abs(tip.x() - 240) < 0.01 && std::abs(tip.y() - 400) < 0.01);
        // itemPoint gives the tip of the pin. The head stands above it, and y grows downwards,
        // hence the minus.
        const int atHead = view.pinAt(tip.x(), tip.y() - 26);
        if (zoom >= 0.6) {
            // a lone pin: its head and its tip hit it, a finger's width beside it does not
            QCOMPARE(atHead, row);
            QCOMPARE(view.pinAt(tip.x(), tip.y() - 2), row);
            QCOMPARE(view.pinAt(tip.x() + 40, tip.y() - 26), -1);
            QCOMPARE(view.pinAt(tip.x(), tip.y() + 30), -1);
        } else {
            // five stops within a kilometre gather in one group under the finger
            QVERIFY(view.pinAt(tip.x(), tip.y()) >= 0 || atHead >= 0);
        }
        // every other stop's own pin answers for itself once the map is close enough
        if (zoom >= 0.6) {
            for (int i = 0; i < places.count(); ++i) {
                const QPointF p = view.itemPoint(places.place(i)->at.lat, places.place(i)->at.lon);
                // Stops outside the view are passed over, and so are those in the top 40 px, where
                // the head above the tip would reach the edge. The cathedral, in the middle, is
                // checked at both zooms that come here.
                if (QRectF(0, 40, 480, 760).contains(p))
                    QCOMPARE(view.pinAt(p.x(), p.y() - 20), i);
            }
        }
    }

    // A place listed in three catalogues (an attraction, a route's venue, a tour stop) has three pins on
    // one spot: each stands where a finger reaches it.
    void pinsOnOneSpotEachReachable()
    {
        QQuickWindow window;
        MapView view(window.contentItem());
        view.setSize(QSizeF(480, 800));
        PlaceList places;
        places.setPackageRoot(QStringLiteral(ORLAVIA_SOURCE_DIR "/"));
        places.setLocale(QStringLiteral("pt_BR"));
        view.setPlaces(&places);
        // No kinds are set here, so the list holds the entries of the different catalogues and the
        // cathedral turns up as three rows of the same name.
        QSet<int> cathedral;
        for (int i = 0; i < places.count(); ++i) {
            if (places.place(i)->name == QLatin1String("Catedral de Santa Luzia"))
                cathedral.insert(i);
        }
        QCOMPARE(cathedral.size(), 3);
        const Place *p = places.place(*cathedral.begin());
        view.centerOn(p->at.lat, p->at.lon, 0.9);
        const QPointF tip = view.itemPoint(p->at.lat, p->at.lon);
        QSet<int> reached;
        // Sweeps a line across the heads, 50 px to either side in steps of 2 px. The set may also
        // collect -1 for a miss, or rows of other places; the check asks that the three rows are
        // among them.
        for (qreal x = tip.x() - 50; x <= tip.x() + 50; x += 2)
            reached.insert(view.pinAt(x, tip.y() - 26));
        QVERIFY2(reached.contains(cathedral), "every pin of the spot answers a tap somewhere");
    }

    // A map opened again on a view shown before starts from that view's named picture; any other view
    // (another place, zoom or size) is drawn anew, never from a picture of somewhere else.
    void openingPictureOnlyForTheSameView_data()
    {
        QTest::addColumn<double>("dLat");
        QTest::addColumn<double>("zoomFactor");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("named");
        QTest::newRow("the same view") << 0.0 << 1.0 << 480 << true;
        // 0.003 degree is about 330 m, less than the 0.01 degree between the rows' own views, so
        // the moved view does not land on the view of another row.
        QTest::newRow("another place") << 0.003 << 1.0 << 480 << false;
        QTest::newRow("another zoom") << 0.0 << 2.0 << 480 << false;
        QTest::newRow("another size") << 0.0 << 1.0 << 720 << false;
    }
    void openingPictureOnlyForTheSameView()
    {
        QFETCH(double, dLat);
        QFETCH(double, zoomFactor);
        QFETCH(int, width);
        QFETCH(bool, named);
        // each row a view of its own, so rows do not share pictures
        static int rows = 0;
        const double lat = -15.80 + 0.01 * ++rows, lon = -47.92, zoom = 0.2;
        QQuickWindow window;
        QImage frame(480, 800, QImage::Format_RGB32);
        {
            // The block ends the first view before the second opens, so the picture has to outlive
            // the view that drew it. It also ends the first painter, as an image takes one active
            // painter at a time.
            MapView first(window.contentItem());
            first.setSize(QSizeF(480, 800));
            first.centerOn(lat, lon, zoom);
            QPainter painter(&frame);
            first.paint(&painter);
            QVERIFY(!first.ready()); // its first frame: ground and streets
            QTRY_VERIFY(first.ready());
        }
        MapView again(window.contentItem());
        again.setSize(QSizeF(width, 800));
        again.centerOn(lat + dLat, lon, zoom * zoomFactor);
        QPainter painter(&frame);
        again.paint(&painter);
        // Asked right after the first paint, before events run again: a view that is ready by now
        // started from the named picture, and one that is not is still being drawn.
        QCOMPARE(again.ready(), named);
        QTRY_VERIFY(again.ready());
    }

    void zoomLimits()
    {
        QQuickWindow window;
        MapView view(window.contentItem());
        view.setSize(QSizeF(480, 800));
        // A zoom beyond either end is clamped, not ignored: 1e-6 becomes the smallest and 100 the
        // largest.
        view.setZoom(1e-6);
        QCOMPARE(view.zoom(), view.minZoom());
        QVERIFY(view.metresFor(480) > 20000); // the whole city fits
        view.setZoom(100);
        QCOMPARE(view.zoom(), view.maxZoom());
        QVERIFY(view.metresFor(480) < 150); // street level
        // zooming about a point keeps the ground under it
        view.setZoom(0.2);
        const double lat = view.centerLatitude(), lon = view.centerLongitude();
        // The point has to lie off the centre, here some 220 m north and 214 m east. At the centre
        // itself, a zoom that ignored the given point would pass too.
        const QPointF before = view.itemPoint(lat + 0.002, lon + 0.002);
        view.zoomAt(2, before.x(), before.y());
        const QPointF after = view.itemPoint(lat + 0.002, lon + 0.002);
        QVERIFY(std::hypot(after.x() - before.x(), after.y() - before.y()) < 0.01);
    }

    void nearestFirst()
    {
        PlaceList places;
        places.setPackageRoot(QStringLiteral(ORLAVIA_SOURCE_DIR "/"));
        places.setLocale(QStringLiteral("en_US"));
        // With an interval of 0 a fix reorders the rows at once, so the checks after setFix need
        // no waiting.
        places.setReorderInterval(0);
        // Read by a worker the first time; a second list of the same places is filled at once.
        QTRY_VERIFY(places.count() >= 100);
        PlaceList again;
        again.setPackageRoot(QStringLiteral(ORLAVIA_SOURCE_DIR "/"));
        again.setLocale(QStringLiteral("en_US"));
        QCOMPARE(again.count(), places.count());
        QVERIFY(!places.hasFix());
        QCOMPARE(places.data(places.index(0), PlaceList::DistanceTextRole).toString(), QString());
        // at the airport
        places.setFix(-15.8711, -47.9186);
        // -1 lies below any distance, so the first row passes. Equal neighbours are allowed, as
        // several places can share one spot.
        double last = -1;
        for (int i = 0; i < places.count(); ++i) {
            const double d = places.data(places.index(i), PlaceList::DistanceRole).toDouble();
            QVERIFY(d >= last);
            last = d;
        }
        QVERIFY(places.data(places.index(0), PlaceList::DistanceRole).toDouble() < 50);
        // walking to the cathedral turns the order round
        QSignalSpy moved(&places, &QAbstractItemModel::rowsMoved);
        places.setFix(-15.7872, -47.9085);
        QVERIFY(moved.count() > 0);
        QVERIFY(places.get(0).value(QStringLiteral("name")).toString().startsWith(QLatin1String("Catedral")));
        // while the visitor scrolls, distances change but rows stay
        places.setHoldOrder(true);
        const QString first = places.get(0).value(QStringLiteral("name")).toString();
        moved.clear();
        // Back at the airport, some 9.4 km from the cathedral, which stays in row 0 with its new
        // distance because the order is held.
        places.setFix(-15.8711, -47.9186);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(places.get(0).value(QStringLiteral("name")).toString(), first);
        QVERIFY(places.get(0).value(QStringLiteral("distance")).toDouble() > 5000);
        // Ending the hold reorders at once, without a new fix. The spy was cleared before the last
        // fix, so what it counts now comes from this call.
        places.setHoldOrder(false);
        QVERIFY(moved.count() > 0);
        QVERIFY(places.get(0).value(QStringLiteral("distance")).toDouble() < 50);
        // a filter keeps one kind, in the same order
        places.setKinds(Place::ServiceCentre);
        QCOMPARE(places.count(), 5);
        QCOMPARE(places.get(0).value(QStringLiteral("kind")).toInt(), int(Place::ServiceCentre));
        QCOMPARE(places.target(0).toMap().value(QStringLiteral("screen")).toString(), QStringLiteral("CATs"));
    }

    void reorderIsThrottled()
    {
        PlaceList places;
        places.setPackageRoot(QStringLiteral(ORLAVIA_SOURCE_DIR "/"));
        places.setLocale(QStringLiteral("pt_BR"));
        places.setReorderInterval(60000);
        places.setFix(-15.8711, -47.9186);
        // Made after the first fix, so that the ordering it brings is not counted.
        QSignalSpy moved(&places, &QAbstractItemModel::rowsMoved);
        places.setFix(-15.7872, -47.9085);
        QCOMPARE(moved.count(), 0); // within the interval: distances only
        places.setReorderInterval(10);
        // With the interval down to 10 ms the order held back above is brought up to date. That
        // may happen after the call returns, hence the waiting check.
        places.setFix(-15.7872, -47.9085);
        QTRY_VERIFY(moved.count() > 0);
    }

    void distanceText_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // Short distances are rounded to tens of metres: 348 becomes 350, and 12 becomes 10.
        QTest::newRow("pt metres") << 348.0 << "pt_BR"
                                   << "350 m";
        QTest::newRow("en metres") << 348.0 << "en_US"
                                   << "350 m";
        QTest::newRow("close by") << 12.0 << "pt_BR"
                                  << "10 m";
        QTest::newRow("pt km") << 1234.0 << "pt_BR"
                               << "1,2 km";
        QTest::newRow("es km") << 1234.0 << "es_ES"
                               << "1,2 km";
        QTest::newRow("en km") << 1234.0 << "en_US"
                               << "1.2 km";
        // 996 m rounds to 1000, which is written as 1.0 km and not as 1000 m, so rounding has to
        // come before the choice of unit.
        QTest::newRow("just under 1 km") << 996.0 << "en_US"
                                         << "1.0 km";
        // 12.6 km loses its decimal and becomes 13, while 1.234 km keeps one digit. Thousands are
        // grouped as the locale does it, with a comma in en_US and a point in pt_BR.
        QTest::newRow("far, whole km") << 12600.0 << "pt_BR"
                                       << "13 km";
        QTest::newRow("far, thousands") << 1234000.0 << "en_US"
                                        << "1,234 km";
        QTest::newRow("pt thousands") << 1234000.0 << "pt_BR"
                                      << "1.234 km";
        // A negative distance stands for an unknown one and gives an empty text.
        QTest::newRow("unknown") << -1.0 << "pt_BR"
                                 << "";
    }
    void distanceText()
    {
        QFETCH(double, metres);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(formatDistance(metres, locale), text);
    }

    void watchRunsOnlyShownAndActive_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("running");
        QTest::newRow("shown, active") << true << true << true;
        QTest::newRow("shown, in the background") << true << false << false;
        QTest::newRow("covered, active") << false << true << false;
        QTest::newRow("covered, in the background") << false << false << false;
    }
    void watchRunsOnlyShownAndActive()
    {
        QFETCH(bool, shown);
        QFETCH(bool, active);
        QFETCH(bool, running);
        // Declared before the watch, which is given its address, so that it is destroyed after the
        // watch.
        LocationSource source;
        LocationWatch watch;
        watch.setSource(&source);
        // The watch is running before the row's values are applied, so a row that expects it to
        // stop sees a real change. The source is checked along with the watch, since the watch has
        // to pass its state on.
        watch.setAppActive(true);
        watch.setShown(true);
        QVERIFY(source.active());
        watch.setShown(shown);
        watch.setAppActive(active);
        QCOMPARE(watch.running(), running);
        QCOMPARE(source.active(), running);
        // and back in the foreground, shown, it runs again
        watch.setShown(true);
        watch.setAppActive(true);
        QVERIFY(source.active());
    }

    void watchStates()
    {
        LocationSource source;
        LocationWatch watch;
        watch.setAppActive(true);
        watch.setShown(true);
        // The source comes last here, after the watch is shown and active, and has to be started
        // just as in the other order above.
        watch.setSource(&source);
        QCOMPARE(watch.status(), LocationWatch::Locating);
        source.reportPosition(-15.7872, -47.9085, 10);
        QCOMPARE(watch.status(), LocationWatch::Fixed);
        QVERIFY(watch.hasFix());
        // A valid position far from the city is still taken, as the latitude compared below shows,
        // but it counts as Outside and not as Fixed.
        source.reportPosition(-23.55, -46.63, 10); // another city
        QCOMPARE(watch.status(), LocationWatch::Outside);
        // A latitude that is not a number is dropped, and the latitude of the report before it
        // stays.
        source.reportPosition(NAN, 0, 10);
        QCOMPARE(watch.latitude(), -23.55);
        source.reportDenied(true);
        QCOMPARE(watch.status(), LocationWatch::Denied);
    }
};

// The tests create windows and paint images, so they need the GUI application object this macro
// sets up. The moc file is included after it because a class with Q_OBJECT is defined in this
// source file.
QTEST_MAIN(TestMap)
#include "tst_map.moc"
