/*
 * Stands in for the platform services the app needs, and looks into the running scene on behalf of
 * the QML tests. The app works against the pointers from platform(); the fakes record what they
 * are asked to do, and tests read those records or push the fakes on, to a finished load, a new
 * position or the end of a sound. Web views, location sources and the audio player announce
 * changes through the one Fakes object, so it has to be built before a view or source is created.
 * The second half walks the item tree to find controls, texts, pictures and pending loads by Qt
 * class name and property, and waits for work to end.
 */
#include "Fakes.h"

#include "app/Orlavia.h"
#include "favourites/Favourites.h"
#include "net/NetworkCache.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QNetworkDiskCache>
#include <QNmeaPositionInfoSource>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QtQuickTest/quicktest.h>
#include <utility>

namespace {
// Set by the constructor and not owned here. A second Fakes would take the place of the first.
Fakes *s_fakes = nullptr;
// Guards s_warnings and s_warningCount; the functions that touch either one take it first.
QMutex s_warningsLock;
QStringList s_warnings;
// Counts every recorded warning, including those already dropped from the short list.
int s_warningCount = 0;
void (*s_installWarningWatch)() = nullptr;
} // namespace

bool FakeSharing::share(const QString &text)
{
    // The text is kept whether or not a sheet is available, so a test sees the request in both
    // cases; only the return value differs.
    shared.append(text);
    if (changed)
        changed();
    return sheet;
}

void FakeUrlOpener::open(const QUrl &url, const QString &windowName)
{
    // lastUrl() reads the "url" key of the last entry, so the key has to stay the same in both
    // places.
    opened.append(
        QVariantMap{{QStringLiteral("url"), url.toString()}, {QStringLiteral("window"), windowName}});
    if (changed)
        changed();
}

FakeWebView::FakeWebView(QObject *owner, QQuickItem *stage)
    : EmbeddedWebView(owner)
    , m_owner(owner)
    , m_stage(stage)
{ }

FakeWebView::~FakeWebView()
{
    // The item has the stage only as its visual parent, and a visual parent does not delete its
    // children. Without this line the rectangle would stay on the stage after its view is gone.
    delete m_item.data();
}

// Attach, viewport change and load all end here. The item is made on the first call that finds a
// stage with a QML engine, and each call then copies the whole state onto it, so the order of
// those calls does not matter.
void FakeWebView::place()
{
    if (!m_stage)
        return;
    if (!m_item) {
        QQmlEngine *engine = qmlEngine(m_stage);
        if (!engine)
            return;
        QQmlComponent component(engine);
        component.setData(
            "import QtQuick\nRectangle { objectName: \"fakeWebView\"; color: \"#D8E6D0\"; "
            "property string url; clip: true; Text { anchors.fill: parent; anchors.margins: 12; "
            "wrapMode: Text.WrapAnywhere; font.pixelSize: 20; text: \"map: \" + parent.url } }",
            QUrl());
        m_item = qobject_cast<QQuickItem *>(component.create());
        if (!m_item)
            return;
        m_item->setParentItem(m_stage);
        // Lifts the rectangle over stage children with a lower z, as the view has to cover the
        // screen's own items.
        m_item->setZ(1000);
    }
    m_item->setVisible(attached());
    m_item->setPosition(viewport().topLeft());
    m_item->setSize(viewport().size());
    // The Text inside is bound to this property, so a screenshot shows which address the view was
    // given.
    m_item->setProperty("url", url());
}

void FakeWebView::doAttach()
{
    place();
}
void FakeWebView::doViewport()
{
    place();
}
// Shared by all fake views. "loaded" and "failed" are reported at once from doLoad(); with any
// other word the load stays open until finishWebLoads() ends it.
QString FakeWebView::outcome = QStringLiteral("loaded");

void FakeWebView::doLoad()
{
    // The item gets the new address before the result is reported, so whoever reacts to the report
    // finds it up to date.
    place();
    if (outcome == QLatin1String("loaded"))
        reportLoad(true);
    else if (outcome == QLatin1String("failed"))
        reportLoad(false);
}
void FakeWebView::doDetach()
{
    // Hidden, not deleted: a later attach goes through place(), which shows the same item again.
    if (m_item)
        m_item->setVisible(false);
}

