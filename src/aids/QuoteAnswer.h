#pragma once
// The converter's rules as pure functions (Qt Core only): the currency texts, the quote request, the
// answer's rate, the typed amount and the result's arithmetic and text.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace Quote {
// A currency text is "CCC - Name": the code in its first three characters, the name from the seventh.
QString codeOf(const QString &currency);
QString nameOf(const QString &currency);
// The request for one pair, query string keys in the order q, format, env, callback.
QString requestUrl(const QString &host, const QString &envHost, const QString &fromCode,
                   const QString &toCode);
// The rate in an answer body: query.results.rate.Rate, as text or number, finite and not negative.
// Anything else (not JSON, a missing member, a member of another type, "N/A", a body larger than
// maxAnswer) gives no rate.
inline constexpr qsizetype maxAnswer = 64 * 1024;
std::optional<double> rateOf(const QByteArray &body);
// The typed amount: digits with at most one decimal point ("2.9", "10", ".5", "5."); anything else,
// the empty text included, is 0.
double amountOf(const QString &text);
// round(amount x rate x 100) / 100, halves up; no value when the product leaves the finite range.
std::optional<double> convert(double amount, double rate);
// The shortest decimal text that reads back as the same number: a point, no grouping, no exponent.
QString shortestText(double value);

// The last rate fetched for a pair ("USDBRL") and when. The file is the app's own but lies on disk
// like any cache: what it holds passes the same checks as an answer (a finite rate, not negative,
// a valid time). With no file ("") nothing is kept.
struct KeptRate
{
    double rate = 0;
    QDateTime fetched;
};
std::optional<KeptRate> keptRate(const QString &file, const QString &pair);
void keepRate(const QString &file, const QString &pair, double rate, const QDateTime &fetched);
} // namespace Quote
