#pragma once
// The seams between the app and the system it runs on. The app reaches every platform service through
// one Platform registry; main.cpp fills it with the real implementations, the test runners with fakes.
#include <QObject>
#include <QQmlEngine>
#include <QRectF>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QQuickItem;

// Hands a URL to the system: browser, store, dialler ("tel:").
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl &url, const QString &windowName) = 0;
};

// A web page drawn above the app on the stage, placed by a viewport in stage pixels.
class EmbeddedWebView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the platform's web view service")
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
    Q_PROPERTY(QRectF viewport READ viewport NOTIFY viewportChanged)
    Q_PROPERTY(bool attached READ attached NOTIFY attachedChanged)
    Q_PROPERTY(bool disposed READ disposed NOTIFY disposedChanged)
    // How the last load went: the map screens show the page only once it has loaded.
    Q_PROPERTY(LoadState loadState READ loadState NOTIFY loadStateChanged)
public:
    enum LoadState { NotLoaded, Loading, Loaded, Failed };
    Q_ENUM(LoadState)
    using QObject::QObject;
    LoadState loadState() const { return m_loadState; }
    QString url() const { return m_url; }
    QRectF viewport() const { return m_viewport; }
    bool attached() const { return m_attached; }
    bool disposed() const { return m_disposed; }

    Q_INVOKABLE void attach();
    Q_INVOKABLE void detach();
    Q_INVOKABLE void setViewport(qreal x, qreal y, qreal width, qreal height);
    Q_INVOKABLE void load(const QString &url);
    Q_INVOKABLE void dispose();

public slots:
    // For implementations: the page loaded, or failed to.
    void reportLoad(bool ok);

signals:
    void loadStateChanged();
    void urlChanged();
    void viewportChanged();
    void attachedChanged();
    void disposedChanged();

protected:
    // Hooks for the platform implementation; the base class keeps the recorded state.
    virtual void doAttach() { }
    virtual void doDetach() { }
    virtual void doViewport() { }
    virtual void doLoad() { }
    virtual void doDispose() { }

private:
    QString m_url;
    QRectF m_viewport;
    bool m_attached = false;
    bool m_disposed = false;
    LoadState m_loadState = NotLoaded;
};

class WebViewService
{
public:
    virtual ~WebViewService() = default;
    // Creates a web view owned by owner (a screen); stage is the layer it is drawn on.
    virtual EmbeddedWebView *create(QObject *owner, QQuickItem *stage) = 0;
};

// A location watch. Accuracy is the horizontal accuracy in metres.
class LocationSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the platform's location service")
    Q_PROPERTY(int updateInterval READ updateInterval WRITE setUpdateInterval NOTIFY updateIntervalChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool denied READ denied NOTIFY deniedChanged)
public:
    using QObject::QObject;
    int updateInterval() const { return m_interval; }
    void setUpdateInterval(int ms);
    bool active() const { return m_active; }
    bool denied() const { return m_denied; }

    Q_INVOKABLE void startUpdates();
    Q_INVOKABLE void stopUpdates();

    // For implementations: report an update (ignored while stopped) or a change of access.
    void reportPosition(double latitude, double longitude, double accuracy);
    void reportDenied(bool denied);

signals:
    void positionUpdated(double latitude, double longitude, double accuracy);
    void updateIntervalChanged();
    void activeChanged();
    void deniedChanged();

protected:
    virtual void doStart() { }
    virtual void doStop() { }

private:
    int m_interval = 0;
    bool m_active = false;
    bool m_denied = false;
};

class LocationService
{
public:
    virtual ~LocationService() = default;
    virtual LocationSource *create(QObject *owner) = 0;
};

// Plays packaged recordings; path is a packaged file (resource or local file).
class AudioPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void play(const QUrl &source) = 0;
    virtual void stop() = 0;
signals:
    void finished();
};

class DeviceFacts
{
public:
    virtual ~DeviceFacts() = default;
    virtual qreal screenDpi() const = 0; // dots per inch the system reports
    virtual int densityClass() const = 0; // 120, 160, 240, 320, 480, 640
};

// The app's waits (timeouts, pauses), through which tests may shorten them.
class Timers
{
public:
    virtual ~Timers() = default;
    virtual int delay(int ms) const { return ms; }
};

// Handing a text to the visitor's other apps: the system's share sheet where the platform has one,
// otherwise the clipboard. True when a share sheet took it, false when it was copied.
class TextSharing
{
public:
    virtual ~TextSharing() = default;
    virtual bool share(const QString &text) = 0;
};

struct Platform
{
    UrlOpener *urlOpener = nullptr;
    WebViewService *webViews = nullptr;
    LocationService *location = nullptr;
    AudioPlayer *audio = nullptr;
    QNetworkAccessManager *network = nullptr;
    DeviceFacts *device = nullptr;
    Timers *timers = nullptr; // null: every wait as written
    TextSharing *sharing = nullptr; // null: the clipboard (ClipboardSharing)
};
