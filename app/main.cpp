// The composition root: the application object, the real platform services, and the main window.
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <cstdio>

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

} // namespace

int main(int argc, char *argv[])
{
    Startup::beforeApplication();
    QGuiApplication application(argc, argv);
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

    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&pictures);
    engine.addImportPath(QStringLiteral("qrc:/"));
    app.setEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Orlavia/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    // --self-test: the first frame is drawn, the app reports it with its peak memory and quits cleanly.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (window && application.arguments().contains(QStringLiteral("--self-test"))) {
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
