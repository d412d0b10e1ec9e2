#include "aids/QuoteAnswer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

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
    if (body.size() > maxAnswer)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue rate = document.object().value(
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
    return ok && std::isfinite(value) ? value : 0;
}

std::optional<double> convert(double amount, double rate)
{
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
