/*
 * Keeps the installed content sets on disk and decides at start which one is read. open() reads
 * the `current` pointer, loads the list of files of the set it names and, if that set has not
 * started yet, checks the files themselves. A failure leads to the previous set, then to the
 * package, which a null result stands for. confirmStarted() ends this trial by marking the set as
 * started and dropping the name of the previous one.
 */
#include "update/ContentSets.h"
#include "platform/BoundedRead.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <fcntl.h>
#include <pugixml.hpp>
#include <unistd.h>

#include "catalogue/CatalogueDecoder.h"
#include "update/Manifest.h"

Q_LOGGING_CATEGORY(lcContent, "orlavia.content")

namespace Update {
namespace {

constexpr qint64 MaxSmallFile = 1024 * 1024;

QByteArray readSmall(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSmallFile)
        return QByteArray();
    return readAtMost(file, MaxSmallFile - 1);
}

// Accepts only a positive decimal number in its plain form, since the name becomes a folder name
// and must match the set's version. "12" passes; "012" and "+12" fail because they print back as
// "12". A qint64 has at most 19 digits, and a 19-digit number that overflows clears ok.
bool isSetName(const QString &name)
{
    bool ok = false;
    return !name.isEmpty() && name.size() < 20 && name.toLongLong(&ok) > 0 && ok
        && QString::number(name.toLongLong()) == name;
}

} // namespace

bool flushToDisk(const QString &path)
{
    // A folder can only be opened for reading, and fsync() accepts such a descriptor, so one
    // function serves both files and folders.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    // The temporary file lies beside its target because rename(2) does not work across file
    // systems. NewOnly makes the open fail if the random name is already taken.
    const QString temporary
        = path + QStringLiteral(".tmp-%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
    {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        // The order matters: flush() hands Qt's buffer to the system, then fsync() brings it to
        // disk. Both come before the rename, or a power cut could leave the final name on
        // incomplete bytes.
        if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
            file.close();
            QFile::remove(temporary);
            return false;
        }
    }
    // rename(2) replaces the old pointer in one step: a reader finds the old file or the new one.
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    // The rename is a change to the folder, so the folder needs its own flush to keep the new name
    // after a power cut.
    return flushToDisk(QFileInfo(path).absolutePath());
}

bool noLinksBelow(const QString &root, const QString &relative)
{
    QString path = root;
    if (QFileInfo(path).isSymLink())
        return false;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Each step of the way is tested, not just the end: "sets/12" tests root, root/sets and
    // root/sets/12. A part that does not exist is no link and passes, so callers find missing
    // files by opening them.
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        if (QFileInfo(path).isSymLink())
            return false;
    }
    return true;
}

ContentSets::ContentSets(const QString &folder)
    : m_folder(QDir::cleanPath(folder))
{ }

QString ContentSets::setsFolder() const
{
    return m_folder + QStringLiteral("/sets");
}

std::optional<Pointer> ContentSets::pointer() const
{
    const QByteArray bytes = readSmall(m_folder + QStringLiteral("/current"));
    if (bytes.isEmpty())
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    Pointer pointer;
    pointer.set = object.value(QLatin1String("set")).toString();
    pointer.previous = object.value(QLatin1String("previous")).toString();
    // A pointer without `started` counts as started, so open() does not check its files.
    pointer.started = object.value(QLatin1String("started")).toBool(true);
    if (!isSetName(pointer.set))
        return std::nullopt;
    // A bad previous name only takes away the way back; a bad current name, above, voids the whole
    // pointer.
    if (!isSetName(pointer.previous))
        pointer.previous.clear();
    return pointer;
}

bool ContentSets::writePointer(const Pointer &pointer) const
{
    const QJsonObject object{{QStringLiteral("set"), pointer.set},
                             {QStringLiteral("previous"), pointer.previous},
                             {QStringLiteral("started"), pointer.started}};
    return writeAtomically(m_folder + QStringLiteral("/current"),
                           QJsonDocument(object).toJson(QJsonDocument::Compact));
}

