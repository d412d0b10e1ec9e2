/*
 * Brings the content folder to the version a signed manifest describes, in one blocking call.
 * run() decides whether a check is due, clears leftovers, fetches the manifest and its signature,
 * and gives a newer version to install(). That builds a complete set in a staging folder, renames
 * the folder to the version number and only then writes the pointer that makes it current.
 * check.json carries the time of the last check and the HTTP validators from one run to the next.
 * fetch() runs a local event loop, so downloads follow one another on the calling thread.
 */
#include "update/UpdateJob.h"
#include "platform/BoundedRead.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimer>
#include <pugixml.hpp>
#include <unistd.h>

#include "catalogue/CatalogueDecoder.h"

namespace Update {
namespace {

JobResult failed(const QString &why)
{
    return JobResult{JobResult::Failed, why, nullptr};
}

// Writes set.json from the files gathered by install() rather than from the manifest's list, so
// files carried over from the current set are in it too. QJsonObject keeps its keys sorted, so the
// order of the hash does not show in the result.
QByteArray setJson(const Manifest &manifest, const QHash<QString, QByteArray> &files)
{
    QJsonObject list;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        list.insert(it.key(), QString::fromLatin1(it.value().toHex()));
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), manifest.version},
                                     {QStringLiteral("date"), manifest.date.toString(Qt::ISODate)},
                                     {QStringLiteral("files"), list}})
        .toJson(QJsonDocument::Indented);
}