EmbeddedWebView *FakeWebViewService::create(QObject *owner, QQuickItem *stage)
{
    auto *view = new FakeWebView(owner, stage);
    // The entry stays in the list after the view is destroyed and then reads as null. That is how
    // webViews() can still tell of a view that is gone.
    views.append(view);
    QObject::connect(view, &EmbeddedWebView::disposedChanged, Fakes::instance(), &Fakes::notify);
    QObject::connect(view, &EmbeddedWebView::attachedChanged, Fakes::instance(), &Fakes::notify);
    QObject::connect(view, &EmbeddedWebView::urlChanged, Fakes::instance(), &Fakes::notify);
    QObject::connect(view, &EmbeddedWebView::viewportChanged, Fakes::instance(), &Fakes::notify);
    // The end of a view is a change too: by the time this signal arrives the list entry is already
    // null, so a test that reads webViews() in answer sees it as destroyed.
    QObject::connect(view, &QObject::destroyed, Fakes::instance(), &Fakes::notify);
    return view;
}

LocationSource *FakeLocationService::create(QObject *owner)
{
    auto *source = new FakeLocationSource(owner);
    sources.append(source);
    QObject::connect(source, &LocationSource::activeChanged, Fakes::instance(), &Fakes::notify);
    QObject::connect(source, &QObject::destroyed, Fakes::instance(), &Fakes::notify);
    return source;
}

void FakeAudioPlayer::play(const QUrl &source)
{
    played.append(source.toString());
    // Stays true until stop() or finishSound(); the fake never reaches the end of a sound by
    // itself.
    playing = true;
    if (Fakes::instance())
        Fakes::instance()->notify();
}

void FakeAudioPlayer::stop()
{
    // Counted even when nothing is playing, so a test can tell a needless stop from none at all.
    ++stops;
    playing = false;
    if (Fakes::instance())
        Fakes::instance()->notify();
}

Fakes::Fakes(QObject *parent)
    : QObject(parent)
{
    s_fakes = this;
    m_urls.changed = [this] { emit changed(); };
    m_sharing.changed = [this] { emit changed(); };
    // The answers go through the app's own kind of cache, in a folder below m_cacheDir.
    // clearCache() and spoilCache() rely on the same folder name.
    m_network.setCache(NetworkCache::make(m_cacheDir.filePath(QStringLiteral("answers")),
                                          NetworkCache::answerBytes, &m_network));
}

void Fakes::setTimerScale(double scale)
{
    m_timers.scale = scale;
    emit changed();
}

void Fakes::clearCache()
{
    m_network.cache()->clear();
    // The quotes file lies beside the network cache, not in it, so clearing the cache does not
    // touch it. A missing file does no harm: remove() just returns false.
    QFile::remove(m_cacheDir.filePath(QStringLiteral("quotes.ini")));
}

bool Fakes::pictureCached(const QString &url) const
{
    // A second cache object over the pictures folder, used only to look: metaData() is invalid
    // when the folder holds no entry for the address.
    QNetworkDiskCache pictures;
    pictures.setCacheDirectory(m_cacheDir.filePath(QStringLiteral("pictures")));
    return pictures.metaData(QUrl(url)).isValid();
}

// Overwrites cached answers in place and returns how many files it could open. Sizes stay as they
// were, so the damage shows only in the content.
int Fakes::spoilCache(bool headerKept)
{
    int spoilt = 0;
    QDirIterator files(m_cacheDir.filePath(QStringLiteral("answers")), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadWrite))
            continue;
        const qint64 size = file.size();
        // With headerKept the first half survives: a file of 1001 bytes is overwritten from byte
        // 500 on, 501 bytes in all. Otherwise the whole file is overwritten.
        const qint64 from = headerKept ? size / 2 : 0;
        file.seek(from);
        file.write(QByteArray(size - from, '\x7f'));
        ++spoilt;
    }
    return spoilt;
}

Fakes *Fakes::instance()
{
    return s_fakes;
}

Fakes *Fakes::create(QQmlEngine *, QJSEngine *)
{
    // The QML engine would otherwise take over the singleton it gets from this function and delete
    // it, though it belongs to the test runner's C++ side.
    QQmlEngine::setObjectOwnership(s_fakes, QQmlEngine::CppOwnership);
    return s_fakes;
}

Platform Fakes::platform()
{
    // The pointers lead to members of this object, so it has to outlive whatever uses the
    // Platform.
    Platform p;
    p.urlOpener = &m_urls;
    p.webViews = &m_webViews;
    p.location = &m_location;
    p.audio = &m_audio;
    p.device = &m_device;
    p.network = &m_network;
    p.timers = &m_timers;
    p.sharing = &m_sharing;
    return p;
}

// A runner started by hand, outside CTest, finds the fixtures and a folder for screenshots too.
QString Fakes::fixturesDir() const
{
    return qEnvironmentVariable("ORLAVIA_FIXTURES", QStringLiteral(ORLAVIA_DEFAULT_FIXTURES));
}

