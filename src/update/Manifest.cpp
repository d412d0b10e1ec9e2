/*
 * Turns the bytes of an update manifest into a Manifest, or into nothing and a reason. read() is
 * the way in for downloaded bytes: it passes them to verify() exactly as they came and goes on to
 * parse() only when the signature holds. parse() is all or nothing, so the first bad member ends
 * it and no half-filled manifest gets out. publicKeyFromHex() makes the raw key that verify()
 * expects from its text form.
 */
#include "update/Manifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <sodium.h>

#include "catalogue/CatalogueDecoder.h"

namespace Update {
namespace {

// Callers use it before a comma, as in return fail(...), std::nullopt: it runs for its effect on
// why, and the false is dropped.
bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

// A JSON number that is an integer in [minimum, maximum], exactly.
std::optional<qint64> integer(const QJsonValue &value, qint64 minimum, qint64 maximum)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Asked this way round, the test also refuses NaN, which fails both comparisons. It must come
    // before the cast, because converting a double outside the range of qint64 is undefined.
    if (!(number >= double(minimum) && number <= double(maximum)))
        return std::nullopt;
    const auto whole = qint64(number);
    // 2.5 is cut to 2, which no longer equals 2.5, so it is refused; 3.0 passes as 3.
    if (double(whole) != number)
        return std::nullopt;
    return whole;
}

} // namespace

bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &publicKey)
{
    // libsodium gets bare pointers and reads 64 and 32 bytes whatever the arrays hold, so the
    // sizes are settled first.
    if (signature.size() != SignatureSize || publicKey.size() != PublicKeySize)
        return false;
    if (sodium_init() < 0)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(message.constData()),
                                       quint64(message.size()),
                                       reinterpret_cast<const unsigned char *>(publicKey.constData()))
        == 0;
}

bool isInstallablePath(const QString &path)
{
    static const QRegularExpression catalogue(QStringLiteral("^dao/[A-Za-z0-9_-]{1,80}\\.xml$"));
    static const QRegularExpression picture(QStringLiteral(
        "^assets/img/(?:[A-Za-z0-9_-]{1,80}/){0,4}[A-Za-z0-9_-][A-Za-z0-9_.@-]{0,120}\\.(?:jpg|png)$"));
    // The picture pattern lets dots stand inside a name, so "assets/img/a..b.jpg" would match it;
    // the search for ".." refuses that. The pattern alone would also allow paths of up to 460
    // characters.
    if (path.size() > 240 || path.contains(QLatin1String("..")))
        return false;
    return catalogue.match(path).hasMatch() || picture.match(path).hasMatch();
}

std::optional<Manifest> parse(const QByteArray &bytes, QString *why)
{
    if (bytes.size() > MaxManifestSize)
        return fail(why, QStringLiteral("manifest too large")), std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return fail(why, QStringLiteral("manifest is not a JSON object")), std::nullopt;
    const QJsonObject root = document.object();
    Manifest manifest;
    // The number passes through a double, which holds whole numbers exactly up to this bound;
    // above it two different versions could read as equal.
    const std::optional<qint64> version
        = integer(root.value(QLatin1String("version")), 1, (qint64(1) << 53) - 1);
    if (!version)
        return fail(why, QStringLiteral("no content version")), std::nullopt;
    manifest.version = *version;
    const QJsonValue date = root.value(QLatin1String("date"));
    manifest.date = date.isString() ? QDate::fromString(date.toString(), Qt::ISODate) : QDate();
    // Qt's ISO reading also takes the date from the front of a longer text such as
    // 2026-06-12T10:00, hence the length of 10.
    if (!manifest.date.isValid() || date.toString().size() != 10)
        return fail(why, QStringLiteral("no content date")), std::nullopt;
    const QJsonValue files = root.value(QLatin1String("files"));
    // An empty list passes: install() then builds the new set from the files of the current one.
    if (!files.isArray() || files.toArray().size() > MaxFiles)
        return fail(why, QStringLiteral("no file list")), std::nullopt;
    QSet<QString> seen;
    qint64 total = 0;
    for (const QJsonValue &value : files.toArray()) {
        if (!value.isObject())
            return fail(why, QStringLiteral("a file entry is not an object")), std::nullopt;
        const QJsonObject entry = value.toObject();
        ManifestFile file;
        const QJsonValue path = entry.value(QLatin1String("path"));
        file.path = path.toString();
        // A repeated path is refused here because install() creates its targets with NewOnly and
        // could not write the second.
        if (!path.isString() || !isInstallablePath(file.path) || seen.contains(file.path))
            return fail(why, QStringLiteral("a path that may not be installed: ") + file.path.left(120)),
                   std::nullopt;
        seen.insert(file.path);
        const qint64 cap = file.isCatalogue() ? qint64(Catalogue::MaxFileSize) : MaxPictureSize;
        const std::optional<qint64> size = integer(entry.value(QLatin1String("size")), 1, cap);
        if (!size)
            return fail(why, QStringLiteral("a size out of range for ") + file.path), std::nullopt;
        file.size = *size;
        total += file.size;
        const QJsonValue hash = entry.value(QLatin1String("sha256"));
        static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
        // fromHex() skips characters that are not hex digits instead of failing, so the text is
        // checked first. 64 digits give the 32 raw bytes that install() compares with its own
        // digest.
        if (!hash.isString() || !hex.match(hash.toString()).hasMatch())
            return fail(why, QStringLiteral("no SHA-256 for ") + file.path), std::nullopt;
        file.sha256 = QByteArray::fromHex(hash.toString().toLatin1());
        manifest.files.push_back(std::move(file));
    }
    // Sixteen pictures of 8 MiB make exactly 128 MiB and pass; one byte more fails.
    if (total > MaxTotalSize)
        return fail(why, QStringLiteral("update too large")), std::nullopt;
    return manifest;
}

std::optional<Manifest> read(const QByteArray &bytes, const QByteArray &signature,
                             const QByteArray &publicKey, QString *why)
{
    if (!verify(bytes, signature, publicKey))
        return fail(why, QStringLiteral("the manifest's signature does not hold")), std::nullopt;
    return parse(bytes, why);
}

QByteArray publicKeyFromHex(const QString &hex)
{
    // 64 hexadecimal digits, spaces around them aside. Checked by hand: the check runs as the app
    // starts, where a regular expression would load and compile its engine for one use.
    const QString trimmed = hex.trimmed();
    if (trimmed.size() != 64)
        return QByteArray();
    for (const QChar c : trimmed) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return QByteArray();
    }
    return QByteArray::fromHex(trimmed.toLatin1());
}

} // namespace Update
