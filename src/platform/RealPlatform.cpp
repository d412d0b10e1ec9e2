/*
 * Carries out the platform seams with Qt. The costly parts wait for their first use: the web item
 * for an attach or a load, the position source for an active watch, the audio module for a sound.
 * Location watches share one source, and a start, stop or destruction of a watch makes the service
 * work out again whether it should run. The web item and the audio player are driven by name
 * through the meta-object system.
 */
#include "platform/RealPlatform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGeoPositionInfoSource>
#include <QGuiApplication>
#include <QLibrary>
#include <QNmeaPositionInfoSource>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <cmath>

void SystemUrlOpener::open(const QUrl &url, const QString &)
{
    QDesktopServices::openUrl(url);
}

bool ClipboardSharing::share(const QString &text)
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        application->clipboard()->setText(text);
    return false;
}

namespace {

// The QML item is made at the first attach or load and then takes over the viewport and address
// the base class has recorded so far. Stage and item are held by QPointer, since either can be
// destroyed apart from this object.
class QtEmbeddedWebView : public EmbeddedWebView
{
public:
    QtEmbeddedWebView(QObject *owner, QQuickItem *stage)
        : EmbeddedWebView(owner)
        , m_stage(stage)
    { }
    // setParentItem() gives the item a visual parent, not an owner, so the view must delete it.
    // After doDispose() the pointer is null and nothing happens here.
    ~QtEmbeddedWebView() override { delete m_item.data(); }

protected:
    void doAttach() override
    {
        if (!ensureItem())
            return;
        m_item->setParentItem(m_stage);
        m_item->setVisible(true);
        m_item->setZ(1000);
    }
    void doDetach() override
    {
        if (m_item) {
            m_item->setVisible(false);
            m_item->setParentItem(nullptr);
        }
    }
    void doViewport() override
    {
        if (!m_item)
            return;
        const QRectF r = viewport();
        m_item->setPosition(r.topLeft());
        m_item->setSize(r.size());
    }
    void doLoad() override
    {
        if (ensureItem())
            m_item->setProperty("url", QUrl(url()));
    }
    void doDispose() override
    {
        if (m_item)
            m_item->deleteLater();
        // The event loop now deletes the item; with the pointer cleared, neither the destructor
        // nor a later hook touches it.
        m_item.clear();
    }

private:
    bool ensureItem()
    {
        if (m_item)
            return true;
        QQmlEngine *engine = m_stage ? qmlEngine(m_stage) : nullptr;
        if (!engine)
            return false;
        // The web engine starts with the first map, never at app start-up.
        QQmlComponent component(engine);
        // The page's load reports reach the view as one success-or-failure signal.
        component.setData("import QtQuick\nimport QtWebView\nWebView {\n"
                          "    signal loadReport(bool ok)\n"
                          "    onLoadingChanged: function (request) {\n"
                          "        if (request.status === WebView.LoadSucceededStatus) loadReport(true)\n"
                          "        else if (request.status === WebView.LoadFailedStatus) loadReport(false)\n"
                          "    }\n}\n",
                          QUrl());
        QObject *object = component.create();
        m_item = qobject_cast<QQuickItem *>(object);
        if (!m_item) {
            delete object;
            return false;
        }
        QObject::connect(m_item, SIGNAL(loadReport(bool)), this, SLOT(reportLoad(bool)));
        const QRectF r = viewport();
        m_item->setPosition(r.topLeft());
        m_item->setSize(r.size());
        if (!url().isEmpty())
            m_item->setProperty("url", QUrl(url()));
        return true;
    }

    QPointer<QQuickItem> m_stage;
    QPointer<QQuickItem> m_item;
};

// A watch without a source of its own: its hooks only make the service look through its watches
// again. The base class changes active() before calling them, so the service already counts the
// new state.
class SharedLocationSource : public LocationSource
{
public:
    SharedLocationSource(QObject *owner, std::function<void()> changed)
        : LocationSource(owner)
        , m_changed(std::move(changed))
    { }

protected:
    void doStart() override { m_changed(); }
    void doStop() override { m_changed(); }

private:
    std::function<void()> m_changed;
};

} // namespace

EmbeddedWebView *QtWebViewService::create(QObject *owner, QQuickItem *stage)
{
    return new QtEmbeddedWebView(owner, stage);
}

QtLocationService::QtLocationService(const QString &nmeaLog, QObject *parent)
    : QObject(parent)
    , m_nmeaLog(nmeaLog)
{ }

QGeoPositionInfoSource *QtLocationService::source()
{
    if (m_source)
        return m_source;
    QGeoPositionInfoSource *source = nullptr;
    if (!m_nmeaLog.isEmpty()) {
        auto *nmea = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, this);
        auto *log = new QFile(m_nmeaLog, nmea);
        if (log->open(QIODevice::ReadOnly)) {
            nmea->setDevice(log);
            nmea->setUserEquivalentRangeError(5.0); // gives the replayed fixes a horizontal accuracy
            source = nmea;
        } else {
            // Frees the log file too, as its child; the system's default source is then tried
            // instead.
            delete nmea;
        }
    }
    if (!source)
        source = QGeoPositionInfoSource::createDefaultSource(this);
    if (!source)
        return nullptr;
    m_source = source;
    connect(source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &info) {
        const double accuracy = info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
            ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
            : 1000.0;
        // A receiver of the position may create or destroy watches, which changes m_watches, so
        // the loop runs over a copy. The QPointer test skips a watch destroyed by an earlier
        // receiver.
        const auto watches = m_watches;
        for (const QPointer<LocationSource> &watch : watches) {
            if (watch)
                watch->reportPosition(info.coordinate().latitude(), info.coordinate().longitude(), accuracy);
        }
    });
    connect(source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error e) {
        if (e != QGeoPositionInfoSource::AccessError)
            return;
        for (const QPointer<LocationSource> &watch : std::as_const(m_watches)) {
            if (watch)
                watch->reportDenied(true);
        }
    });
    return source;
}

