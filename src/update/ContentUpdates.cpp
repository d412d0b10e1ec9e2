/*
 * Runs content updates on a worker thread and publishes their state, progress and result to QML.
 * setFolder() picks the set to read; homeShown() and checkNow() both lead to start(), which copies
 * what the job needs into a JobInput. The worker reports back through calls queued on the
 * application's thread, ending in finish(), which swaps in a new set. m_current is guarded by
 * m_mutex because resolve() may be called from other threads, while m_generation lets reports from
 * an earlier folder be dropped.
 */
#include "update/ContentUpdates.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>

#include "update/UpdateJob.h"

// The category is defined in ContentSets.cpp, so both files log under one name.
Q_DECLARE_LOGGING_CATEGORY(lcContent)

ContentUpdates::ContentUpdates(Setting setting, QObject *parent)
    : QObject(parent)
    , m_setting(std::move(setting))
{ }

ContentUpdates::~ContentUpdates()
{
    // The worker reads m_cancelled through a plain pointer, and a QThread must not be deleted
    // while it runs, so the job is told to stop and waited for first.
    m_cancelled = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

qint64 ContentUpdates::packagedVersion() const
{
    // Text that is not a number gives 0, and then a set of any positive version counts as newer.
    return m_setting(QStringLiteral("contentVersion")).toLongLong();
}

void ContentUpdates::setFolder(const QString &folder)
{
    if (m_thread) {
        m_cancelled = true;
        m_thread->wait();
    }
    // Reports the old job has already queued still arrive after the wait; the new generation makes
    // them void. finish() will therefore not clear m_running for that job, so it is cleared here.
    ++m_generation;
    m_running = false;
    Update::ContentSetPtr set;
    if (!folder.isEmpty())
        set = Update::ContentSets(folder).open(packagedVersion());
    {
        QMutexLocker lock(&m_mutex);
        m_current = std::move(set);
    }
    m_folder = folder;
    // A new folder has its own set to confirm, so the next homeShown() starts a job again.
    m_started = false;
    m_onDemand = false;
    m_progress = 0;
    setState(Idle);
    emit progressChanged();
    emit contentChanged();
}

QString ContentUpdates::resolve(const QString &relative) const
{
    QMutexLocker lock(&m_mutex);
    return m_current ? m_current->path(relative) : QString();
}

QString ContentUpdates::currentSetFolder() const
{
    QMutexLocker lock(&m_mutex);
    return m_current ? m_current->folder : QString();
}

qint64 ContentUpdates::contentVersion() const
{
    QMutexLocker lock(&m_mutex);
    return m_current ? m_current->version : packagedVersion();
}

QDate ContentUpdates::contentDate() const
{
    QMutexLocker lock(&m_mutex);
    return m_current ? m_current->date
                     : QDate::fromString(m_setting(QStringLiteral("contentDate")), Qt::ISODate);
}

QString ContentUpdates::contentLine(const QString &isoDate, const QString &locale) const
{
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (!date.isValid())
        return QString();
    // The quotes keep "de" literal, since d is itself a format letter. 2026-06-20 gives "20 de
    // junho de 2026" for pt_BR and "June 20, 2026" for en_US.
    const QString format = locale == QLatin1String("en_US") ? QStringLiteral("MMMM d, yyyy")
                                                            : QStringLiteral("d 'de' MMMM 'de' yyyy");
    return qtTrId("CONTEUDO_DE").arg(QLocale(locale).toString(date, format));
}

void ContentUpdates::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void ContentUpdates::homeShown()
{
    if (m_folder.isEmpty())
        return;
    // Only the first showing for a folder starts a job; coming back to the home screen does
    // nothing.
    if (!m_started) {
        m_started = true;
        start(true, true);
    }
}

void ContentUpdates::checkNow()
{
    m_onDemand = true;
    if (m_running) {
        // The daily check is under way: its progress and result show from now on.
        if (m_state == Idle)
            m_state = Checking;
        // Emitted directly because onDemand notifies through this signal too and may have changed
        // while the state did not.
        emit stateChanged();
        return;
    }
    if (m_folder.isEmpty()) {
        m_state = Failed; // no content folder: nothing can be installed
        emit stateChanged();
        return;
    }
    start(false);
}

void ContentUpdates::start(bool onlyIfDue, bool confirmStarted)
{
    if (m_running)
        return;
    // The last job queues finish() before its thread has fully ended, so m_running can be false
    // while the thread still winds down; deleting it needs the wait.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    Update::JobInput input;
    input.folder = m_folder;
    input.baseUrl = m_setting(QStringLiteral("updateUrl"));
    input.publicKey = Update::publicKeyFromHex(m_setting(QStringLiteral("updatePublicKey")));
    if (input.publicKey.isEmpty()) {
        // A build without the office's key reads the stand-in services' test key, made at build time.
        QFile key(QStringLiteral(":/Orlavia/standin-update.key"));
        if (key.open(QIODevice::ReadOnly))
            input.publicKey = Update::publicKeyFromHex(QString::fromLatin1(key.read(128)));
    }
    {
        QMutexLocker lock(&m_mutex);
        // The job shares ownership of the set, which stays alive even if m_current is replaced.
        input.current = m_current;
    }
    // With package 20 and no set this is 20; with set 23 it is 23.
    input.installedVersion = qMax(packagedVersion(), input.current ? input.current->version : 0);
    input.onlyIfDue = onlyIfDue;
    input.confirmStarted = confirmStarted; // on the worker: the pointer is flushed to disk
    // setFolder() may have left this true; it must be cleared before the thread starts, or the new
    // job would see itself cancelled.
    m_cancelled = false;
    m_running = true;
    m_progress = 0;
    emit progressChanged();
    // A daily check stays silent here; its state shows once the job reports a phase.
    if (onlyIfDue)
        m_onDemand = false;
    else
        setState(Checking);

    QPointer<ContentUpdates> self(this);
    const quint64 generation = m_generation;
    const std::atomic<bool> *cancelled = &m_cancelled;
    m_thread = QThread::create([self, input, cancelled, generation] {
        auto progress = [self, generation](Update::Phase phase, qint64 done, qint64 total) {
            // The QPointer is tested inside the queued call, on the application's thread, so a
            // report that arrives after this object is gone does nothing.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, phase, done, total] {
                    if (!self || !self->m_running || generation != self->m_generation)
                        return;
                    self->setState(phase == Update::Phase::Checking          ? Checking
                                       : phase == Update::Phase::Downloading ? Downloading
                                                                             : Installing);
                    // 512 of 2048 bytes gives 0.25; an unknown total of 0 gives 0 instead of a
                    // division by zero. Repeated values send no signal.
                    const double value = total > 0 ? double(done) / double(total) : 0.0;
                    if (value != self->m_progress) {
                        self->m_progress = value;
                        emit self->progressChanged();
                    }
                },
                Qt::QueuedConnection);
        };
        const Update::JobResult result = Update::UpdateJob(input, progress, cancelled).run();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, result] {
                if (self)
                    self->finish(generation, int(result.outcome), result.why, result.set);
            },
            Qt::QueuedConnection);
    });
    m_thread->start(QThread::LowPriority);
}

// The outcome comes as an int because the header does not include UpdateJob.h, where its enum is
// declared.
void ContentUpdates::finish(quint64 generation, int outcome, const QString &why, Update::ContentSetPtr set)
{
    if (!m_running || generation != m_generation)
        return; // the folder changed meanwhile
    // Cleared before the signals below, so a handler that calls checkNow() can start a new job.
    m_running = false;
    switch (Update::JobResult::Outcome(outcome)) {
    case Update::JobResult::Installed:
        qCInfo(lcContent).noquote() << "content update:" << why;
        {
            QMutexLocker lock(&m_mutex);
            m_current = std::move(set);
        }
        // Emitted after the lock is released: handlers read contentVersion() or contentDate(),
        // which take the same non-recursive mutex and would deadlock.
        emit contentChanged();
        setState(Installed);
        break;
    case Update::JobResult::UpToDate:
        setState(UpToDate);
        break;
    case Update::JobResult::NotDue:
        setState(Idle);
        break;
    case Update::JobResult::Failed:
        qCWarning(lcContent).noquote() << "content update failed:" << why;
        setState(Failed);
        break;
    }
}
