// The open web maps: one screen per map, and disposal of its web view.
#include <QSignalSpy>
#include <QtTest>

#include "Fakes.h"
#include "app/WebMaps.h"

// Checks that the registry maps a view name to its map, holds at most one screen per map, and lets
// go of a screen when it is disposed of or destroyed. Plain QObjects stand in for the screens,
// each carrying its web view in a "webView" property, and a fake service makes the views. The
// signal spies count the changes, so calls that should have no effect are shown to be silent.
class TestWebMapRegistry : public QObject
{
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("map"); // -1: none
        QTest::newRow("city map") << "mapaView" << int(WebMaps::CityMap);
        QTest::newRow("bike paths") << "cicloviaView" << int(WebMaps::BikePaths);
        QTest::newRow("taxi") << "taxiView" << int(WebMaps::Taxi);
        QTest::newRow("unknown") << "currentView" << -1;
        QTest::newRow("case matters") << "MapaView" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(int, map);
        const auto found = WebMaps::fromName(name);
        // An unknown name yields an empty result, which is turned into -1 to fit the int column.
        QCOMPARE(found ? int(*found) : -1, map);
    }

    void eachMapHoldsItsOwnScreen()
    {
        WebMaps maps;
        QSignalSpy changed(&maps, &WebMaps::screenChanged);
        QObject city, bikes;
        maps.setScreen(WebMaps::CityMap, &city);
        maps.setScreen(WebMaps::BikePaths, &bikes);
        maps.setScreen(WebMaps::BikePaths, &bikes); // the same again tells nothing
        // Three calls, two signals: the repeated screen is not reported.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).value<WebMaps::Map>(), WebMaps::CityMap);
        QCOMPARE(changed.at(1).at(0).value<WebMaps::Map>(), WebMaps::BikePaths);
        QCOMPARE(maps.screen(WebMaps::CityMap), &city);
        QCOMPARE(maps.screen(WebMaps::BikePaths), &bikes);
        QCOMPARE(maps.screen(WebMaps::Taxi), nullptr);
        // a map that is no kind of ours is ignored
        maps.setScreen(WebMaps::Map(7), &city);
        // Reading with an invalid map gives null as well, and the count below confirms that
        // neither the refused screen nor the refused disposal sent a signal.
        QCOMPARE(maps.screen(WebMaps::Map(7)), nullptr);
        maps.dispose(WebMaps::Map(-1));
        QCOMPARE(changed.size(), 2);
    }

    void aDestroyedScreenIsNoLongerHeld()
    {
        WebMaps maps;
        auto *screen = new QObject;
        maps.setScreen(WebMaps::Taxi, screen);
        // Deleted while still registered. The registry must forget the pointer by itself, as
        // nobody tells it through setScreen or dispose.
        delete screen;
        QCOMPARE(maps.screen(WebMaps::Taxi), nullptr);
        maps.dispose(WebMaps::Taxi); // nothing left to dispose
    }

    void disposalTakesTheViewOffTheStage()
    {
        WebMaps maps;
        FakeWebViewService service;
        QObject taxi, city;
        EmbeddedWebView *view = service.create(&taxi, nullptr);
        view->attach();
        // Stored as a QObject pointer, the same type that is read back after disposal; a QVariant
        // holding another pointer type might not convert.
        taxi.setProperty("webView", QVariant::fromValue<QObject *>(view));
        EmbeddedWebView *cityView = service.create(&city, nullptr);
        cityView->attach();
        city.setProperty("webView", QVariant::fromValue<QObject *>(cityView));
        maps.setScreen(WebMaps::Taxi, &taxi);
        maps.setScreen(WebMaps::CityMap, &city);
        // Created after both screens are set, so the single signal counted below belongs to the
        // disposal alone.
        QSignalSpy changed(&maps, &WebMaps::screenChanged);

        maps.dispose(WebMaps::Taxi);
        QVERIFY(view->disposed());
        QVERIFY(!view->attached());
        // The screen itself lives on, so its property has to be emptied or it would keep pointing
        // at a disposed view.
        QVERIFY(!taxi.property("webView").value<QObject *>());
        QCOMPARE(maps.screen(WebMaps::Taxi), nullptr);
        QCOMPARE(changed.size(), 1);
        // the other maps stay as they are
        QVERIFY(!cityView->disposed());
        QCOMPARE(maps.screen(WebMaps::CityMap), &city);
    }

    void aScreenWithoutAViewIsStillReleased()
    {
        WebMaps maps;
        QObject screen; // its page never loaded
        maps.setScreen(WebMaps::BikePaths, &screen);
        // There is no "webView" property to find here, and the screen must be released all the
        // same.
        maps.dispose(WebMaps::BikePaths);
        QCOMPARE(maps.screen(WebMaps::BikePaths), nullptr);
    }
};

QTEST_MAIN(TestWebMapRegistry)
#include "tst_webmapregistry.moc"