LocationSource *QtLocationService::create(QObject *owner)
{
    auto *watch = new SharedLocationSource(owner, [this] { updateActive(); });
    m_watches.append(watch);
    // QPointers to an object are already null when it emits destroyed, so updateActive() drops the
    // watch from the list and stops a device source nobody else needs.
    connect(watch, &QObject::destroyed, this, [this] { updateActive(); });
    return watch;
}

// Asks for the source only when a watch is active or updates already run, so merely creating a
// watch opens none. With two active watches, stopping the first leaves wanted and m_running both
// true and nothing changes; stopping the second stops a device source.
void QtLocationService::updateActive()
{
    m_watches.removeAll(nullptr);
    bool wanted = false;
    int interval = 0;
    for (const QPointer<LocationSource> &watch : std::as_const(m_watches)) {
        if (watch && watch->active()) {
            wanted = true;
            interval = watch->updateInterval();
        }
    }
    QGeoPositionInfoSource *s = wanted || m_running ? source() : nullptr;
    if (!s)
        return;
    if (wanted && !m_running) {
        // The recorded walk is replayed at its own pace; a device source follows the interval.
        if (!qobject_cast<QNmeaPositionInfoSource *>(s))
            s->setUpdateInterval(interval);
        s->startUpdates();
        m_running = true;
    } else if (!wanted && m_running && !qobject_cast<QNmeaPositionInfoSource *>(s)) {
        s->stopUpdates(); // the replay keeps walking, as a visitor would, while no screen watches
        m_running = false;
    }
}

QtAudioPlayer::QtAudioPlayer(QObject *parent)
    : QtAudioPlayer(moduleFolders(), parent)
{ }

QtAudioPlayer::QtAudioPlayer(const QStringList &folders, QObject *parent)
    : AudioPlayer(parent)
    , m_folders(folders)
{ }

QStringList QtAudioPlayer::moduleFolders()
{
    // Only the executable's own folder: code is loaded from nowhere a build or a setting could point.
    return {QCoreApplication::applicationDirPath()};
}

// Searches the folders until a module yields the factory function. A file that exists but does not
// yield it adds its error to the warning, and the next folder is tried. m_failed keeps later
// sounds from searching and warning again.
QObject *QtAudioPlayer::backend()
{
    if (m_backend || m_failed)
        return m_backend;
    QStringList tried;
    for (const QString &folder : std::as_const(m_folders)) {
        const QString path = folder + QStringLiteral("/liborlavia-audio.so");
        if (!QFile::exists(path))
            continue;
        // Kept loaded for the rest of the app's life: its player lives here.
        QLibrary module(path);
        using Make = QObject *(*)(QObject *);
        auto make = reinterpret_cast<Make>(module.resolve("orlavia_make_audio"));
        if (!make) {
            tried.append(module.errorString());
            continue;
        }
        m_backend = make(this);
        connect(m_backend, SIGNAL(finished()), this, SIGNAL(finished()));
        return m_backend;
    }
    m_failed = true;
    qWarning("Orlavia: no sound: the audio module was not found in %s%s",
             qPrintable(m_folders.join(QStringLiteral(", "))),
             tried.isEmpty() ? ""
                             : qPrintable(QStringLiteral(" (%1)").arg(tried.join(QStringLiteral("; ")))));
    return nullptr;
}

// Without a module, finished() is queued rather than emitted here, so the caller has returned from
// play() before it hears that the sound ended.
void QtAudioPlayer::play(const QUrl &source)
{
    if (QObject *player = backend())
        QMetaObject::invokeMethod(player, "play", Q_ARG(QUrl, source));
    else
        QMetaObject::invokeMethod(this, &AudioPlayer::finished, Qt::QueuedConnection);
}

// Tests m_backend rather than calling backend(), so a stop before the first sound does not load
// the module.
void QtAudioPlayer::stop()
{
    if (m_backend)
        QMetaObject::invokeMethod(m_backend, "stop");
}

qreal ScreenDeviceFacts::screenDpi() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->physicalDotsPerInch() : 160;
}

// Picks the class nearest to 160 times the pixel ratio. A ratio of 2.75 wants 440, which is 120
// from 320 but 40 from 480, so 480 wins. On a tie the class already held stays: 1.25 wants 200 and
// gives 160, not 240.
int ScreenDeviceFacts::densityClass() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    static const int classes[] = {120, 160, 240, 320, 480, 640};
    const qreal wanted = 160 * ratio;
    int best = 160;
    for (int c : classes) {
        if (std::abs(c - wanted) < std::abs(best - wanted))
            best = c;
    }
    return best;
}
