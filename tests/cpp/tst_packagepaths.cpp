// Where packaged files resolve: the app's resources or a test's folder.
#include <QTemporaryDir>
#include <QtTest>

#include "app/PackagePaths.h"

// Checks how PackagePaths turns a relative name from the catalogues or views into a path or URL.
// The roots, locate and media tests are table-driven: QtTest runs each once per row of its _data
// slot, and QFETCH reads the row's columns by name. Each test function builds its own
// PackagePaths, so no root carries over between rows. Files are made in a QTemporaryDir that is
// removed when the function returns, while buildMedia looks at the build's real media folder and
// resources.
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
        // QFile opens resources by the ":/" form and not by a qrc URL, so the root is kept in that
        // form.
        QTest::newRow("qrc URL") << "qrc:/Orlavia/qml"
                                 << ":/Orlavia/qml/";
    }
    void roots()
    {
        QFETCH(QString, given);
        QFETCH(QString, root);
        PackagePaths paths;
        // setRoot reports whether the root changed. A new object already has the default root, so
        // the empty and qrc rows expect false and the other three true.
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
        // A leading "../" is dropped, not climbed: ordinary path resolution from /pkg would give
        // /assets/img/x.png.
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
        // Unlike locate, which gives the root for an empty name, asset keeps it empty.
        QCOMPARE(paths.asset(QString()), QString());
        QCOMPARE(paths.asset(QStringLiteral("https://host.example/a.png")),
                 QStringLiteral("https://host.example/a.png"));
        QCOMPARE(paths.asset(QStringLiteral("../assets/img/x.png")),
                 QStringLiteral("qrc:/Orlavia/qml/assets/img/x.png"));

        // a test's package serves what it has and leaves the rest to the app's own
        QTemporaryDir dir;
        // QFile::open creates the file but not its folders, so they must exist first.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("assets/img")));
        QFile own(dir.filePath(QStringLiteral("assets/img/own.png")));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.close();
        paths.setRoot(dir.path());
        QCOMPARE(paths.asset(QStringLiteral("../assets/img/own.png")),
                 QUrl::fromLocalFile(dir.filePath(QStringLiteral("assets/img/own.png"))).toString());
        // other.png was never created in the temporary folder, so the answer falls back to the
        // resource URL.
        QCOMPARE(paths.asset(QStringLiteral("assets/img/other.png")),
                 QStringLiteral("qrc:/Orlavia/qml/assets/img/other.png"));
    }

    // What the app's resources do not hold comes from the media folder, by the same relative path;
    // what they hold, and what neither has, stays as it was.
    void media_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("beside");
        QTest::newRow("a photo") << ""
                                 << "../assets/img/fotos/praca.jpg" << true;
        QTest::newRow("a recording, two levels up") << ""
                                                    << "../../assets/mp3/frase.mp3" << true;
        QTest::newRow("in the resources") << ""
                                          << "assets/img/icons/appbar.star.png" << false;
        QTest::newRow("in neither") << ""
                                    << "assets/img/fotos/none.jpg" << false;
        // The pkg folder is made but left empty, so the lookup has to go past both the package and
        // the resources to reach the photo in media.
        QTest::newRow("a test package without it") << "pkg"
                                                   << "assets/img/fotos/praca.jpg" << true;
    }
    void media()
    {
        QFETCH(QString, root);
        QFETCH(QString, path);
        QFETCH(bool, beside);
        QTemporaryDir dir;
        for (const char *file : {"media/assets/img/fotos/praca.jpg", "media/assets/mp3/frase.mp3"}) {
            // QFileInfo::path() cuts off the file name, so mkpath makes only the folders above it.
            QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(QLatin1String(file))).path()));
            QFile f(dir.filePath(QLatin1String(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pkg")));
        PackagePaths paths;
        paths.setMediaFolder(dir.filePath(QStringLiteral("media")));
        if (!root.isEmpty())
            paths.setRoot(dir.filePath(root));
        // remove() edits in place and takes out every "../", hence the copy:
        // "../../assets/mp3/frase.mp3" becomes "assets/mp3/frase.mp3".
        const QString relative = QString(path).remove(QStringLiteral("../"));
        QCOMPARE(paths.asset(path),
                 beside ? QUrl::fromLocalFile(dir.filePath("media/" + relative)).toString()
                        : QStringLiteral("qrc:/Orlavia/qml/") + relative);
    }

    // The build has its media folder, with the photos and recordings the catalogues name.
    void buildMedia()
    {
        const QString folder = PackagePaths::defaultMediaFolder();
        QVERIFY(!folder.isEmpty());
        for (const char *file : {"assets/img/fotos/visita_guiada_boas_vindas.jpg", "assets/mp3/frase_001.mp3",
                                 "assets/img/splash/splash_screen_orlavia_480x800.jpg"}) {
            // The names are appended directly, so this also needs the folder to end in a slash.
            QVERIFY2(QFile::exists(folder + QLatin1String(file)), file);
            QVERIFY2(!QFile::exists(PackagePaths::defaultRoot() + QLatin1String(file)), file); // not twice
        }
    }
};

QTEST_MAIN(TestPackagePaths)
#include "tst_packagepaths.moc"
