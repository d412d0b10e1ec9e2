#pragma once
// The catalogue updates installed on the device, in the app's data folder:
//
//   <folder>/current            the pointer: which set is read ({"set", "previous", "started"})
//   <folder>/sets/<version>/    one complete set: the files it holds and set.json listing them
//   <folder>/sets/.staging-*    a set being written (never read; removed by the next update)
//   <folder>/check.json         when the server was last asked, and its ETag / Last-Modified
//
// A set holds the files updates brought (the latest of each); every other file is the package's.
// A new set is written and flushed in a staging folder, renamed to its version, and made current by
// one atomic rename of the pointer, so a start reads the old set or the new one, never a mix. The
// previous set stays until the new one has started once.
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace Update {

struct ContentSet
{
    qint64 version = 0;
    QDate date;
    QString name; // its folder's name below sets/
    QString folder; // absolute, ending with '/'
    QHash<QString, QByteArray> files; // relative path -> SHA-256

    // The file of the set for a package path, or empty when the package's own is read.
    QString path(const QString &relative) const
    {
        return files.contains(relative) ? folder + relative : QString();
    }
};
using ContentSetPtr = std::shared_ptr<const ContentSet>;

struct Pointer
{
    QString set;
    QString previous;
    bool started = true;
};

class ContentSets
{
public:
    explicit ContentSets(const QString &folder);

    QString folder() const { return m_folder; }
    QString setsFolder() const;

    // At start: the set to read, or null for the package alone. A set that has not started yet is
    // checked whole (every file present, its hash, every catalogue decoded); when it fails, the app
    // returns to the previous set and logs why. Sets not newer than the package are not read.
    ContentSetPtr open(qint64 packagedVersion);
    // The current set has started once: the previous one is no longer needed.
    void confirmStarted();

    // A set's folder read back (set.json), without checks of the files; null when unreadable.
    ContentSetPtr load(const QString &name) const;
    // The whole check of a set's files; why it fails in why.
    static bool check(const ContentSet &set, QString *why);

    std::optional<Pointer> pointer() const;
    bool writePointer(const Pointer &pointer) const;

private:
    QString m_folder;
};

// Writes bytes to path through a temporary file flushed to disk and one rename, then flushes the
// folder; false (and nothing changed) on failure.
bool writeAtomically(const QString &path, const QByteArray &bytes);
// Flushes a file or a folder to disk.
bool flushToDisk(const QString &path);
// True when no part of relative below root (root itself included) is a symbolic link.
bool noLinksBelow(const QString &root, const QString &relative);

} // namespace Update
