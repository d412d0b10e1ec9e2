// The build settings: typed, overridable for a test's run, and the same values by name.
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtTest>

#include "Settings.h"
#include "app/BuildSettings.h"

// Checks that a build setting gives the same value however it is reached: as the constant in
// Settings, as a property read through the meta-object, by name through setting(), and from QML.
// An override set on a BuildSettings object has to show in the property and in the lookup by name
// alike. The _data slots supply the rows that the slot of the same name fetches. Tests that set
// overrides do so on an object of their own, so no override is carried from row to row. The plugin
// import links in the static QML module that the QML test loads by name.
Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)

class TestBuildSettings : public QObject
{
    Q_OBJECT
private slots:
    void typedAndByNameAgree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("compiledIn");
        QTest::newRow("mapsHost") << "mapsHost" << Settings::mapsHost;
        QTest::newRow("cityLat") << "cityLat" << Settings::cityLat;
        QTest::newRow("cityLon") << "cityLon" << Settings::cityLon;
        QTest::newRow("bikeCenter") << "bikeCenter" << Settings::bikeCenter;
        QTest::newRow("bikeNetworkKmz") << "bikeNetworkKmz" << Settings::bikeNetworkKmz;
        QTest::newRow("bikeCentralKml") << "bikeCentralKml" << Settings::bikeCentralKml;
        QTest::newRow("taxiSearch") << "taxiSearch" << Settings::taxiSearch;
        QTest::newRow("storeGoogle") << "storeGoogle" << Settings::storeGoogle;
        QTest::newRow("storeApple") << "storeApple" << Settings::storeApple;
        QTest::newRow("contentHost") << "contentHost" << Settings::contentHost;
        QTest::newRow("tourismSite") << "tourismSite" << Settings::tourismSite;
        QTest::newRow("quoteHost") << "quoteHost" << Settings::quoteHost;
        QTest::newRow("quoteEnvHost") << "quoteEnvHost" << Settings::quoteEnvHost;
        QTest::newRow("videoHost") << "videoHost" << Settings::videoHost;
    }
    void typedAndByNameAgree()
    {
        QFETCH(QString, name);
        QFETCH(QString, compiledIn);
        BuildSettings settings;
        // indexOfProperty() gives -1 for a name that is no property, and property(-1) is an
        // invalid QMetaProperty, so a mistyped row stops at the isValid() check below.
        const QMetaProperty property
            = settings.metaObject()->property(settings.metaObject()->indexOfProperty(name.toUtf8()));
        QVERIFY(property.isValid());
        // A constant property has no change signal for QML bindings to follow, so an override has
        // to be in place before a binding first reads the value.
        QVERIFY(property.isConstant());
        // An unknown name reads as an empty string, so an empty constant could match a failed
        // lookup and pass the comparisons below.
        QVERIFY(!compiledIn.isEmpty());
        QCOMPARE(property.read(&settings).toString(), compiledIn);
        QCOMPARE(settings.setting(name), compiledIn);

        // a test's override reaches both ways of reading, until the overrides are cleared
        settings.setOverride(name, QStringLiteral("http://127.0.0.1:8000"));
        QCOMPARE(property.read(&settings).toString(), QStringLiteral("http://127.0.0.1:8000"));
        QCOMPARE(settings.setting(name), QStringLiteral("http://127.0.0.1:8000"));
        settings.clearOverrides();
        QCOMPARE(property.read(&settings).toString(), compiledIn);
    }

    void everyPropertyIsASettingOfTheTable()
    {
        // a property added without a row above would go untested
        const QMetaObject &meta = BuildSettings::staticMetaObject;
        QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 18);
    }

    void unknownNamesWarn_data()
    {
        QTest::addColumn<QString>("name");
        // Differs from quoteHost only in the case of one letter, so the lookup has to be
        // case-sensitive.
        QTest::newRow("misspelt") << "quotehost";
        QTest::newRow("empty") << "";
        // objectName is inherited from QObject and would be found by a plain meta-object lookup,
        // yet setting() has to refuse it.
        QTest::newRow("a QObject property is no setting") << "objectName";
    }
    void unknownNamesWarn()
    {
        QFETCH(QString, name);
        BuildSettings settings;
        // The expected message has to be registered before the call that logs it, and the test
        // fails if it never comes. The match is exact: for the empty name the text ends with the
        // space after "setting".
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("orlavia: no build setting ") + name));
        QCOMPARE(settings.setting(name), QString());
    }

    void anOverriddenUnknownNameIsKept()
    {
        // the harness may hand a setting the build does not have yet; the screen asking for it by
        // name gets the test's value
        BuildSettings settings;
        // The same lookup without an override would warn and return an empty string, as in
        // unknownNamesWarn().
        settings.setOverride(QStringLiteral("updateHost"), QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(settings.setting(QStringLiteral("updateHost")), QStringLiteral("http://127.0.0.1:1"));
    }

    void qmlReadsTheAppsSettings()
    {
        // Declared before the engine so that it is destroyed after it, as the QML side reads from
        // this object.
        BuildSettings appSettings; // the first one made is the app's
        appSettings.setOverride(QStringLiteral("quoteHost"), QStringLiteral("http://127.0.0.1:9"));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Orlavia\nQtObject {\n"
                          "    property string quote: BuildSettings.quoteHost\n"
                          "    property string site: BuildSettings.tourismSite\n"
                          "    property string byName: BuildSettings.setting(\"quoteHost\")\n}\n",
                          QUrl(QStringLiteral("qrc:/probe.qml")));
        // Creating the object evaluates its bindings, which is why the override is set earlier. On
        // a QML error create() returns null and the next line reports the component's errors.
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("quote").toString(), QStringLiteral("http://127.0.0.1:9"));
        // Not overridden, so the compiled value shows: an override touches only the name it was
        // set for.
        QCOMPARE(probe->property("site").toString(), QString::fromUtf8(Settings::tourismSite));
        QCOMPARE(probe->property("byName").toString(), QStringLiteral("http://127.0.0.1:9"));
    }
};

QTEST_MAIN(TestBuildSettings)
#include "tst_buildsettings.moc"
