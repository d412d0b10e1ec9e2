/*
 * Finds a position in a link by scanning for its two markers and parsing the pair of numbers after
 * each, then measures between positions. linkPosition() tries readPair() at each marker, which
 * calls readNumber() twice; a pair that cannot be read adds nothing, and two that differ cancel
 * the result.
 */
#include "LinkPosition.h"

#include <cmath>
#include <numbers>

namespace {

// Longer links are not map links of the catalogues; reading them is refused, not attempted.
constexpr qsizetype maxLinkLength = 4096;
// Enough for 180; the range itself is checked in readPair().
constexpr int maxIntegerDigits = 3;
constexpr int maxFractionDigits = 12;

bool endsNumber(QChar c)
{
    switch (c.unicode()) {
    case ',':
    case '&':
    case '/':
    case '#':
    case '+':
    case '?':
    case ';':
    case ' ':
        return true;
    default:
        return false;
    }
}

bool isDigit(QChar c)
{
    // ASCII only: QChar::isDigit() would also accept the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

// Reads one number at `at`, moving `at` past it.
std::optional<double> readNumber(QStringView text, qsizetype &at)
{
    const qsizetype start = at;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    const qsizetype intStart = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    const qsizetype intDigits = at - intStart;
    if (intDigits == 0 || intDigits > maxIntegerDigits)
        return std::nullopt;
    if (at < text.size() && text[at] == u'.') {
        ++at;
        const qsizetype fracStart = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        const qsizetype fracDigits = at - fracStart;
        if (fracDigits == 0 || fracDigits > maxFractionDigits)
            return std::nullopt;
    }
    // Refuses a number that runs into other text: "12.5e3" stops at the "e" and "1.2.3" at the
    // second point.
    if (at < text.size() && !endsNumber(text[at]))
        return std::nullopt;
    bool ok = false;
    const double value = text.sliced(start, at - start).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "lat,lon" at `at`.
std::optional<GeoPoint> readPair(QStringView text, qsizetype at)
{
    // Moves `at` to the character after the latitude, which must be the comma. For
    // "-15.5,-47.9,17z" the second number ends at the next comma and the rest is not read.
    const auto lat = readNumber(text, at);
    if (!lat || at >= text.size() || text[at] != u',')
        return std::nullopt;
    ++at;
    const auto lon = readNumber(text, at);
    if (!lon || std::abs(*lat) > 90 || std::abs(*lon) > 180)
        return std::nullopt;
    return GeoPoint{*lat, *lon};
}

} // namespace

std::optional<GeoPoint> linkPosition(QStringView link)
{
    if (link.size() > maxLinkLength)
        return std::nullopt;
    std::optional<GeoPoint> found;
    bool conflict = false;
    auto consider = [&](std::optional<GeoPoint> p) {
        if (!p)
            return;
        // The same position given twice is no conflict. Once set, the flag stays, even if a later
        // pair agrees again.
        if (found && !(*found == *p))
            conflict = true;
        found = p;
    };
    for (qsizetype i = 0; i < link.size(); ++i) {
        if (link[i] == u'@' && i > 0 && link[i - 1] == u'/') {
            consider(readPair(link, i + 1));
        } else if (link.sliced(i).startsWith(u"loc:")) {
            // Keeps a longer word that ends in "loc:" from being taken for the marker.
            const bool starts = i == 0 || link[i - 1] == u'=' || link[i - 1] == u'+' || link[i - 1] == u' ';
            if (starts)
                consider(readPair(link, i + 4));
        }
    }
    if (conflict)
        return std::nullopt;
    return found;
}

double distanceMetres(GeoPoint a, GeoPoint b)
{
    constexpr double earthRadius = 6371008.8;
    constexpr double rad = std::numbers::pi / 180.0;
    // One degree of latitude alone gives about 111195 m. From longitude 179 to -179 the difference
    // is -358 degrees, but the squared sine of its half equals that of 1 degree, so the short way
    // round is measured.
    const double dLat = (b.lat - a.lat) * rad;
    const double dLon = (b.lon - a.lon) * rad;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(a.lat * rad) * std::cos(b.lat * rad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can lift the root just above 1 for points on opposite sides of the globe, where
    // asin would give NaN.
    return 2 * earthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}
