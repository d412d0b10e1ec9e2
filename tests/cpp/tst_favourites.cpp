// The favourites store: the key rule, the schema's migrations, the share text, a writer killed at
// random moments, and files that cannot be read or written.
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "favourites/FavouriteKey.h"
#include "favourites/Favourites.h"
#include "favourites/FavouritesDb.h"

namespace {

// The writer and the test compute the same changes from a seed.
struct Rng
{
    // Must not be zero: shifts and exclusive-ors of zero give zero, and the series would never
    // leave it.
    quint64 state;
    // An xorshift step on 64 bits, where bits shifted past the end are dropped. The result depends
    // on the state alone, so two processes with the same seed draw the same numbers.
    quint64 next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
};

// Holds just what describe compares, plus the position that gives the order.
struct Entry
{
    QString key;
    QString note;
    int position;
};

// Applies step to list (the test's model of the file) and, when db is given, writes it there.
bool step(int n, Rng &rng, QList<Entry> &list, FavouritesDb *db)
{
    // A draw from 0 to 9 picks the change: 0 to 5 add, 6 and 7 remove, 8 edits a note, 9 moves an
    // entry to the front. An empty list forces an addition, as the other changes need an entry.
    const quint64 r = rng.next() % 10;
    // Drawn even when the step turns out to be an addition, so each step uses two numbers and the
    // replay in the test stays level with the writer.
    const quint64 pick = rng.next();
    if (r <= 5 || list.isEmpty()) {
        // At step n the list holds at most n entries, so a renumbering gives positions up to n -
        // 1, and earlier additions lie below 1000 + n. The new entry therefore sorts last: step 12
        // gets 1012.
        Entry e{QStringLiteral("k%1").arg(n), QStringLiteral("n%1").arg(n), 1000 + n};
        list.append(e);
        if (!db)
            return true;
        Favourite f;
        f.file = QStringLiteral("dao/test.xml");
        f.key = e.key;
        f.kind = QStringLiteral("TEST");
        f.name = QStringLiteral("Place %1 ").arg(n).repeated(8);
        f.note = e.note;
        f.position = e.position;
        return db->put(f);
    }
    // The list cannot be empty here, so the division is defined and the result is a valid index.
    const int at = int(pick % quint64(list.size()));
    if (r <= 7) {
        const Entry gone = list.takeAt(at);
        return !db || db->remove(QStringLiteral("dao/test.xml"), gone.key);
    }
    if (r == 8) {
        // The letter m tells an edited note from the n it was created with, so a lost edit shows
        // in the comparison.
        list[at].note = QStringLiteral("m%1").arg(n);
        return !db || db->setNote(QStringLiteral("dao/test.xml"), list[at].key, list[at].note);
    }
    // The model moves the entry and numbers the whole list from 0, which is the result the store's
    // reorder has to match.
    list.move(at, 0);
    for (int i = 0; i < list.size(); ++i)
        list[i].position = i;
    if (!db)
        return true;
    // Only file and key are filled in, which are enough to name a record; the new places are
    // expressed by the order of this list alone.
    QList<Favourite> order;
    for (const Entry &e : std::as_const(list)) {
        Favourite f;
        f.file = QStringLiteral("dao/test.xml");
        f.key = e.key;
        order.append(f);
    }
    return db->reorder(order);
}

// Gives the model in the form the other overload gives for loaded records, as in "k3=n3". Entries
// are put in order of position here, and the stable sort keeps list order where positions are
// equal.
QStringList describe(const QList<Entry> &list)
{
    QList<Entry> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry &a, const Entry &b) { return a.position < b.position; });
    QStringList out;
    for (const Entry &e : sorted)
        out << e.key + QLatin1Char('=') + e.note;
    return out;
}

// Takes the records in the order they were loaded, without sorting, so the comparison also tests
// the order in which the store returns them.
QStringList describe(const QList<Favourite> &list)
{
    QStringList out;
    for (const Favourite &f : list)
        out << f.key + QLatin1Char('=') + f.note;
    return out;
}

