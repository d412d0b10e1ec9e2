#include "app/ScreenStack.h"

#include "app/ScreenBase.h"

#include <QFile>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

ScreenStack::ScreenStack(QQuickItem *parent)
    : QQuickItem(parent)
    , m_screensUrl(QStringLiteral("qrc:/Orlavia/qml/views/"))
{
    setClip(true);
    // Every change of the stack starts the wait again.
    m_giveBack = new QTimer(this);
    m_giveBack->setSingleShot(true);
    m_giveBack->setInterval(GiveBackAfterMs);
    connect(m_giveBack, &QTimer::timeout, this, &ScreenStack::giveBack);
    connect(this, &ScreenStack::depthChanged, m_giveBack, qOverload<>(&QTimer::start));
}

ScreenStack::~ScreenStack()
{
    m_destroying = true;
    m_pending.clear();
    for (Entry &entry : m_entries)
        delete entry.item.data();
    delete m_ahead.item.data();
    for (Entry &prepared : m_preparedScreens)
        delete prepared.item.data();
}

QQuickItem *ScreenStack::currentItem() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.constLast().item.data();
}

void ScreenStack::setScreensUrl(const QUrl &url)
{
    if (m_screensUrl == url)
        return;
    m_screensUrl = url;
    qDeleteAll(m_components);
    m_components.clear();
    qDeleteAll(m_preloading);
    m_preloading.clear();
    dropAhead();
    dropPrepared();
    m_warmed.clear();
    emit screensUrlChanged();
}

bool ScreenStack::hasScreen(const QString &screen)
{
    return component(screen) != nullptr;
}

QUrl ScreenStack::screenUrl(const QString &screen, QString *local) const
{
    const QUrl url = m_screensUrl.resolved(QUrl(screen + QStringLiteral(".qml")));
    *local = url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
    return url;
}

void ScreenStack::preload(const QString &screen)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || screen.isEmpty() || m_components.contains(screen) || m_preloading.contains(screen))
        return;
    QString local;
    const QUrl url = screenUrl(screen, &local);
    if (!QFile::exists(local))
        return;
    m_preloading.insert(screen, new QQmlComponent(engine, url, QQmlComponent::Asynchronous, this));
}

QQmlComponent *ScreenStack::component(const QString &screen)
{
    if (auto it = m_components.constFind(screen); it != m_components.constEnd())
        return *it;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || screen.isEmpty())
        return nullptr;
    // The compilation a preload started is finished below (the same file, loaded once).
    std::unique_ptr<QQmlComponent> preloaded(m_preloading.take(screen));
    QString local;
    const QUrl url = screenUrl(screen, &local);
    QQmlComponent *result = nullptr;
    if (QFile::exists(local)) {
        auto *c = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, this);
        if (c->isReady()) {
            result = c;
        } else {
            qWarning().noquote() << "screen" << screen << c->errorString();
            delete c;
        }
    }
    m_components.insert(screen, result);
    return result;
}

void ScreenStack::transition(std::function<void()> step)
{
    if (m_destroying)
        return;
    m_pending.append(std::move(step));
    if (m_inTransition)
        return;
    // Steps run one after another, never inside each other: a step holds references into the entry
    // list and emits the screens' signals, whose handlers may ask for the next step.
    m_inTransition = true;
    while (!m_pending.isEmpty() && !m_destroying) {
        const std::function<void()> next = m_pending.takeFirst();
        next();
    }
    m_inTransition = false;
}

QQuickItem *ScreenStack::create(Entry &entry)
{
    QQmlComponent *c = component(entry.name);
    if (!c)
        return nullptr;
    QQmlContext *context = qmlContext(this);
    QObject *object = c->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        return nullptr;
    }
    auto *screen = qobject_cast<ScreenBase *>(item);
    if (screen) {
        const QVariant data
            = entry.isObject ? QVariant::fromValue(entry.objectData.data()) : entry.screenData;
        screen->setScreenData(qmlEngine(this) ? qmlEngine(this)->toScriptValue(data) : QJSValue());
    }
    item->setParentItem(this);
    item->setVisible(true);
    entry.item = item;
    c->completeCreate();
    if (!screen)
        return entry.item;
    // Initialisation: the screen is set up, before its first layout.
    emit screen->initialize();
    if (!entry.item)
        return nullptr;
    item->setSize(size());
    // Creation complete: laid out, before the visitor can touch it.
    emit screen->creationComplete();
    return entry.item;
}

