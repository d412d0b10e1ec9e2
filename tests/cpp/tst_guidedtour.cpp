// The guided tour's geography: distances, the stops' positions, the map link, and the recorded walk
// that the desktop's location service replays.
#include <QBuffer>
#include <QFile>
#include <QGeoPositionInfo>
#include <QNmeaPositionInfoSource>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

#include "Settings.h"
#include "catalogue/CatalogueStore.h"
#include "tour/GuidedTour.h"
#include "tour/TourStop.h"

using namespace GuidedTour;

namespace {

// "ddmm.mmmm" / "dddmm.mmmm" and a hemisphere letter to signed decimal degrees.
double nmeaDegrees(const QString &value, const QString &hemisphere, int degreeDigits)
{
    // Degrees and minutes run together, so the split depends on degreeDigits: 2 for latitude, 3
    // for longitude. "1547.0100" with 2 gives 15 and 47.01, and 15 + 47.01 / 60 is 15.7835.
    // Passing 2 for a longitude such as "04754.7200" would read 4 degrees. Text that is no number
    // counts as 0.
    const double degrees = value.left(degreeDigits).toDouble();
    const double minutes = value.mid(degreeDigits).toDouble();
    const double result = degrees + minutes / 60.0;
    // The digits carry no sign, so the letter alone decides it. Anything but S or W, an empty
    // letter included, gives a positive result.
    return hemisphere == QLatin1String("S") || hemisphere == QLatin1String("W") ? -result : result;
}

// Returns an empty array when the resource cannot be opened, so each caller has to check for that
// itself before it relies on the lines.
QByteArray readLog()
{
    QFile file(QStringLiteral(":/Orlavia/qml/assets/nmea/visita_guiada.nmea"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A stop item as the catalogue decodes it, at a position given as text.
QVariantMap stopItem(const QString &latitude, const QString &longitude)
{
    // One transport line is a plain string here, while stopReadsItsItem also tries a list. The
    // English part has no photo, and the address and transport lines stand outside the language
    // parts.
    return {
        {"latitude", latitude},
        {"longitude", longitude},
        {"endereco", "Rua do Rosário, 10"},
        {"transportes", QVariantMap{{"transporte", "Linha 0.101"}}},
        {"pt_BR",
         QVariantMap{{"titulo", "Praça"}, {"descricao", "Chegou."}, {"foto", "../assets/img/fotos/p.jpg"}}},
        {"en_US", QVariantMap{{"titulo", "Square"}, {"descricao", "Here."}}}};
}

// Five fixed decimals reproduce a position exactly as long as the built-in value has no more than
// five: "-15.78350" reads back as the same double as -15.7835. The stopIndex checks depend on that
// match. The index is not range checked.
QVariantMap stopAt(int index)
{
    return stopItem(QString::number(coordPlaces[index].latitude, 'f', 5),
                    QString::number(coordPlaces[index].longitude, 'f', 5));
}

// One location update: {latitude offset from stop 0 in degrees, accuracy}.
struct Fix
{
    // Negative values lie south of stop 0. The longitude stays that of the stop, so the cosine of
    // the latitude plays no part in the expected distance.
    double dLatitude;
    // In metres, and passed on unchanged, so a row can also give NaN, a negative number or an
    // infinity.
    double accuracy;
};

} // namespace

// QTest keeps column values by meta type, so addColumn and QFETCH need this declaration for the
// list. It has to stand after Fix is complete and outside any namespace.
Q_DECLARE_METATYPE(QList<Fix>)

class TestGuidedTour : public QObject
{
    Q_OBJECT
private slots:
    void distance_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<double>("metres");
        // 0.001 deg x pi / 180 x 6378000 = 111.3
        QTest::newRow("0.001 deg of latitude") << -15.7835 << -47.912 << -15.7845 << -47.912 << 111.0;
        // QCOMPARE on doubles allows a relative error, which is nothing at all when the expected
        // value is 0.0, so this row demands an exact zero and not a tiny remainder.
        QTest::newRow("same point") << -15.7835 << -47.912 << -15.7835 << -47.912 << 0.0;
        // 0.00045 deg = 50.09 m, 0.000458 deg = 50.98 m: the arrival radius and just past it
        QTest::newRow("50.09 rounds down") << -15.7835 << -47.912 << -15.78395 << -47.912 << 50.0;
        QTest::newRow("50.98 rounds up") << -15.7835 << -47.912 << -15.783958 << -47.912 << 51.0;
        // on the equator 0.0044961645729535435 deg of longitude is 500.5 m, 0.00449616 deg 500.4995 m
        QTest::newRow("500.5 rounds up") << 0.0 << 0.0 << 0.0 << 0.0044961645729535435 << 501.0;
        QTest::newRow("500.4995 rounds down") << 0.0 << 0.0 << 0.0 << 0.00449616 << 500.0;
        QTest::newRow("0.49 m rounds down") << 0.0 << 0.0 << 0.0 << 0.0000044 << 0.0;
        // longitude shrinks with the cosine of the latitude: 0.001 deg at 60 deg is 55.65 m
        QTest::newRow("longitude at 60 deg") << 60.0 << 10.0 << 60.0 << 10.001 << 56.0;
        // the equatorial radius, not the mean one: a quarter meridian is 10018539 m, not 10007543
        QTest::newRow("equator to pole") << 0.0 << 0.0 << 90.0 << 0.0 << 10018539.0;
        // Half a great circle, pi x 6378000 = 20037077.9, is the largest distance there is, and
        // the formula must still give a number there.
        QTest::newRow("antipodes") << 0.0 << 0.0 << 0.0 << 180.0 << 20037078.0;
    }
    void distance()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(double, metres);
        // The tolerance is about one part in 10^12, so the result has to be rounded to whole
        // metres already: 111.3 would not pass for 111.
        QCOMPARE(distanceBetween2Points(lat1, lon1, lat2, lon2), metres);
        QCOMPARE(distanceBetween2Points(lat2, lon2, lat1, lon1), metres); // symmetric
    }

    void distanceOfUnknownPositionIsNotANumber()
    {
        // a stop without coordinates never counts as reached: NaN is never within the radius
        QVERIFY(std::isnan(distanceBetween2Points(qQNaN(), -47.9, -15.7, -47.9)));
    }

    void stopsLieSeveralHundredMetresApart()
    {
        for (int i = 0; i < stopCount; ++i) {
            for (int j = i + 1; j < stopCount; ++j) {
                const double d = distanceBetween2Points(coordPlaces[i].latitude, coordPlaces[i].longitude,
                                                        coordPlaces[j].latitude, coordPlaces[j].longitude);
                // Each pair is compared once, as j starts after i. With the radius of 50 that
                // constants() expects, the stops must be over 150 m apart, so two arrival circles,
                // which together reach 100 m, cannot overlap.
                QVERIFY2(d > 3 * distAccuracy && d < 2000,
                         qPrintable(QStringLiteral("stops %1 and %2: %3 m").arg(i).arg(j).arg(d)));
            }
        }
        // consecutive stops are a walk apart, but each check-in radius holds one stop only
        const double firstLeg = distanceBetween2Points(coordPlaces[0].latitude, coordPlaces[0].longitude,
                                                       coordPlaces[1].latitude, coordPlaces[1].longitude);
        QVERIFY(firstLeg > 300 && firstLeg < 800);
    }

    // The built-in positions and the catalogue's latitude and longitude must be changed together.
    void catalogueAgreesWithBuiltInStops_data()
    {
        QTest::addColumn<QString>("path");
        // The macro must expand to a string literal, because it is joined to the path at compile
        // time.
        QTest::newRow("shipped") << QStringLiteral(ORLAVIA_SOURCE_DIR "/dao/visitaGuiada.xml");
        QTest::newRow("test package") << QStringLiteral(ORLAVIA_FIXTURES "/tour/dao/visitaGuiada.xml");
    }
    void catalogueAgreesWithBuiltInStops()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A default query has to yield all the stops in tour order, since row i is compared with
        // built-in stop i below.
        const Catalogue::RecordsPtr items = Catalogue::select(file.readAll(), Catalogue::Query());
        // A failed check leaves the method, so this one also keeps the loop from indexing past the
        // rows.
        QCOMPARE(int(items->rows.size()), stopCount);
        for (int i = 0; i < stopCount; ++i) {
            const QVariantMap item = Catalogue::entry(items->rows[size_t(i)]);
            bool okLat = false, okLon = false;
            QCOMPARE(item.value(QStringLiteral("latitude")).toString().toDouble(&okLat),
                     coordPlaces[i].latitude);
            QCOMPARE(item.value(QStringLiteral("longitude")).toString().toDouble(&okLon),
                     coordPlaces[i].longitude);
            QVERIFY(okLat && okLon);
        }
    }

