#pragma once
// The favourites file: one SQLite database in WAL mode, every change in a transaction, values only
// ever bound, and a schema version with migrations. A file that cannot be read or written is moved
// aside (never deleted) and a fresh one takes its place; when even that fails the list lives in
// memory for the run. One FavouritesDb is used from one thread.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct Favourite
{
    QString file; // the catalogue file, "dao/embaixadas.xml"
    QString key; // the record's stable key (see FavouriteKey)
    QString kind; // text id of the kind's name, the group it is listed in
    QString name; // as saved: shown when the record is no longer in the file
    QString address;
    QString phone;
    QString note;
    int position = 0; // the visitor's order

    bool sameItem(const Favourite &other) const { return file == other.file && key == other.key; }
    bool operator==(const Favourite &other) const = default;
};

struct FavouritesDbOptions
{
    // Test seam: the SQLite open flags of the first attempt ("QSQLITE_OPEN_READONLY" acts as a
    // file the process may not write, which root cannot otherwise be shown).
    QString firstOpenOptions;
    // Test seam: a page limit for the first attempt, so writing finds the disk full.
    int firstMaxPageCount = 0;
};

class FavouritesDb
{
public:
    static constexpr int schemaVersion = 2;

    using Options = FavouritesDbOptions;

    FavouritesDb();
    ~FavouritesDb();
    FavouritesDb(const FavouritesDb &) = delete;
    FavouritesDb &operator=(const FavouritesDb &) = delete;

    // Opens (or creates) the file. False only when no file could be used and the list is in memory.
    bool open(const QString &path, const Options &options = {});
    void close();

    // Where an unusable file was moved to by open(), empty when none was.
    QString movedAside() const { return m_movedAside; }
    bool inMemory() const { return m_inMemory; }
    QString lastError() const { return m_lastError; }

    QList<Favourite> load();
    // Each is one transaction: it is all there after a crash, or none of it is.
    bool put(const Favourite &favourite); // insert or replace, by file and key
    bool remove(const QString &file, const QString &key);
    bool setNote(const QString &file, const QString &key, const QString &note);
    // Positions for the listed items, in list order.
    bool reorder(const QList<Favourite> &inOrder);
    // After a write failed: the file is moved aside and a fresh one (or memory) takes its place.
    bool startAfresh();
    // The whole list, in list order, in one transaction.
    bool replaceAll(const QList<Favourite> &list);

    // The version-1 layout, for a test that upgrades an old file.
    static QStringList schemaV1();

private:
    bool tryOpen(const QString &path, const QString &connectOptions, int maxPageCount);
    bool migrate();
    bool insert(const Favourite &favourite);
    // One statement; values, when given, are bound to its placeholders in order.
    bool exec(const QString &sql, const QVariantList &values = {});
    template<typename F> bool transaction(F &&body);

    QString m_path;
    QString m_connection;
    QString m_movedAside;
    QString m_lastError;
    bool m_inMemory = false;
};
