// Positions read from map links, and distances between them.
#include <QtTest>

#include "map/LinkPosition.h"

// Checks that a position is read from a map link only when it is complete, plainly written and in
// range, and that distances on the globe come out right in both directions. Each test runs once
// for each row of the _data function of the same name. The link rows carry an optional point,
// empty where the link must give no position, and this declaration lets that type be the type of a
// test column.
Q_DECLARE_METATYPE(std::optional<GeoPoint>)

class TestLinkPosition : public QObject
{
    Q_OBJECT
private slots:
    void position_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<std::optional<GeoPoint>>("expected");
        const std::optional<GeoPoint> none;
        // A value streamed into a row must have exactly the type of its column, so both this
        // helper and the variable above give a full std::optional<GeoPoint>; a bare GeoPoint or
        // std::nullopt would not match.
        auto at = [](double lat, double lon) { return std::optional<GeoPoint>(GeoPoint{lat, lon}); };

        QTest::newRow("place form with zoom")
            << "https://www.google.com/maps/place/Catedral+de+Santa+Luzia/@-15.7872,-47.9085,17z"
            << at(-15.7872, -47.9085);
        QTest::newRow("place form, encoded name")
            << "https://www.google.com/maps/place/Pra%C3%A7a+dos+Tr%C3%AAs+Sinos/@-15.7835,-47.9120,17z"
            << at(-15.7835, -47.9120);
        QTest::newRow("place form ends the link")
            << "https://m.example/maps/@-15.7,-47.9" << at(-15.7, -47.9);
        QTest::newRow("place form, query after")
            << "https://m.example/maps/@-15.7,-47.9?hl=pt" << at(-15.7, -47.9);
        QTest::newRow("loc form") << "https://maps.google.com/maps?q=loc:-15.8711,-47.9186"
                                  << at(-15.8711, -47.9186);
        QTest::newRow("loc form, more parameters")
            << "https://m.example/maps?q=loc:-15.87,-47.91&z=15" << at(-15.87, -47.91);
        // A plus sign may end the longitude, while letters directly after it, as in the "letters
        // after" row, make the link give nothing.
        QTest::newRow("loc form, label after")
            << "https://m.example/maps?q=loc:-15.87,-47.91+(Centro)" << at(-15.87, -47.91);
        // "loc:" counts at the very start of the text or after a mark such as "=", but not as the
        // tail of a longer word: see "aloc:" below.
        QTest::newRow("loc at the start") << "loc:1.5,2.25" << at(1.5, 2.25);
        QTest::newRow("positive signs and integers") << "https://m.example/@+15,+47,3z" << at(15, 47);
        QTest::newRow("northern and eastern")
            << "https://m.example/@48.8566,2.3522,12z" << at(48.8566, 2.3522);
        // The limits themselves are valid: -90 and 180 pass, while 91 and 180.5 below do not.
        QTest::newRow("limits") << "https://m.example/@-90,180" << at(-90, 180);
        // A link holding both forms is accepted because they agree. In the "two places" row the
        // latitudes are -15.7 and -15.8, and neither is preferred: the result is empty.
        QTest::newRow("both forms, same place")
            << "https://m.example/maps/@-15.7,-47.9,17z?q=loc:-15.7,-47.9" << at(-15.7, -47.9);