    void constants()
    {
        TourGeo geo;
        // stopPhases is built around this limit and the next: an accuracy of 150 is used and 151
        // is not, 50 m arrives and 51 m does not. Changing either value means changing those rows
        // as well.
        QCOMPARE(geo.accuracy(), 150);
        QCOMPARE(geo.distAccuracy(), 50);
        QCOMPARE(geo.geoLocationTimeout(), 10000);
        const QVariantList places = geo.coordPlaces();
        // The size is checked before places[4] is read. Each entry is a map with the keys latitude
        // and longitude.
        QCOMPARE(places.size(), 5);
        QCOMPARE(places[0].toMap().value("latitude").toDouble(), -15.7835);
        QCOMPARE(places[4].toMap().value("longitude").toDouble(), -47.9142);
        QCOMPARE(geo.welcomePhoto(), QStringLiteral("../assets/img/fotos/visita_guiada_boas_vindas.jpg"));
    }

    void mapLink_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("path");
        QTest::newRow("stop 0") << -15.7835 << -47.912 << "/maps/@-15.7835,-47.912,16z";
        QTest::newRow("trailing zeros dropped") << -15.79 << -47.9 << "/maps/@-15.79,-47.9,16z";
        QTest::newRow("whole degrees") << 10.0 << -48.0 << "/maps/@10,-48,16z";
        // Qt's default number format would turn 0.00001 into 1e-05, which this row rules out.
        QTest::newRow("small numbers without exponent")
            << 0.00001 << -0.0000025 << "/maps/@0.00001,-0.0000025,16z";
        // The default of six significant digits would shorten this latitude to -15.1235, so the
        // link has to ask for more precision.
        QTest::newRow("all digits kept")
            << -15.123456789 << 120.98765432 << "/maps/@-15.123456789,120.98765432,16z";
    }
    void mapLink()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(QString, path);
        // The namespace must be written out: inside this class the plain name mapLink finds the
        // test method, which hides the function that the using directive brings in.
        QCOMPARE(GuidedTour::mapLink(lat, lon), QString::fromUtf8(Settings::mapsHost) + path);
    }

    // The visit follows the updates: the first never counts, coarse ones never count, and the
    // arrival radius is inclusive. (0.001 deg = 111 m, 0.000458 deg = 51 m, 0.00045 deg = 50 m.)
    void stopPhases_data()
    {
        // Rows stream their values in the order in which the columns are added here, and the types
        // must match exactly, hence the int() around each phase.
        QTest::addColumn<QList<Fix>>("fixes");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("distanceText");
        QTest::addColumn<bool>("watching");
        QTest::addColumn<int>("checks");
        QTest::newRow("no update") << QList<Fix>{} << int(TourStop::Locating) << "" << true << 0;
        // The update is counted although it is not used: checks goes to 1 while the phase stays
        // Locating.
        QTest::newRow("first update ignored, even on the spot")
            << QList<Fix>{{0, 5}} << int(TourStop::Locating) << "" << true << 1;
        // A distance of 0 leaves the text empty, whereas arriving at 50 m, as in rows further
        // down, does write it.
        QTest::newRow("second update on the spot arrives, no distance written")
            << QList<Fix>{{0, 5}, {0, 5}} << int(TourStop::Arrived) << "" << false << 2;
        QTest::newRow("111 m approaching")
            << QList<Fix>{{0, 5}, {-0.001, 5}} << int(TourStop::Approaching) << "Distância:\n111 metros\n"
            << true << 2;
        QTest::newRow("accuracy 151 ignored")
            << QList<Fix>{{0, 5}, {-0.001, 151}} << int(TourStop::Locating) << "" << true << 2;
        QTest::newRow("accuracy 150 used")
            << QList<Fix>{{0, 5}, {-0.001, 150}} << int(TourStop::Approaching) << "Distância:\n111 metros\n"
            << true << 2;
        // NaN > 150 is false, so a test that merely rejects values over the limit would let this
        // fix through and the stop would be Approaching.
        QTest::newRow("unknown accuracy ignored")
            << QList<Fix>{{0, 5}, {-0.001, qQNaN()}} << int(TourStop::Locating) << "" << true << 2;
        // An upper limit alone would accept -1 and the stop would arrive, so a lower bound is
        // needed too.
        QTest::newRow("negative accuracy ignored, even on the spot")
            << QList<Fix>{{0, 5}, {0, -1}} << int(TourStop::Locating) << "" << true << 2;
        QTest::newRow("infinite accuracy ignored")
            << QList<Fix>{{0, 5}, {0, qInf()}} << int(TourStop::Locating) << "" << true << 2;
        // Minus infinity is below 150 and would also pass an upper limit alone, unlike the
        // infinity in the row before.
        QTest::newRow("minus infinite accuracy ignored")
            << QList<Fix>{{0, 5}, {0, -qInf()}} << int(TourStop::Locating) << "" << true << 2;
        // The lower bound includes 0 itself, so a fix that claims perfect accuracy is used.
        QTest::newRow("accuracy 0 used")
            << QList<Fix>{{0, 5}, {0, 0}} << int(TourStop::Arrived) << "" << false << 2;
        QTest::newRow("51 m still approaching")
            << QList<Fix>{{0, 5}, {-0.000458, 20}} << int(TourStop::Approaching) << "Distância:\n51 metros\n"
            << true << 2;
        // The text is rewritten with each used distance: 111 m after the second fix, then 50 m at
        // the third, which ends the watch.
        QTest::newRow("50 m arrives") << QList<Fix>{{0, 5}, {-0.001, 20}, {-0.00045, 20}}
                                      << int(TourStop::Arrived) << "Distância:\n50 metros\n"
                                      << false << 3;
        // The third fix is about 1113 m away. Because the watch ended at the second, it changes
        // neither the phase nor the text, and checks stays at 2.
        QTest::newRow("updates after arrival are not handled")
            << QList<Fix>{{0, 5}, {-0.00045, 20}, {-0.01, 5}} << int(TourStop::Arrived)
            << "Distância:\n50 metros\n"
            << false << 2;
        QTest::newRow("walking away again") << QList<Fix>{{0, 5}, {-0.000458, 20}, {-0.001, 20}}
                                            << int(TourStop::Approaching) << "Distância:\n111 metros\n"
                                            << true << 3;
    }
    void stopPhases()
    {
        QFETCH(QList<Fix>, fixes);
        QFETCH(int, phase);
        QFETCH(QString, distanceText);
        QFETCH(bool, watching);
        QFETCH(int, checks);
        TourStop stop;
        // The item has to be set before start(), because a stop without a position does not begin
        // to watch.
        stop.setPlace(stopAt(0));
        QVERIFY(stop.hasPosition());
        // The argument tells whether location access is already denied; with true the stop would
        // not watch.
        stop.start(false);
        for (const Fix &fix : fixes)
            stop.positionUpdate(coordPlaces[0].latitude + fix.dLatitude, coordPlaces[0].longitude,
                                fix.accuracy);
        QCOMPARE(int(stop.phase()), phase);
        QCOMPARE(stop.distanceText(), distanceText);
        QCOMPARE(stop.watching(), watching);
        QCOMPARE(stop.geoCheckCount(), checks);
        // The content depends on the phase: address and transport on the way, the description
        // after arrival. No locale is set here, so the Portuguese "Chegou." also shows which one a
        // new stop uses.
        QCOMPARE(stop.content(),
                 phase == TourStop::Arrived
                     ? QStringLiteral("Chegou.")
                     : QStringLiteral("Endereço:\nRua do Rosário, 10\n\nTransporte:\nLinha 0.101\n"));
    }

    // What the stop reads from its item: the locale's texts, the item's own fields, the position.
    void stopReadsItsItem_data()
    {
        QTest::addColumn<QVariantMap>("item");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("hasPosition");
        QTest::addColumn<int>("stopIndex");
        QTest::newRow("stop 0 in Portuguese") << stopAt(0) << "pt_BR"
                                              << "Praça"
                                              << "Endereço:\nRua do Rosário, 10\n\nTransporte:\nLinha 0.101\n"
                                              << true << 0;
        // The headings "Endereço" and "Transporte" stay Portuguese in the English locale; what the
        // locale changes here is the title.
        QTest::newRow("stop 3 in English") << stopAt(3) << "en_US"
                                           << "Square"
                                           << "Endereço:\nRua do Rosário, 10\n\nTransporte:\nLinha 0.101\n"
                                           << true << 3;
        // There is no fallback to another language: the title is empty, while the address and
        // transport lines remain because they belong to the item itself.
        QTest::newRow("a locale the item lacks")
            << stopAt(0) << "es_ES"
            << "" << QString("Endereço:\nRua do Rosário, 10\n\nTransporte:\nLinha 0.101\n") << true << 0;
        // An empty entry in the list gives no blank line, and a missing address takes its heading
        // and the separating blank line with it.
        QVariantMap noLines = stopAt(1);
        noLines.insert("transportes", QVariantMap{{"transporte", QVariantList{"A", "", "B"}}});
        noLines.remove("endereco");
        QTest::newRow("several lines, no address") << noLines << "pt_BR"
                                                   << "Praça"
                                                   << "Transporte:\nA\nB\n"
                                                   << true << 1;
        // "0" is a readable number, yet a zero latitude counts as having no position, so the stop
        // has no index either.
        QTest::newRow("zero latitude") << stopItem("0", "-47.9") << "pt_BR"
                                       << "Praça"
                                       << "Endereço:\nRua do Rosário, 10\n\nTransporte:\nLinha 0.101\n"
                                       << false << -1;
        QTest::newRow("unreadable longitude") << stopItem("-15.78", "oeste") << "pt_BR"
                                              << "Praça"
                                              << "Endereço:\nRua do Rosário, 10\n\nTransporte:\nLinha 0.101\n"
                                              << false << -1;
        QTest::newRow("empty item") << QVariantMap{} << "pt_BR"
                                    << ""
                                    << "" << false << -1;
        // A usable position that matches none of the built-in stops gives index -1. Such a stop is
        // still watched, as the last check of the test shows.
        QTest::newRow("somewhere else") << stopItem("-15.70000", "-47.90000") << "pt_BR"
                                        << "Praça"
                                        << "Endereço:\nRua do Rosário, 10\n\nTransporte:\nLinha 0.101\n"
                                        << true << -1;
    }
    void stopReadsItsItem()
    {
        QFETCH(QVariantMap, item);
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(bool, hasPosition);
        QFETCH(int, stopIndex);
        TourStop stop;
        stop.setLocale(locale);
        stop.setPlace(item);
        QCOMPARE(stop.title(), title);
        QCOMPARE(stop.content(), content);
        QCOMPARE(stop.hasPosition(), hasPosition);
        QCOMPARE(stop.stopIndex(), stopIndex);
        // a stop without a position is never watched
        stop.start(false);
        QCOMPARE(stop.watching(), hasPosition);
    }

    // A check-in counts only at the current stop while the tour is not over, before or after arrival.
    void checkIn_data()
    {
        // stop picks the item that is shown, step is how far the tour has come, and after is what
        // checkIn must return.
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("arrived");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("caption");
        QTest::newRow("current stop after arrival") << 0 << 0 << true << 1 << "Próxima Atração";
        QTest::newRow("current stop before arrival") << 2 << 2 << false << 3 << "Próxima Atração";
        // The returned step equals stopCount, which marks the whole tour as done and changes the
        // caption of the button.
        QTest::newRow("the last stop") << 4 << 4 << true << 5 << "Finalizar Passeio";
        QTest::newRow("a later stop") << 2 << 0 << true << 0 << "";
        QTest::newRow("an earlier stop") << 0 << 3 << true << 3 << "";
        // At step 5 no stop is current any more, so even the last stop refuses and the step is
        // handed back unchanged.
        QTest::newRow("tour finished") << 4 << 5 << true << 5 << "";
        QTest::newRow("step out of range") << 0 << -1 << true << -1 << "";
    }
    void checkIn()
    {
        QFETCH(int, stop);
        QFETCH(int, step);
        QFETCH(bool, arrived);
        QFETCH(int, after);
        QFETCH(QString, caption);
        TourStop tour;
        tour.setPlace(stopAt(stop));
        tour.start(false);
        if (arrived) {
            // The same fix is sent twice because the first update is counted but not used.
            tour.positionUpdate(coordPlaces[stop].latitude, coordPlaces[stop].longitude, 5);
            tour.positionUpdate(coordPlaces[stop].latitude, coordPlaces[stop].longitude, 5);
            QCOMPARE(tour.phase(), TourStop::Arrived);
        }
        // An accepted check-in returns step + 1 and a refused one returns step itself, so
        // comparing the two is how the test tells them apart.
        QCOMPARE(tour.checkIn(step), after);
        const bool counted = after != step;
        // A refusal leaves the phase as it was, whether the visitor had arrived or not.
        QCOMPARE(tour.phase(),
                 counted       ? TourStop::CheckedIn
                     : arrived ? TourStop::Arrived
                               : TourStop::Locating);
        QCOMPARE(tour.nextCaption(), caption);
        if (counted) {
            // Checking in ends the watch and shows the description even when no position ever
            // confirmed the arrival, as in the row for stop 2.
            QVERIFY(!tour.watching());
            QCOMPARE(tour.content(), QStringLiteral("Chegou."));
            QCOMPARE(tour.checkIn(after), after); // once only
            QCOMPARE(tour.lastStop(), after == stopCount);
        }
    }

    void finishEndsOnlyTheLastStop()
    {
        TourStop tour;
        tour.setPlace(stopAt(1));
        // Without a check-in, finish() does nothing and the stop stays at Locating.
        tour.finish();
        QCOMPARE(tour.phase(), TourStop::Locating);
        QCOMPARE(tour.checkIn(1), 2);
        tour.finish(); // not the tour's last check-in
        QCOMPARE(tour.phase(), TourStop::CheckedIn);

        TourStop last;
        last.setPlace(stopAt(4));
        // start() is not called in this test: a check-in depends on the item and the step, not on
        // a running watch.
        QCOMPARE(last.checkIn(4), 5);
        last.finish();
        QCOMPARE(last.phase(), TourStop::Finished);
        // From here on the texts are the tour's closing ones and the picture is the welcome photo;
        // nothing is taken from the item any more.
        QCOMPARE(last.title(), QStringLiteral("Fim do Passeio!"));
        QCOMPARE(last.content(), QStringLiteral("Obrigado por visitar Valmira! Até a próxima!"));
        QCOMPARE(last.photo(), GuidedTour::welcomePhoto());
        QCOMPARE(last.nextCaption(), QString());
    }

    void denialEndsTheWatch()
    {
        TourStop tour;
        tour.setPlace(stopAt(0));
        // The spy must exist before start() to catch a change. It listens to this stop alone, so
        // the changes of the second one do not enter the count at the end.
        QSignalSpy watching(&tour, &TourStop::watchingChanged);
        tour.start(true); // denied before opening: never watches
        QVERIFY(!tour.watching());
        QVERIFY(tour.denied());
        // An update that comes while the stop is not watching is dropped before it is counted.
        tour.positionUpdate(coordPlaces[0].latitude, coordPlaces[0].longitude, 5);
        QCOMPARE(tour.geoCheckCount(), 0);

        TourStop other;
        other.setPlace(stopAt(0));
        other.start(false);
        QVERIFY(other.watching());
        other.accessChanged(true);
        QVERIFY(!other.watching());
        other.accessChanged(false); // a new grant does not restart it
        QVERIFY(!other.watching());
        // A new grant clears the denied flag, although the watch stays off.
        QVERIFY(!other.denied());
        other.positionUpdate(coordPlaces[0].latitude, coordPlaces[0].longitude, 5);
        QCOMPARE(other.geoCheckCount(), 0);
        QCOMPARE(watching.size(), 0);
    }

    void stopMapLink()
    {
        TourStop tour;
        tour.setPlace(stopAt(0));
        QCOMPARE(tour.mapLink(), QString::fromUtf8(Settings::mapsHost) + "/maps/@-15.7835,-47.912,16z");
        // The photo comes from the Portuguese part of the item, again without a locale having been
        // set.
        QCOMPARE(tour.photo(), QStringLiteral("../assets/img/fotos/p.jpg"));
    }

    // The recorded walk: well-formed sentences, one fix a second, passing every stop in tour order
    // and lingering at each long enough to check in.
    void recordedWalkIsWellFormed()
    {
        const QByteArray log = readLog();
        QVERIFY2(!log.isEmpty(), "the recorded walk is not packaged");
        // Trimming first removes the final newline, which would otherwise leave an empty last line
        // that fails the '$' check.
        const QList<QByteArray> lines = log.trimmed().split('\n');
        int gga = 0, rmc = 0;
        QString lastTime;
        for (QByteArray line : lines) {
            // Also drops a carriage return, so both kinds of line ending pass the length check on
            // the checksum.
            line = line.trimmed();
            QVERIFY2(line.startsWith('$'), line.constData());
            // The star must be third from the end, leaving exactly two characters for the
            // checksum.
            const qsizetype star = line.lastIndexOf('*');
            QVERIFY2(star > 0 && star == line.size() - 3, line.constData());
            // An NMEA checksum is the XOR of the bytes between '$' and '*', neither of them
            // included.
            quint8 sum = 0;
            for (qsizetype i = 1; i < star; ++i)
                sum ^= quint8(line[i]);
            // A sum below 16 prints as one digit, so 10 becomes "a", is padded to "0a" and
            // compared as "0A".
            QCOMPARE(line.mid(star + 1).toUpper(),
                     QByteArray::number(sum, 16).rightJustified(2, '0').toUpper());
            const QStringList f = QString::fromLatin1(line.left(star)).split(QLatin1Char(','));
            if (f[0] == QLatin1String("$GPGGA")) {
                ++gga;
                QCOMPARE(f.size(), 15);
                // Comparing as text works because the times have a fixed width with leading zeros.
                // Equal times fail, and so would a walk that passes midnight.
                QVERIFY2(f[1] > lastTime || lastTime.isEmpty(), "times increase");
                lastTime = f[1];
                // Qt's reader: accuracy = 2 x HDOP x user-equivalent range error (5 m)
                const double accuracy = 2 * f[8].toDouble() * 5;
                // With the factor of 10, HDOP must lie between 0.5 and 1.5. That keeps every fix
                // far below the limit of 150 at which a stop would ignore it.
                QVERIFY2(accuracy >= 5 && accuracy <= 15, qPrintable(f[8]));
            } else {
                QCOMPARE(f[0], QStringLiteral("$GPRMC"));
                ++rmc;
                QCOMPARE(f[1], lastTime); // paired with the fix before it
                // A marks a valid fix in this sentence.
                QCOMPARE(f[2], QStringLiteral("A"));
                // Day, month and year with two digits each. The GGA sentence has a time but no
                // date, so this field is the source of the day that recordedWalkReadsAsPositions
                // expects; change both together.
                QCOMPARE(f[9], QStringLiteral("150626"));
            }
        }
        QCOMPARE(gga, rmc);
        QVERIFY(gga > 300);
    }

    void recordedWalkVisitsEveryStop()
    {
        // If the log is missing, this gives one empty line that matches no sentence, and the check
        // for an empty track then fails.
        const QList<QByteArray> lines = readLog().trimmed().split('\n');
        QList<GuidedTour::Coordinate> track;
        for (const QByteArray &line : lines) {
            const QStringList f = QString::fromLatin1(line.trimmed()).split(QLatin1Char(','));
            if (f[0] == QLatin1String("$GPGGA"))
                track.append({nmeaDegrees(f[2], f[3], 2), nmeaDegrees(f[4], f[5], 3)});
        }
        QVERIFY(!track.isEmpty());
        const double start = distanceBetween2Points(track[0].latitude, track[0].longitude,
                                                    coordPlaces[0].latitude, coordPlaces[0].longitude);
        // The walk has to begin well outside the arrival radius of 50 m, so that a replay shows
        // the approach before the first arrival.
        QVERIFY2(start > 300 && start < 500, qPrintable(QString::number(start)));
        // Carries over from stop to stop, which is what enforces the order: a later stop is
        // searched for only after the fix that left the one before.
        qsizetype from = 0;
        for (int stop = 0; stop < stopCount; ++stop) {
            // the first fix near this stop comes after the stay at the one before
            qsizetype near = -1;
            // Counts fixes, which are a second apart, so it can be read as seconds.
            int stay = 0;
            for (qsizetype i = from; i < track.size(); ++i) {
                const double d
                    = distanceBetween2Points(track[i].latitude, track[i].longitude,
                                             coordPlaces[stop].latitude, coordPlaces[stop].longitude);
                // Two limits are used: within 15 m a fix adds to the stay, and between 15 and 20 m
                // it keeps the visit open without adding. Distances are whole metres, so 15.4 m
                // still counts as 15.
                if (d <= 20) {
                    if (near < 0)
                        near = i;
                    if (d <= 15)
                        ++stay;
                } else if (near >= 0) {
                    // The first fix beyond 20 m ends the visit. A short pass followed by a return
                    // would therefore fail the check on the stay, even if the return were long
                    // enough.
                    from = i;
                    break;
                }
            }
            QVERIFY2(near >= 0, qPrintable(QStringLiteral("stop %1 never reached").arg(stop)));
            QVERIFY2(stay >= 30, qPrintable(QStringLiteral("stop %1: %2 s within 15 m").arg(stop).arg(stay)));
        }
        // walking pace between fixes: no jumps
        for (qsizetype i = 1; i < track.size(); ++i) {
            const double step = distanceBetween2Points(track[i - 1].latitude, track[i - 1].longitude,
                                                       track[i].latitude, track[i].longitude);
            QVERIFY2(step <= 20, qPrintable(QStringLiteral("fix %1 jumps %2 m").arg(i).arg(step)));
        }
    }

    // Qt's own reader takes the log as the desktop's location service does, accuracy from HDOP.
    void recordedWalkReadsAsPositions()
    {
        const QList<QByteArray> lines = readLog().trimmed().split('\n');
        QVERIFY(lines.size() >= 4);
        // Two GGA and RMC pairs, enough for the reader to join a position with its date. The
        // buffer works on this array by pointer, so the array has to outlive it.
        QByteArray head = lines[0] + '\n' + lines[1] + '\n' + lines[2] + '\n' + lines[3] + '\n';
        QBuffer buffer(&head);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // Simulation mode replays the sentences at the pace of their own times instead of taking
        // them as live data.
        QNmeaPositionInfoSource source(QNmeaPositionInfoSource::SimulationMode);
        // Without this value the reader cannot turn HDOP into metres, and the accuracy attribute
        // checked below would be absent.
        source.setUserEquivalentRangeError(5.0);
        source.setDevice(&buffer);
        // Connected before the updates start, so the first position cannot be missed. The
        // positions arrive through the event loop, which the wait below keeps running.
        QSignalSpy spy(&source, &QGeoPositionInfoSource::positionUpdated);
        source.startUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(spy.size() >= 1, 5000);
        const QGeoPositionInfo info = spy.first().first().value<QGeoPositionInfo>();
        QVERIFY(info.isValid());
        QVERIFY(info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy));
        const double accuracy = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
        QVERIFY2(accuracy >= 5 && accuracy <= 15, qPrintable(QString::number(accuracy)));
        // The first line is a GGA sentence, so fields 2 and 3 are its latitude and hemisphere.
        // This checks nmeaDegrees against Qt's own conversion.
        const QStringList f = QString::fromLatin1(lines[0]).split(QLatin1Char(','));
        QCOMPARE(info.coordinate().latitude(), nmeaDegrees(f[2], f[3], 2));
        QCOMPARE(info.timestamp().date(), QDate(2026, 6, 15));
    }
};

QTEST_MAIN(TestGuidedTour)
#include "tst_guidedtour.moc"
