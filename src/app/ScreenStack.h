#pragma once
// The app's one stack of screens. Pushing a screen discards the screen it covers unless that screen
// keeps itself alive (destructionPolicy: "never"); uncovering a discarded screen creates it anew from
// its component with the same screen data, so its start-up code runs again on every return.
// A screen may push, pop or clear from its own start-up code (Component.onCompleted, initialize,
// creationComplete): such a call waits until the transition under way is over, then runs.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QUrl>
#include <QVariant>
#include <QVector>
#include <functional>

class QQmlComponent;
class QTimer;

class ScreenStack : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *currentItem READ currentItem NOTIFY currentItemChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QUrl screensUrl READ screensUrl WRITE setScreensUrl NOTIFY screensUrlChanged)
public:
    explicit ScreenStack(QQuickItem *parent = nullptr);
    ~ScreenStack() override;

    QQuickItem *currentItem() const;
    int depth() const { return int(m_entries.size()); }
    QUrl screensUrl() const { return m_screensUrl; }
    void setScreensUrl(const QUrl &url);

    // screen is a screen's name ("HomeView"); returns false (and changes nothing) when the app has
    // no such screen. Called during a transition, the push happens once that transition is over.
    Q_INVOKABLE bool push(const QString &screen, const QVariant &screenData = QVariant());
    Q_INVOKABLE void pop();
    Q_INVOKABLE void popToFirst();
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool hasScreen(const QString &screen);
    Q_INVOKABLE QString screenName(int index) const;
    Q_INVOKABLE QQuickItem *itemAt(int index) const;
    // Gets a screen ready to open at once: compiles it, and when it is preparable creates it off
    // stage with this data (no initialize, no creationComplete, but prepared) and keeps it until the
    // stack changes. The next push of that screen with equal data shows that very item, emitting
    // initialize and creationComplete then; any other change of the stack discards it. A screen is
    // asked again once its prepared item has gone; one that is not preparable is created and
    // destroyed once, for its code. Unknown screens are ignored.
    Q_INVOKABLE void prepare(const QString &screen, const QVariant &screenData = QVariant());
    // Starts compiling a screen (and the components it uses) on the engine's loading thread, so that
    // a push soon after finds it compiled; a push before it is done waits for the rest only.
    Q_INVOKABLE void preload(const QString &screen);
    // Creates a screen ahead of its push, with no screen data, hidden and disabled beside the
    // current screen: its moments (initialize, creationComplete) run now and it lays out its rows,
    // so that the next push of it with no data shows it as it is, in the time of a frame. It is
    // discarded as soon as the stack changes in any other way, or another screen is created ahead.
    Q_INVOKABLE void createAhead(const QString &screen);

signals:
    void currentItemChanged();
    void depthChanged();
    void screensUrlChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    struct Entry
    {
        QString name;
        QVariant screenData;
        // Screen data that is an object (the home screen hands itself on) is held weakly: the
        // object may be a screen that has since been discarded.
        QPointer<QObject> objectData;
        bool isObject = false;
        QPointer<QQuickItem> item;
    };

    QQmlComponent *component(const QString &screen);
    QUrl screenUrl(const QString &screen, QString *local) const;
    // Runs step now, or after the transition under way when called from inside one.
    void transition(std::function<void()> step);
    void doPush(const QString &screen, const QVariant &screenData);
    void doPop();
    void doPopToFirst();
    void doClear();
    QQuickItem *create(Entry &entry);
    void cover(Entry &entry);
    void discard(Entry &entry);
    void uncover(Entry &entry);
    void dropAhead();
    // The prepared item of this screen made with equal data, taken out of the prepared ones.
    QQuickItem *takePrepared(const QString &screen, const QVariant &screenData);
    void dropPrepared();

    QVector<Entry> m_entries;
    QHash<QString, QQmlComponent *> m_components;
    QHash<QString, QQmlComponent *> m_preloading; // held until the screen is asked for
    QSet<QString> m_warmed; // screens that are not preparable, created once for their code
    QVector<Entry> m_preparedScreens; // off stage, until the stack changes
    Entry m_ahead; // the screen created ahead, while there is one
    static constexpr int DiscardDelayMs = 250; // when no frame comes
    static constexpr int PreparedDropGapMs = 16;

    // Once the stack has stood still for a while after a change, the memory of the screens it let
    // go goes back: the script engine's garbage is collected and the allocator's free pages return.
    void giveBack();
    QTimer *m_giveBack;
    static constexpr int GiveBackAfterMs = 1000;

    QList<std::function<void()>> m_pending;
    bool m_inTransition = false;
    bool m_destroying = false;
    QUrl m_screensUrl;
};