void ScreenStack::prepare(const QString &screen, const QVariant &screenData)
{
    if (m_destroying || m_warmed.contains(screen))
        return;
    for (const Entry &prepared : std::as_const(m_preparedScreens)) {
        if (prepared.name == screen && prepared.item)
            return;
    }
    QQmlComponent *c = component(screen);
    if (!c)
        return;
    QObject *object = c->beginCreate(qmlContext(this));
    auto *item = qobject_cast<ScreenBase *>(object);
    if (!item) {
        delete object;
        return;
    }
    // Object data (a screen handing itself on) is not kept: such a screen is never shown from here.
    const bool plainData = !(screenData.metaType().flags() & QMetaType::PointerToQObject);
    if (qmlEngine(this) && plainData)
        item->setScreenData(qmlEngine(this)->toScriptValue(screenData));
    c->completeCreate();
    if (!item->preparable()) {
        m_warmed.insert(screen);
        delete item;
        return;
    }
    // Off stage, at the stack's size: the screen reads its catalogues and lays out its first rows
    // as it would when shown, so that its push only has to put it on the stage.
    item->setParent(this); // goes with the stack at the latest
    item->setSize(size());
    m_preparedScreens.append(Entry{screen, plainData ? screenData : QVariant(), {}, !plainData, item});
    emit item->prepared();
}

// Screen data as plain values: a script's record arrives wrapped, and two wrappings of equal
// records are not equal.
static QVariant plainData(const QVariant &data)
{
    return data.metaType() == QMetaType::fromType<QJSValue>() ? data.value<QJSValue>().toVariant() : data;
}

QQuickItem *ScreenStack::takePrepared(const QString &screen, const QVariant &screenData)
{
    for (qsizetype i = 0; i < m_preparedScreens.size(); ++i) {
        const Entry &prepared = m_preparedScreens.at(i);
        if (prepared.name == screen && prepared.item && !prepared.isObject
            && plainData(prepared.screenData) == plainData(screenData)) {
            QQuickItem *item = prepared.item.data();
            m_preparedScreens.remove(i);
            return item;
        }
    }
    return nullptr;
}

void ScreenStack::dropPrepared()
{
    // Never on the stage, so nothing to hide: hiding a screen's rows would tell each of their
    // bindings. Destroyed one by one, a frame apart, after the frame of the change: together they
    // would hold up the interface thread for several frames' time.
    int turn = 0;
    for (const Entry &prepared : std::as_const(m_preparedScreens)) {
        if (QQuickItem *item = prepared.item.data())
            QTimer::singleShot(DiscardDelayMs / 8 + turn++ * PreparedDropGapMs, item, &QObject::deleteLater);
    }
    m_preparedScreens.clear();
}

void ScreenStack::createAhead(const QString &screen)
{
    if (!component(screen))
        return;
    // A step like a push: what the screen asks of the stack while it is made waits until it is.
    transition([this, screen] {
        if (m_ahead.item && m_ahead.name == screen)
            return;
        dropAhead();
        Entry ahead{screen, {}, {}, false, {}};
        QQuickItem *item = create(ahead);
        if (!item)
            return;
        item->setVisible(false);
        item->setEnabled(false);
        m_ahead = ahead;
    });
}

void ScreenStack::dropAhead()
{
    discard(m_ahead);
    m_ahead = Entry{};
}

void ScreenStack::cover(Entry &entry)
{
    if (!entry.item)
        return;
    auto *screen = qobject_cast<ScreenBase *>(entry.item.data());
    if (screen && screen->destructionPolicy() == ScreenBase::Never) {
        entry.item->setVisible(false);
        entry.item->setEnabled(false);
    } else {
        discard(entry);
    }
}

void ScreenStack::discard(Entry &entry)
{
    if (QQuickItem *item = entry.item.data()) {
        entry.item.clear();
        item->setVisible(false);
        item->setParentItem(nullptr);
        // Gone from the stage at once, destroyed once the screen that replaces it has been drawn:
        // its destruction does not hold up that first frame. Until then the stack owns it.
        item->setParent(this);
        if (QQuickWindow *stage = window()) {
            connect(stage, &QQuickWindow::frameSwapped, item, &QObject::deleteLater,
                    Qt::SingleShotConnection);
            QTimer::singleShot(DiscardDelayMs, item, &QObject::deleteLater);
        } else {
            item->deleteLater();
        }
    }
}