QString Fakes::shotsDir() const
{
    const QString dir = qEnvironmentVariable("ORLAVIA_SHOTS", QStringLiteral(ORLAVIA_DEFAULT_SHOTS));
    // Saving an image does not create folders, so the folder is made here; for one that exists
    // this does nothing.
    QDir().mkpath(dir);
    return dir;
}

QString Fakes::lastUrl() const
{
    return m_urls.opened.isEmpty() ? QString()
                                   : m_urls.opened.last().toMap().value(QStringLiteral("url")).toString();
}

static QVariantMap describe(FakeWebView *view)
{
    return {{QStringLiteral("url"), view->url()},
            {QStringLiteral("viewport"), view->viewport()},
            {QStringLiteral("attached"), view->attached()},
            {QStringLiteral("disposed"), view->disposed()},
            {QStringLiteral("view"), QVariant::fromValue<QObject *>(view)}};
}

QVariantList Fakes::webViews() const
{
    QVariantList list;
    for (const auto &view : m_webViews.views) {
        // A destroyed view is reported as disposed as well, so a test that asks only for
        // "disposed" gets the same answer for both. Entries keep the order of creation.
        if (view)
            list.append(describe(view));
        else
            list.append(QVariantMap{{QStringLiteral("disposed"), true}, {QStringLiteral("destroyed"), true}});
    }
    return list;
}

QVariantList Fakes::liveWebViews() const
{
    QVariantList list;
    for (const auto &view : m_webViews.views) {
        if (view && view->attached() && !view->disposed())
            list.append(describe(view));
    }
    return list;
}

int Fakes::locationSources() const
{
    // The list keeps its null entries until reset(), so its size would count sources that are
    // already gone.
    return int(std::count_if(m_location.sources.begin(), m_location.sources.end(),
                             [](const auto &s) { return !s.isNull(); }));
}

int Fakes::activeLocationSources() const
{
    return int(std::count_if(m_location.sources.begin(), m_location.sources.end(),
                             [](const auto &s) { return s && s->active(); }));
}

static void deviceChanged()
{
    // The fake device has no signal of its own, so the app's signal is sent for it. Before the app
    // exists there is no one to tell.
    if (Orlavia::instance())
        emit Orlavia::instance()->deviceChanged();
}

void Fakes::setDpi(qreal dpi)
{
    m_device.dpi = dpi;
    deviceChanged();
    emit changed();
}

void Fakes::setDensityClass(int density)
{
    m_device.density = density;
    deviceChanged();
    emit changed();
}

void Fakes::setWebLoads(const QString &outcome)
{
    // Read when a load starts. A load already left open is not changed by this and still needs
    // finishWebLoads().
    FakeWebView::outcome = outcome;
    emit changed();
}

void Fakes::finishWebLoads(bool ok)
{
    for (const auto &view : std::as_const(m_webViews.views)) {
        // Only loads still open get a result; a view that has already reported keeps its state.
        if (view && view->loadState() == EmbeddedWebView::Loading)
            view->reportLoad(ok);
    }
}

// Puts the fakes back to their starting values between tests. The cache folder, the recorded
// warnings and the app itself are left alone; clearCache() and takeWarnings() are separate calls.
void Fakes::reset()
{
    FakeWebView::outcome = QStringLiteral("loaded");
    m_urls.opened.clear();
    m_sharing.shared.clear();
    m_sharing.sheet = false;
    for (const auto &view : std::as_const(m_webViews.views))
        delete view.data();
    m_webViews.views.clear();
    // Sources are forgotten here, not deleted. One that lives on no longer gets anything from
    // sendPosition() or denyLocation().
    m_location.sources.clear();
    m_audio.played.clear();
    m_audio.stops = 0;
    m_audio.playing = false;
    m_device.dpi = 160;
    m_device.density = 160;
    m_timers.scale = 1.0;
    emit changed();
}

void Fakes::sendPosition(double latitude, double longitude, double accuracy)
{
    // Works on a copy: a report may make the app ask for another source, which would append to the
    // list during the loop. Entries can also become null on the way, so each is tested at its
    // turn.
    const auto sources = m_location.sources;
    for (const auto &source : sources) {
        if (source)
            source->reportPosition(latitude, longitude, accuracy);
    }
}

