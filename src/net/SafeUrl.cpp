#include "net/SafeUrl.h"

namespace SafeUrl {

QUrl siteLink(const QString &text)
{
    const QString trimmed = text.trimmed();
    const bool hasScheme = trimmed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const QString candidate = hasScheme ? trimmed : QStringLiteral("http://") + trimmed;
    // "file:///x" or "intent://x" behind "http://" would read as a host ("file") with an empty port;
    // no address written by hand means that, so a host that ends in ":" opens nothing.
    const qsizetype start = candidate.indexOf(QLatin1String("//")) + 2;
    qsizetype end = start;
    while (end < candidate.size() && !QStringView(u"/?#").contains(candidate.at(end)))
        ++end;
    if (end == start || candidate.at(end - 1) == QLatin1Char(':'))
        return QUrl();
    const QUrl url(candidate);
    // A user name in a site link only disguises the host ("mailto:a@b" would go to "b").
    return isWebPage(url) && url.userInfo().isEmpty() ? url : QUrl();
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
