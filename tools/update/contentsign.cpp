// The tourism office's publishing tool for catalogue updates, also run by the build for the local
// stand-in services.
//
//   contentsign keygen <dir>          a key pair: dir/secret.key (kept), dir/public.key (hex);
//                                     an existing valid pair is kept as it is
//   contentsign publish <secret.key> <files-dir> <version> <date> <out-dir>
//                                     out-dir/manifest.json for every file below files-dir,
//                                     out-dir/manifest.json.sig (the detached Ed25519 signature of
//                                     the manifest's bytes) and the files in out-dir/<version>/
//   contentsign sign <secret.key> <file> <signature-out>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <sodium.h>

namespace {

// Returns 1 so that a caller can print the message and pass on the exit code in one return
// statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "contentsign: %s\n", qPrintable(message));
    return 1;
}

// A file that cannot be opened gives an empty array, just as an empty file does, so the code that
// reads keys checks the size.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes, bool secret = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Done while the file is still empty, so that the narrowing comes ahead of the key's bytes.
    if (secret)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // write() may only fill QFile's buffer; flush() brings out an error that shows up later, such
    // as a full disk.
    return file.write(bytes) == bytes.size() && file.flush();
}

// secretKey must hold crypto_sign_SECRETKEYBYTES bytes: libsodium gets a bare pointer and reads
// that many. main() checks the size before it calls.
QByteArray signature(const QByteArray &secretKey, const QByteArray &message)
{
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(message.constData()),
                         quint64(message.size()),
                         reinterpret_cast<const unsigned char *>(secretKey.constData()));
    return signature;
}

int keygen(const QString &dir)
{
    QDir().mkpath(dir);
    const QString secretPath = QDir(dir).filePath(QStringLiteral("secret.key"));
    QByteArray secretKey = readAll(secretPath);
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    // The size alone decides whether the key is reused. A missing file reads as 0 bytes and so
    // leads to a new pair.
    if (secretKey.size() == crypto_sign_SECRETKEYBYTES) {
        // The public key can be derived from the secret one, so a lost or differing public.key is
        // restored without changing the pair.
        crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char *>(publicKey.data()),
                                     reinterpret_cast<const unsigned char *>(secretKey.constData()));
    } else {
        secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                            reinterpret_cast<unsigned char *>(secretKey.data()));
        if (!writeAll(secretPath, secretKey, true))
            return fail(QStringLiteral("cannot write ") + secretPath);
    }
    const QString publicPath = QDir(dir).filePath(QStringLiteral("public.key"));
    // Written only when the content differs, so a repeated run leaves the file and its
    // modification time alone.
    if (readAll(publicPath) != publicKey.toHex() && !writeAll(publicPath, publicKey.toHex()))
        return fail(QStringLiteral("cannot write ") + publicPath);
    return 0;
}

// Each file is read once, and the same bytes are measured, hashed and written, so the manifest
// describes the copy. With version 7, img/a.png below filesDir is listed as "img/a.png" and
// written to outDir/7/img/a.png.
int publish(const QByteArray &secretKey, const QString &filesDir, qint64 version, const QString &date,
            const QString &outDir)
{
    QStringList paths;
    QDirIterator it(filesDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(filesDir).relativeFilePath(it.next()));
    // QDirIterator promises no order. Sorting gives the same files, version and date the same
    // manifest bytes, and so the same signature.
    paths.sort();
    QJsonArray files;
    const QString versionDir = QDir(outDir).filePath(QString::number(version));
    for (const QString &path : std::as_const(paths)) {
        const QByteArray bytes = readAll(QDir(filesDir).filePath(path));
        files.append(QJsonObject{
            {QStringLiteral("path"), path},
            {QStringLiteral("size"), bytes.size()},
            {QStringLiteral("sha256"),
             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}});
        const QString target = QDir(versionDir).filePath(path);
        QDir().mkpath(QFileInfo(target).path());
        if (!writeAll(target, bytes))
            return fail(QStringLiteral("cannot write ") + target);
    }
    // The signature covers these exact bytes, indentation included, so this one array is both
    // written and signed; a manifest formatted anew would no longer match it.
    const QByteArray manifest = QJsonDocument(QJsonObject{{QStringLiteral("version"), version},
                                                          {QStringLiteral("date"), date},
                                                          {QStringLiteral("files"), files}})
                                    .toJson(QJsonDocument::Indented);
    // Comes after the copies: one that fails returns earlier, and no manifest then names an
    // incomplete set.
    if (!writeAll(QDir(outDir).filePath(QStringLiteral("manifest.json")), manifest)
        || !writeAll(QDir(outDir).filePath(QStringLiteral("manifest.json.sig")),
                     signature(secretKey, manifest)))
        return fail(QStringLiteral("cannot write the manifest in ") + outDir);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Without the program name args[0] is the command, and the sizes tested below count it:
    // publish with its five operands makes 6.
    const QStringList args = application.arguments().mid(1);
    // sodium_init() gives 1 when the library is already set up, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
        return fail(QStringLiteral("libsodium cannot start"));
    if (args.size() == 2 && args[0] == QLatin1String("keygen"))
        return keygen(args[1]);
    if ((args.size() == 6 && args[0] == QLatin1String("publish"))
        || (args.size() == 4 && args[0] == QLatin1String("sign"))) {
        const QByteArray secretKey = readAll(args[1]);
        if (secretKey.size() != crypto_sign_SECRETKEYBYTES)
            return fail(QStringLiteral("no secret key in ") + args[1]);
        if (args[0] == QLatin1String("sign"))
            return writeAll(args[3], signature(secretKey, readAll(args[2])))
                ? 0
                : fail(QStringLiteral("cannot write ") + args[3]);
        bool ok = false;
        const qint64 version = args[3].toLongLong(&ok);
        // Text that is no whole number, or too large for 64 bits, clears ok; "0" and "-3" parse
        // and are stopped by the second test.
        if (!ok || version <= 0)
            return fail(QStringLiteral("the version is a positive integer"));
        // Emptied only once the key and the version have passed, so a call refused for either
        // leaves the earlier output in place. Clearing keeps the folders of former versions from
        // staying beside the new one.
        QDir(args[5]).removeRecursively();
        QDir().mkpath(args[5]);
        return publish(secretKey, args[2], version, args[4], args[5]);
    }
    return fail(QStringLiteral("usage: contentsign keygen <dir> | publish <secret.key> <files-dir> <version> "
                               "<date> <out-dir> | sign <secret.key> <file> <signature-out>"));
}
