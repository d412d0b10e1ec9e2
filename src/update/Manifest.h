#pragma once
// The manifest of a catalogue update: which content version it is, its date, and for each file it
// brings (a catalogue or a picture) the path in the package, the size and the SHA-256. It arrives
// with a detached Ed25519 signature of its exact bytes; nothing in it is read before that signature
// is checked against the app's public key.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace Update {

inline constexpr qsizetype MaxManifestSize = 256 * 1024;
inline constexpr int MaxFiles = 512;
inline constexpr qint64 MaxPictureSize = 8 * 1024 * 1024;
inline constexpr qint64 MaxTotalSize = 128 * 1024 * 1024;
inline constexpr qsizetype SignatureSize = 64;
inline constexpr qsizetype PublicKeySize = 32;

struct ManifestFile
{
    QString path; // "dao/feiras.xml", "assets/img/fotos/x.jpg"
    qint64 size = 0;
    QByteArray sha256; // 32 bytes
    bool isCatalogue() const { return path.startsWith(QLatin1String("dao/")); }
};

struct Manifest
{
    qint64 version = 0;
    QDate date;
    std::vector<ManifestFile> files;
};

// True when signature is a valid Ed25519 signature of message by the holder of publicKey (32 bytes).
bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &publicKey);
// The manifest's content, for bytes whose signature has been checked; nothing when a member is
// missing, of the wrong type or out of range, or when a path may not be installed.
std::optional<Manifest> parse(const QByteArray &bytes, QString *why = nullptr);
// The handler of a downloaded manifest: the signature first, then the content.
std::optional<Manifest> read(const QByteArray &bytes, const QByteArray &signature,
                             const QByteArray &publicKey, QString *why = nullptr);
// A path an update may write: a catalogue "dao/<name>.xml" or a picture "assets/img/.../<name>.jpg"
// (or .png); plain names only, never "..", ".", an empty part, a backslash or a leading slash.
bool isInstallablePath(const QString &path);
// A public key from its hex text (the build setting); empty when it is not 32 bytes.
QByteArray publicKeyFromHex(const QString &hex);

} // namespace Update