ContentSetPtr ContentSets::load(const QString &name) const
{
    if (!isSetName(name))
        return nullptr;
    const QString folder = setsFolder() + QLatin1Char('/') + name;
    if (!noLinksBelow(m_folder, QStringLiteral("sets/") + name))
        return nullptr;
    const QJsonObject object
        = QJsonDocument::fromJson(readSmall(folder + QStringLiteral("/set.json"))).object();
    auto set = std::make_shared<ContentSet>();
    set->version = object.value(QLatin1String("version")).toInteger();
    set->date = QDate::fromString(object.value(QLatin1String("date")).toString(), Qt::ISODate);
    set->name = name;
    set->folder = folder + QLatin1Char('/');
    // The folder name and the version inside must agree: folder "12" holding version 13 is
    // refused. A missing or broken set.json also ends here, as its version reads as 0, which no
    // accepted name equals.
    if (QString::number(set->version) != name || !set->date.isValid())
        return nullptr;
    const QJsonObject files = object.value(QLatin1String("files")).toObject();
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const QByteArray hash = QByteArray::fromHex(it.value().toString().toLatin1());
        // A SHA-256 is 32 bytes. One bad entry refuses the whole set, since the list would
        // otherwise silently lack a file.
        if (!isInstallablePath(it.key()) || hash.size() != 32)
            return nullptr;
        set->files.insert(it.key(), hash);
    }
    return set;
}

// Stops at the first file that fails. `why` must not be null, as it is written on each failure; on
// success it is left alone.
bool ContentSets::check(const ContentSet &set, QString *why)
{
    for (auto it = set.files.constBegin(); it != set.files.constEnd(); ++it) {
        const QString path = set.folder + it.key();
        QFile file(path);
        if (!noLinksBelow(set.folder, it.key()) || !file.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("%1 is missing").arg(it.key());
            return false;
        }
        const QByteArray bytes = readAtMost(file, qMax(qint64(Catalogue::MaxFileSize), MaxPictureSize));
        if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) != it.value()) {
            *why = QStringLiteral("%1 is not the file installed").arg(it.key());
            return false;
        }
        pugi::xml_document document;
        QString warning;
        // Files under dao/ must also decode: a matching hash proves only that the bytes are those
        // listed, not that the app can read them.
        if (it.key().startsWith(QLatin1String("dao/")) && !Catalogue::parse(bytes, document, &warning)) {
            *why = QStringLiteral("%1 cannot be decoded (%2)").arg(it.key(), warning);
            return false;
        }
    }
    return true;
}

ContentSetPtr ContentSets::open(qint64 packagedVersion)
{
    std::optional<Pointer> current = pointer();
    if (!current)
        return nullptr;
    ContentSetPtr set = load(current->set);
    QString why = QStringLiteral("its list of files cannot be read");
    // The order of the tests saves work: files are hashed only for a set that loaded, is newer
    // than the package and has not started. When load() fails, `why` keeps its first text.
    const bool usable = set && set->version > packagedVersion && (current->started || check(*set, &why));
    if (set && set->version <= packagedVersion) {
        qCInfo(lcContent).noquote() << "content" << set->version << "is not newer than the package's"
                                    << packagedVersion << "- reading the package";
        QFile::remove(m_folder + QStringLiteral("/current"));
        return nullptr;
    }
    if (usable)
        return set;
    // The new set cannot be read: back to the one before it.
    ContentSetPtr previous = load(current->previous);
    QString previousWhy;
    // With package 10, current 12 not started and previous 11, a failed check of 12 leads here: 11
    // is newer than 10, so it is checked in full and becomes current. After a confirmed start
    // `previous` is empty, load() gives null and the package is used.
    if (previous && previous->version > packagedVersion && check(*previous, &previousWhy)) {
        qCWarning(lcContent).noquote() << "content set" << current->set << "cannot be read at start:" << why
                                       << "- returning to set" << previous->name;
        // Written as started and with no previous, so the next start reads this set without
        // another full check.
        writePointer(Pointer{previous->name, QString(), true});
        return previous;
    }
    qCWarning(lcContent).noquote() << "content set" << current->set << "cannot be read at start:" << why
                                   << "- returning to the package's content";
    QFile::remove(m_folder + QStringLiteral("/current"));
    flushToDisk(m_folder);
    return nullptr;
}

void ContentSets::confirmStarted()
{
    std::optional<Pointer> current = pointer();
    // Nothing is written when the pointer is already settled. Otherwise {12, previous 11, not
    // started} becomes {12, no previous, started}.
    if (!current || (current->started && current->previous.isEmpty()))
        return;
    writePointer(Pointer{current->set, QString(), true});
}

} // namespace Update