namespace {

// Qt's own reading of one NMEA sentence, which its source keeps for its subclasses.
class NmeaSentences : public QNmeaPositionInfoSource
{
public:
    // No device is ever set; the object exists only because the parsing function is protected and
    // needs an instance.
    NmeaSentences()
        : QNmeaPositionInfoSource(SimulationMode)
    { }
    bool read(const QByteArray &line, QGeoPositionInfo *info, bool *hasFix)
    {
        return parsePosInfoFromNmeaData(line.constData(), int(line.size()), info, hasFix);
    }
};

} // namespace

// Turns an NMEA recording into a list of positions a test can send one by one. A file that can't
// be opened gives an empty list.
QVariantList Fakes::recordedWalk(const QString &path) const
{
    QFile file(path);
    QVariantList fixes;
    if (!file.open(QIODevice::ReadOnly))
        return fixes;
    NmeaSentences reader;
    QTime last;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        QGeoPositionInfo info;
        bool hasFix = false;
        // Sentences Qt does not understand, those without a fix and those without a usable
        // coordinate are passed over.
        if (!reader.read(line, &info, &hasFix) || !hasFix || !info.coordinate().isValid())
            continue;
        // A receiver may write several sentences for one moment. Two in a row stamped 12:00:05
        // give one position, the first. Only the position kept last is compared, and one without a
        // valid time is always kept.
        const QTime at = info.timestamp().time();
        if (at.isValid() && at == last)
            continue; // the same second's other sentence
        last = at;
        // The accuracy is a fixed value, not read from the recording.
        fixes.append(QVariantMap{{QStringLiteral("latitude"), info.coordinate().latitude()},
                                 {QStringLiteral("longitude"), info.coordinate().longitude()},
                                 {QStringLiteral("accuracy"), 10.0}});
    }
    return fixes;
}

void Fakes::denyLocation(bool denied)
{
    const auto sources = m_location.sources;
    for (const auto &source : sources) {
        if (source)
            source->reportDenied(denied);
    }
}

void Fakes::finishSound()
{
    if (!m_audio.playing)
        return;
    // Cleared before the signal: a listener may start the next sound at once, and clearing it
    // afterwards would mark that new sound as silent.
    m_audio.playing = false;
    emit m_audio.finished();
    emit changed();
}

// Walks two trees at once: items through their visual children, other objects through the QObject
// children. A parent is listed before what lies below it, and firstOnly ends the walk at the first
// match.
static void collect(QObject *object, const QString &name, QVariantList &found, bool firstOnly)
{
    if (!object || (firstOnly && !found.isEmpty()))
        return;
    if (object->objectName() == name)
        found.append(QVariant::fromValue(object));
    if (auto *window = qobject_cast<QQuickWindow *>(object))
        collect(window->contentItem(), name, found, firstOnly);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            collect(child, name, found, firstOnly);
    }
    const auto children = object->children();
    for (QObject *child : children) {
        // Items are skipped here because childItems() already reaches them; otherwise an item that
        // is both kinds of child would be found twice.
        if (!qobject_cast<QQuickItem *>(child))
            collect(child, name, found, firstOnly);
    }
}

QObject *Fakes::findObject(QObject *root, const QString &objectName) const
{
    QVariantList found;
    collect(root, objectName, found, true);
    return found.isEmpty() ? nullptr : found.first().value<QObject *>();
}

QVariantList Fakes::findAll(QObject *root, const QString &objectName) const
{
    QVariantList found;
    collect(root, objectName, found, false);
    return found;
}

namespace {

// Goes by name up the chain of base classes, as Qt Quick's own classes such as QQuickMouseArea
// have no public header to cast to.
bool inherits(const QObject *object, const char *className)
{
    for (const QMetaObject *m = object->metaObject(); m; m = m->superClass()) {
        if (qstrcmp(m->className(), className) == 0)
            return true;
    }
    return false;
}

// What the Accessible attached properties say of an item: -1 ignored, 1 named with a role, 0 not.
int accessibleState(const QObject *item)
{
    if (!item)
        return 0;
    const auto children = item->children();
    for (const QObject *child : children) {
        // Accessible properties live in an attached object that is a QObject child of the item.
        // The first one found decides.
        if (!inherits(child, "QQuickAccessibleAttached"))
            continue;
        if (child->property("ignored").toBool())
            return -1;
        const bool named = !child->property("name").toString().trimmed().isEmpty();
        const bool hasRole = child->property("role").toInt() != 0; // QAccessible::NoRole
        // Both are needed: a button role with a name of blanks only still gives 0.
        return named && hasRole ? 1 : 0;
    }
    return 0;
}

QString describe(const QObject *control, const QQuickItem *item)
{
    QStringList path;
    // Climbs to the root and puts each name in front, so the path reads from the outside in, such
    // as "screen/list/row". Items without an objectName leave no gap.
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (!p->objectName().isEmpty())
            path.prepend(p->objectName());
    }
    return QStringLiteral("%1 '%2' in %3")
        .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(),
             path.join(QLatin1Char('/')));
}

