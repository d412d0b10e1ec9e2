// The composition root: the application object, the real platform services, and the main window.
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QtWebView>
#include <unistd.h>

#include "app/Orlavia.h"
#include "platform/RealPlatform.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)

int main(int argc, char *argv[])
{
    // Chromium refuses to run as root without this; the app's users are not root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Orlavia"));
    QGuiApplication::setOrganizationName(QStringLiteral("Lusca"));

    SystemUrlOpener urlOpener;
    QtWebViewService webViews;
    // On a desktop without a positioning device the visitor walks a recorded tour of the city.
    QtLocationService location(QStringLiteral(":/Orlavia/qml/assets/nmea/visita_guiada.nmea"));
    QtAudioPlayer audio;
    QNetworkAccessManager network;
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
    engine.addImportPath(QStringLiteral("qrc:/"));
    app.setEngine(&engine);
    const bool selfTest = application.arguments().contains(QStringLiteral("--self-test"));
    engine.setInitialProperties({{QStringLiteral("selfTest"), selfTest}});
    engine.load(QUrl(QStringLiteral("qrc:/Orlavia/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return application.exec();
}
