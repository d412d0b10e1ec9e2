#include "net/SafeUrl.h"

namespace SafeUrl {

QUrl siteLink(const QString &text)
{
    const QString trimmed = text.trimmed();
    const bool hasScheme = trimmed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const QUrl url(hasScheme ? trimmed : QStringLiteral("http://") + trimmed);
    return isWebPage(url) ? url : QUrl();
}

bool isWebPage(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme(); // QUrl lower-cases the scheme
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool mayOpen(const QUrl &url)
{
    if (isWebPage(url))
        return true;
    // A number for the dialler: "tel:" and something to dial, nothing that names a host.
    return url.isValid() && url.scheme() == QLatin1String("tel") && !url.path().trimmed().isEmpty()
        && url.host().isEmpty();
}

bool mayLoad(const QUrl &url)
{
    return isWebPage(url);
}

} // namespace SafeUrl