// The item a helper walks from: the item itself, or a window's content item.
QQuickItem *itemBelow(QObject *root)
{
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        return window->contentItem();
    return qobject_cast<QQuickItem *>(root);
}

void collectUnnamed(QQuickItem *item, QStringList &found)
{
    // A hidden item ends its whole branch, as nothing below it can be seen either.
    if (!item || !item->isVisible())
        return;
    // An item without size is no control itself, but its children are still visited, since they
    // may have a size of their own.
    const bool sized = item->width() > 0 && item->height() > 0;
    // A mouse area's own `enabled` hides the item's: read both.
    if (sized && item->isEnabled() && item->property("enabled").toBool()
        && (inherits(item, "QQuickMouseArea") || inherits(item, "TapButton")
            || inherits(item, "QQuickAbstractButton"))) {
        int state = accessibleState(item);
        // The area often only covers a named item, so its parent may answer for it. An answer of
        // -1 counts as well: what is ignored on purpose is not reported.
        if (state == 0 && inherits(item, "QQuickMouseArea"))
            state = accessibleState(item->parentItem());
        if (state == 0)
            found.append(describe(item, item));
    }
    // Tap handlers are not items, so childItems() never shows them. They act for the item they sit
    // in, which is why that item's name and role are asked for.
    const auto objects = item->children();
    for (const QObject *object : objects) {
        if (sized && item->isEnabled() && inherits(object, "QQuickTapHandler")
            && object->property("enabled").toBool() && accessibleState(item) == 0)
            found.append(describe(object, item));
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectUnnamed(child, found);
}

} // namespace

namespace {
// The item whose accessible interface stands for a control: the control itself, or for a tap
// handler and for a mouse area without an accessible name of its own, the item it sits on.
QObject *accessibleTarget(QObject *control)
{
    auto *item = qobject_cast<QQuickItem *>(control);
    if (!item)
        return control ? control->parent() : nullptr;
    // Only state 0 moves on to the parent. A mouse area marked as ignored stays its own target,
    // and screenReaderRole() then answers NoRole.
    if (accessibleState(item) == 0 && inherits(item, "QQuickMouseArea"))
        return item->parentItem();
    return item;
}
} // namespace

int Fakes::screenReaderRole(QObject *control) const
{
    QObject *target = accessibleTarget(control);
    if (!target || accessibleState(target) < 0)
        return QAccessible::NoRole;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(target);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

bool Fakes::pressAction(QObject *control) const
{
    QObject *target = accessibleTarget(control);
    QAccessibleInterface *accessible = target ? QAccessible::queryAccessibleInterface(target) : nullptr;
    QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
    // Takes the way a screen reader takes, without a pointer event. True means the press action
    // was on offer and was called, not that the control did something.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

namespace {
// Null also means that recordWarning is not installed yet.
QtMessageHandler previousHandler = nullptr;
QStringList warnings;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings are recorded; messages of other kinds just pass through to the handler before.
    if (type == QtWarningMsg)
        warnings.append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

QStringList Fakes::takeWarnings()
{
    // Installed on first use, after the test runner's own handler, which it hands every message on to.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(recordWarning);
    // Hands over what came since the last call and starts an empty list. Recording begins with the
    // first call, so a test calls this once before the part it wants to watch.
    return std::exchange(warnings, {});
}

QStringList Fakes::unnamedControls(QObject *root) const
{
    QStringList found;
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        collectUnnamed(window->contentItem(), found);
    else
        collectUnnamed(qobject_cast<QQuickItem *>(root), found);
    return found;
}

QRectF Fakes::mapRect(QObject *object, QObject *to) const
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item)
        return {};
    const QRectF local(0, 0, item->width(), item->height());
    auto *target = qobject_cast<QQuickItem *>(to);
    // Without a target item the result is in scene coordinates. An object that is not an item gave
    // an empty rectangle above.
    return target ? item->mapRectToItem(target, local) : item->mapRectToScene(local);
}

void Fakes::recordQmlWarning(const QString &text)
{
    QMutexLocker lock(&s_warningsLock);
    ++s_warningCount;
    s_warnings.append(text);
    // Keeps the newest 20 while the count goes on: after 25 warnings the count is 25 and the list
    // holds numbers 6 to 25.
    if (s_warnings.size() > 20)
        s_warnings.removeFirst();
}

void Fakes::setWarningWatch(void (*install)())
{
    s_installWarningWatch = install;
}

void Fakes::watchQmlWarnings()
{
    // Nothing happens until a runner has set the function; after that it is called on every
    // request, not just the first.
    if (s_installWarningWatch)
        s_installWarningWatch();
}

int Fakes::qmlWarningCount() const
{
    QMutexLocker lock(&s_warningsLock);
    return s_warningCount;
}

QStringList Fakes::qmlWarnings() const
{
    QMutexLocker lock(&s_warningsLock);
    return s_warnings;
}

// Used by both tappables() and tapPoint(), so the two agree on what a control is.
static bool takesTaps(QQuickItem *item)
{
    if (item->inherits("QQuickFlickable"))
        return false; // a list's own area scrolls; its rows are the controls
    // A text takes presses only for its links; one without passes the tap to what lies below.
    if (item->inherits("QQuickText") && !item->property("text").toString().contains(QLatin1String("<a ")))
        return false;
    if (item->acceptedMouseButtons() & Qt::LeftButton)
        return true;
    const auto children = item->children();
    for (QObject *child : children) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    }
    return false;
}

