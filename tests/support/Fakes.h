#pragma once
// Recording fakes of the platform seams, and the `Fakes` singleton through which Qt Quick tests read
// what the app handed to the platform (opened URLs, web views, sounds) and drive it (positions, the
// end of a recording, device density).
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVariantList>
#include <cmath>

#include "platform/Platform.h"

class FakeUrlOpener : public UrlOpener
{
public:
    void open(const QUrl &url, const QString &windowName) override;
    QVariantList opened; // {url, window}
    std::function<void()> changed;
};

class FakeSharing : public TextSharing
{
public:
    bool share(const QString &text) override;
    QStringList shared;
    bool sheet = false; // whether the platform has a share sheet
    std::function<void()> changed;
};

class FakeWebView : public EmbeddedWebView
{
    Q_OBJECT
    Q_PROPERTY(QObject *owner READ owner CONSTANT)
public:
    FakeWebView(QObject *owner, QQuickItem *stage);
    ~FakeWebView() override;
    QObject *owner() const { return m_owner; }
    // What a load does: "loaded" at once (the default), "failed" at once, or "never" (a page that hangs
    // until the test finishes it with Fakes.finishWebLoads).
    static QString outcome;

protected:
    void doAttach() override;
    void doDetach() override;
    void doViewport() override;
    void doLoad() override;

private:
    void place();
    QPointer<QObject> m_owner;
    QPointer<QQuickItem> m_stage;
    QPointer<QQuickItem> m_item; // a stand-in drawn on the stage, so screenshots show where it is
};

class FakeWebViewService : public WebViewService
{
public:
    EmbeddedWebView *create(QObject *owner, QQuickItem *stage) override;
    QList<QPointer<FakeWebView>> views;
};

class FakeLocationSource : public LocationSource
{
    Q_OBJECT
public:
    using LocationSource::LocationSource;
};

class FakeLocationService : public LocationService
{
public:
    LocationSource *create(QObject *owner) override;
    QList<QPointer<LocationSource>> sources;
};

class FakeAudioPlayer : public AudioPlayer
{
    Q_OBJECT
public:
    using AudioPlayer::AudioPlayer;
    void play(const QUrl &source) override;
    void stop() override;
    QStringList played;
    int stops = 0;
    bool playing = false;
};

class FakeDeviceFacts : public DeviceFacts
{
public:
    qreal screenDpi() const override { return dpi; }
    int densityClass() const override { return density; }
    qreal dpi = 160;
    int density = 160;
};

// The app's waits scaled by the test (1: as written).
class FakeTimers : public Timers
{
public:
    int delay(int ms) const override { return int(std::lround(ms * scale)); }
    double scale = 1.0;
};

class Fakes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList openedUrls READ openedUrls NOTIFY changed)
    // Every text handed to the platform's share (the clipboard on the desktop), and whether the
    // platform offers a share sheet (false: the text is copied).
    Q_PROPERTY(QStringList sharedTexts READ sharedTexts NOTIFY changed)
    Q_PROPERTY(bool shareSheet READ shareSheet WRITE setShareSheet NOTIFY changed)
    Q_PROPERTY(QString lastUrl READ lastUrl NOTIFY changed)
    Q_PROPERTY(QVariantList webViews READ webViews NOTIFY changed)
    Q_PROPERTY(QVariantList liveWebViews READ liveWebViews NOTIFY changed)
    Q_PROPERTY(QStringList playedSounds READ playedSounds NOTIFY changed)
    Q_PROPERTY(int soundStops READ soundStops NOTIFY changed)
    Q_PROPERTY(bool soundPlaying READ soundPlaying NOTIFY changed)
    Q_PROPERTY(int locationSources READ locationSources NOTIFY changed)
    Q_PROPERTY(int activeLocationSources READ activeLocationSources NOTIFY changed)
    Q_PROPERTY(qreal dpi READ dpi WRITE setDpi NOTIFY changed)
    Q_PROPERTY(int densityClass READ densityClass WRITE setDensityClass NOTIFY changed)
    // How web view loads end: "loaded" (default, at once), "failed" (at once) or "never".
    Q_PROPERTY(QString webLoads READ webLoads WRITE setWebLoads NOTIFY changed)
    // Folders of the test packages and the screenshots: ORLAVIA_FIXTURES and ORLAVIA_SHOTS when set,
    // otherwise the source tree's tests/fixtures and the build tree's shots.
    Q_PROPERTY(QString fixturesDir READ fixturesDir CONSTANT)
    Q_PROPERTY(QString shotsDir READ shotsDir CONSTANT)
    // Scales every wait of the app (timeouts included): 0.01 makes 30 s 300 ms. reset() sets 1.
    Q_PROPERTY(double timerScale READ timerScale WRITE setTimerScale NOTIFY changed)
    // The HTTP cache of the app's network (a folder of the test run's own).
    Q_PROPERTY(QString cacheDir READ cacheDir CONSTANT)
