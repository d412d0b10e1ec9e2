// Catalogue updates against a server on 127.0.0.1: a signed update is installed whole, every broken
// or hostile one leaves the installed content byte for byte as it was, a set that cannot be read at
// start gives way to the one before, and an updater killed at any moment leaves one complete set.
#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sodium.h>

#include "LocalHttpServer.h"
#include "catalogue/CatalogueStore.h"
#include "update/ContentSets.h"
#include "update/Manifest.h"
#include "update/UpdateJob.h"

using namespace Update;

namespace {

// Passed to ContentSets::open as the version the app ships with. An installed set has to be newer
// than it to be read, so the tests publish from version 2 upwards when they want something
// installed.
constexpr qint64 Packaged = 1;

// Builds a small XML catalogue as UTF-8 bytes. The phone number is what tells one edition from
// another: 1111 is the package's, 2222 and above are published ones, so a changed phone changes
// the hash that readCatalogues compares.
QByteArray catalogue(const QString &name, const QString &phone, int extra = 0)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items>\n");
    // The bound is inclusive, so extra = 0 still gives one item and extra = 200 gives 201; a
    // catalogue without items is never made here.
    for (int i = 0; i <= extra; ++i)
        xml += QStringLiteral("  <item><titulo>%1 %2</titulo><telefone>%3</telefone></item>\n")
                   .arg(name)
                   .arg(i)
                   .arg(phone);
    return (xml + QStringLiteral("</items>\n")).toUtf8();
}

// Raw digest of 32 bytes. manifestOf turns it into hexadecimal for the manifest, while
// readCatalogues keeps it raw for comparing.
QByteArray sha(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// An Ed25519 pair made afresh on construction, so no key is stored with the tests, and a second
// KeyPair is by itself a wrong key for anything signed with the first.
struct KeyPair
{
    QByteArray publicKey{crypto_sign_PUBLICKEYBYTES, '\0'};
    QByteArray secretKey{crypto_sign_SECRETKEYBYTES, '\0'};
    KeyPair()
    {
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                            reinterpret_cast<unsigned char *>(secretKey.data()));
    }
    // Detached signature: the result holds only the signature's bytes, without the message, which
    // is how it is served as a separate manifest.json.sig. The length pointer may be null because
    // the size is fixed at crypto_sign_BYTES.
    QByteArray sign(const QByteArray &message) const
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(message.constData()),
                             quint64(message.size()),
                             reinterpret_cast<const unsigned char *>(secretKey.constData()));
        return signature;
    }
};

// One published file, with what the server sends kept apart from what the manifest claims. Left at
// their defaults, size and hash follow bytes and the two agree; setting either one makes the
// manifest lie about that file.
struct File
{
    QString path;
    QByteArray bytes;
    QVariantMap reply = {}; // how the server sends it (status, truncate, chunk...)
    qint64 size = -1; // the manifest's size; -1: the bytes'
    QByteArray hash = {}; // the manifest's hash; empty: the bytes'
};

// Lists each file's path, size and SHA-256 beside the version and a date derived from it: version
// 2 gives 2026-06-12, version 3 gives 2026-06-13. Reordering or reformatting the result changes
// its bytes, so a signature has to be made over exactly what is returned.
QByteArray manifestOf(qint64 version, const QList<File> &files)
{
    QJsonArray list;
    for (const File &file : files)
        list.append(
            QJsonObject{{QStringLiteral("path"), file.path},
                        {QStringLiteral("size"), file.size >= 0 ? file.size : file.bytes.size()},
                        {QStringLiteral("sha256"),
                         QString::fromLatin1((file.hash.isEmpty() ? sha(file.bytes) : file.hash).toHex())}});
    // toJson defaults to the indented form, which puts a space after each colon. The "no version"
    // case searches for that exact text, so a switch to the compact form would leave its
    // replacement without effect.
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), version},
                                     {QStringLiteral("date"), QStringLiteral("2026-06-%1").arg(10 + version)},
                                     {QStringLiteral("files"), list}})
        .toJson();
}