static void collectTappables(QQuickItem *item, const QRectF &visibleArea, QVariantList &found)
{
    // Ends the branch, since these states reach the children too. The small limit treats an item
    // that is almost faded out as gone.
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.01)
        return;
    const QRectF bounds = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // The visible area shrinks at each clipping item on the way down. A control counts when its
    // centre is inside: a row 100 high with its upper 60 scrolled out of a list is left out, as
    // its centre at 50 is hidden.
    const QRectF area = item->clip() ? visibleArea.intersected(bounds) : visibleArea;
    // Children above their parent (z order) come first: they take the tap.
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem *a, QQuickItem *b) { return a->z() > b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        collectTappables(*it, area, found);
    if (item->width() > 0 && item->height() > 0 && takesTaps(item) && area.contains(bounds.center()))
        found.append(QVariant::fromValue<QObject *>(item));
}

QVariantList Fakes::tappables(QObject *root) const
{
    QQuickItem *item = itemBelow(root);
    QVariantList found;
    if (!item || !item->window())
        return found;
    const QRectF windowArea(0, 0, item->window()->width(), item->window()->height());
    collectTappables(item, windowArea, found);
    // After the turn a parent stands before its children, higher z before lower, and siblings of
    // equal z in their own order. Parent P with A and B at z 0 and C at z 1 gives P, C, A, B.
    std::reverse(found.begin(), found.end());
    return found;
}

static void collectTexts(QQuickItem *item, const QRectF &visibleArea, bool inView, QStringList &found)
{
    // Unlike the search for controls, this does not ask whether the item is enabled: a greyed-out
    // text can still be read.
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    const QRectF bounds = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF area = item->clip() ? visibleArea.intersected(bounds) : visibleArea;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")
        || item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        // Without inView, texts scrolled or clipped out of sight are listed too. Blank texts are
        // dropped, the others are returned untrimmed.
        if (!text.trimmed().isEmpty() && (!inView || area.contains(bounds.center())))
            found.append(text);
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectTexts(child, area, inView, found);
}

QStringList Fakes::visibleTexts(QObject *root, bool inView) const
{
    QQuickItem *item = itemBelow(root);
    QStringList found;
    if (item && item->window())
        collectTexts(item, QRectF(0, 0, item->window()->width(), item->window()->height()), inView, found);
    return found;
}

// The control that takes a tap at a point of the scene: the topmost visible, enabled item below
// `item` that takes taps there (later siblings and higher z above, children above their parent),
// inside every clipping parent.
static QQuickItem *tappableAt(QQuickItem *item, const QPointF &scenePoint)
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.01)
        return nullptr;
    const bool inside
        = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).contains(scenePoint);
    // Only a clipping item may end the search here; children of any other item can reach beyond
    // its bounds and still take the tap.
    if (item->clip() && !inside)
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    // The sort has to be stable, so that siblings of equal z keep their order. Walked from the
    // back, A and B at z 0 and C at z 1 are tried as C, B, A.
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *found = tappableAt(*it, scenePoint))
            return found;
    }
    // a mouse area's own `enabled` off: the tap goes to what lies below
    if (inside && item->width() > 0 && item->height() > 0 && takesTaps(item)
        && item->property("enabled").toBool())
        return item;
    return nullptr;
}

