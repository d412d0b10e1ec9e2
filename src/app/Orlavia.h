#pragma once
// The application object: the one object that lives for the whole run. It owns the screen stack,
// holds the few values that screens share, and offers the operations screens call by name.
#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSizeF>
#include <QTimer>
#include <QVariant>

#include "app/BuildSettings.h"
#include "app/CallConfirmation.h"
#include "app/Language.h"
#include "app/PackagePaths.h"
#include "app/StyleSheet.h"
#include "app/WebMaps.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "update/ContentUpdates.h"

#include "app/ScreenStack.h"

class GlyphWarmup;

class Orlavia
    : public QObject
    , public Services
{
    Q_OBJECT
    // Shared state
    Q_PROPERTY(qreal iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(bool isSmallScreen READ isSmallScreen NOTIFY isSmallScreenChanged)
    Q_PROPERTY(bool fontButtonsVisible READ fontButtonsVisible NOTIFY isSmallScreenChanged)
    Q_PROPERTY(uint step READ step WRITE setStep NOTIFY stepChanged)
    Q_PROPERTY(QString currencyToConvertFrom MEMBER m_currencyFrom NOTIFY currencyToConvertFromChanged)
    Q_PROPERTY(QString currencyToConvertTo MEMBER m_currencyTo NOTIFY currencyToConvertToChanged)
    Q_PROPERTY(QString amountToConvertFrom MEMBER m_amountFrom NOTIFY amountToConvertFromChanged)
    Q_PROPERTY(QString busOrigem MEMBER m_busOrigem NOTIFY busOrigemChanged)
    Q_PROPERTY(QString busDestino MEMBER m_busDestino NOTIFY busDestinoChanged)
    Q_PROPERTY(QVariant busData MEMBER m_busData NOTIFY busDataChanged)
    Q_PROPERTY(QObject *currentView MEMBER m_currentView NOTIFY currentViewChanged)
    Q_PROPERTY(QObject *mapaView READ mapaView WRITE setMapaView NOTIFY mapaViewChanged)
    Q_PROPERTY(QObject *cicloviaView READ cicloviaView WRITE setCicloviaView NOTIFY cicloviaViewChanged)
    Q_PROPERTY(QObject *taxiView READ taxiView WRITE setTaxiView NOTIFY taxiViewChanged)
    Q_PROPERTY(WebMaps *webMaps READ webMaps CONSTANT)
    // Current locale: one code, "pt_BR", "en_US" or "es_ES"
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    // Look
    Q_PROPERTY(StyleSheet *styles READ styleSheet CONSTANT)
    Q_PROPERTY(QString backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QString IconChecked READ iconChecked CONSTANT)
    Q_PROPERTY(QString IconUnchecked READ iconUnchecked CONSTANT)
    Q_PROPERTY(QString IconRightArrow READ iconRightArrow CONSTANT)
    // Frame
    Q_PROPERTY(ScreenStack *stack READ stack WRITE setStack NOTIFY stackChanged)
    Q_PROPERTY(QQuickItem *stage READ stage WRITE setStage NOTIFY stageChanged)
    Q_PROPERTY(qreal densityRatio READ densityRatio NOTIFY deviceChanged)
    Q_PROPERTY(qreal screenDpi READ screenDpi NOTIFY deviceChanged)
    // The number waiting for confirmation (null: no call overlay), and the overlay showing it.
    Q_PROPERTY(QString pendingCall READ pendingCall NOTIFY pendingCallChanged)
    Q_PROPERTY(bool calling READ calling NOTIFY pendingCallChanged)
    Q_PROPERTY(QQuickItem *callOverlay READ callOverlay WRITE setCallOverlay NOTIFY callOverlayChanged)
    Q_PROPERTY(QString packageRoot READ packageRoot WRITE setPackageRoot NOTIFY packageRootChanged)
    Q_PROPERTY(double timerScale READ timerScale CONSTANT)
    // Catalogue updates: the content read, the checks, the side menu's line.
    Q_PROPERTY(ContentUpdates *updates READ updates CONSTANT)

public:
    explicit Orlavia(Platform platform, QObject *parent = nullptr);
    ~Orlavia() override;

    static Orlavia *instance();
    // A script array or object reaches C++ wrapped as a QJSValue; unwraps it into plain variants.
    static QVariant plain(const QVariant &value);
    void setEngine(QQmlEngine *engine);
    QQmlEngine *engine() const { return m_engine; }
    const Platform &platform() const { return m_platform; }

    qreal iconSize() const { return m_iconSize; }
    void setIconSize(qreal size);
    bool isSmallScreen() const { return m_isSmallScreen; }
    bool fontButtonsVisible() const { return m_isSmallScreen; }
    uint step() const { return m_step; }
    void setStep(uint step);
    QObject *mapaView() const { return m_webMaps->screen(WebMaps::CityMap); }
    void setMapaView(QObject *view) { m_webMaps->setScreen(WebMaps::CityMap, view); }
    QObject *cicloviaView() const { return m_webMaps->screen(WebMaps::BikePaths); }
    void setCicloviaView(QObject *view) { m_webMaps->setScreen(WebMaps::BikePaths, view); }
    QObject *taxiView() const { return m_webMaps->screen(WebMaps::Taxi); }
    void setTaxiView(QObject *view) { m_webMaps->setScreen(WebMaps::Taxi, view); }
    WebMaps *webMaps() const { return m_webMaps; }
    QString locale() const { return m_language->code(); }
    StyleSheet *styleSheet() const { return m_styles; }
    QString backgroundColor() const { return QStringLiteral("#430203"); }
    QString iconChecked() const;
    QString iconUnchecked() const;
    QString iconRightArrow() const;
    ScreenStack *stack() const { return m_stack; }
    void setStack(ScreenStack *stack);
    QQuickItem *stage() const { return m_stage; }
    void setStage(QQuickItem *stage);
    qreal densityRatio() const;
    qreal screenDpi() const;
    QQuickItem *callOverlay() const { return m_call->overlay(); }
    void setCallOverlay(QQuickItem *overlay) { m_call->setOverlay(overlay); }
    QString pendingCall() const { return m_call->pending(); }
    bool calling() const { return m_call->waiting(); }
    QString packageRoot() const { return m_paths.root(); }
    void setPackageRoot(const QString &root);
    const PackagePaths &packagePaths() const { return m_paths; }
    double timerScale() const { return delay(1000) / 1000.0; }
    ContentUpdates *updates() const { return m_updates; }
    BuildSettings *settings() const { return m_settings; }

    // Start-up, once the application object and its window are set up; width in application units.
    Q_INVOKABLE void init(qreal applicationWidth);
    Q_INVOKABLE void setLocale(const QString &code);

    Q_INVOKABLE void adjustFontSize(double step);
    Q_INVOKABLE void setFontSize(const QString &declaration, const QVariant &size);
    Q_INVOKABLE QStringList styleDeclarations() const;
    Q_INVOKABLE QJSValue ordemAlfabetica(QJSValue list, const QString &field = QString());
    // The same order for a record list still on the C++ side (before it reaches script).
    void ordemAlfabetica(QVariantList &records, const QString &field) const;
    // Positions of keys in ascending text order: the current locale's collation, case not folded,
    // never numeric; equal keys keep their order.
    std::vector<int> textOrder(const QStringList &keys) const;
    Q_INVOKABLE void openURL(const QString &url, const QString &windowName = QString());
    Q_INVOKABLE void openSite(const QString &text); // the site link of catalogue rows
    Q_INVOKABLE void backButton(const QVariant &event = QVariant());
    // The device's back key (Escape on a desktop). Asked here rather than compared with Qt.Key_Back
    // in script, where the first key released would build the Qt namespace's enumerations.
    Q_INVOKABLE bool isBackKey(int key) const { return key == Qt::Key_Back || key == Qt::Key_Escape; }
    Q_INVOKABLE void loadLanguageView(const QVariant &event = QVariant());
    Q_INVOKABLE QVariant htmlUnescape(const QString &text) const;
    Q_INVOKABLE QString capitalize(const QString &text) const;
    Q_INVOKABLE QStringList paragraphs(const QString &text) const; // split at blank lines
    Q_INVOKABLE void resizeImage(QObject *eventOrImage);
    // The on-screen keyboard, for a screen whose field wants typing at once.
    Q_INVOKABLE void showKeyboard(bool visible);

    // The call confirmation overlay
    Q_INVOKABLE void discar(const QString &number);
    Q_INVOKABLE void callNumber();
    Q_INVOKABLE void closePopup() { m_call->close(); }

    // Web map disposal by the map's field name: "mapaView", "cicloviaView" or "taxiView"
    // (webMaps.dispose(WebMaps.Taxi) takes the map by its kind).
    Q_INVOKABLE void disposeWebView(const QString &field);
    Q_INVOKABLE EmbeddedWebView *createWebView(QObject *owner);
    // A location watch; with no owner it belongs to the app until released.
    Q_INVOKABLE LocationSource *createLocationSource(QObject *owner = nullptr);
    Q_INVOKABLE void releaseLocationSource(LocationSource *source);
    Q_INVOKABLE void playSound(const QString &path);
    Q_INVOKABLE void stopSound();

    // Navigation
    Q_INVOKABLE bool push(const QString &screen, const QVariant &screenData = QVariant());
    Q_INVOKABLE void pop();

    // Packaged files
    // "../assets/x" or "assets/x" -> URL
    Q_INVOKABLE QString asset(const QString &path) const { return m_paths.asset(path); }
    // file path of a packaged file
    Q_INVOKABLE QString packagePath(const QString &relativePath) const override
    {
        return m_paths.locate(relativePath);
    }
    QString currentLocale() const override { return m_language->code(); }
    QNetworkAccessManager *network() const override { return m_platform.network; }
    Q_INVOKABLE int delay(int ms) const override; // a wait of the app, through the timer seam
    // A build setting by name; screens read the typed singleton BuildSettings instead.
    Q_INVOKABLE QString setting(const QString &name) const { return m_settings->setting(name); }
    // For tests: a build setting takes another value until reset() (a host on 127.0.0.1).
    Q_INVOKABLE void overrideSetting(const QString &name, const QString &value)
    {
        m_settings->setOverride(name, value);
    }

    // Back to the state of a fresh start (used by the test harness between tests).
    Q_INVOKABLE void reset();

signals:
    void iconSizeChanged();
    void isSmallScreenChanged();
    void stepChanged();
    void currencyToConvertFromChanged();
    void currencyToConvertToChanged();
    void amountToConvertFromChanged();
    void busOrigemChanged();
    void busDestinoChanged();
    void busDataChanged();
    void currentViewChanged();
    void mapaViewChanged();
    void cicloviaViewChanged();
    void taxiViewChanged();
    void localeChanged();
    void stackChanged();
    void stageChanged();
    void deviceChanged();
    void callOverlayChanged();
    void pendingCallChanged();
    void packageRootChanged();
    void soundFinished();

private:
    void handOver(const QUrl &url, const QString &windowName);

    Platform m_platform;
    QQmlEngine *m_engine = nullptr;
    StyleSheet *m_styles = nullptr;
    Language *m_language = nullptr;
    WebMaps *m_webMaps = nullptr;
    CallConfirmation *m_call = nullptr;
    BuildSettings *m_settings = nullptr;
    ContentUpdates *m_updates = nullptr;
    PackagePaths m_paths;
    QTimer *m_searchWarmUp = nullptr;
    QTimer *m_glyphWarmUpDelay = nullptr;
    GlyphWarmup *m_glyphWarmUp = nullptr;

    qreal m_iconSize = 0;
    bool m_isSmallScreen = false;
    uint m_step = 0;
    QString m_currencyFrom;
    QString m_currencyTo;
    QString m_amountFrom;
    QString m_busOrigem;
    QString m_busDestino;
    QVariant m_busData;
    QPointer<QObject> m_currentView;
    QPointer<ScreenStack> m_stack;
    QPointer<QQuickItem> m_stage;
};

// Exposes the one application object to QML as the singleton `Orlavia`.
struct OrlaviaForeign
{
    Q_GADGET
    QML_FOREIGN(Orlavia)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Orlavia)
public:
    static Orlavia *create(QQmlEngine *engine, QJSEngine *);
};