void ScreenStack::uncover(Entry &entry)
{
    if (entry.item) {
        entry.item->setEnabled(true);
        entry.item->setVisible(true);
        entry.item->setSize(size());
    } else {
        create(entry);
    }
}

bool ScreenStack::push(const QString &screen, const QVariant &screenData)
{
    if (!component(screen))
        return false;
    transition([this, screen, screenData] { doPush(screen, screenData); });
    return true;
}

void ScreenStack::doPush(const QString &screen, const QVariant &screenData)
{
    QQuickItem *previous = currentItem();
    if (!m_entries.isEmpty())
        cover(m_entries.last());
    Entry entry{screen, screenData, {}, false, {}};
    if (screenData.metaType().flags() & QMetaType::PointerToQObject) {
        entry.objectData = screenData.value<QObject *>();
        entry.isObject = true;
        entry.screenData = QVariant();
    }
    if (m_ahead.item && m_ahead.name == screen && !screenData.isValid()) {
        // Made ahead: shown as a kept screen is uncovered, its moments run when it was made.
        entry.item = m_ahead.item;
        m_ahead = Entry{};
        m_entries.append(entry);
        uncover(m_entries.last());
    } else if (QQuickItem *prepared = entry.isObject ? nullptr : takePrepared(screen, screenData)) {
        // Got ready off stage, its rows laid out: put on the stage, then its moments as a created
        // screen has them.
        dropAhead();
        entry.item = prepared;
        m_entries.append(entry);
        prepared->setParentItem(this);
        prepared->setVisible(true);
        prepared->setSize(size());
        if (auto *shown = qobject_cast<ScreenBase *>(prepared)) {
            emit shown->initialize();
            if (shown == m_entries.constLast().item)
                emit shown->creationComplete();
        }
    } else {
        dropAhead();
        m_entries.append(entry);
        create(m_entries.last());
    }
    dropPrepared();
    emit depthChanged();
    if (currentItem() != previous)
        emit currentItemChanged();
}

void ScreenStack::pop()
{
    transition([this] { doPop(); });
}

void ScreenStack::doPop()
{
    dropAhead();
    dropPrepared();
    if (m_entries.size() <= 1)
        return;
    discard(m_entries.last());
    m_entries.removeLast();
    uncover(m_entries.last());
    emit depthChanged();
    emit currentItemChanged();
}

void ScreenStack::popToFirst()
{
    transition([this] { doPopToFirst(); });
}

void ScreenStack::doPopToFirst()
{
    dropAhead();
    dropPrepared();
    if (m_entries.isEmpty())
        return;
    while (m_entries.size() > 1) {
        discard(m_entries.last());
        m_entries.removeLast();
    }
    // The first screen shows again, created anew.
    discard(m_entries.first());
    create(m_entries.first());
    emit depthChanged();
    emit currentItemChanged();
}

void ScreenStack::clear()
{
    transition([this] { doClear(); });
}

void ScreenStack::doClear()
{
    dropAhead();
    dropPrepared();
    if (m_entries.isEmpty())
        return;
    while (!m_entries.isEmpty()) {
        discard(m_entries.last());
        m_entries.removeLast();
    }
    emit depthChanged();
    emit currentItemChanged();
}

void ScreenStack::giveBack()
{
    if (QQmlEngine *engine = qmlEngine(this))
        engine->collectGarbage();
#ifdef __GLIBC__
    // The allocator's trim walks every arena's free blocks (a few milliseconds after a long visit):
    // on a worker, not in the way of the next frame.
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
}

QString ScreenStack::screenName(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).name : QString();
}

QQuickItem *ScreenStack::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).item.data() : nullptr;
}

void ScreenStack::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (QQuickItem *item = currentItem())
        item->setSize(newGeometry.size());
    if (m_ahead.item)
        m_ahead.item->setSize(newGeometry.size());
    for (const Entry &prepared : std::as_const(m_preparedScreens)) {
        if (prepared.item)
            prepared.item->setSize(newGeometry.size());
    }
}
