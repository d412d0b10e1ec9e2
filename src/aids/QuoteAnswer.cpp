/*
 * Turns currency texts into a request address, an answer body into a checked rate, and a typed
 * amount into a rounded result with its text. These functions hold no state; the last rate of a
 * pair lives in an INI file that keepRate() writes and keptRate() reads, both with the same
 * plausibility test. A rate or result that cannot be had is an empty optional, while an unusable
 * typed amount becomes 0.
 */
#include "aids/QuoteAnswer.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <cmath>

#include "net/JsonAnswer.h"

namespace Quote {

QString codeOf(const QString &currency)
{
    return currency.left(3);
}

QString nameOf(const QString &currency)
{
    return currency.mid(6);
}

QString requestUrl(const QString &host, const QString &envHost, const QString &fromCode,
                   const QString &toCode)
{
    // The statement is sent already percent-encoded and the environment address as it is: the
    // service reads the query string exactly so.
    return host + QStringLiteral("/v1/public/yql?q=")
        + QStringLiteral("select%20*%20from%20yahoo.finance.xchange%20where%20pair%20in%20%28%22") + fromCode
        + toCode + QStringLiteral("%22%29") + QStringLiteral("&format=json") + QStringLiteral("&env=store://")
        + envHost + QStringLiteral("/alltableswithkeys") + QStringLiteral("&callback=");
}

std::optional<double> rateOf(const QByteArray &body)
{
    const std::optional<QJsonObject> root = JsonAnswer::objectOf(body, maxAnswer);
    if (!root)
        return std::nullopt;
    // Indexing a QJsonValue that is no object, or that lacks the key, yields an undefined value,
    // so a gap at any level ends in the last else branch.
    const QJsonValue rate = root->value(
        QLatin1String("query"))[QLatin1String("results")][QLatin1String("rate")][QLatin1String("Rate")];
    double value = 0;
    if (rate.isDouble()) {
        value = rate.toDouble();
    } else if (rate.isString()) {
        bool ok = false;
        value = rate.toString().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

double amountOf(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return 0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // A very long run of digits matches the pattern and can still overflow a double; that too
    // gives 0.
    return ok && std::isfinite(value) ? value : 0;
}

std::optional<double> convert(double amount, double rate)
{
    // Adding 0.5 before floor rounds halves up: 2.5 at a rate of 3.333 is 833.25 cents,
    // floor(833.75) is 833, and the result is 8.33.
    const double cents = std::floor(amount * rate * 100 + 0.5);
    const double result = cents / 100;
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

QString shortestText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // no "-0"
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace Quote

namespace Quote {

namespace {
bool plausible(const KeptRate &kept)
{
    return std::isfinite(kept.rate) && kept.rate >= 0 && kept.fetched.isValid();
}
} // namespace

std::optional<KeptRate> keptRate(const QString &file, const QString &pair)
{
    if (file.isEmpty())
        return std::nullopt;
    const QSettings store(file, QSettings::IniFormat);
    bool ok = false;
    KeptRate kept;
    // A missing key gives an empty text, which fails to parse and leaves ok false.
    kept.rate = store.value(pair + QStringLiteral("/rate")).toString().toDouble(&ok);
    kept.fetched
        = QDateTime::fromString(store.value(pair + QStringLiteral("/fetched")).toString(), Qt::ISODate);
    if (!ok)
        return std::nullopt;
    return plausible(kept) ? std::optional<KeptRate>(kept) : std::nullopt;
}

void keepRate(const QString &file, const QString &pair, double rate, const QDateTime &fetched)
{
    if (file.isEmpty() || !plausible({rate, fetched}))
        return;
    QSettings store(file, QSettings::IniFormat);
    // Seventeen significant digits let the text read back as exactly the same double.
    store.setValue(pair + QStringLiteral("/rate"), QString::number(rate, 'g', 17));
    // Written in UTC and whole seconds, so a later change of the local time zone does not shift
    // the moment read back.
    store.setValue(pair + QStringLiteral("/fetched"), fetched.toUTC().toString(Qt::ISODate));
}

} // namespace Quote
