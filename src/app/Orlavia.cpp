/*
 * Ties the application's services together: it owns the styles, language, web maps, pending call,
 * settings and content updates, and passes many of their changes on as its own signals. A change
 * of language, among others, restarts single-shot timers that later prepare the search index and
 * draw glyphs ahead. Screens come and go through the attached stack, and addresses for the system
 * pass one check in handOver(). Platform services are optional pointers: without one, a call does
 * nothing or gives a fallback. The constructor connects the signals first and then lets reset()
 * set the starting state.
 */
#include "app/Orlavia.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>
#include <cmath>

#include "app/GlyphWarmup.h"
#include "app/ScreenStack.h"
#include "app/StyleSheet.h"
#include "net/SafeUrl.h"
#include "search/Busca.h"
#include "text/Text.h"

namespace {
// Set by the constructor and cleared by the destructor of the same object; the QML factory gets
// its object from here.
Orlavia *s_instance = nullptr;
// From a language's choice to the start of its search index.
constexpr int searchWarmUpDelay = 500;
// From a language's choice, or a change of the font sizes, to the first face drawn ahead. Later than
// the first frame of the screen the choice opens.
constexpr int glyphWarmUpDelay = 700;

// The faces the app's texts are drawn in: each style's size, bold where the style is (as `AppText`
// makes them).
QList<GlyphWarmup::Face> faces(const StyleSheet &styles)
{
    QList<GlyphWarmup::Face> list;
    for (const QString &name : styles.declarations()) {
        bool ok = false;
        const double size = styles.size(name).toDouble(&ok);
        if (!ok || size <= 0)
            continue;
        // A size given to QML's int font.pixelSize drops its fraction.
        const GlyphWarmup::Face face{int(size),
                                     name == QLatin1String("titulo") || name == QLatin1String("heading")
                                         || name == QLatin1String("sectionTitle")};
        // Sizes that differ only in their fraction share a face: 16.2 and 16.8 in the same weight
        // both become 16 and are listed once.
        if (!list.contains(face))
            list.append(face);
    }
    return list;
}
} // namespace