// Every file below folder (links as their target, never followed), check.json aside: the
// installed content as bytes.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and System are needed for the comparison to be strict: without them a dot-named
    // leftover or a dangling link would escape the listing. Subdirectories alone does not follow
    // links.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(folder).relativeFilePath(path);
        // Only a check.json directly in the folder is skipped, since the whole relative path is
        // compared. One deeper down would still be recorded.
        if (relative == QLatin1String("check.json"))
            continue;
        // The link test has to come before isDir, because QFileInfo looks through a link and would
        // report one that leads to a folder as a plain folder. Folders are recorded too, so an
        // empty one left behind also counts as a change.
        if (info.isSymLink())
            files.insert(relative, "link:" + info.symLinkTarget().toUtf8());
        else if (info.isDir())
            files.insert(relative, "dir");
        else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files.insert(relative, file.readAll());
        }
    }
    return files;
}

} // namespace

// Each test gets a new content folder and a new server from init, publishes signed content with
// publish, and runs one check with update, which opens the installed set again each time, as an
// app start would. What the app would then read comes from readCatalogues, and what lies on disk
// from snapshot. The package's catalogues and the key pair are shared by all tests and must not be
// changed by them; m_folder may be pointed elsewhere within a test, since the helpers read it anew
// on every call.
class TestUpdate : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Ends in a slash, so a catalogue's name can be appended directly.
    QString m_package; // the package's catalogues, as the app ships them
    QString m_folder; // the content folder of the test
    // The catalogues the package holds. initTestCase writes them and readCatalogues hashes each
    // one, so a name added here is covered by both.
    QStringList m_catalogues{QStringLiteral("dao/embaixadas.xml"), QStringLiteral("dao/feiras.xml"),
                             QStringLiteral("dao/meiosHospedagem.xml")};
    // publish signs with the secret half by default, and update hands the public half to the job.
    KeyPair m_key;
    LocalHttpServer *m_server = nullptr;

    QString base() const { return m_server->origin() + QStringLiteral("/upd/"); }

    // Puts the manifest, its signature and the files on the server. A null manifest is built from
    // files, and a null signature is made over the manifest bytes about to be served, even when
    // the caller has spoilt them; a test of a bad signature must therefore pass its own.
    // manifestReply changes only how the manifest is sent, not what is signed.
    void publish(qint64 version, const QList<File> &files, const QByteArray &manifest = {},
                 const QByteArray &signature = {}, const QVariantMap &manifestReply = {})
    {
        const QByteArray bytes = manifest.isNull() ? manifestOf(version, files) : manifest;
        QVariantMap reply = manifestReply;
        // Inserted after the caller's entries have been copied, so the body is always the bytes
        // that were signed; manifestReply can add a status, headers or truncation but cannot swap
        // the content.
        reply.insert(QStringLiteral("body"), bytes);
        m_server->answer(QStringLiteral("/upd/manifest.json"), reply);
        m_server->answer(QStringLiteral("/upd/manifest.json.sig"),
                         {{QStringLiteral("body"), signature.isNull() ? m_key.sign(bytes) : signature},
                          {QStringLiteral("contentType"), QStringLiteral("application/octet-stream")}});
        // Files are served below their version, for example /upd/3/dao/feiras.xml, so files of two
        // published versions never share an address.
        for (const File &file : files) {
            QVariantMap answer = file.reply;
            answer.insert(QStringLiteral("body"), file.bytes);
            m_server->answer(QStringLiteral("/upd/%1/%2").arg(version).arg(file.path), answer);
        }
    }

    // Runs one check in this process and returns its result. It does not call confirmStarted: a
    // test that wants the new set to count as started does so itself.
    JobResult update(bool onlyIfDue = false)
    {
        JobInput input;
        input.folder = m_folder;
        input.baseUrl = base();
        input.publicKey = m_key.publicKey;
        input.current = ContentSets(m_folder).open(Packaged);
        // With no set installed this is max(1, 0) = 1, the package's version; with set 2 it is 2.
        // The job thus always has a version to compare the manifest with.
        input.installedVersion = qMax(Packaged, input.current ? input.current->version : 0);
        input.onlyIfDue = onlyIfDue;
        return UpdateJob(input).run();
    }

    // What the catalogue store reads for each catalogue, as the app resolves it now.
    QMap<QString, QByteArray> readCatalogues() const
    {
        const ContentSetPtr set = ContentSets(m_folder).open(Packaged);
        QMap<QString, QByteArray> read;
        for (const QString &name : m_catalogues) {
            // An empty path means that the set does not carry the catalogue, and the package's
            // copy is read instead. A set may hold only some of the catalogues.
            const QString updated = set ? set->path(name) : QString();
            const QString path = updated.isEmpty() ? m_package + name : updated;
            Catalogue::Query query;
            const Catalogue::RecordsPtr records = Catalogue::load(path, query);
            // One unreadable catalogue empties the whole result, so a half-readable state can
            // never equal a map taken from a sound one.
            if (!records->readable)
                return {};
            read.insert(name, sha(Catalogue::readFile(path)));
        }
        return read;
    }

    // Version 2 installed and started once: embassies changed, a picture added.
    void installSecond()
    {
        publish(2,
                {File{QStringLiteral("dao/embaixadas.xml"),
                      catalogue(QStringLiteral("Embaixada"), QStringLiteral("2222"))},
                 File{QStringLiteral("assets/img/fotos/nova.jpg"), QByteArray(3000, 'j')}});
        const JobResult result = update();
        QCOMPARE(result.outcome, JobResult::Installed);
        // Marks set 2 as started, so the tests begin from a settled state and not from a freshly
        // installed set still on trial.
        ContentSets(m_folder).confirmStarted();
        // Drops the requests of this installation, so the calling test counts and indexes only its
        // own.
        m_server->clear();
    }

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths to test locations, away from the user's real settings and data.
        QStandardPaths::setTestModeEnabled(true);
        // sodium_init returns 1 when the library is already initialised and -1 on failure, hence
        // the comparison with 0 and not equality.
        QVERIFY(sodium_init() >= 0);
        QVERIFY(m_dir.isValid());
        m_package = m_dir.filePath(QStringLiteral("package/"));
        QDir().mkpath(m_package + QStringLiteral("dao"));
        for (const QString &name : m_catalogues) {
            QFile file(m_package + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 201 items with phone 1111. The catalogue's own file name serves as the title, so the
            // three files differ from one another.
            file.write(catalogue(name, QStringLiteral("1111"), 200));
        }
    }

    // Qt Test calls this before every test function and every data row, so no row sees what
    // another one installed.
    void init()
    {
        // Static, so the number keeps rising across rows: content1, content2 and so on, all inside
        // the one temporary folder.
        static int run = 0;
        m_folder = m_dir.filePath(QStringLiteral("content%1").arg(++run));
        delete m_server;
        m_server = new LocalHttpServer(this);
    }

    void installsWholeAndAsksOnlyWhenChanged()
    {
        installSecond();
        ContentSetPtr set = ContentSets(m_folder).open(Packaged);
        QVERIFY(set);
        // The set's date comes from the manifest: 10 + 2 gives the 12th.
        QCOMPARE(set->version, 2);
        QCOMPARE(set->date, QDate(2026, 6, 12));
        QVERIFY(set->path(QStringLiteral("dao/feiras.xml")).isEmpty()); // the package's
        QCOMPARE(Catalogue::readFile(set->path(QStringLiteral("dao/embaixadas.xml"))),
                 catalogue(QStringLiteral("Embaixada"), QStringLiteral("2222")));

        // Version 3 brings only the fairs: the embassies and the picture come along from version 2.
        publish(
            3,
            {File{QStringLiteral("dao/feiras.xml"),
                  catalogue(QStringLiteral("Feira"), QStringLiteral("3333"))}},
            {}, {},
            {{QStringLiteral("headers"), QVariantMap{{QStringLiteral("ETag"), QStringLiteral("\"v3\"")}}}});
        QCOMPARE(update().outcome, JobResult::Installed);
        set = ContentSets(m_folder).open(Packaged);
        QCOMPARE(set->version, 3);
        QCOMPARE(Catalogue::readFile(set->path(QStringLiteral("dao/embaixadas.xml"))),
                 catalogue(QStringLiteral("Embaixada"), QStringLiteral("2222")));
        QVERIFY(QFile::exists(set->path(QStringLiteral("assets/img/fotos/nova.jpg"))));
        QVERIFY(QFile::exists(m_folder + QStringLiteral("/sets/2/set.json"))); // kept until 3 has started
        ContentSets(m_folder).confirmStarted();

        // The next check asks with the ETag it got, and an unchanged manifest costs that one request.
        m_server->clear();
        // Only the manifest has an answer here. The exact comparison of the request list below
        // proves that neither the signature nor any file was asked for again.
        m_server->answer(QStringLiteral("/upd/manifest.json"), {{QStringLiteral("status"), 304}});
        QCOMPARE(update().outcome, JobResult::UpToDate);
        QCOMPARE(m_server->requests(), QStringList{QStringLiteral("/upd/manifest.json")});
        QCOMPARE(m_server->requestHeader(0, QStringLiteral("If-None-Match")), QStringLiteral("\"v3\""));
        QVERIFY(!QFile::exists(m_folder + QStringLiteral("/sets/2"))); // gone once 3 has started

        // The daily check asks nothing within a day of the last one.
        m_server->clear();
        // The update calls above left the time of the last check behind; only this call passes
        // onlyIfDue, so only this one heeds it.
        QCOMPARE(update(true).outcome, JobResult::NotDue);
        QVERIFY(m_server->requests().isEmpty());
    }

    void leavesContentAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("outcome");
        const int failed = JobResult::Failed;
        const int upToDate = JobResult::UpToDate;
        // The text is both the row's name and the switch that the test branches on. A new kind
        // needs its own branch there, otherwise a sound version 3 is published and installed, and
        // the row fails.
        for (const char *kind :
             {"bad signature", "signature of other bytes", "wrong key", "truncated manifest",
              "truncated manifest, signed", "not JSON", "no version", "hash differs", "size differs",
              "does not decode", "404 mid-way", "cut mid-file", "larger than its size", "path ../",
              "path inside ..", "absolute path", "symlink in the installed set", "duplicate path",
              "not a package file"})
            QTest::newRow(kind) << QString::fromLatin1(kind) << failed;
        // Set 2 is installed, so versions 2 and 1 are properly signed but not newer. That is no
        // failure, and nothing may be installed.
        QTest::newRow("version equal") << QStringLiteral("version equal") << upToDate;
        QTest::newRow("version lower") << QStringLiteral("version lower") << upToDate;
    }

    // Installs version 2, spoils one thing about a published version 3 (or publishes 2 or 1), runs
    // the check and compares everything with the state before. Each branch changes as little as
    // possible, so the rest of the update stays valid and the refusal has one cause.
    void leavesContentAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(int, outcome);
        installSecond();
        const QString outside
            = m_dir.filePath(QStringLiteral("outside-") + QString::number(quintptr(this)) + kind.left(4));
        QDir().mkpath(outside);
        const QByteArray picture(3000, 'j');
        if (kind == QLatin1String("symlink in the installed set")) {
            // The installed set's pictures now lead out of the content folder.
            QDir().mkpath(outside + QStringLiteral("/fotos"));
            QFile::copy(m_folder + QStringLiteral("/sets/2/assets/img/fotos/nova.jpg"),
                        outside + QStringLiteral("/fotos/nova.jpg"));
            // QFile::link does not replace an existing name, so the real folder has to go before
            // the link can take its place, and the picture is copied out before that.
            QDir(m_folder + QStringLiteral("/sets/2/assets/img")).removeRecursively();
            QVERIFY(QFile::link(outside + QStringLiteral("/fotos"),
                                m_folder + QStringLiteral("/sets/2/assets/img")));
        }
        // Taken after the link has been set up, so that preparation does not count as a change
        // made by the update.
        const QMap<QString, QByteArray> before = snapshot(m_folder);
        const QMap<QString, QByteArray> outsideBefore = snapshot(outside);
        const QMap<QString, QByteArray> readBefore = readCatalogues();
        // Without this, two unreadable states would compare equal as empty maps at the end.
        QVERIFY(!readBefore.isEmpty());

        const QByteArray fairs = catalogue(QStringLiteral("Feira"), QStringLiteral("3333"), 2000);
        const QByteArray hotels = catalogue(QStringLiteral("Hotel"), QStringLiteral("4444"), 50);
        // The sound hotels come first and the branches below spoil files[1], so the broken entry
        // always has a good one listed before it.
        QList<File> files{File{QStringLiteral("dao/meiosHospedagem.xml"), hotels},
                          File{QStringLiteral("dao/feiras.xml"), fairs}};
        QByteArray manifest = manifestOf(3, files);
        // Left null unless a branch sets it, in which case publish signs whatever manifest
        // results. The branches that spoil only the manifest's text are thus correctly signed and
        // have to be refused for their content.
        QByteArray signature;
        QVariantMap manifestReply;
        qint64 version = 3;
        if (kind == QLatin1String("bad signature")) {
            signature = m_key.sign(manifest);
            // Flips a single bit, leaving the length and every other byte of the signature valid.
            signature[10] = char(signature[10] ^ 0x20);
        } else if (kind == QLatin1String("signature of other bytes")) {
            // A genuine signature by the right key, but over a manifest that lists only the
            // hotels.
            signature = m_key.sign(manifestOf(3, {files[0]}));
        } else if (kind == QLatin1String("wrong key")) {
            signature = KeyPair().sign(manifest);
        } else if (kind == QLatin1String("truncated manifest")) {
            // The signature covers the whole manifest, while the server sends only part of it.
            manifestReply.insert(QStringLiteral("truncate"), true);
        } else if (kind == QLatin1String("truncated manifest, signed")) {
            // Here the half itself is signed, so the signature holds and the cut JSON is what has
            // to be refused.
            manifest = manifest.left(manifest.size() / 2);
        } else if (kind == QLatin1String("not JSON")) {
            manifest = "<html>503 Service Unavailable</html>";
        } else if (kind == QLatin1String("no version")) {
            // The number becomes a string: the field is present but of the wrong type.
            manifest.replace("\"version\": 3", "\"version\": \"3\"");
        } else if (kind == QLatin1String("version equal")) {
            version = 2;
        } else if (kind == QLatin1String("version lower")) {
            version = 1;
        } else if (kind == QLatin1String("hash differs")) {
            // The size still matches, so only the hash can give this one away.
            files[1].hash = sha(fairs + "x");
        } else if (kind == QLatin1String("size differs")) {
            files[1].size = fairs.size() + 10;
        } else if (kind == QLatin1String("does not decode")) {
            // The manifest is rebuilt from the shortened bytes, so size and hash both agree and
            // only reading the XML reveals the damage. The last 20 bytes take away the closing of
            // items and item and the end of the one before, leaving the text to stop at
            // "</telefo".
            files[1].bytes = fairs.left(fairs.size() - 20);
        } else if (kind == QLatin1String("404 mid-way")) {
            files[1].reply.insert(QStringLiteral("status"), 404);
        } else if (kind == QLatin1String("cut mid-file")) {
            // Size and hash are pinned to the whole file, because the manifest would otherwise be
            // built from the half and describe it correctly.
            files[1].bytes = fairs.left(fairs.size() / 2); // the rest never comes
            files[1].hash = sha(fairs);
            files[1].size = fairs.size();
            files[1].reply.insert(QStringLiteral("truncate"), true);
        } else if (kind == QLatin1String("larger than its size")) {
            // The hash is that of the full body, and the body runs 100 bytes past the size the
            // manifest states.
            files[1].size = fairs.size() - 100;
        } else if (kind == QLatin1String("path ../")) {
            files[1].path = QStringLiteral("../../outside/feiras.xml");
        } else if (kind == QLatin1String("path inside ..")) {
            // Begins with a legitimate folder. "dao/.." cancels out and two steps upward remain,
            // so looking at the start of the path is not enough.
            files[1].path = QStringLiteral("dao/../../../feiras.xml");
        } else if (kind == QLatin1String("absolute path")) {
            files[1].path = outside + QStringLiteral("/feiras.xml");
        } else if (kind == QLatin1String("symlink in the installed set")) {
            // carried along from the installed set: the picture behind the link
        } else if (kind == QLatin1String("duplicate path")) {
            // Two entries now claim the same path with different sizes and hashes.
            files[1].path = files[0].path;
        } else if (kind == QLatin1String("not a package file")) {
            files[1].path = QStringLiteral("dao/feiras.sh");
        }
        // The manifest made earlier describes the unspoilt files, so the kinds matched here get
        // one rebuilt from the altered entries or version. Kinds that spoil the manifest's text or
        // its signature must not match, since rebuilding would undo their damage. The match goes
        // by words in the kind's name, so renaming a kind can change which manifest it gets.
        if (kind.contains(QLatin1String("differs")) || kind.contains(QLatin1String("path"))
            || kind.startsWith(QLatin1String("larger")) || kind == QLatin1String("does not decode")
            || kind.startsWith(QLatin1String("cut")) || version != 3)
            manifest = manifestOf(version, files);
        publish(version, files, manifest, signature, manifestReply);

        const JobResult result = update();
        // The outcome travels through the data table as an int, hence the cast.
        QCOMPARE(int(result.outcome), outcome);
        QVERIFY2(!result.why.isEmpty(), "a reason for the log");
        QCOMPARE(snapshot(m_folder), before);
        QCOMPARE(snapshot(outside), outsideBefore);
        QCOMPARE(readCatalogues(), readBefore); // and the app reads them as before
        const ContentSetPtr set = ContentSets(m_folder).open(Packaged);
        QVERIFY(set);
        QCOMPARE(set->version, 2);
        // Shows that the download was really reached, so the refusal came from the transfer and
        // not from an earlier step.
        if (kind == QLatin1String("larger than its size") || kind == QLatin1String("cut mid-file"))
            QVERIFY(m_server->requests().contains(QStringLiteral("/upd/3/dao/feiras.xml")));
    }

    void returnsToThePreviousSetAtStart()
    {
        installSecond();
        const QMap<QString, QByteArray> second = readCatalogues();
        const QList<File> third{File{QStringLiteral("dao/feiras.xml"),
                                     catalogue(QStringLiteral("Feira"), QStringLiteral("3333"))}};
        const QVariantMap tagged{
            {QStringLiteral("headers"), QVariantMap{{QStringLiteral("ETag"), QStringLiteral("\"v3\"")}}}};
        publish(3, third, {}, {}, tagged);
        // confirmStarted is deliberately not called after this: set 2 is still kept, and it is
        // what open can fall back on.
        QCOMPARE(update().outcome, JobResult::Installed);
        // The disk spoils the new set before its first start.
        QFile spoilt(m_folder + QStringLiteral("/sets/3/dao/feiras.xml"));
        QVERIFY(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        spoilt.write("<items><item>");
        spoilt.close();
        // Has to be registered before open is called. Qt Test also fails the test if the message
        // never comes, so this checks that the fallback is logged.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("content set 3 cannot be read at start.*returning to set 2")));
        const ContentSetPtr set = ContentSets(m_folder).open(Packaged);
        QVERIFY(set);
        QCOMPARE(set->version, 2);
        QCOMPARE(readCatalogues(), second);
        // The manifest's ETag described version 3: with 2 read again, the next check asks anew.
        m_server->clear();
        publish(3, third, {}, {}, tagged);
        QCOMPARE(update().outcome, JobResult::Installed);
        // An empty string means that the header was not sent. A kept ETag would invite a 304, and
        // version 3 could then not be fetched again.
        QCOMPARE(m_server->requestHeader(0, QStringLiteral("If-None-Match")), QString());
        QCOMPARE(ContentSets(m_folder).open(Packaged)->version, 3);
        // And a set no newer than the package is not read at all.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("not newer than the package")));
        // Plays an app whose package has itself reached version 3: the installed set 3 is equal,
        // not newer, so open returns nothing.
        QVERIFY(!ContentSets(m_folder).open(3));
    }

    // Runs the updater as a separate process, kills it at 50 points spread over its run, and
    // demands that the catalogues then read as wholly old or wholly new.
    void survivesSigkillAtAnyMoment()
    {
        installSecond();
        // freshCopy points m_folder at each copy, so the original is remembered here and stays
        // untouched as the source.
        const QString baseFolder = m_folder;
        const QMap<QString, QByteArray> oldSet = readCatalogues();
        // A slow server, so that the kills fall in the download and in the install.
        QList<File> files;
        // Every catalogue changes, so a mixture of old and new files would equal neither of the
        // two maps compared below.
        for (const QString &name : m_catalogues)
            files.append(File{name,
                              catalogue(name, QStringLiteral("5555"), 1500),
                              {{QStringLiteral("chunk"), 16384}, {QStringLiteral("chunkDelay"), 2}}});
        files.append(File{QStringLiteral("assets/img/fotos/outra.jpg"),
                          QByteArray(200000, 'p'),
                          {{QStringLiteral("chunk"), 16384}, {QStringLiteral("chunkDelay"), 2}}});
        publish(3, files);

        const QString copyRoot = m_dir.filePath(QStringLiteral("killed"));
        // Each run gets its own copy of the content with version 2 started, so the damage of one
        // kill cannot carry over into the next. m_folder is moved to the copy, which makes both
        // the child and readCatalogues work on it.
        auto freshCopy = [&](int run) {
            m_folder = copyRoot + QString::number(run);
            QDir().mkpath(m_folder);
            QDirIterator it(baseFolder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString target = m_folder + QLatin1Char('/') + QDir(baseFolder).relativeFilePath(path);
                // The iterator yields a folder before what is in it, so the target folder exists
                // by the time its files are copied.
                if (it.fileInfo().isDir())
                    QDir().mkpath(target);
                else
                    QFile::copy(path, target);
            }
        };
        // A process of its own, because SIGKILL cannot be caught and would otherwise take the test
        // down too. The key goes over as hexadecimal text, since raw bytes would not survive as a
        // command-line argument.
        auto child = [&](QProcess &process) {
            process.start(
                QStringLiteral(ORLAVIA_UPDATER_CHILD),
                {m_folder, base(), QString::fromLatin1(m_key.publicKey.toHex()), QString::number(Packaged)});
            QVERIFY(process.waitForStarted());
        };

        // How long a whole run takes, start to end; the kills fall anywhere in it.
        freshCopy(0);
        QElapsedTimer clock;
        clock.start();
        {
            QProcess process;
            child(process);
            // The QTRY macros keep the event loop running while they wait, which QProcess needs in
            // order to notice that the child has ended.
            QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000);
            QCOMPARE(process.exitCode(), 0);
        }
        // Includes the start of the process, as the kill moments below are also measured over the
        // child's whole life.
        const qint64 whole = clock.elapsed();
        const QMap<QString, QByteArray> newSet = readCatalogues();
        // If both maps were equal, the check after each kill would accept anything.
        QVERIFY(newSet != oldSet);

        int sawOld = 0;
        int sawNew = 0;
        // With a whole run of 1000 ms, run 1 is killed between 0 and 22 ms and run 50 between 1078
        // and 1100 ms. Dividing the span into fiftieths covers every stage; the random part keeps
        // the kills from hitting the same instants each time.
        for (int run = 1; run <= 50; ++run) {
            freshCopy(run);
            QProcess process;
            child(process);
            // Spread over the run (and a little past its end), at random within each fiftieth.
            const qint64 moment
                = qint64((run - 1 + QRandomGenerator::global()->generateDouble()) / 50.0 * whole * 1.1);
            QElapsedTimer since;
            since.start();
            // Ends at whichever comes first, the chosen moment or the child's own exit; a child
            // that finished early is simply read as it stands.
            QTRY_VERIFY_WITH_TIMEOUT(since.elapsed() >= moment || process.state() == QProcess::NotRunning,
                                     30000);
            const qint64 pid = process.processId(); // 0 once it has ended: never kill(0, ...)
            if (pid > 0)
                ::kill(pid_t(pid), SIGKILL);
            QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 10000);
            // Opens the content folder anew, just as the app would at its next start after the
            // kill.
            const QMap<QString, QByteArray> read = readCatalogues();
            QVERIFY2(read == oldSet || read == newSet,
                     qPrintable(QStringLiteral("run %1, killed at %2 ms").arg(run).arg(moment)));
            (read == oldSet ? sawOld : sawNew)++;
        }
        qInfo("killed 50 times: %d starts read the old set, %d the new one", sawOld, sawNew);
        // Both results have to occur. If all kills fell on one side of the switch from old to new,
        // the loop would have shown nothing about the switch itself.
        QVERIFY(sawOld > 0 && sawNew > 0);

        // What a killed run left is cleared by the next, which installs the update whole.
        QProcess process;
        // m_folder is still the copy of the last run, so this child goes on from whatever that one
        // left there.
        child(process);
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000);
        QCOMPARE(readCatalogues(), newSet);
        // Hidden entries are listed as well, so dot-named leftovers count. At most two may remain:
        // the current set and the one kept before it.
        const QStringList sets = QDir(m_folder + QStringLiteral("/sets"))
                                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(sets.size() <= 2, qPrintable(sets.join(u' ')));
    }

    // The office's key as the settings write it: 64 hexadecimal digits, spaces around them allowed;
    // anything else is no key.
    void publicKeyFromHex_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<bool>("key");
        // Mixes lower and upper case, so both have to be accepted.
        const QString digits
            = QStringLiteral("0123456789abcdefABCDEF0123456789abcdef0123456789abcdefABCDEF0123");
        QTest::newRow("64 digits") << digits << true;
        QTest::newRow("spaces and a line's end around")
            << QStringLiteral("  ") + digits + QStringLiteral("\n") << true;
        QTest::newRow("63 digits") << digits.left(63) << false;
        QTest::newRow("65 digits") << digits + QStringLiteral("0") << false;
        QTest::newRow("a letter past f") << digits.left(63) + QStringLiteral("g") << false;
        // One digit is replaced, not added: 32 + 1 + 31 is still 64 characters, so a check of the
        // length alone would let it pass.
        QTest::newRow("a space inside") << digits.left(32) + QStringLiteral(" ") + digits.mid(33) << false;
        // Unicode counts this character as a digit, but it is not a hexadecimal one, so a test
        // built on QChar::isDigit would wrongly accept it.
        QTest::newRow("an Arabic-Indic digit") << digits.left(63) + QChar(0x0663) << false;
        QTest::newRow("empty") << QString() << false;
    }
    void publicKeyFromHex()
    {
        QFETCH(QString, hex);
        QFETCH(bool, key);
        const QByteArray bytes = Update::publicKeyFromHex(hex);
        // Two digits make a byte, so 64 give 32; anything refused gives an empty array, never a
        // partial key.
        QCOMPARE(bytes.size(), key ? 32 : 0);
        // QByteArray::fromHex skips characters that are not hexadecimal, so it serves as a
        // reference only for input already known to be good.
        if (key)
            QCOMPARE(bytes, QByteArray::fromHex(hex.trimmed().toLatin1()));
    }

    void cleanupTestCase()
    {
        delete m_server;
        m_server = nullptr;
    }
};

// Runs on a QCoreApplication: there is an event loop for the processes and timed waits, but no
// display is needed.
QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
