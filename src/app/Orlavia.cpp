#include "app/Orlavia.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTranslator>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "Settings.h"
#include "app/ScreenStack.h"
#include "app/StyleSheet.h"
#include "catalogue/CatalogueDecoder.h"
#include "net/SafeUrl.h"
#include "text/Text.h"

namespace {
Orlavia *s_instance = nullptr;
const QString defaultRoot = QStringLiteral(":/Orlavia/qml/");

} // namespace

Orlavia::Orlavia(Platform platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_styles(new StyleSheet(this))
    , m_translator(new QTranslator(this))
    , m_packageRoot(defaultRoot)
{
    s_instance = this;
    reset();
    if (m_platform.audio)
        connect(m_platform.audio, &AudioPlayer::finished, this, &Orlavia::soundFinished);
}

Orlavia::~Orlavia()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void Orlavia::setEngine(QQmlEngine *engine)
{
    m_engine = engine;
    Services::install(engine, this);
}

Orlavia *Orlavia::instance()
{
    return s_instance;
}

Orlavia *OrlaviaForeign::create(QQmlEngine *engine, QJSEngine *)
{
    Orlavia *app = Orlavia::instance();
    Q_ASSERT(app);
    app->setEngine(engine);
    QQmlEngine::setObjectOwnership(app, QQmlEngine::CppOwnership);
    return app;
}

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
    m_settingOverrides.clear();
    m_currentView = nullptr;
    m_mapaView = nullptr;
    m_cicloviaView = nullptr;
    m_taxiView = nullptr;
    m_styles->restoreDefaults();
    m_settingOverrides.clear();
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
    const QString chosen
        = (code == QLatin1String("pt_BR") || code == QLatin1String("en_US")) ? code : QStringLiteral("es_ES");
    if (chosen == m_locale && !m_translator->isEmpty())
        return;
    QCoreApplication::removeTranslator(m_translator);
    if (m_translator->load(QStringLiteral(":/i18n/resources_%1.qm").arg(chosen)))
        QCoreApplication::installTranslator(m_translator);
    m_locale = chosen;
    if (m_engine)
        m_engine->retranslate();
    emit localeChanged();
}

void Orlavia::setIconSize(qreal size)
{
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

void Orlavia::setField(QPointer<QObject> &field, QObject *view, void (Orlavia::*changed)())
{
    if (field == view)
        return;
    field = view;
    emit(this->*changed)();
}

void Orlavia::setMapaView(QObject *view)
{
    setField(m_mapaView, view, &Orlavia::mapaViewChanged);
}
void Orlavia::setCicloviaView(QObject *view)
{
    setField(m_cicloviaView, view, &Orlavia::cicloviaViewChanged);
}
void Orlavia::setTaxiView(QObject *view)
{
    setField(m_taxiView, view, &Orlavia::taxiViewChanged);
}

QPointer<QObject> *Orlavia::field(const QString &name)
{
    if (name == QLatin1String("mapaView"))
        return &m_mapaView;
    if (name == QLatin1String("cicloviaView"))
        return &m_cicloviaView;
    if (name == QLatin1String("taxiView"))
        return &m_taxiView;
    return nullptr;
}

QObject *Orlavia::styles() const
{
    return m_styles;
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
    return density > 0 ? density / 160.0 : 1.0;
}

qreal Orlavia::screenDpi() const
{
    return m_platform.device ? m_platform.device->screenDpi() : 160;
}

void Orlavia::setPackageRoot(const QString &root)
{
    QString value = root.isEmpty() ? defaultRoot : root;
    if (value.startsWith(QLatin1String("file:")))
        value = QUrl(value).toLocalFile();
    if (value.startsWith(QLatin1String("qrc:")))
        value = QLatin1Char(':') + QUrl(value).path();
    if (!value.endsWith(QLatin1Char('/')))
        value += QLatin1Char('/');
    if (m_packageRoot == value)
        return;
    m_packageRoot = value;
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
    return Text::order(keys, m_locale);
}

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
        keys.append(key.isUndefined() || key.isNull() ? QString() : key.toString());
        rows.append(value);
    }
    const std::vector<int> order = textOrder(keys);
    for (int i = 0; i < length; ++i)
        list.setProperty(quint32(i), rows.at(order[size_t(i)]));
    return list;
}

void Orlavia::ordemAlfabetica(QVariantList &records, const QString &field) const
{
    QStringList keys;
    keys.reserve(records.size());
    for (const QVariant &record : std::as_const(records))
        keys.append(field.isEmpty() ? record.toString() : record.toMap().value(field).toString());
    const std::vector<int> order = textOrder(keys);
    QVariantList sorted;
    sorted.reserve(records.size());
    for (int position : order)
        sorted.append(records.at(position));
    records = std::move(sorted);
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
    QPointer<QObject> *slot = field(name);
    if (!slot || !*slot)
        return;
    QObject *screen = slot->data();
    if (auto *view = qobject_cast<EmbeddedWebView *>(screen->property("webView").value<QObject *>())) {
        view->detach();
        view->dispose();
    }
    screen->setProperty("webView", QVariant::fromValue<QObject *>(nullptr));
    if (name == QLatin1String("mapaView"))
        setMapaView(nullptr);
    else if (name == QLatin1String("cicloviaView"))
        setCicloviaView(nullptr);
    else
        setTaxiView(nullptr);
}

