#include "Fakes.h"

#include "app/Orlavia.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>

namespace {
Fakes *s_fakes = nullptr;
}

void FakeUrlOpener::open(const QUrl &url, const QString &windowName)
{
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
    delete m_item.data();
}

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
        m_item->setZ(1000);
    }
    m_item->setVisible(attached());
    m_item->setPosition(viewport().topLeft());
    m_item->setSize(viewport().size());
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
void FakeWebView::doLoad()
{
    place();
}
void FakeWebView::doDetach()
{
    if (m_item)
        m_item->setVisible(false);
}

EmbeddedWebView *FakeWebViewService::create(QObject *owner, QQuickItem *stage)
{
    auto *view = new FakeWebView(owner, stage);
    views.append(view);
    QObject::connect(view, &EmbeddedWebView::disposedChanged, Fakes::instance(), &Fakes::notify);
    QObject::connect(view, &EmbeddedWebView::attachedChanged, Fakes::instance(), &Fakes::notify);
    QObject::connect(view, &EmbeddedWebView::urlChanged, Fakes::instance(), &Fakes::notify);
    QObject::connect(view, &EmbeddedWebView::viewportChanged, Fakes::instance(), &Fakes::notify);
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
    playing = true;
    if (Fakes::instance())
        Fakes::instance()->notify();
}

void FakeAudioPlayer::stop()
{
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
}

Fakes *Fakes::instance()
{
    return s_fakes;
}

Fakes *Fakes::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(s_fakes, QQmlEngine::CppOwnership);
    return s_fakes;
}

Platform Fakes::platform()
{
    Platform p;
    p.urlOpener = &m_urls;
    p.webViews = &m_webViews;
    p.location = &m_location;
    p.audio = &m_audio;
    p.device = &m_device;
    p.network = &m_network;
    return p;
}

QString Fakes::shotsDir() const
{
    const QString dir = qEnvironmentVariable("ORLAVIA_SHOTS", QStringLiteral("/tmp/orlavia-shots"));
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

void Fakes::reset()
{
    m_urls.opened.clear();
    for (const auto &view : std::as_const(m_webViews.views))
        delete view.data();
    m_webViews.views.clear();
    m_location.sources.clear();
    m_audio.played.clear();
    m_audio.stops = 0;
    m_audio.playing = false;
    m_device.dpi = 160;
    m_device.density = 160;
    emit changed();
}

void Fakes::sendPosition(double latitude, double longitude, double accuracy)
{
    const auto sources = m_location.sources;
    for (const auto &source : sources) {
        if (source)
            source->reportPosition(latitude, longitude, accuracy);
    }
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
    m_audio.playing = false;
    emit m_audio.finished();
    emit changed();
}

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

QRectF Fakes::mapRect(QObject *object, QObject *to) const
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item)
        return {};
    const QRectF local(0, 0, item->width(), item->height());
    auto *target = qobject_cast<QQuickItem *>(to);
    return target ? item->mapRectToItem(target, local) : item->mapRectToScene(local);
}

void Fakes::settle(QQuickWindow *window) const
{
    if (window && QQuickTest::qIsPolishScheduled(window))
        QQuickTest::qWaitForPolish(window, 1000);
}
