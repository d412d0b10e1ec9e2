// The site-link rule and the opener's gate against any text: what comes out is a valid http or https
// URL with a host, and it stays one when handed on as text.
#include <QString>
#include <QUrl>
#include <cstdint>
#include <cstdlib>

#include "net/SafeUrl.h"

static bool webPage(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QUrl link = SafeUrl::siteLink(text);
    if (!link.isEmpty()) {
        if (!webPage(link) || !SafeUrl::mayOpen(link) || !link.userInfo().isEmpty())
            abort();
        // The fake opener and the logs see the address as text; the system may parse it again.
        if (!webPage(QUrl(link.toString())) || !webPage(QUrl(link.toString(QUrl::FullyEncoded))))
            abort();
    }

    const QUrl raw(text);
    if (SafeUrl::mayOpen(raw)) {
        const QString scheme = raw.scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")
            && scheme != QLatin1String("tel"))
            abort();
    }
    if (SafeUrl::mayLoad(raw) && !webPage(raw))
        abort();
    return 0;
}