// NewOnly refuses a name that already exists. flush() moves Qt's buffer to the system and fsync()
// moves that to the disk, so they must run in this order. After a failure a partial file can
// remain; in install() it goes with the staging folder.
bool writeFlushed(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    return file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace

// The folder for m_sets is taken from m_input, since input has been moved from by then; this needs
// m_input to stay declared before m_sets. The cancel flag is not owned, may be null and must
// outlive the job.
UpdateJob::UpdateJob(JobInput input, Progress progress, const std::atomic<bool> *cancelled)
    : m_input(std::move(input))
    , m_progress(std::move(progress))
    , m_cancelled(cancelled)
    , m_sets(m_input.folder)
{ }

// Blocks until the reply ends. An HTTP status such as 200 or 304 is left for the caller to judge;
// error is filled for network failures, an answer over cap and a failed write. With a file given,
// body stays empty.
UpdateJob::Fetched UpdateJob::fetch(QNetworkAccessManager &network, const QString &url, qint64 cap,
                                    const QByteArray &etag, const QByteArray &lastModified, QFile *file,
                                    const std::function<void(qint64)> &received)
{
    QNetworkRequest request{QUrl(url)};
    // Redirects may go from http to https but not from https back to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    // The timeout counts time without any bytes moving, so a slow download that keeps moving is
    // not cut off.
    request.setTransferTimeout(m_input.transferTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!etag.isEmpty())
        request.setRawHeader("If-None-Match", etag);
    if (!lastModified.isEmpty())
        request.setRawHeader("If-Modified-Since", lastModified);
    Fetched result;
    QNetworkReply *reply = network.get(request);
    qint64 total = 0;
    bool tooLong = false;
    bool writeFailed = false;
    // The handlers capture locals by reference. This holds because they are tied to the reply,
    // which is deleted before the function returns.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const QByteArray chunk = reply->readAll();
        total += chunk.size();
        // An answer of exactly cap bytes passes. The chunk that crosses the limit is neither
        // stored nor reported to received.
        if (total > cap) {
            tooLong = true; // more than the manifest says: never kept
            reply->abort();
            return;
        }
        if (file) {
            if (file->write(chunk) != chunk.size()) {
                writeFailed = true;
                reply->abort();
            }
        } else {
            result.body += chunk;
        }
        if (received)
            received(chunk.size());
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer watch;
    // The flag is a plain atomic that cannot wake an event loop, so it is polled every 50 ms. An
    // abort from here comes out as an ordinary reply error.
    QObject::connect(&watch, &QTimer::timeout, reply, [&] {
        if (m_cancelled && m_cancelled->load())
            reply->abort();
    });
    watch.start(50);
    // If the reply has already finished, its quit() came before the loop ran and had no effect;
    // exec() would then wait for good.
    if (!reply->isFinished())
        loop.exec();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.etag = reply->rawHeader("ETag");
    result.lastModified = reply->rawHeader("Last-Modified");
    // abort() leaves an error of its own on the reply, so the two causes noted here are tested
    // first; otherwise both would be reported as a cancelled operation.
    if (tooLong)
        result.error = QStringLiteral("%1: longer than %2 bytes").arg(url).arg(cap);
    else if (writeFailed)
        result.error = QStringLiteral("%1: cannot be written").arg(url);
    else if (reply->error() != QNetworkReply::NoError && result.status != 304)
        result.error = QStringLiteral("%1: %2").arg(url, reply->errorString());
    delete reply;
    return result;
}

// Replaces check.json as a whole, so validators that are not passed again are forgotten. version
// is the content installed when they were received, and run() sends them only while it still
// matches.
void UpdateJob::saveCheck(const QByteArray &etag, const QByteArray &lastModified, qint64 version) const
{
    const QJsonObject object{
        {QStringLiteral("checked"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("etag"), QString::fromLatin1(etag)},
        {QStringLiteral("lastModified"), QString::fromLatin1(lastModified)},
        {QStringLiteral("version"), version}};
    writeAtomically(m_input.folder + QStringLiteral("/check.json"), QJsonDocument(object).toJson());
}

void UpdateJob::removeStale() const
{
    // What an interrupted run left, and sets no start needs any more.
    const std::optional<Pointer> pointer = m_sets.pointer();
    QDir sets(m_sets.setsFolder());
    const QFileInfoList entries
        = sets.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        // The pointer can name two sets, the current one and the one before, and both stay. With
        // no pointer every entry here is removed.
        if (pointer && (name == pointer->set || name == pointer->previous))
            continue;
        // A link is removed itself, and what it points to is left alone. It has to be tested first
        // because isDir() follows links.
        if (entry.isSymLink() || !entry.isDir())
            QFile::remove(entry.filePath());
        else
            QDir(entry.filePath()).removeRecursively();
    }
    QDir folder(m_input.folder);
    const QStringList leftovers = folder.entryList({QStringLiteral("*.tmp-*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers)
        folder.remove(name);
}

JobResult UpdateJob::run()
{
    if (m_input.folder.isEmpty() || !QDir().mkpath(m_input.folder) || !QDir().mkpath(m_sets.setsFolder()))
        return failed(QStringLiteral("no content folder"));
    const QString base
        = m_input.baseUrl.endsWith(QLatin1Char('/')) ? m_input.baseUrl : m_input.baseUrl + QLatin1Char('/');
    if (m_input.baseUrl.isEmpty() || m_input.publicKey.size() != PublicKeySize)
        return failed(QStringLiteral("no update address or key"));

    // Comes before removeStale(), so that the clearing goes by the pointer as it stands after the
    // confirmation.
    if (m_input.confirmStarted)
        m_sets.confirmStarted();
    // A missing or unreadable check.json ends as an empty object: checked is then invalid, and the
    // check counts as due.
    const QJsonObject check = QJsonDocument::fromJson([&] {
                                  QFile file(m_input.folder + QStringLiteral("/check.json"));
                                  return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
                              }())
                                  .object();
    const QDateTime checked
        = QDateTime::fromString(check.value(QLatin1String("checked")).toString(), Qt::ISODate);
    // A time in the future, as after the clock was set back, counts as due; otherwise checks could
    // stop until that time came round. 86399 seconds is not due, 86400 is.
    if (m_input.onlyIfDue && checked.isValid() && checked <= QDateTime::currentDateTimeUtc()
        && checked.secsTo(QDateTime::currentDateTimeUtc()) < 24 * 3600)
        return JobResult{JobResult::NotDue, QString(), nullptr};

    removeStale();
    if (m_progress)
        m_progress(Phase::Checking, 0, 0);
    // The answer a conditional request saves describes the content installed when it came; when
    // that is not the content read now (a set given up at start), the manifest is asked for anew.
    const bool conditional = check.value(QLatin1String("version")).toInteger() == m_input.installedVersion;
    // The validators are kept through the save made before the request, so a failed attempt does
    // not lose them.
    const QByteArray etag
        = conditional ? check.value(QLatin1String("etag")).toString().toLatin1() : QByteArray();
    const QByteArray lastModified
        = conditional ? check.value(QLatin1String("lastModified")).toString().toLatin1() : QByteArray();
    // An attempt counts for the day even when it fails: a server in trouble is not asked at every start.
    saveCheck(etag, lastModified, m_input.installedVersion);
    QNetworkAccessManager network;
    const Fetched manifestAnswer
        = fetch(network, base + QStringLiteral("manifest.json"), MaxManifestSize, etag, lastModified);
    if (manifestAnswer.status == 304)
        return JobResult{JobResult::UpToDate, QStringLiteral("the manifest has not changed"), nullptr};
    if (!manifestAnswer.error.isEmpty() || manifestAnswer.status != 200)
        return failed(manifestAnswer.error.isEmpty()
                          ? QStringLiteral("manifest: HTTP %1").arg(manifestAnswer.status)
                          : manifestAnswer.error);
    // The signature is 64 raw bytes: a longer answer already fails in fetch(), a shorter one in
    // verify().
    const Fetched signatureAnswer = fetch(network, base + QStringLiteral("manifest.json.sig"), SignatureSize);
    if (!signatureAnswer.error.isEmpty() || signatureAnswer.status != 200)
        return failed(signatureAnswer.error.isEmpty()
                          ? QStringLiteral("signature: HTTP %1").arg(signatureAnswer.status)
                          : signatureAnswer.error);
    QString why;
    const std::optional<Manifest> manifest
        = read(manifestAnswer.body, signatureAnswer.body, m_input.publicKey, &why);
    if (!manifest)
        return failed(why);
    // A signature tells who made a manifest, not how recent it is, so an older one still verifies;
    // comparing versions keeps the content from going back. Saving the new validators lets the
    // next check end with a 304.
    if (manifest->version <= m_input.installedVersion) {
        saveCheck(manifestAnswer.etag, manifestAnswer.lastModified, m_input.installedVersion);
        return JobResult{JobResult::UpToDate,
                         QStringLiteral("version %1 offered, %2 installed")
                             .arg(manifest->version)
                             .arg(m_input.installedVersion),
                         nullptr};
    }
    JobResult result = install(network, *manifest);
    // The new validators are saved only now. Had they been saved after a failed install, the next
    // check would get a 304 and the version would never be fetched.
    if (result.outcome == JobResult::Installed)
        saveCheck(manifestAnswer.etag, manifestAnswer.lastModified, manifest->version);
    return result;
}

JobResult UpdateJob::install(QNetworkAccessManager &network, const Manifest &manifest)
{
    const QString base
        = m_input.baseUrl.endsWith(QLatin1Char('/')) ? m_input.baseUrl : m_input.baseUrl + QLatin1Char('/');
    const QString name = QString::number(manifest.version);
    // Staging lies in the same folder as the finished sets, so the later rename stays on one file
    // system. The random part keeps two runs for one version apart.
    const QString staging = m_sets.setsFolder()
        + QStringLiteral("/.staging-%1-%2").arg(name).arg(QRandomGenerator::global()->generate64(), 0, 16);
    if (!QDir().mkdir(staging))
        return failed(QStringLiteral("cannot make ") + staging);
    // Removes the staging folder on each early return; an empty folder name switches it off.
    struct Cleanup
    {
        QString folder;
        ~Cleanup()
        {
            if (!folder.isEmpty())
                QDir(folder).removeRecursively();
        }
    } cleanup{staging};

    qint64 total = 0;
    for (const ManifestFile &file : manifest.files)
        total += file.size;
    qint64 done = 0;
    if (m_progress)
        m_progress(Phase::Downloading, 0, total);
    QHash<QString, QByteArray> files;
    QStringList folders{staging};
    for (const ManifestFile &entry : manifest.files) {
        if (m_cancelled && m_cancelled->load())
            return failed(QStringLiteral("cancelled"));
        const QString target = staging + QLatin1Char('/') + entry.path;
        const QString folder = QFileInfo(target).absolutePath();
        // section(0, -2) drops the file name: "assets/img/fotos/x.jpg" is tested as
        // "assets/img/fotos".
        if (!QDir().mkpath(folder) || !noLinksBelow(staging, entry.path.section(QLatin1Char('/'), 0, -2)))
            return failed(QStringLiteral("cannot make the folder of ") + entry.path);
        if (!folders.contains(folder))
            folders.append(folder);
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return failed(QStringLiteral("cannot write ") + entry.path);
        // Files lie under the version number, as in "7/dao/feiras.xml". The size in the manifest
        // is the cap, so a longer answer is stopped while it arrives and a shorter one is caught
        // by the size check below.
        const Fetched answer = fetch(network, base + name + QLatin1Char('/') + entry.path, entry.size, {}, {},
                                     &out, [&](qint64 bytes) {
                                         done += bytes;
                                         if (m_progress)
                                             m_progress(Phase::Downloading, qMin(done, total), total);
                                     });
        if (!answer.error.isEmpty() || answer.status != 200)
            return failed(answer.error.isEmpty()
                              ? QStringLiteral("%1: HTTP %2").arg(entry.path).arg(answer.status)
                              : answer.error);
        // Must come before close(), since the handle is valid only while the file is open.
        if (!out.flush() || ::fsync(out.handle()) != 0)
            return failed(QStringLiteral("cannot flush ") + entry.path);
        out.close();
        // The file as written, read back: what the app will read is what was checked.
        QFile written(target);
        if (!written.open(QIODevice::ReadOnly) || written.size() != entry.size)
            return failed(QStringLiteral("%1: %2 bytes, the manifest says %3")
                              .arg(entry.path)
                              .arg(written.size())
                              .arg(entry.size));
        const QByteArray bytes = written.readAll();
        if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) != entry.sha256)
            return failed(QStringLiteral("%1: not the file the manifest describes").arg(entry.path));
        // A file can match its hash and still not decode; finding out here keeps the current set
        // in use.
        if (entry.isCatalogue()) {
            pugi::xml_document document;
            QString warning;
            if (!Catalogue::parse(bytes, document, &warning))
                return failed(QStringLiteral("%1 cannot be decoded: %2").arg(entry.path, warning));
        }
        files.insert(entry.path, entry.sha256);
    }

    if (m_progress)
        m_progress(Phase::Installing, total, total);
    // Files the manifest leaves out come from the set read now.
    if (const ContentSetPtr &current = m_input.current) {
        for (auto it = current->files.constBegin(); it != current->files.constEnd(); ++it) {
            // The manifest's copy wins over the current one. A manifest can therefore add or
            // replace files but not take one away.
            if (files.contains(it.key()))
                continue;
            if (!noLinksBelow(current->folder, it.key()))
                return failed(QStringLiteral("%1 of set %2 is a link").arg(it.key(), current->name));
            // The two parts are joined without a separator, so current->folder has to end with a
            // slash.
            QFile source(current->folder + it.key());
            if (!source.open(QIODevice::ReadOnly))
                return failed(QStringLiteral("%1 of set %2 is missing").arg(it.key(), current->name));
            const QByteArray bytes = readAtMost(source, qMax(qint64(Catalogue::MaxFileSize), MaxPictureSize));
            // The hash comes from the current set's own list, so damage since it was installed
            // stops the update instead of being copied into the new set.
            if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) != it.value())
                return failed(QStringLiteral("%1 of set %2 has changed").arg(it.key(), current->name));
            const QString target = staging + QLatin1Char('/') + it.key();
            const QString folder = QFileInfo(target).absolutePath();
            if (!QDir().mkpath(folder) || !noLinksBelow(staging, it.key().section(QLatin1Char('/'), 0, -2))
                || !writeFlushed(target, bytes))
                return failed(QStringLiteral("cannot copy ") + it.key());
            if (!folders.contains(folder))
                folders.append(folder);
            files.insert(it.key(), it.value());
        }
    }
    if (!writeFlushed(staging + QStringLiteral("/set.json"), setJson(manifest, files)))
        return failed(QStringLiteral("cannot write the set's list"));
    // staging is first in the list, so going backwards flushes it last, after the folders inside
    // it.
    for (auto it = folders.crbegin(); it != folders.crend(); ++it)
        flushToDisk(*it);
    // The last point where a cancel is heeded; from here on the run goes through to the pointer.
    if (m_cancelled && m_cancelled->load())
        return failed(QStringLiteral("cancelled"));

    // The staging folder becomes the set, then the pointer names it: until that rename, a start
    // reads the set before.
    const QString folder = m_sets.setsFolder() + QLatin1Char('/') + name;
    // rename() cannot put a folder over a file or over a folder that is not empty, so an earlier
    // set of the same number has to go first.
    const QFileInfo existing(folder);
    if (existing.isSymLink() || existing.isFile())
        QFile::remove(folder);
    else if (existing.exists())
        QDir(folder).removeRecursively();
    if (::rename(QFile::encodeName(staging).constData(), QFile::encodeName(folder).constData()) != 0)
        return failed(QStringLiteral("cannot rename the new set"));
    // Staging no longer exists under its old name. From here a failure has to remove the renamed
    // folder itself, as the pointer step does.
    cleanup.folder.clear();
    // Puts the rename on disk before a pointer is written that names the folder.
    flushToDisk(m_sets.setsFolder());
    // The set read until now is recorded as the previous one, which removeStale() spares.
    const Pointer pointer{name, m_input.current ? m_input.current->name : QString(), false};
    if (!m_sets.writePointer(pointer)) {
        QDir(folder).removeRecursively();
        return failed(QStringLiteral("cannot write the pointer"));
    }
    ContentSetPtr set = m_sets.load(name);
    if (!set)
        return failed(QStringLiteral("the new set cannot be read back"));
    return JobResult{JobResult::Installed, QStringLiteral("version %1 installed").arg(name), set};
}

} // namespace Update