QVariant Fakes::tapPoint(QObject *control) const
{
    auto *item = qobject_cast<QQuickItem *>(control);
    if (!item || !item->window())
        return {};
    // The centre is tried first, then the middles of a 5 by 5 grid: at width 100 the columns lie
    // at 10, 30, 50, 70 and 90. A control partly covered by another can so still be tapped where
    // it shows.
    QList<QPointF> points{QPointF(item->width() / 2, item->height() / 2)};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column)
            points.append(QPointF(item->width() * (column + 0.5) / 5, item->height() * (row + 0.5) / 5));
    }
    const QRectF windowArea(0, 0, item->window()->width(), item->window()->height());
    for (const QPointF &point : points) {
        const QPointF scenePoint = item->mapToScene(point);
        // The topmost taker has to be this very item. A point where a child or an overlay would
        // take the tap is passed over. The point returned is in the item's own coordinates; if
        // none fits, the result is an invalid QVariant.
        if (windowArea.contains(scenePoint) && tappableAt(item->window()->contentItem(), scenePoint) == item)
            return QVariantMap{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
    }
    return {};
}

static QString firstText(QQuickItem *item, int depth)
{
    // The item itself is depth 0, so texts up to six levels below it are looked at.
    if (depth > 6)
        return {};
    const QVariant text = item->property("text");
    if (text.typeId() == QMetaType::QString && !text.toString().trimmed().isEmpty())
        return text.toString().trimmed().left(40);
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        const QString found = firstText(child, depth + 1);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString Fakes::controlName(QObject *control) const
{
    auto *item = qobject_cast<QQuickItem *>(control);
    if (!item)
        return {};
    QString name = item->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(item->metaObject()->className());
        // "TapButton_QMLTYPE_12" becomes "TapButton". Without the mark indexOf() gives -1, and
        // left(-1) returns the whole name.
        name = name.left(name.indexOf(QLatin1String("_QML")));
    }
    QString text = firstText(item, 0);
    // A bare mouse area has no text, but the item around it often does, so the parent's first text
    // serves instead.
    if (text.isEmpty() && item->parentItem())
        text = firstText(item->parentItem(), 0);
    return text.isEmpty() ? name : name + QLatin1Char('/') + text;
}

static void collectScrollables(QQuickItem *item, QVariantList &found)
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.01)
        return;
    if (item->inherits("QQuickFlickable") && item->property("interactive").toBool()) {
        // One pixel of slack: content of 800.5 in a height of 800 is only rounding and does not
        // count as scrollable.
        const bool taller = item->property("contentHeight").toReal() > item->height() + 1;
        const bool wider = item->property("contentWidth").toReal() > item->width() + 1;
        const QRectF bounds = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF windowArea(0, 0, item->window()->width(), item->window()->height());
        if ((taller || wider) && windowArea.contains(bounds.center()))
            found.append(QVariant::fromValue<QObject *>(item));
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectScrollables(child, found);
}

QVariantList Fakes::scrollables(QObject *root) const
{
    QQuickItem *item = itemBelow(root);
    QVariantList found;
    if (item && item->window())
        collectScrollables(item, found);
    return found;
}

static bool isLoading(QObject *object)
{
    if (object->inherits("PlaceList"))
        return object->property("reading").toBool();
    const QMetaObject *meta = object->metaObject();
    const bool request = object->inherits("CatalogueRequest");
    if (!request && !object->inherits("QQuickImageBase"))
        return false;
    const int index = meta->indexOfProperty("status");
    if (index < 0)
        return false;
    const QMetaProperty status = meta->property(index);
    const QMetaEnum values = status.enumerator();
    // The number behind "Loading" can differ between types, so it is looked up by name in the
    // type's own enum. A type without that key gives -1 and counts as not loading.
    const int loading = values.isValid() ? values.keyToValue("Loading") : -1;
    if (loading < 0 || status.read(object).toInt() != loading)
        return false;
    // Pictures from the web may never arrive in tests; only packaged ones are waited for.
    const QString scheme = object->property("source").toUrl().scheme();
    return request || scheme.isEmpty() || scheme == QLatin1String("qrc") || scheme == QLatin1String("file");
}

static int countLoading(QObject *object, int depth)
{
    // The depth limit bounds the recursion. Hidden items are counted as well, since visibility is
    // not asked here.
    if (!object || depth > 200)
        return 0;
    int count = isLoading(object) ? 1 : 0;
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            count += countLoading(child, depth + 1);
    }
    const auto children = object->children();
    for (QObject *child : children) {
        if (!qobject_cast<QQuickItem *>(child))
            count += countLoading(child, depth + 1);
    }
    return count;
}