public:
    QString fixturesDir() const;
    QString shotsDir() const;
    explicit Fakes(QObject *parent); // no default constructor: QML gets the one instance through create()
    static Fakes *instance();
    static Fakes *create(QQmlEngine *, QJSEngine *);
    Platform platform();

    QVariantList openedUrls() const { return m_urls.opened; }
    QStringList sharedTexts() const { return m_sharing.shared; }
    bool shareSheet() const { return m_sharing.sheet; }
    void setShareSheet(bool sheet)
    {
        m_sharing.sheet = sheet;
        emit changed();
    }
    QString lastUrl() const;
    QVariantList webViews() const;
    QVariantList liveWebViews() const;
    QStringList playedSounds() const { return m_audio.played; }
    int soundStops() const { return m_audio.stops; }
    bool soundPlaying() const { return m_audio.playing; }
    int locationSources() const;
    int activeLocationSources() const;
    qreal dpi() const { return m_device.dpi; }
    void setDpi(qreal dpi);
    int densityClass() const { return m_device.density; }
    void setDensityClass(int density);

    double timerScale() const { return m_timers.scale; }
    void setTimerScale(double scale);
    QString cacheDir() const { return m_cacheDir.path(); }
    // Empties the HTTP cache and what is kept beside it (the converter's rates).
    Q_INVOKABLE void clearCache();
    // Whether the screens' picture cache holds the picture at url (read from its folder).
    Q_INVOKABLE bool pictureCached(const QString &url) const;
    // Overwrites every file of the HTTP cache: with garbage, or (headerKept) only its second half,
    // as a disk that failed or a write cut short leaves it. The number of files spoilt.
    Q_INVOKABLE int spoilCache(bool headerKept);

    // Clears every record and sets the device back to 160 dpi and the timers to their length.
    Q_INVOKABLE void reset();
    // Sends a position to every running location watch.
    Q_INVOKABLE void sendPosition(double latitude, double longitude, double accuracy);
    Q_INVOKABLE void denyLocation(bool denied = true);
    // The fixes of a recorded walk (an NMEA log, ":/..." for the packaged one) as Qt's NMEA reader
    // reads them for the desktop's location service, one a second: {latitude, longitude, accuracy}.
    // A test replays them through sendPosition at its own pace.
    Q_INVOKABLE QVariantList recordedWalk(const QString &path) const;
    QString webLoads() const { return FakeWebView::outcome; }
    void setWebLoads(const QString &outcome);
    // Ends every load still under way, as loaded or failed.
    Q_INVOKABLE void finishWebLoads(bool ok);
    // The recording that is playing reaches its end.
    Q_INVOKABLE void finishSound();
    // The item or object with this objectName below root (items, popups, children), or null.
    Q_INVOKABLE QObject *findObject(QObject *root, const QString &objectName) const;
    // Lays out what is waiting to be laid out in window (records that just arrived), so that a tap
    // lands where the visitor sees the control.
    Q_INVOKABLE void settle(QQuickWindow *window) const;
    Q_INVOKABLE QVariantList findAll(QObject *root, const QString &objectName) const;
    // Item rectangle in the coordinates of another item (or of the scene when null).
    Q_INVOKABLE QRectF mapRect(QObject *item, QObject *to = nullptr) const;
    // The controls below root (a window or an item) that a visitor can tap, visible and enabled
    // mouse areas, tap handlers and buttons, that carry no Accessible.name and Accessible.role of
    // their own (or, for an area or a handler, on the item they sit on), each described by its type,
    // its objectName and the objectNames above it. Controls marked Accessible.ignored are left out.
    Q_INVOKABLE QStringList unnamedControls(QObject *root) const;
    // Does what a screen reader does to activate a control: asks the accessible interface of the
    // control (or of the item a mouse area or tap handler sits on, where that carries the name) for
    // its press action. False when there is no such interface or it offers no press action.
    Q_INVOKABLE bool pressAction(QObject *control) const;
    // The accessible role a screen reader finds for a control, on the control or on the item it
    // sits on (as pressAction looks for it); 0 (no role) for one marked Accessible.ignored.
    Q_INVOKABLE int screenReaderRole(QObject *control) const;
    // The texts shown below root now (texts, text fields, text edits that are visible and not
    // transparent), in the order of the item tree; with inView, only those whose centre is inside
    // the window and every clipping parent (what a visitor sees without scrolling).
    Q_INVOKABLE QStringList visibleTexts(QObject *root, bool inView = false) const;
    // The warnings logged since the last call (binding loops, failed assignments...), passed on to
    // the test's own log as well.
    Q_INVOKABLE QStringList takeWarnings();
    Q_INVOKABLE void notify() { emit changed(); }

    // QML warnings (binding errors, type errors, failed assignments) printed since the test called
    // watchQmlWarnings(): the quick test runner's message handler counts them (the test log's own
    // handler starts with the first test case, so the counter goes on top of it when asked for).
    Q_INVOKABLE void watchQmlWarnings();
    Q_INVOKABLE int qmlWarningCount() const;
    Q_INVOKABLE QStringList qmlWarnings() const;
    static void recordQmlWarning(const QString &text);
    static void setWarningWatch(void (*install)());
    // The controls a visitor could tap now below root: visible, enabled, taking taps (mouse areas,
    // buttons, tap handlers), their centre inside the window and every clipping parent; topmost first.
    Q_INVOKABLE QVariantList tappables(QObject *root) const;
    // A point of the control (in its own coordinates) where a tap reaches it rather than a control
    // drawn over it: its centre when nothing covers that, else the first free point of a grid over
    // it; null when it is covered everywhere.
    Q_INVOKABLE QVariant tapPoint(QObject *control) const;
    // A name for a control that stays the same wherever a list has scrolled it: its objectName and
    // the first text shown in it (or beside it, in its parent).
    Q_INVOKABLE QString controlName(QObject *control) const;
    // The lists and other flickables below root that are shown and have more content than room.
    Q_INVOKABLE QVariantList scrollables(QObject *root) const;
    // Catalogue requests still decoding and pictures still loading below root: a walk waits for them,
    // so that it takes the same steps however fast the machine is.
    Q_INVOKABLE int pendingLoads(QObject *root) const;
    // Delivers events until nothing below root is loading (pendingLoads is 0), woken by whatever ends
    // a load rather than polling on a clock; false when something still loads after timeout ms.
    Q_INVOKABLE bool waitForLoads(QObject *root, int timeout = 10000) const;
    // Waits until what the app handed to its worker threads (catalogue reads, map pictures) is done
    // and what they sent back has been delivered; false when they are still busy after timeout ms.
    Q_INVOKABLE bool waitForWorkers(int timeout = 5000) const;
    // The QML types ("ContentView") of the items below root.
    Q_INVOKABLE QStringList qmlTypesBelow(QObject *root) const;
    // Every Image below root with a source, shown or not: {item, source, sourceSize, fillMode, cache,
    // status}.
    Q_INVOKABLE QVariantList pictures(QObject *root) const;
    // A variable of the test's environment ("" when unset).
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(qPrintable(name)); }
    // The names of the app's view files ("HomeView"), from its resources.
    Q_INVOKABLE QStringList viewNames() const;
    // The process's resident memory now and at its peak, in kB ("VmRSS", "VmHWM"; 0 where unknown).
    Q_INVOKABLE double residentKb(bool peak = false) const;

signals:
    void changed();

private:
    FakeUrlOpener m_urls;
    FakeSharing m_sharing;
    FakeWebViewService m_webViews;
    FakeLocationService m_location;
    FakeAudioPlayer m_audio;
    FakeDeviceFacts m_device;
    FakeTimers m_timers;
    QTemporaryDir m_cacheDir;
    QNetworkAccessManager m_network; // real HTTP: tests answer it from servers on 127.0.0.1
};
