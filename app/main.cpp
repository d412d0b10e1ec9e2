// The composition root: the application object, the real platform services, and the main window.
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/Orlavia.h"
#include "app/Startup.h"
#include "net/NetworkCache.h"
#include "platform/RealPlatform.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)

namespace {

// The peak resident memory so far, as the kernel counts it ("VmHWM" in kB), or "?" where unknown.
QByteArray peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0);
        }
    }
    return "?";
}

void report(const char *moment)
{
    std::printf("orlavia: %s, VmHWM %s kB\n", moment, peakResidentKb().constData());
    std::fflush(stdout);
}

// Whether every picture in the item's tree has finished loading.
bool picturesLoaded(const QQuickItem *item)
{
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2 /* Loading */)
        return false;
    const auto children = item->childItems();
    return std::all_of(children.begin(), children.end(), picturesLoaded);
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root || root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// --self-test=home: reports the first frame, then the first frame with the language screen built
// and all its pictures loaded (under the splash, which holds for its own time), then taps Portuguese
// and reports the first frame of the home screen with all its pictures, and quits.
void reportToHome(QGuiApplication &application, QQuickWindow *window, Orlavia &app)
{
    auto stage = std::make_shared<int>(0);
    QObject::connect(window, &QQuickWindow::frameSwapped, &application, [&application, &app, stage] {
        QQuickItem *screen = app.stack() ? app.stack()->currentItem() : nullptr;
        if (*stage == 0) {
            report("first frame");
            *stage = 1;
        } else if (*stage == 1 && screen && findItem(screen, QStringLiteral("bt_portuguese"))
                   && picturesLoaded(screen)) {
            report("language screen drawn");
            *stage = 2;
            // The visitor's tap, as the button hands it on (the splash still holds taps back).
            QMetaObject::invokeMethod(findItem(screen, QStringLiteral("bt_portuguese")), "clicked",
                                      Qt::QueuedConnection);
        } else if (*stage == 2 && screen && !findItem(screen, QStringLiteral("bt_portuguese"))
                   && picturesLoaded(screen)) {
            report("home screen drawn");
            *stage = 3;
            application.quit();
        }
    });
}

} // namespace

int main(int argc, char *argv[])
{
    Startup::beforeApplication();
    QGuiApplication application(argc, argv);
    const Startup::FontConfigurationAhead fontConfiguration;
    QGuiApplication::setApplicationName(QStringLiteral("Orlavia"));
    QGuiApplication::setOrganizationName(QStringLiteral("Lusca"));

    SystemUrlOpener urlOpener;
    QtWebViewService webViews;
    // On a desktop without a positioning device the visitor walks a recorded tour of the city.
    QtLocationService location(QStringLiteral(":/Orlavia/qml/assets/nmea/visita_guiada.nmea"));
    QtAudioPlayer audio;
    QNetworkAccessManager network;
    network.setCache(NetworkCache::make(NetworkCache::folder(QStringLiteral("answers")),
                                        NetworkCache::answerBytes, &network));
    CachingNetworkFactory pictures(NetworkCache::folder(QStringLiteral("pictures")),
                                   NetworkCache::pictureBytes);
    ScreenDeviceFacts device;

    Platform platform;
    platform.urlOpener = &urlOpener;
    platform.webViews = &webViews;
    platform.location = &location;
    platform.audio = &audio;
    platform.network = &network;
    platform.device = &device;
    Orlavia app(platform);
    // Catalogue updates live in the app's data folder; the set to read is chosen before any screen.
    app.updates()->setFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             + QStringLiteral("/content"));

    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&pictures);
    engine.addImportPath(QStringLiteral("qrc:/"));
    app.setEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Orlavia/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    // --self-test: the first frame is drawn, the app reports it with its peak memory and quits cleanly.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (window && application.arguments().contains(QStringLiteral("--self-test=home")))
        reportToHome(application, window, app);
    else if (window && application.arguments().contains(QStringLiteral("--self-test"))) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &application,
            [&application] {
                std::printf("orlavia: first frame, VmHWM %s kB\n", peakResidentKb().constData());
                std::fflush(stdout);
                application.quit(); // before the rest of the app is built behind the splash
            },
            Qt::SingleShotConnection);
    }
    return application.exec();
}
