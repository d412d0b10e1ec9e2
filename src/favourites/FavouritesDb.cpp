/*
 * Stores the list of favourites in SQLite and replaces a file it cannot use. open() hands the path
 * to tryOpen(), which connects, checks the file, migrates it and ends with a trial write; a
 * failure at any of these leads to startAfresh(), which renames the file and tries again at the
 * same path, then in memory. Later calls reach the connection through the name in m_connection.
 * Changes run inside transaction(), whose body returns false, with m_lastError set, to have
 * everything undone. Transactions do not nest, so insert() opens none and leaves that to its
 * callers.
 */
#include "favourites/FavouritesDb.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Qt keeps connections by name for the whole process, so each attempt takes a fresh number:
// "favourites-1", then "favourites-2". Atomic, since instances on different threads share it.
QAtomicInteger<quint64> s_connections;

QSqlDatabase db(const QString &connection)
{
    // The false stops Qt from opening a closed connection by itself; opening belongs to tryOpen().
    return QSqlDatabase::database(connection, false);
}

// path.unreadable-<time>[-n] beside it, the same name for its -wal and -shm files.
QString asideName(const QString &path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = path + QStringLiteral(".unreadable-") + stamp;
    // QFile::rename() does not overwrite, so the name must be free. A second file set aside within
    // the same second gets "-2", a third "-3".
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);
    return target;
}

} // namespace

FavouritesDb::FavouritesDb() = default;

FavouritesDb::~FavouritesDb()
{
    close();
}

QStringList FavouritesDb::schemaV1()
{
    return {QStringLiteral("CREATE TABLE favourite (file TEXT NOT NULL, key TEXT NOT NULL, kind TEXT NOT "
                           "NULL, name TEXT NOT NULL, position INTEGER NOT NULL, PRIMARY KEY (file, key))"),
            QStringLiteral("PRAGMA user_version = 1")};
}

bool FavouritesDb::exec(const QString &sql, const QVariantList &values)
{
    // The query is local, so its statement is finished before the caller goes on to COMMIT.
    QSqlQuery query(db(m_connection));
    bool done = false;
    if (values.isEmpty()) {
        done = query.exec(sql);
    } else if (query.prepare(sql)) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        done = query.exec();
    }
    if (done)
        return true;
    // Set only on failure: a success leaves an older message standing, so the return value is what
    // tells.
    m_lastError = query.lastError().text();
    return false;
}

template<typename F> bool FavouritesDb::transaction(F &&body)
{
    // IMMEDIATE takes the write lock at once, so a file that cannot be written fails here.
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    // A COMMIT that fails is handled like a failed body: both end in the rollback below.
    if (body() && exec(QStringLiteral("COMMIT")))
        return true;
    // The rollback can fail too, for one when SQLite has already rolled back by itself, and would
    // then replace the message that explains the real failure.
    const QString error = m_lastError;
    exec(QStringLiteral("ROLLBACK"));
    m_lastError = error;
    return false;
}

