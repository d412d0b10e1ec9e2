#pragma once
// The catalogue updates as the app and its side menu see them: which content is read (the set
// installed, or the package's), the check once a day after the home screen and on demand, its
// progress and its result. The work runs on a thread of its own; a new set is read from the next
// screen opened.
#include <QDate>
#include <QMutex>
#include <QObject>
#include <QQmlEngine>
#include <atomic>
#include <functional>

#include "update/ContentSets.h"

class QThread;

class ContentUpdates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Orlavia.updates")
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY contentChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged) // 0..1 while downloading
    Q_PROPERTY(qint64 contentVersion READ contentVersion NOTIFY contentChanged)
    Q_PROPERTY(QString contentDate READ contentDateText NOTIFY contentChanged) // "2026-06-20"
    Q_PROPERTY(bool onDemand READ onDemand NOTIFY stateChanged) // the visitor asked (show the result)
public:
    enum State { Idle, Checking, Downloading, Installing, Installed, UpToDate, Failed };
    Q_ENUM(State)

    using Setting = std::function<QString(const QString &name)>;
    explicit ContentUpdates(Setting setting, QObject *parent = nullptr);
    ~ContentUpdates() override;

    QString folder() const { return m_folder; }
    // The content folder; opening it picks the set to read (see ContentSets::open). Empty: the
    // package alone, and no updates (tests that do not ask for them).
    void setFolder(const QString &folder);
    State state() const { return m_state; }
    bool busy() const { return m_state == Checking || m_state == Downloading || m_state == Installing; }
    double progress() const { return m_progress; }
    qint64 contentVersion() const;
    QDate contentDate() const;
    QString contentDateText() const { return contentDate().toString(Qt::ISODate); }
    bool onDemand() const { return m_onDemand; }

    // The file of the current set for a package path, or empty for the package's own. Any thread.
    QString resolve(const QString &relative) const;
    // The current set's folder (ending with '/'), or empty.
    QString currentSetFolder() const;

    // The home screen is shown: the set read has started, and the daily check may run.
    Q_INVOKABLE void homeShown();
    // The side menu's entry: a check now, with progress and result.
    Q_INVOKABLE void checkNow();
    // "Conteúdo de <date>" for a date ("2026-06-20") in a language ("pt_BR").
    Q_INVOKABLE QString contentLine(const QString &date, const QString &locale) const;

signals:
    void stateChanged();
    void progressChanged();
    void contentChanged();

private:
    void start(bool onlyIfDue, bool confirmStarted = false);
    void finish(quint64 generation, int outcome, const QString &why, Update::ContentSetPtr set);
    void setState(State state);
    qint64 packagedVersion() const;

    Setting m_setting;
    QString m_folder;
    mutable QMutex m_mutex;
    Update::ContentSetPtr m_current;
    State m_state = Idle;
    double m_progress = 0;
    bool m_onDemand = false;
    bool m_started = false;
    bool m_running = false; // a job runs (the daily one shows no state until it asks the server)
    quint64 m_generation = 0; // a job of an earlier folder reports nothing
    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancelled{false};
};