// The child process: writes changes for ever, printing each step once it is committed.
int writer(const QString &path, quint64 seed)
{
    // Has no successful end: it returns 2 if the file cannot be opened or was moved aside, 3 if a
    // write fails, and otherwise runs until it is killed. The test tells these returns from a kill
    // by the exit status.
    FavouritesDb db;
    if (!db.open(path) || !db.movedAside().isEmpty())
        return 2;
    Rng rng{seed};
    QList<Entry> list;
    for (int n = 0;; ++n) {
        if (!step(n, rng, list, &db))
            return 3;
        // Printed only after step has succeeded, so the file is at most one step ahead of the
        // reports and never behind them.
        std::printf("C %d\n", n);
        // Output to a pipe is held back in a buffer; without the flush the reports would arrive
        // late or be lost at the kill, and the file would seem many steps ahead.
        std::fflush(stdout);
    }
}

// Position, note, address and phone keep their defaults; a test that needs them sets them itself.
Favourite favourite(const QString &key, const QString &kind = QStringLiteral("SETOR_EMBAIXADAS"))
{
    Favourite f;
    f.file = QStringLiteral("dao/embaixadas.xml");
    f.key = key;
    f.kind = kind;
    f.name = QStringLiteral("Name ") + key;
    return f;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Tests that touch the disk work in a temporary folder of their own. Stores are often placed in an
// inner block, which closes them before the file is read, damaged or opened by another connection.
class TestFavourites : public QObject
{
    Q_OBJECT
private slots:
    void key_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QStringList>("nameFields");
        QTest::addColumn<QString>("key");
        const QStringList titulo{"titulo"};
        QTest::newRow("id wins over name")
            << QVariantMap{{"id", "12"}, {"titulo", "Embaixada"}} << titulo << "12";
        QTest::newRow("id trimmed") << QVariantMap{{"id", " 7 \n"}} << titulo << "7";
        // A key built from the name starts with "n:" and joins name and address with a bar, which
        // keeps it apart from a plain id. The comma is dropped and the letters are lowered.
        QTest::newRow("name and address")
            << QVariantMap{{"nomeFantasia", "SELVA Turismo"}, {"endereco", "SHN Quadra 5, Bloco C"}}
            << QStringList{"nomeFantasia"} << "n:selva turismo|shn quadra 5 bloco c";
        // The dash and the double blanks shrink to one space, so small edits to the text of a
        // catalogue do not lose a visitor's favourite.
        QTest::newRow("accents, case and blanks do not count")
            << QVariantMap{{"nome", "  Feira  da Lua – São João "}, {"endereco", "Praça  Três, 4"}}
            << QStringList{"nome"} << "n:feira da lua sao joao|praca tres 4";
        // The bar stays even without an address, so the two parts keep their places.
        QTest::newRow("empty id falls back")
            << QVariantMap{{"id", ""}, {"titulo", "Museu"}} << titulo << "n:museu|";
        QTest::newRow("first name field with text")
            << QVariantMap{{"titulo", ""}, {"nome", "Guia"}} << QStringList{"titulo", "nome"} << "n:guia|";
        // A map in the name field counts as no name, yet the address alone is still enough for a
        // key.
        QTest::newRow("nested values are no name")
            << QVariantMap{{"titulo", QVariantMap{{"a", "b"}}}, {"endereco", "Rua 1"}} << titulo
            << "n:|rua 1";
        // With neither id, name nor address the key is empty, which marks a record that cannot be
        // identified.
        QTest::newRow("nothing to key") << QVariantMap{{"horario", "9h"}} << titulo << "";
    }
    void key()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QStringList, nameFields);
        QFETCH(QString, key);
        QCOMPARE(FavouriteKey::of(record, nameFields), key);
    }

    void migrations_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("version 1 file") << 1;
        QTest::newRow("new file") << 0;
    }
    // Runs the same checks on a file built with the version 1 schema and on a path where no file
    // exists yet, so both ways must end in the same schema.
    void migrations()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        const QString path = dir.filePath("favourites.sqlite");
        if (version == 1) {
            // A separate named connection builds the old file, so that nothing of the store under
            // test has touched it before the migration.
            QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "v1");
            old.setDatabaseName(path);
            QVERIFY(old.open());
            QSqlQuery q(old);
            for (const QString &statement : FavouritesDb::schemaV1())
                QVERIFY2(q.exec(statement), qPrintable(statement));
            // The values are given by position, the last being the place in the list. The first
            // record has 1 and the second 0, so a correct load returns them in the opposite order
            // to their insertion.
            QVERIFY(q.exec("INSERT INTO favourite VALUES ('dao/embaixadas.xml', '3', 'SETOR_EMBAIXADAS', "
                           "'Embaixada da Itália', 1)"));
            QVERIFY(q.exec("INSERT INTO favourite VALUES ('dao/feiras.xml', 'n:feira|eixo', 'FEIRAS', "
                           "'Feira', 0)"));
            q.finish();
            old.close();
            // The handle is released before the connection is removed, because Qt complains about
            // removing a connection that is still referred to.
            old = QSqlDatabase();
            QSqlDatabase::removeDatabase("v1");
        }
        {
            FavouritesDb db;
            QVERIFY(db.open(path));
            QCOMPARE(db.movedAside(), QString());
            const QList<Favourite> list = db.load();
            QCOMPARE(list.size(), version == 1 ? 2 : 0);
            if (version == 1) {
                QCOMPARE(list[0].key, "n:feira|eixo"); // by position
                QCOMPARE(list[1].name, "Embaixada da Itália");
                // The rows inserted under version 1 had no note, so after the migration it has to
                // read as empty.
                QCOMPARE(list[1].note, QString());
            }
            // With the new file there is no such record, and setNote still has to answer true:
            // changing nothing is not an error.
            QVERIFY(db.setNote("dao/feiras.xml", "n:feira|eixo", "10h with the kids"));
            QVERIFY(db.put(favourite("1")));
            // A record with no name, address or phone at hand, and a note cleared: empty, not NULL.
            Favourite bare;
            bare.file = QStringLiteral("dao/frasesUteis.xml");
            bare.key = QStringLiteral("2");
            bare.kind = QStringLiteral("FRASES_UTEIS");
            QVERIFY2(db.put(bare), qPrintable(db.lastError()));
            QVERIFY(db.setNote(bare.file, bare.key, QString()));
        }
        QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", "check");
        check.setDatabaseName(path);
        QVERIFY(check.open());
        QSqlQuery q(check);
        QVERIFY(q.exec("PRAGMA user_version") && q.next());
        QCOMPARE(q.value(0).toInt(), FavouritesDb::schemaVersion);
        // The journal mode is kept in the database file, so a second connection can see what the
        // store chose.
        QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
        QCOMPARE(q.value(0).toString(), "wal");
        q.finish();
        check.close();
        check = QSqlDatabase();
        QSqlDatabase::removeDatabase("check");
        FavouritesDb again;
        QVERIFY(again.open(path));
        // Two migrated records and two added ones make 4; a new file has just the two added.
        QCOMPARE(again.load().size(), version == 1 ? 4 : 2);
    }

    // A file from a later version of the app is kept for it, not rewritten.
    void newerFileIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("favourites.sqlite");
        {
            QSqlDatabase later = QSqlDatabase::addDatabase("QSQLITE", "later");
            later.setDatabaseName(path);
            QVERIFY(later.open());
            QSqlQuery q(later);
            // The number 9 plays the later version, so it has to stay above
            // FavouritesDb::schemaVersion for this test to keep its sense.
            QVERIFY(q.exec("CREATE TABLE t (x)") && q.exec("PRAGMA user_version = 9"));
            q.finish();
            later.close();
            later = QSqlDatabase();
            QSqlDatabase::removeDatabase("later");
        }
        // Read before the store opens the file, so the comparison shows that opening it changed no
        // byte before the move.
        const QByteArray bytes = readAll(path);
        FavouritesDb db;
        QVERIFY(db.open(path));
        QVERIFY(!db.movedAside().isEmpty());
        QCOMPARE(readAll(db.movedAside()), bytes);
        QVERIFY(db.put(favourite("1")));
    }

    void shareText_data()
    {
        QTest::addColumn<QList<Favourite>>("list");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QString>("text");
        Favourite embassy = favourite("3");
        embassy.name = "Embaixada da Itália";
        embassy.address = "Avenida das Nações, 495";
        embassy.phone = "(061) 3442-9900";
        Favourite fair = favourite("n:feira", "FEIRAS");
        fair.file = "dao/feiras.xml";
        fair.name = "Feira da Torre";
        fair.note = "10h with the kids";
        // Even an empty list gives its title line with a line break at the end.
        QTest::newRow("empty") << QList<Favourite>{} << QStringList{} << "My list\n";
        // The kind serves as the group heading, and fields without text leave no blank line: the
        // fair has neither address nor phone, so its note comes right after its name.
        QTest::newRow("groups, lines and notes")
            << QList<Favourite>{embassy, fair} << QStringList{}
            << "My list\n\nSETOR_EMBAIXADAS\n- Embaixada da Itália\n  Avenida das Nações, 495\n"
               "  (061) 3442-9900\n\nFEIRAS\n- Feira da Torre\n  Note: 10h with the kids\n";
        // Two neighbours of the same kind share one heading, while equal entries are both printed.
        QTest::newRow("one group once") << QList<Favourite>{embassy, embassy} << QStringList{}
                                        << "My list\n\nSETOR_EMBAIXADAS\n- Embaixada da Itália\n  Avenida "
                                           "das Nações, 495\n  (061) 3442-9900\n- Embaixada da Itália\n  "
                                           "Avenida das Nações, 495\n  (061) 3442-9900\n";
        QTest::newRow("no longer available") << QList<Favourite>{fair} << QStringList{"n:feira"}
                                             << "My list\n\nFEIRAS\n- Feira da Torre (gone)\n  Note: 10h "
                                                "with the kids\n";
    }
    void shareText()
    {
        QFETCH(QList<Favourite>, list);
        QFETCH(QStringList, gone);
        QFETCH(QString, text);
        QHash<QString, bool> available;
        for (const Favourite &f : list)
            available.insert(f.file + QChar(0x1f) + f.key, !gone.contains(f.key));
        QCOMPARE(Favourites::shareText(list, available, "My list", "gone", "Note"), text);
    }

    // A writer is killed at a random moment, 50 times: every change it reported committed is there.
    void killAndReopen()
    {
        QTemporaryDir dir;
        // The clock is part of the seed, so each run of the test kills at different moments.
        Rng picks{0x5eed1234abcdULL ^ quint64(QDateTime::currentMSecsSinceEpoch())};
        for (int round = 0; round < 50; ++round) {
            const QString path = dir.filePath(QStringLiteral("round%1.sqlite").arg(round));
            // Setting the lowest bit keeps the seed from being zero, which Rng could not leave.
            const quint64 seed = picks.next() | 1;
            const int target = 1 + int(picks.next() % 60);
            QProcess child;
            // Starts this same test program again; main sees the three extra arguments and becomes
            // the writer.
            child.start(QCoreApplication::applicationFilePath(), {"--writer", path, QString::number(seed)});
            QVERIFY(child.waitForStarted());
            int reported = -1;
            QByteArray pending;
            // Output arrives in pieces that may end inside a line, so the unfinished rest waits in
            // pending. Otherwise "C 1" followed by "2" would be read as step 1 and not 12.
            auto readLines = [&] {
                pending += child.readAllStandardOutput();
                qsizetype end;
                while ((end = pending.indexOf('\n')) >= 0) {
                    const QByteArray line = pending.left(end);
                    pending.remove(0, end + 1);
                    if (line.startsWith("C "))
                        reported = line.mid(2).toInt();
                }
            };
            // Steps count from 0, so reported + 1 is the number of steps done. The writer does not
            // wait for the test and may be well past the target when the kill arrives.
            while (reported + 1 < target && child.state() == QProcess::Running) {
                child.waitForReadyRead(5000);
                readLines();
            }
            child.kill(); // SIGKILL
            QVERIFY(child.waitForFinished(10000));
            // Reads what was still in the pipe when the writer died. Leaving it out would make
            // reported too low, and the file would look more than one step ahead.
            readLines();
            // A killed process counts as crashed, while a writer that returned 2 or 3 exited
            // normally and points to a failed open or write.
            QVERIFY2(child.exitStatus() == QProcess::CrashExit, "the writer stopped by itself");

            // Replays the writer's changes from the same seed without a database, which gives the
            // list the file ought to hold.
            Rng rng{seed};
            QList<Entry> model;
            for (int n = 0; n <= reported; ++n)
                step(n, rng, model, nullptr);
            const QStringList committed = describe(model);
            step(reported + 1, rng, model, nullptr);
            const QStringList oneMore = describe(model); // killed after its commit, before its report

            FavouritesDb db;
            QVERIFY(db.open(path));
            QCOMPARE(db.movedAside(), QString());
            const QStringList found = describe(db.load());
            // Two results are right, because the kill can fall between a commit and its report.
            // Anything else means a lost change or one written in part.
            QVERIFY2(found == committed || found == oneMore,
                     qPrintable(QStringLiteral("round %1, %2 reported: %3 vs %4")
                                    .arg(round)
                                    .arg(reported + 1)
                                    .arg(found.join(','), committed.join(','))));
        }
    }

    // Whatever is wrong with the file, the app starts, the file goes aside whole, the visitor is told
    // once, and favourites keep working in a fresh file.
    void badFiles_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("corrupt") << "corrupt";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("not SQLite") << "text";
        QTest::newRow("read-only") << "readonly";
        QTest::newRow("full disk") << "full";
    }
    void badFiles()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = dir.filePath("favourites.sqlite");
        {
            FavouritesDb db;
            QVERIFY(db.open(path));
            // Forty names of 300 letters spread the records over several pages, so that there is a
            // second page to damage and a half to cut off.
            for (int i = 0; i < 40; ++i) {
                Favourite f = favourite(QString::number(i));
                f.name = QString(300, QChar('a' + i % 26));
                QVERIFY(db.put(f));
            }
        }
        // Everything in the main file, nothing left in its log.
        QVERIFY(!QFileInfo::exists(path + "-wal") || QFileInfo(path + "-wal").size() == 0);
        FavouritesDb::Options options;
        {
            QFile file(path);
            if (damage == "corrupt") {
                QVERIFY(file.open(QIODevice::ReadWrite));
                file.seek(4096 + 8); // inside the second page's tree header
                file.write(QByteArray(64, '\xff'));
            } else if (damage == "truncated") {
                // Half the size plus 100 bytes ends inside a page, so the cut does not leave a
                // shorter file that still looks well formed.
                QVERIFY(file.resize(file.size() / 2 + 100));
            } else if (damage == "text") {
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write("favourites: embassy 3, fair 7\n");
            } else if (damage == "readonly") {
                QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
                // Root writes any file: the seam opens it as the system would open it for anyone else.
                if (geteuid() == 0)
                    options.firstOpenOptions = QStringLiteral("QSQLITE_OPEN_READONLY");
            } else if (damage == "full") {
                options.firstMaxPageCount = 1; // no page beyond those it has
            }
        }
        // Taken after the damage and before the store opens the file, to be compared later with
        // the file moved aside.
        const QByteArray damaged = readAll(path);

        Favourites favourites;
        // Has to come before openDatabase, which is where the options for the first opening are
        // used.
        favourites.setFirstOpenOptions(options);
        favourites.openDatabase(path);
        QTRY_VERIFY(favourites.loaded());
        if (damage == "full") {
            // It reads, and the first writes find the disk full.
            QCOMPARE(favourites.count(), 40);
            // The ids from 100 to 159 do not meet the stored 0 to 39, so each toggle adds. Sixty
            // names of 400 letters make 24,000 bytes, almost six pages of 4096, which the existing
            // pages cannot take in.
            for (int i = 0; i < 60; ++i)
                favourites.toggle(
                    "dao/embaixadas.xml",
                    QVariantMap{{"id", QString::number(100 + i)}, {"titulo", QString(400, 'z')}});
            QTRY_COMPARE(favourites.committed() > 0 && !favourites.movedAside().isEmpty(), true);
        }
        QVERIFY(!favourites.problem().isEmpty());
        QVERIFY(!favourites.movedAside().isEmpty());
        if (damage == "full") {
            // Everything it held is still in the file moved aside.
            FavouritesDb aside;
            QVERIFY(aside.open(favourites.movedAside()));
            // At least 40, not exactly: some of the new records may have found room before the
            // disk counted as full. For the same reason the bytes are not compared in this case.
            QVERIFY(aside.load().size() >= 40);
        } else {
            QCOMPARE(readAll(favourites.movedAside()), damaged); // moved whole, never deleted
        }
        const QString problem = favourites.problem();

        // Keeps working in a fresh file.
        QVERIFY(favourites.toggle("dao/embaixadas.xml", QVariantMap{{"id", "500"}, {"titulo", "Nova"}}));
        QTRY_VERIFY(favourites.committed() > 0);
        // The number differs with the kind of damage, so it is taken from the running store and
        // compared after reopening.
        const int expected = favourites.count();
        QCOMPARE(favourites.problem(), problem); // said once
        favourites.openDatabase(path);
        QTRY_VERIFY(favourites.loaded());
        QCOMPARE(favourites.problem(), QString());
        // An equal count after reopening shows that what the store held in memory had reached the
        // fresh file.
        QCOMPARE(favourites.count(), expected);
        QVERIFY(favourites.contains("dao/embaixadas.xml", "500"));
    }

    // The store tells one problem once, and a second failing write in the same run adds nothing.
    void fullDiskDb()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("favourites.sqlite");
        {
            FavouritesDb db;
            QVERIFY(db.open(path));
            // The first store creates the file and is closed, so that the limited one below opens
            // a file that already has its pages.
            QVERIFY(db.put(favourite("1")));
        }
        FavouritesDb::Options options;
        options.firstMaxPageCount = 1;
        FavouritesDb db;
        QVERIFY(db.open(path, options));
        QList<Favourite> all{favourite("1")};
        bool failed = false;
        // The upper bound only keeps the loop from running for ever; 500 letters per record
        // exhaust the free room long before 200.
        for (int i = 2; i < 200 && !failed; ++i) {
            Favourite f = favourite(QString::number(i));
            f.name = QString(500, 'x');
            // Added before the write is tried, so the list also holds the record that failed, and
            // replaceAll has to save that one too.
            all.append(f);
            failed = !db.put(f);
        }
        QVERIFY(failed);
        // The text comes from SQLite, whose message for this error contains the word full.
        QVERIFY2(db.lastError().contains("full", Qt::CaseInsensitive), qPrintable(db.lastError()));
        QVERIFY(db.startAfresh());
        QVERIFY(!db.movedAside().isEmpty());
        // Succeeds only if the page limit ended with the first file: the fresh one must take all
        // the records, including the one that did not fit.
        QVERIFY(db.replaceAll(all));
        QCOMPARE(db.load().size(), all.size());
    }
};

// Written by hand because one program plays two parts: the test run, and the writer that
// killAndReopen starts and kills.
int main(int argc, char **argv)
{
    // Checked before any application object is made, as the writer needs only a core one and must
    // not run the tests.
    if (argc == 4 && QByteArray(argv[1]) == "--writer") {
        QCoreApplication application(argc, argv);
        return writer(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toULongLong());
    }
    QGuiApplication application(argc, argv);
    TestFavourites test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_favourites.moc"