void FavouritesDb::close()
{
    if (m_connection.isEmpty())
        return;
    {
        // This handle must be gone before removeDatabase(), which otherwise warns that the
        // connection is still in use; hence the inner block.
        QSqlDatabase database = db(m_connection);
        if (database.isOpen())
            database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

bool FavouritesDb::tryOpen(const QString &path, const QString &connectOptions, int maxPageCount)
{
    // Failures below return without closing, because the local handles are still alive there. The
    // connection is released by the next close(), here or in startAfresh().
    close();
    m_connection = QStringLiteral("favourites-") + QString::number(++s_connections);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(path);
    database.setConnectOptions(connectOptions);
    if (!database.open()) {
        m_lastError = database.lastError().text();
        return false;
    }
    if (maxPageCount > 0)
        exec(QStringLiteral("PRAGMA max_page_count = %1").arg(maxPageCount));
    QSqlQuery check(database);
    // A file that is not SQLite, truncated or damaged fails one of these.
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()
        || check.value(0).toString() != QLatin1String("ok")) {
        // Two kinds of failure: the check could not run, which leaves an SQL error, or it ran and
        // its first row describes the damage instead of saying "ok".
        m_lastError = check.lastError().isValid() ? check.lastError().text() : check.value(0).toString();
        return false;
    }
    check.finish();
    // A file of a later version is left as it is, even its journal mode.
    if (check.exec(QStringLiteral("PRAGMA user_version")) && check.next()
        && check.value(0).toInt() > schemaVersion) {
        // Returning false sends open() to startAfresh(), so the newer file is renamed with its
        // content untouched. If the version could not be read at all, migrate() reads it again and
        // fails there.
        m_lastError = QStringLiteral("written by a newer version (%1)").arg(check.value(0).toInt());
        return false;
    }
    check.finish();
    if (path != QLatin1String(":memory:")) {
        QSqlQuery mode(database);
        // SQLite answers with the mode now in force, not with an error, when it cannot switch. The
        // answer itself has to be compared.
        if (!mode.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !mode.next()
            || mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
            m_lastError = mode.lastError().isValid() ? mode.lastError().text()
                                                     : QStringLiteral("no WAL: ") + mode.value(0).toString();
            return false;
        }
    }
    // A change reported committed is on the disk.
    exec(QStringLiteral("PRAGMA synchronous = FULL"));
    if (!migrate())
        return false;
    // The file must also take a write: read-only files and full disks show here, not at the first star.
    return transaction([this] {
        // The row goes into meta, which exists only after migrate(). Its name is the primary key,
        // so each opening replaces the one row instead of adding another.
        QSqlQuery probe(db(m_connection));
        probe.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (name, value) VALUES ('opened', ?)"));
        probe.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        if (probe.exec())
            return true;
        m_lastError = probe.lastError().text();
        return false;
    });
}

bool FavouritesDb::migrate()
{
    QSqlQuery version(db(m_connection));
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        m_lastError = version.lastError().text();
        return false;
    }
    const int from = version.value(0).toInt();
    // Finished before the transaction below, so that no read is still open while the tables
    // change.
    version.finish();
    if (from == schemaVersion)
        return true;
    // Each step with its version number in one transaction: a crash leaves the old version whole.
    return transaction([this, from] {
        // The steps run on from the version found: a new file reports 0 and takes both, a version
        // 1 file only the second. A further step needs its own block ending in its user_version,
        // and a higher schemaVersion.
        if (from < 1) {
            for (const QString &statement : schemaV1())
                if (!exec(statement))
                    return false;
        }
        if (from < 2) {
            const QStringList v2{
                QStringLiteral("ALTER TABLE favourite ADD COLUMN address TEXT NOT NULL DEFAULT ''"),
                QStringLiteral("ALTER TABLE favourite ADD COLUMN phone TEXT NOT NULL DEFAULT ''"),
                QStringLiteral("ALTER TABLE favourite ADD COLUMN note TEXT NOT NULL DEFAULT ''"),
                QStringLiteral("CREATE TABLE meta (name TEXT PRIMARY KEY, value TEXT)"),
                QStringLiteral("PRAGMA user_version = 2")};
            for (const QString &statement : v2)
                if (!exec(statement))
                    return false;
        }
        return true;
    });
}

bool FavouritesDb::open(const QString &path, const Options &options)
{
    // Kept for startAfresh(), which may also be called long after opening, when a write has
    // failed.
    m_path = path;
    m_movedAside.clear();
    m_inMemory = false;
    // The result is not looked at: without the directory, tryOpen() fails and startAfresh() takes
    // over.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (tryOpen(path, options.firstOpenOptions, options.firstMaxPageCount))
        return true;
    return startAfresh();
}

bool FavouritesDb::startAfresh()
{
    // Saved first, because the attempts below write their own errors to m_lastError. It is put
    // back on both ways out, so the caller learns why the old file was given up even when a fresh
    // one opened.
    const QString reason = m_lastError;
    // Releases the file before it is renamed; some platforms refuse to rename an open one.
    close();
    if (QFileInfo::exists(m_path)) {
        const QString aside = asideName(m_path);
        if (QFile::rename(m_path, aside)) {
            m_movedAside = aside;
            // The -wal file can hold commits not yet in the main file, so it has to keep the
            // matching name. Left behind, it would lie beside the new database as if it belonged
            // to it.
            for (const char *suffix : {"-wal", "-shm"}) {
                const QString companion = m_path + QLatin1String(suffix);
                if (QFileInfo::exists(companion))
                    QFile::rename(companion, aside + QLatin1String(suffix));
            }
        }
    }
    // If the rename failed the old file is still there, and it is left alone in favour of memory.
    // The empty options keep the limits of the first attempt out of this one.
    if (!QFileInfo::exists(m_path) && tryOpen(m_path, QString(), 0)) {
        m_inMemory = false;
        m_lastError = reason;
        return true;
    }
    // Nowhere on the disk will do: the list is kept for this run only.
    tryOpen(QStringLiteral(":memory:"), QString(), 0);
    m_inMemory = true;
    m_lastError = reason;
    return false;
}