int Fakes::pendingLoads(QObject *root) const
{
    QObject *object = root;
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        object = window->contentItem();
    // The favourites' pass over the files changes the rows of their screen when it ends.
    const Favourites *favourites = Favourites::instance();
    // The favourites' pass adds one whatever root is given, even a null one.
    return countLoading(object, 0) + (favourites && favourites->refreshing() ? 1 : 0);
}

static void collectTypes(QQuickItem *item, QSet<QString> &names)
{
    QString name = QString::fromLatin1(item->metaObject()->className());
    // Only types defined in QML files carry this mark: "PlaceCard_QMLTYPE_7" is listed as
    // "PlaceCard", while a built-in such as QQuickRectangle is left out, though its children are
    // still visited.
    const qsizetype mark = name.indexOf(QLatin1String("_QMLTYPE_"));
    if (mark > 0)
        names.insert(name.left(mark));
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectTypes(child, names);
}

bool Fakes::waitForLoads(QObject *root, int timeout) const
{
    // Events handled in the loop may delete the root. The guard then turns null and the wait ends
    // with true, as nothing is left to load.
    const QPointer<QObject> guard(root);
    const QDeadlineTimer deadline(timeout);
    QTimer tick; // an event now and then, so that a deadline passes even when nothing else happens
    tick.start(5);
    while (guard && pendingLoads(guard) > 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() can leave objects given to deleteLater() alive, and they would go on
        // being counted as loading.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool Fakes::waitForWorkers(int timeout) const
{
    const QDeadlineTimer deadline(timeout);
    QThreadPool *pool = QThreadPool::globalInstance();
    // What a worker sends back may start the next piece of work (a map picture drawn again).
    do {
        // Clamped to zero because a negative value would make waitForDone() wait without limit.
        if (!pool->waitForDone(int(qMax<qint64>(0, deadline.remainingTime()))))
            return false;
        // Delivers the workers' queued results here, as the thread was blocked while it waited. A
        // result may start a new worker, hence the check of the pool after it.
        QCoreApplication::sendPostedEvents();
    } while (pool->activeThreadCount() > 0);
    QCoreApplication::sendPostedEvents(); // from a piece that ended before the count was read
    return true;
}

QStringList Fakes::qmlTypesBelow(QObject *root) const
{
    QQuickItem *item = itemBelow(root);
    QSet<QString> names;
    if (item)
        collectTypes(item, names);
    QStringList list(names.begin(), names.end());
    // A QSet has no fixed order; sorting makes the list the same from run to run.
    list.sort();
    return list;
}

static void collectPictures(QQuickItem *item, QVariantList &pictures)
{
    // Derived picture types count too. A picture without a source has nothing to load and is left
    // out.
    if (item->inherits("QQuickImage") && !item->property("source").toUrl().isEmpty()) {
        pictures.append(QVariantMap{{QStringLiteral("item"), QVariant::fromValue<QObject *>(item)},
                                    {QStringLiteral("source"), item->property("source").toUrl().toString()},
                                    {QStringLiteral("sourceSize"), item->property("sourceSize")},
                                    {QStringLiteral("fillMode"), item->property("fillMode")},
                                    {QStringLiteral("cache"), item->property("cache")},
                                    {QStringLiteral("status"), item->property("status")}});
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectPictures(child, pictures);
}

QVariantList Fakes::pictures(QObject *root) const
{
    QQuickItem *item = itemBelow(root);
    QVariantList pictures;
    if (item)
        collectPictures(item, pictures);
    return pictures;
}

QStringList Fakes::viewNames() const
{
    QStringList names;
    const auto files = QDir(QStringLiteral(":/Orlavia/qml/views")).entryList({QStringLiteral("*.qml")});
    for (const QString &file : files)
        names.append(file.chopped(4));
    return names;
}

void Fakes::settle(QQuickWindow *window) const
{
    // Layouts are worked out when items are polished, so sizes read before that may be out of
    // date. The wait lasts a second at most, and the caller is not told if it ran out.
    if (window && QQuickTest::qIsPolishScheduled(window))
        QQuickTest::qWaitForPolish(window, 1000);
}

double Fakes::residentKb(bool peak) const
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray field = peak ? "VmHWM:" : "VmRSS:";
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // A line such as "VmRSS:   123456 kB" loses its label and blanks, and the part before the
        // next space, 123456, is the number. VmHWM is the peak, VmRSS the present value. Where
        // /proc is missing the answer is 0.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}