        QTest::newRow("empty") << "" << none;
        QTest::newRow("no position") << "https://www.google.com/maps/place/Museu" << none;
        QTest::newRow("search link") << "https://m.example/maps?q=Catedral+Valmira" << none;
        QTest::newRow("latitude only") << "https://m.example/maps/@-15.7872" << none;
        QTest::newRow("latitude and comma") << "https://m.example/maps/@-15.7872,z" << none;
        QTest::newRow("missing latitude") << "https://m.example/maps/@,-47.9" << none;
        QTest::newRow("loc without numbers") << "https://m.example/maps?q=loc:" << none;
        QTest::newRow("latitude beyond 90") << "https://m.example/@91,10" << none;
        QTest::newRow("longitude beyond 180") << "https://m.example/@10,180.5" << none;
        // As a floating-point number 1e1 is 10, a latitude within range, so this row fails if the
        // digits are simply handed to a general number parser.
        QTest::newRow("exponent") << "https://m.example/@1e1,10" << none;
        QTest::newRow("two points") << "https://m.example/@-15.7.8,-47.9" << none;
        QTest::newRow("sign alone") << "https://m.example/@-,-47.9" << none;
        QTest::newRow("double sign") << "https://m.example/@--15,-47.9" << none;
        QTest::newRow("dot without fraction") << "https://m.example/@-15.,-47.9" << none;
        QTest::newRow("leading dot") << "https://m.example/@.5,-47.9" << none;
        QTest::newRow("space inside") << "https://m.example/@-15. 7,-47.9" << none;
        QTest::newRow("letters after") << "https://m.example/@-15.7,-47.9abc" << none;
        // Here the numbers stand before the "@", as the user part of the address. Together with
        // the next row it pins down that a position follows "/@", not just any "@".
        QTest::newRow("user part is no position") << "https://-15.7,-47.9@m.example/maps" << none;
        QTest::newRow("at without slash") << "https://m.example/maps/x@-15.7,-47.9" << none;
        QTest::newRow("loc inside a word") << "https://m.example/maps?q=aloc:-15.7,-47.9" << none;
        // Fifteen followed by 400 zeros is beyond the largest double, about 1.8e308, and must end
        // as no position rather than as infinity.
        QTest::newRow("huge digits") << "https://m.example/@-15" + QString(400, u'0') + ",-47.9" << none;
        // Comparisons with NaN are false, so a range check that only asks whether the value is
        // below -90 or above 90 would let it through.
        QTest::newRow("NaN and infinity") << "https://m.example/@nan,inf" << none;
        QTest::newRow("two places") << "https://m.example/maps/@-15.7,-47.9?q=loc:-15.8,-47.9" << none;
        // The position near the start is well formed; the length of the link alone, over 5000
        // characters, must rule it out.
        QTest::newRow("too long") << "https://m.example/@-15.7,-47.9/" + QString(5000, u'a') << none;
        // The two escapes are the full-width digits 1 and 5. Unicode classes them as digits, so a
        // check such as QChar::isDigit would accept them; only ASCII digits may count.
        QTest::newRow("full-width digits") << QString::fromUtf8("https://m.example/@\uff11\uff15,10") << none;
    }
    void position()
    {
        QFETCH(QString, link);
        QFETCH(std::optional<GeoPoint>, expected);
        const auto got = linkPosition(link);
        // QCOMPARE leaves the function when it fails, so past this line both optionals are filled
        // or both are empty, and reading expected below is valid whenever got has a value.
        QCOMPARE(got.has_value(), expected.has_value());
        if (got) {
            QCOMPARE(got->lat, expected->lat);
            QCOMPARE(got->lon, expected->lon);
        }
    }

    void distance_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("same place") << -15.7835 << -47.912 << -15.7835 << -47.912 << 0.0 << 0.001;
        // One thousandth of a degree of latitude is about 111.2 m anywhere.
        QTest::newRow("north by 0.001 degree") << -15.7835 << -47.912 << -15.7825 << -47.912 << 111.19 << 0.1;
        // A degree of longitude shrinks with the cosine of the latitude.
        QTest::newRow("east at 60 degrees") << 60.0 << 10.0 << 60.0 << 11.0 << 55597.0 << 50.0;
        // About 411 m south and 374 m east, which combine to the 556 m expected.
        QTest::newRow("square to the cathedral")
            << -15.7835 << -47.912 << -15.7872 << -47.9085 << 556.0 << 5.0;
        // Half the circumference. Divided by pi it gives a radius of about 6371.009 km, and the
        // tolerance of 100 m leaves only some 32 m of play in that radius.
        QTest::newRow("antipodes") << 0.0 << 0.0 << 0.0 << 180.0 << 20015115.0 << 100.0;
    }
    void distance()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(double, metres);
        QFETCH(double, tolerance);
        const double there = distanceMetres({lat1, lon1}, {lat2, lon2});
        const double back = distanceMetres({lat2, lon2}, {lat1, lon1});
        // A NaN distance fails here as well, since NaN <= tolerance is false. The message shows
        // the distance that was computed.
        QVERIFY2(std::abs(there - metres) <= tolerance, qPrintable(QString::number(there)));
        // Swapping the points must not change the distance. QCOMPARE allows doubles only a tiny
        // relative difference, far tighter than the tolerance column.
        QCOMPARE(there, back);
    }
};

// No application object is created, so the functions under test must work without one.
QTEST_APPLESS_MAIN(TestLinkPosition)
#include "tst_linkposition.moc"