bool FavouritesDb::replaceAll(const QList<Favourite> &list)
{
    return transaction([&] {
        if (!exec(QStringLiteral("DELETE FROM favourite")))
            return false;
        for (int i = 0; i < list.size(); ++i) {
            Favourite f = list[i];
            // Positions are numbered afresh from 0, whatever the items carried. For the list A, B,
            // A the second A replaces the first, leaving B at 1 and A at 2.
            f.position = i;
            if (!insert(f))
                return false;
        }
        return true;
    });
}

namespace {
// The text columns are NOT NULL: an empty text (a record without an address) is bound as '', never
// as the NULL a null QString binds to.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}
} // namespace

bool FavouritesDb::insert(const Favourite &f)
{
    QSqlQuery query(db(m_connection));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO favourite (file, key, kind, name, address, "
                                 "phone, note, position) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // The order must match the column list above, since the placeholders are bound by place.
    for (const QVariant &value : {text(f.file), text(f.key), text(f.kind), text(f.name), text(f.address),
                                  text(f.phone), text(f.note), QVariant(f.position)})
        query.addBindValue(value);
    if (query.exec())
        return true;
    m_lastError = query.lastError().text();
    return false;
}

QList<Favourite> FavouritesDb::load()
{
    QList<Favourite> list;
    QSqlQuery query(db(m_connection));
    // Positions can be equal, and rowid then decides. INSERT OR REPLACE gives a replaced row a new
    // rowid, so it comes after the others at its position.
    if (!query.exec(QStringLiteral("SELECT file, key, kind, name, address, phone, note, position FROM "
                                   "favourite ORDER BY position, rowid"))) {
        m_lastError = query.lastError().text();
        // A failed read gives the same empty list as a table without rows; only m_lastError tells
        // why.
        return list;
    }
    while (query.next()) {
        Favourite f;
        f.file = query.value(0).toString();
        f.key = query.value(1).toString();
        f.kind = query.value(2).toString();
        f.name = query.value(3).toString();
        f.address = query.value(4).toString();
        f.phone = query.value(5).toString();
        f.note = query.value(6).toString();
        f.position = query.value(7).toInt();
        list.append(f);
    }
    return list;
}

bool FavouritesDb::put(const Favourite &f)
{
    return transaction([&] { return insert(f); });
}

bool FavouritesDb::remove(const QString &file, const QString &key)
{
    return transaction([&] {
        // Matching no row still counts as success. The other positions stay: removing the middle
        // of 0, 1, 2 leaves 0 and 2, which sort as before.
        return exec(QStringLiteral("DELETE FROM favourite WHERE file = ? AND key = ?"), {file, key});
    });
}

bool FavouritesDb::setNote(const QString &file, const QString &key, const QString &note)
{
    return transaction([&] {
        return exec(QStringLiteral("UPDATE favourite SET note = ? WHERE file = ? AND key = ?"),
                    {text(note), file, key});
    });
}

bool FavouritesDb::reorder(const QList<Favourite> &inOrder)
{
    return transaction([&] {
        QSqlQuery query(db(m_connection));
        query.prepare(QStringLiteral("UPDATE favourite SET position = ? WHERE file = ? AND key = ?"));
        // Items not listed keep their position. With A, B, C at 0, 1, 2, the order C, A gives C 0
        // and A 1, level with B, so pass the whole list for a definite order.
        for (int i = 0; i < inOrder.size(); ++i) {
            query.addBindValue(i);
            query.addBindValue(inOrder[i].file);
            query.addBindValue(inOrder[i].key);
            if (!query.exec()) {
                m_lastError = query.lastError().text();
                return false;
            }
        }
        return true;
    });
}