// The update service gets a lookup function instead of values, so an override set after
// construction is seen the next time it asks for a setting.
Orlavia::Orlavia(Platform platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_styles(new StyleSheet(this))
    , m_language(new Language(this))
    , m_webMaps(new WebMaps(this))
    , m_call(new CallConfirmation(this))
    , m_settings(new BuildSettings(this))
    , m_updates(new ContentUpdates([this](const QString &name) { return m_settings->setting(name); }, this))
    , m_searchWarmUp(new QTimer(this))
    , m_glyphWarmUpDelay(new QTimer(this))
    , m_glyphWarmUp(new GlyphWarmup(this))
{
    s_instance = this;
    // A file of an installed content update is read in place of the package's.
    m_paths.setOverlay([this](const QString &relative) {
        // An empty relative path is answered with the folder of the current set, any other path by
        // the update service's own lookup.
        return relative.isEmpty() ? m_updates->currentSetFolder() : m_updates->resolve(relative);
    });
    // One incoming signal is split by map, so bindings to one map's view are not evaluated again
    // when another map changes.
    connect(m_webMaps, &WebMaps::screenChanged, this, [this](WebMaps::Map map) {
        switch (map) {
        case WebMaps::CityMap:
            emit mapaViewChanged();
            break;
        case WebMaps::BikePaths:
            emit cicloviaViewChanged();
            break;
        case WebMaps::Taxi:
            emit taxiViewChanged();
            break;
        }
    });
    // The search's index of the language chosen is built on a worker once the screen it opened has
    // settled: a search or a favourite opened later finds it ready instead of waiting for it.
    m_searchWarmUp->setSingleShot(true);
    m_searchWarmUp->setInterval(searchWarmUpDelay);
    connect(m_searchWarmUp, &QTimer::timeout, this,
            [this] { Busca::prepare(locale(), Busca::paths(*this)); });
    // Starting a running timer begins its wait again: a language change at 0 ms and a content
    // change at 300 ms lead to one preparation, at 800 ms.
    connect(this, &Orlavia::localeChanged, m_searchWarmUp, qOverload<>(&QTimer::start));
    connect(this, &Orlavia::packageRootChanged, m_searchWarmUp, qOverload<>(&QTimer::start));
    connect(m_updates, &ContentUpdates::contentChanged, m_searchWarmUp, qOverload<>(&QTimer::start));
    // Glyphs of the app's faces are drawn ahead once the first screen in a language has been drawn.
    m_glyphWarmUpDelay->setSingleShot(true);
    m_glyphWarmUpDelay->setInterval(glyphWarmUpDelay);
    connect(m_glyphWarmUpDelay, &QTimer::timeout, this, [this] {
        // The stack is looked up when the timer fires, so one attached after construction is
        // found; without one, nothing is drawn until another change starts the delay.
        if (m_stack)
            m_glyphWarmUp->start(m_stack->window(), faces(*m_styles));
    });
    connect(this, &Orlavia::localeChanged, m_glyphWarmUpDelay, qOverload<>(&QTimer::start));
    connect(m_styles, &StyleSheet::sizesChanged, m_glyphWarmUpDelay, qOverload<>(&QTimer::start));
    connect(m_call, &CallConfirmation::pendingChanged, this, &Orlavia::pendingCallChanged);
    connect(m_call, &CallConfirmation::overlayChanged, this, &Orlavia::callOverlayChanged);
    // Runs after the connections above, so the language it sets already starts both delays.
    reset();
    if (m_platform.audio)
        connect(m_platform.audio, &AudioPlayer::finished, this, &Orlavia::soundFinished);
}

Orlavia::~Orlavia()
{
    // A later instance takes over the pointer in its constructor, and the earlier one must then
    // leave it alone when it goes.
    if (s_instance == this)
        s_instance = nullptr;
}

void Orlavia::setEngine(QQmlEngine *engine)
{
    m_engine = engine;
    // The app picks no file by platform (it has no "+selector" folders). The file selector that
    // QQmlApplicationEngine installs, the only address interceptor an engine of the app has, would
    // look for such folders behind every address a screen or a picture resolves: for each picture
    // of a row made, for nothing.
    if (engine) {
        // The loop walks a list returned by value, so taking interceptors off the engine does not
        // disturb it.
        for (QQmlAbstractUrlInterceptor *interceptor : engine->urlInterceptors())
            engine->removeUrlInterceptor(interceptor);
    }
    m_language->setEngine(engine);
    Services::install(engine, this);
}

Orlavia *Orlavia::instance()
{
    return s_instance;
}

Orlavia *OrlaviaForeign::create(QQmlEngine *engine, QJSEngine *)
{
    // The object must exist before QML first uses the singleton: unlike the factory of the
    // settings, this one has no fallback.
    Orlavia *app = Orlavia::instance();
    Q_ASSERT(app);
    app->setEngine(engine);
    // Keeps the engine from deleting the application object when the engine itself ends.
    QQmlEngine::setObjectOwnership(app, QQmlEngine::CppOwnership);
    return app;
}

// Puts the session's fields back to their starting values and announces them without comparing old
// and new. The signals for the plain fields follow all of their assignments, so a listener that
// reads a second field does not meet a half-reset state. The constructor runs this too, before a
// stack is attached.
void Orlavia::reset()
{
    closePopup();
    if (m_stack)
        m_stack->clear();
    m_iconSize = 0;
    m_isSmallScreen = false;
    m_step = 0;
    m_currencyFrom = QStringLiteral("USD - US Dollar");
    m_currencyTo = QStringLiteral("BRL - Brazilian Real");
    m_amountFrom = QStringLiteral("1");
    m_busOrigem.clear();
    m_busDestino.clear();
    m_busData = QVariant();
    m_settings->clearOverrides();
    m_updates->setFolder(QString());
    m_currentView = nullptr;
    // The blocker lives until the end of the function, so the map service also stays silent during
    // the signals and the language change further down.
    const QSignalBlocker quiet(m_webMaps); // every field's change is told below
    for (WebMaps::Map map : {WebMaps::CityMap, WebMaps::BikePaths, WebMaps::Taxi})
        m_webMaps->setScreen(map, nullptr);
    m_styles->restoreDefaults();
    emit iconSizeChanged();
    emit isSmallScreenChanged();
    emit stepChanged();
    emit currencyToConvertFromChanged();
    emit currencyToConvertToChanged();
    emit amountToConvertFromChanged();
    emit busOrigemChanged();
    emit busDestinoChanged();
    emit busDataChanged();
    emit currentViewChanged();
    emit mapaViewChanged();
    emit cicloviaViewChanged();
    emit taxiViewChanged();
    // Emits localeChanged only when this language is not installed yet, so a reset that starts in
    // Portuguese does not restart the delays by this route.
    setLocale(QStringLiteral("pt_BR"));
}

void Orlavia::init(qreal applicationWidth)
{
    setIconSize(48);
    setLocale(QStringLiteral("pt_BR"));
    const bool wide = applicationWidth > 480;
    if (wide != m_isSmallScreen) {
        m_isSmallScreen = wide;
        emit isSmallScreenChanged();
    }
}

void Orlavia::setLocale(const QString &code)
{
    // When choose() returns true it has already swapped the translator and recorded the code, so a
    // listener reads the new language.
    if (m_language->choose(code))
        emit localeChanged();
}

void Orlavia::setIconSize(qreal size)
{
    // The comparison is relative: against a stored 0 only an exact 0 counts as equal, so the first
    // size of 48 gets through.
    if (qFuzzyCompare(m_iconSize, size))
        return;
    m_iconSize = size;
    emit iconSizeChanged();
}

void Orlavia::setStep(uint step)
{
    if (m_step == step)
        return;
    m_step = step;
    emit stepChanged();
}

QString Orlavia::iconChecked() const
{
    return asset(QStringLiteral("assets/img/icons/appbar.checked.png"));
}
QString Orlavia::iconUnchecked() const
{
    return asset(QStringLiteral("assets/img/icons/appbar.unchecked.png"));
}
QString Orlavia::iconRightArrow() const
{
    return asset(QStringLiteral("assets/img/icons/appbar.arrow.right.png"));
}

void Orlavia::setStack(ScreenStack *stack)
{
    if (m_stack == stack)
        return;
    m_stack = stack;
    emit stackChanged();
}

void Orlavia::setStage(QQuickItem *stage)
{
    if (m_stage == stage)
        return;
    m_stage = stage;
    emit stageChanged();
}

qreal Orlavia::densityRatio() const
{
    const int density = m_platform.device ? m_platform.device->densityClass() : 160;
    // The baseline is 160: a density class of 240 gives 1.5 and 320 gives 2, while a class of zero
    // or below counts as 1.
    return density > 0 ? density / 160.0 : 1.0;
}

qreal Orlavia::screenDpi() const
{
    return m_platform.device ? m_platform.device->screenDpi() : 160;
}

void Orlavia::setPackageRoot(const QString &root)
{
    if (m_paths.setRoot(root))
        emit packageRootChanged();
}

void Orlavia::adjustFontSize(double step)
{
    m_styles->adjust(step);
}

void Orlavia::setFontSize(const QString &declaration, const QVariant &size)
{
    m_styles->setDeclaration(declaration, size);
}

QStringList Orlavia::styleDeclarations() const
{
    return m_styles->declarations();
}

std::vector<int> Orlavia::textOrder(const QStringList &keys) const
{
    return Text::order(keys, m_language->code());
}

// Sorts a script array in place and returns that same array; a value that is no array comes back
// untouched. Rows and keys are gathered side by side, so the order worked out for the keys by
// textOrder() can be applied to the rows.
QJSValue Orlavia::ordemAlfabetica(QJSValue list, const QString &field)
{
    if (!list.isArray())
        return list;
    const int length = list.property(QStringLiteral("length")).toInt();
    QList<QJSValue> rows;
    QStringList keys;
    rows.reserve(length);
    keys.reserve(length);
    for (int i = 0; i < length; ++i) {
        QJSValue value = list.property(quint32(i));
        QJSValue key = field.isEmpty() ? value : value.property(field);
        // A missing field sorts as an empty text; toString() alone would make the words
        // "undefined" or "null" the key.
        keys.append(key.isUndefined() || key.isNull() ? QString() : key.toString());
        rows.append(value);
    }
    const QList<QJSValue> sorted = Text::inOrder(rows, textOrder(keys));
    // Writing back waits until every row has been copied out, because it overwrites the array the
    // rows came from.
    for (int i = 0; i < length; ++i)
        list.setProperty(quint32(i), sorted.at(i));
    return list;
}

void Orlavia::ordemAlfabetica(QVariantList &records, const QString &field) const
{
    QStringList keys;
    keys.reserve(records.size());
    // The const view keeps the loop from detaching the shared list. With a field name given, a
    // record that is no map, or lacks the field, gets an empty key.
    for (const QVariant &record : std::as_const(records))
        keys.append(field.isEmpty() ? record.toString() : record.toMap().value(field).toString());
    records = Text::inOrder(records, textOrder(keys));
}

void Orlavia::openURL(const QString &url, const QString &windowName)
{
    handOver(QUrl(url), windowName);
}

void Orlavia::openSite(const QString &text)
{
    // The link comes from a catalogue file: only an http or https address with a host opens.
    const QUrl url = SafeUrl::siteLink(text);
    if (url.isEmpty()) {
        qWarning().noquote() << "orlavia: site link refused:" << text;
        return;
    }
    // The link still goes through handOver(), so a catalogue address meets siteLink() first and
    // mayOpen() after it.
    handOver(url, QStringLiteral("_self"));
}

void Orlavia::handOver(const QUrl &url, const QString &windowName)
{
    // The one way to the system's opener: web pages and the dialler only.
    if (!SafeUrl::mayOpen(url)) {
        qWarning().noquote() << "orlavia: address refused:" << url.toString();
        return;
    }
    if (m_platform.urlOpener)
        m_platform.urlOpener->open(url, windowName);
}

void Orlavia::disposeWebView(const QString &name)
{
    // A name that matches no map gives an empty result, and the call then does nothing.
    if (const auto map = WebMaps::fromName(name))
        m_webMaps->dispose(*map);
}

void Orlavia::backButton(const QVariant &)
{
    // Both maps are disposed of on every step back, whichever screen is on top; the city map is
    // left alone here, unlike in loadLanguageView().
    m_webMaps->dispose(WebMaps::BikePaths);
    m_webMaps->dispose(WebMaps::Taxi);
    pop();
}

void Orlavia::loadLanguageView(const QVariant &)
{
    m_webMaps->dispose(WebMaps::CityMap);
    m_webMaps->dispose(WebMaps::BikePaths);
    m_webMaps->dispose(WebMaps::Taxi);
    if (m_stack)
        m_stack->popToFirst();
}

QVariant Orlavia::htmlUnescape(const QString &text) const
{
    return Text::htmlUnescape(text);
}

QString Orlavia::capitalize(const QString &text) const
{
    return Text::capitalize(text);
}

QStringList Orlavia::paragraphs(const QString &text) const
{
    return Text::paragraphs(text);
}

void Orlavia::resizeImage(QObject *eventOrImage)
{
    QObject *image = eventOrImage;
    if (image) {
        // An object whose "target" property holds another object is treated as an event and its
        // target is resized; otherwise the object itself is taken as the image.
        const QVariant target = image->property("target");
        if (auto *t = target.value<QObject *>())
            image = t;
    }
    auto *item = qobject_cast<QQuickItem *>(image);
    if (!item)
        return;
    const qreal naturalWidth = item->implicitWidth();
    const qreal naturalHeight = item->implicitHeight();
    if (naturalWidth <= 0 || naturalHeight <= 0)
        return; // not loaded: keep the layout size
    const qreal dpi = screenDpi();
    // Below 200 dpi the picture keeps the full stage width, from 200 to below 280 it is divided by
    // 1.5, and from 280 up by 2.
    const qreal divisor = dpi < 200 ? 1.0 : (dpi < 280 ? 1.5 : 2.0);
    // The stage comes first and the item's window second; with neither, the width is 0 and so are
    // both sizes set below.
    const qreal stageWidth = m_stage ? m_stage->width() : item->window() ? item->window()->width() : 0;
    item->setWidth(stageWidth / divisor);
    // At 240 dpi, a stage 720 wide and a picture of 400 by 300 give a width of 480 and a height of
    // 540 / 1.5 = 360. Rounding comes before the division, so the height can keep a fraction.
    item->setHeight(std::round(stageWidth * naturalHeight / naturalWidth) / divisor);
}

void Orlavia::showKeyboard(bool visible)
{
    if (QInputMethod *input = QGuiApplication::inputMethod())
        input->setVisible(visible);
}

void Orlavia::discar(const QString &number)
{
    // The root's overlay loader shows the confirmation for the pending number.
    m_call->ask(number);
}

void Orlavia::callNumber()
{
    // Once close() has run nothing waits any more, so a repeated confirmation does not dial twice.
    if (!m_call->waiting())
        return;
    // The number has to be read before close() clears it. Closing follows even when handOver()
    // refuses the address, so the call does not stay pending.
    handOver(QUrl(QStringLiteral("tel:") + m_call->pending()), QString());
    m_call->close();
}

EmbeddedWebView *Orlavia::createWebView(QObject *owner)
{
    if (!m_platform.webViews)
        return nullptr;
    EmbeddedWebView *view = m_platform.webViews->create(owner, m_stage);
    // C++ ownership keeps the QML garbage collector from deleting a view that script has been
    // given.
    if (view)
        QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    return view;
}

LocationSource *Orlavia::createLocationSource(QObject *owner)
{
    if (!m_platform.location)
        return nullptr;
    // A null owner is replaced by this object, so the factory is given an owner in either case.
    LocationSource *source = m_platform.location->create(owner ? owner : this);
    if (source)
        QQmlEngine::setObjectOwnership(source, QQmlEngine::CppOwnership);
    return source;
}

void Orlavia::releaseLocationSource(LocationSource *source)
{
    if (!source)
        return;
    // Updates stop at once, but the object goes only when control is back in the event loop, so it
    // can be released from within one of its own signals.
    source->stopUpdates();
    source->deleteLater();
}

void Orlavia::playSound(const QString &path)
{
    if (m_platform.audio)
        m_platform.audio->play(QUrl(asset(path)));
}

void Orlavia::stopSound()
{
    if (m_platform.audio)
        m_platform.audio->stop();
}

bool Orlavia::push(const QString &screen, const QVariant &screenData)
{
    // Without a stack this gives false and the screen's name is not looked at.
    return m_stack && m_stack->push(screen, screenData);
}

void Orlavia::pop()
{
    if (m_stack)
        m_stack->pop();
}

QVariant Orlavia::plain(const QVariant &value)
{
    // A value from script can arrive wrapped in a QJSValue; unwrapping it lets C++ read its lists
    // and maps as ordinary variants.
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

int Orlavia::delay(int ms) const
{
    // The platform's timer service may change the wait, and a negative outcome is raised to 0:
    // without the service, 300 stays 300 and -5 becomes 0.
    return qMax(0, m_platform.timers ? m_platform.timers->delay(ms) : ms);
}
