#pragma once
// One run of the catalogue updater, from the manifest request to the new set made current. Runs
// synchronously on the thread that calls run() (the updater's worker thread, or a process of its
// own), with a network access manager of that thread; every step that fails leaves the installed
// content as it was.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>

#include "update/ContentSets.h"
#include "update/Manifest.h"

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace Update {

struct JobInput
{
    QString folder; // the content folder (ContentSets)
    QString baseUrl; // manifest.json, manifest.json.sig and <version>/<path> below it
    QByteArray publicKey;
    qint64 installedVersion = 0; // the set read now, or the package's content version
    ContentSetPtr current; // the set read now (its files are carried into the new one)
    bool onlyIfDue = false; // the daily check: nothing when the server was asked in the last day
    bool confirmStarted = false; // the set read has started: the one before it may go
    int transferTimeoutMs = 30000;
};

enum class Phase { Checking, Downloading, Installing };

struct JobResult
{
    enum Outcome { Installed, UpToDate, NotDue, Failed } outcome = Failed;
    QString why; // for the log
    ContentSetPtr set; // the new set, when installed
};

class UpdateJob
{
public:
    using Progress = std::function<void(Phase phase, qint64 done, qint64 total)>;
    UpdateJob(JobInput input, Progress progress = {}, const std::atomic<bool> *cancelled = nullptr);

    JobResult run();

private:
    struct Fetched
    {
        int status = 0;
        QByteArray body;
        QString error;
        QByteArray etag;
        QByteArray lastModified;
    };
    // GET url; body kept up to cap bytes (a longer answer fails); into file when one is given.
    Fetched fetch(QNetworkAccessManager &network, const QString &url, qint64 cap, const QByteArray &etag = {},
                  const QByteArray &lastModified = {}, QFile *file = nullptr,
                  const std::function<void(qint64)> &received = {});
    JobResult install(QNetworkAccessManager &network, const Manifest &manifest);
    void removeStale() const;
    void saveCheck(const QByteArray &etag, const QByteArray &lastModified, qint64 version) const;

    JobInput m_input;
    Progress m_progress;
    const std::atomic<bool> *m_cancelled;
    ContentSets m_sets;
};

} // namespace Update
