// Where packaged files resolve: the app's resources or a test's folder.
#include <QTemporaryDir>
#include <QtTest>

#include "app/PackagePaths.h"

class TestPackagePaths : public QObject
{
    Q_OBJECT
private slots:
    void roots_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("root");
        QTest::newRow("empty is the app's own") << ""
                                                << ":/Orlavia/qml/";
        QTest::newRow("folder gets its slash") << "/tmp/pkg"
                                               << "/tmp/pkg/";
        QTest::newRow("folder with slash") << "/tmp/pkg/"
                                           << "/tmp/pkg/";
        QTest::newRow("file URL") << "file:///tmp/pkg"
                                  << "/tmp/pkg/";
        QTest::newRow("qrc URL") << "qrc:/Orlavia/qml"
                                 << ":/Orlavia/qml/";
    }
    void roots()
    {
        QFETCH(QString, given);
        QFETCH(QString, root);
        PackagePaths paths;
        QCOMPARE(paths.setRoot(given), root != PackagePaths::defaultRoot());
        QCOMPARE(paths.root(), root);
        QVERIFY(!paths.setRoot(given)); // the same again changes nothing
    }

    void locate_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("path");
        QTest::newRow("catalogue") << "dao/embaixadas.xml"
                                   << "/pkg/dao/embaixadas.xml";
        QTest::newRow("seen from a view") << "../assets/img/x.png"
                                          << "/pkg/assets/img/x.png";
        QTest::newRow("two levels up") << "../../assets/mp3/a.mp3"
                                       << "/pkg/assets/mp3/a.mp3";
        QTest::newRow("dot") << "./dao/a.xml"
                             << "/pkg/dao/a.xml";
        QTest::newRow("the root itself") << ""
                                         << "/pkg/";
    }
    void locate()
    {
        QFETCH(QString, relative);
        QFETCH(QString, path);
        PackagePaths paths;
        paths.setRoot(QStringLiteral("/pkg"));
        QCOMPARE(paths.locate(relative), path);
    }

    void assets()
    {
        PackagePaths paths;
        QCOMPARE(paths.asset(QString()), QString());
        QCOMPARE(paths.asset(QStringLiteral("https://host.example/a.png")),
                 QStringLiteral("https://host.example/a.png"));
        QCOMPARE(paths.asset(QStringLiteral("../assets/img/x.png")),
                 QStringLiteral("qrc:/Orlavia/qml/assets/img/x.png"));

        // a test's package serves what it has and leaves the rest to the app's own
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("assets/img")));
        QFile own(dir.filePath(QStringLiteral("assets/img/own.png")));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.close();
        paths.setRoot(dir.path());
        QCOMPARE(paths.asset(QStringLiteral("../assets/img/own.png")),
                 QUrl::fromLocalFile(dir.filePath(QStringLiteral("assets/img/own.png"))).toString());
        QCOMPARE(paths.asset(QStringLiteral("assets/img/other.png")),
                 QStringLiteral("qrc:/Orlavia/qml/assets/img/other.png"));
    }
};

QTEST_MAIN(TestPackagePaths)
#include "tst_packagepaths.moc"