void Orlavia::backButton(const QVariant &)
{
    disposeWebView(QStringLiteral("cicloviaView"));
    disposeWebView(QStringLiteral("taxiView"));
    pop();
}

void Orlavia::loadLanguageView(const QVariant &)
{
    disposeWebView(QStringLiteral("mapaView"));
    disposeWebView(QStringLiteral("cicloviaView"));
    disposeWebView(QStringLiteral("taxiView"));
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
    const qreal divisor = dpi < 200 ? 1.0 : (dpi < 280 ? 1.5 : 2.0);
    const qreal stageWidth = m_stage ? m_stage->width() : item->window() ? item->window()->width() : 0;
    item->setWidth(stageWidth / divisor);
    item->setHeight(std::round(stageWidth * naturalHeight / naturalWidth) / divisor);
}

void Orlavia::showKeyboard(bool visible)
{
    if (QInputMethod *input = QGuiApplication::inputMethod())
        input->setVisible(visible);
}

void Orlavia::discar(const QString &number)
{
    if (!m_pendingCall.isNull())
        return; // one overlay at a time; its backdrop keeps screens from asking for another
    // The root's overlay loader shows the confirmation for the pending number.
    m_pendingCall = number.isNull() ? QStringLiteral("") : number;
    emit pendingCallChanged();
}

void Orlavia::setCallOverlay(QQuickItem *overlay)
{
    if (m_overlay == overlay)
        return;
    m_overlay = overlay;
    emit callOverlayChanged();
}

void Orlavia::callNumber()
{
    if (m_pendingCall.isNull())
        return;
    const QString url = QStringLiteral("tel:") + m_pendingCall;
    handOver(QUrl(url), QString());
    closePopup();
}

void Orlavia::closePopup()
{
    if (m_pendingCall.isNull())
        return;
    m_pendingCall = QString();
    emit pendingCallChanged();
    setCallOverlay(nullptr);
}

EmbeddedWebView *Orlavia::createWebView(QObject *owner)
{
    if (!m_platform.webViews)
        return nullptr;
    EmbeddedWebView *view = m_platform.webViews->create(owner, m_stage);
    if (view)
        QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    return view;
}

LocationSource *Orlavia::createLocationSource(QObject *owner)
{
    if (!m_platform.location)
        return nullptr;
    LocationSource *source = m_platform.location->create(owner ? owner : this);
    if (source)
        QQmlEngine::setObjectOwnership(source, QQmlEngine::CppOwnership);
    return source;
}

void Orlavia::releaseLocationSource(LocationSource *source)
{
    if (!source)
        return;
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
    return m_stack && m_stack->push(screen, screenData);
}

void Orlavia::pop()
{
    if (m_stack)
        m_stack->pop();
}

QVariant Orlavia::plain(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

QVariantList Orlavia::asList(const QVariant &value) const
{
    return Catalogue::asList(plain(value));
}

QVariantList Orlavia::localise(const QVariant &records, const QStringList &copyFields) const
{
    return Catalogue::localise(Catalogue::asList(plain(records)), m_locale, copyFields);
}

static QString stripParents(QString path)
{
    while (path.startsWith(QLatin1String("../")))
        path = path.mid(3);
    if (path.startsWith(QLatin1String("./")))
        path = path.mid(2);
    return path;
}

QString Orlavia::packagePath(const QString &relativePath) const
{
    return m_packageRoot + stripParents(relativePath);
}

QString Orlavia::asset(const QString &path) const
{
    if (path.isEmpty())
        return QString();
    if (path.contains(QLatin1String("://")))
        return path;
    const QString relative = stripParents(path);
    QString file = m_packageRoot + relative;
    if (m_packageRoot != defaultRoot && !QFile::exists(file))
        file = defaultRoot + relative; // a test package without media uses the app's own
    if (file.startsWith(QLatin1Char(':')))
        return QStringLiteral("qrc") + file;
    return QUrl::fromLocalFile(file).toString();
}

int Orlavia::delay(int ms) const
{
    return qMax(0, m_platform.timers ? m_platform.timers->delay(ms) : ms);
}

QString Orlavia::setting(const QString &name) const
{
    static const QHash<QString, const char *> settings = {
        {QStringLiteral("mapsHost"), Settings::mapsHost},
        {QStringLiteral("cityLat"), Settings::cityLat},
        {QStringLiteral("cityLon"), Settings::cityLon},
        {QStringLiteral("bikeCenter"), Settings::bikeCenter},
        {QStringLiteral("bikeNetworkKmz"), Settings::bikeNetworkKmz},
        {QStringLiteral("bikeCentralKml"), Settings::bikeCentralKml},
        {QStringLiteral("taxiSearch"), Settings::taxiSearch},
        {QStringLiteral("storeGoogle"), Settings::storeGoogle},
        {QStringLiteral("storeApple"), Settings::storeApple},
        {QStringLiteral("contentHost"), Settings::contentHost},
        {QStringLiteral("tourismSite"), Settings::tourismSite},
        {QStringLiteral("quoteHost"), Settings::quoteHost},
        {QStringLiteral("quoteEnvHost"), Settings::quoteEnvHost},
        {QStringLiteral("videoHost"), Settings::videoHost},
    };
    const auto overridden = m_settingOverrides.constFind(name);
    if (overridden != m_settingOverrides.constEnd())
        return overridden.value();
    return QString::fromUtf8(settings.value(name, ""));
}

void Orlavia::overrideSetting(const QString &name, const QString &value)
{
    m_settingOverrides.insert(name, value);
}
