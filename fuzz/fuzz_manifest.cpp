// The update manifest's handler against any bytes. The bytes are signed here with a fixed test key,
// so the fuzzer reaches the reading of the content: what comes out is only installable paths, sizes
// within their caps and whole hashes. The same bytes with any other signature are refused.
#include <QByteArray>
#include <QSet>
#include <cstdint>
#include <cstdlib>
#include <sodium.h>

#include "update/Manifest.h"

namespace {
struct Key
{
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    Key()
    {
        if (sodium_init() < 0)
            abort();
        unsigned char seed[crypto_sign_SEEDBYTES] = {7};
        crypto_sign_seed_keypair(publicKey, secretKey, seed);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Key key;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray publicKey(reinterpret_cast<const char *>(key.publicKey), sizeof key.publicKey);
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr, data, size,
                         key.secretKey);

    const std::optional<Update::Manifest> manifest = Update::read(bytes, signature, publicKey);
    if (bool(manifest) != bool(Update::parse(bytes)))
        abort();
    QByteArray forged = signature;
    forged[int(size % crypto_sign_BYTES)] = char(forged[int(size % crypto_sign_BYTES)] ^ 1);
    if (Update::read(bytes, forged, publicKey) || Update::read(bytes, signature.left(63), publicKey))
        abort();
    if (!manifest)
        return 0;
    if (manifest->version < 1 || !manifest->date.isValid() || int(manifest->files.size()) > Update::MaxFiles)
        abort();
    QSet<QString> paths;
    qint64 total = 0;
    for (const Update::ManifestFile &file : manifest->files) {
        if (!Update::isInstallablePath(file.path) || file.path.contains(QLatin1String(".."))
            || file.path.startsWith(u'/') || file.path.contains(u'\\') || paths.contains(file.path))
            abort();
        paths.insert(file.path);
        if (file.size < 1 || file.size > 16 * 1024 * 1024 || file.sha256.size() != 32)
            abort();
        total += file.size;
    }
    if (total > Update::MaxTotalSize)
        abort();
    return 0;
}
