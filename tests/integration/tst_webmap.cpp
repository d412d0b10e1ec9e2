// The real app with its real platform services under a display: the city map's page loads in the
// real web view from a server on 127.0.0.1, and the view goes with the screen. The web engine is not
// loaded before the first map (start-up does not pay for it), yet starts then.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <utility>

#include "app/Orlavia.h"
#include "app/Startup.h"
#include "platform/RealPlatform.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)

// The web view's load report: a QObject of the web view module whose header the app does not use;
// read through its properties while the signal is delivered (it lives only that long).
class QQuickWebViewLoadRequest;
Q_DECLARE_OPAQUE_POINTER(QQuickWebViewLoadRequest *)

class LoadWatch : public QObject
{
    Q_OBJECT
public:
    QList<QPair<int, QUrl>> reports; // status, url

public slots:
    void loadingChanged(QQuickWebViewLoadRequest *request)
    {
        const auto *object = reinterpret_cast<const QObject *>(request);
        reports.append({object->property("status").toInt(), object->property("url").toUrl()});
    }
};

namespace {

const QByteArray pageTitle = "Mapa de Valmira - teste";
const QByteArray pageBackground = "#cfe6bd";

// Answers every request with one small map page, and keeps the request lines. While held, requests
// wait for their answer, so the test can watch the view's load reports before the page arrives.
class MapServer : public QTcpServer
{
public:
    QList<QByteArray> requestLines;

    MapServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::destroyed, this, [this, socket] {
                    buffers.remove(socket);
                    waiting.removeAll(socket);
                });
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    QByteArray &seen = buffers[socket];
                    seen += socket->readAll();
                    if (!seen.contains("\r\n\r\n") || waiting.contains(socket))
                        return;
                    requestLines.append(seen.left(seen.indexOf("\r\n")));
                    if (held)
                        waiting.append(socket);
                    else
                        answer(socket);
                });
            }
        });
    }

    void release()
    {
        held = false;
        const QList<QTcpSocket *> sockets = std::exchange(waiting, {});
        for (QTcpSocket *socket : sockets)
            answer(socket);
    }

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray body = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + pageTitle
            + "</title></head><body style=\"background:" + pageBackground
            + "\"><h1>Valmira</h1></body></html>";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
        buffers.remove(socket);
    }

    bool held = true;
    QList<QTcpSocket *> waiting;
    QHash<QTcpSocket *, QByteArray> buffers;
};

bool webEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

QQuickItem *webViewOn(QQuickItem *stage)
{
    if (!stage)
        return nullptr;
    const auto children = stage->childItems();
    for (QQuickItem *child : children) {
        if (QByteArray(child->metaObject()->className()).contains("WebView"))
            return child;
    }
    return nullptr;
}

} // namespace

class tst_WebMap : public QObject
{
    Q_OBJECT

private slots:
    void cityMapLoadsInTheRealWebViewAndGoesWithItsScreen()
    {
        MapServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString mapsHost = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());

        SystemUrlOpener urlOpener;
        QtWebViewService webViews;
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
        engine.load(QUrl(QStringLiteral("qrc:/Orlavia/qml/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        QTRY_VERIFY(frames.count() > 0);
        QVERIFY2(!webEngineLoaded(), "the web engine was loaded before the first map");

        // The city map, its address on the stand-in host, pushed as the guide's menu pushes it.
        app.setLocale(QStringLiteral("pt_BR"));
        QVERIFY(app.push(QStringLiteral("HomeView")));
        const QString address = mapsHost + QStringLiteral("/maps/preview/@-15.7835,-47.9120,12z");
        QVERIFY(app.push(QStringLiteral("MapaWebView"), QVariantMap{{QStringLiteral("map"), address}}));
        QCOMPARE(app.stack()->property("depth").toInt(), 3);

        QPointer<QQuickItem> view;
        QTRY_VERIFY_WITH_TIMEOUT((view = webViewOn(app.stage())), 10000);
        QVERIFY(webEngineLoaded());
        LoadWatch loading;
        QVERIFY(connect(view.data(), SIGNAL(loadingChanged(QQuickWebViewLoadRequest *)), &loading,
                        SLOT(loadingChanged(QQuickWebViewLoadRequest *))));
        server.release();
        QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), QString::fromUtf8(pageTitle), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!view->property("loading").toBool(), 10000);
        QCOMPARE(view->property("loadProgress").toInt(), 100);
        QCOMPARE(view->property("url").toUrl(), QUrl(address));
        QVERIFY2(server.requestLines.value(0).startsWith("GET /maps/preview/@-15.7835,-47.9120,12z "),
                 server.requestLines.value(0).constData());
        constexpr int loadSucceeded = 2; // QQuickWebView::LoadSucceededStatus
        const bool succeeded = loading.reports.contains(qMakePair(loadSucceeded, QUrl(address)));
        QVERIFY2(succeeded, "no load of the map address succeeded");

        // The page moves onto the stage after the screen's wait, and the window shows it there; a
        // picture of it for the eye.
        QTRY_VERIFY_WITH_TIMEOUT(view->x() >= 0, 10000);
        const QPointF middle = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
        QImage shown;
        const auto pageShown = [&] {
            shown = window->grabWindow();
            return shown.pixelColor((middle * shown.devicePixelRatio()).toPoint())
                == QColor(QString::fromLatin1(pageBackground));
        };
        QTRY_VERIFY_WITH_TIMEOUT(pageShown(), 10000);
        const QByteArray shots = qgetenv("ORLAVIA_SHOTS");
        if (!shots.isEmpty())
            shown.save(QString::fromLocal8Bit(shots) + QStringLiteral("/webmap_real.png"));

        // Back: the map screen goes, and its web view with it.
        app.backButton();
        QTRY_COMPARE(app.stack()->property("depth").toInt(), 2);
        QTRY_VERIFY(view.isNull());
        QCOMPARE(webViewOn(app.stage()), nullptr);
    }
};

int main(int argc, char *argv[])
{
    Startup::beforeApplication();
    QGuiApplication application(argc, argv);
    tst_WebMap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webmap.moc"
