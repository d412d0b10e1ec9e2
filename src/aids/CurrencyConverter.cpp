#include "aids/CurrencyConverter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "app/Services.h"
#include "net/HttpRequest.h"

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

CurrencyConverter::CurrencyConverter(QObject *parent)
    : QObject(parent)
    , m_request(new HttpRequest(this))
{
    connect(m_request, &HttpRequest::complete, this, [this](const QString &body) {
        settle();
        answer(body.toUtf8());
    });
    connect(m_request, &HttpRequest::error, this, [this] {
        settle();
        fail();
    });
}

void CurrencyConverter::setCurrencyFrom(const QString &currency)
{
    if (m_from == currency)
        return;
    m_from = currency;
    emit currencyFromChanged();
    emit requestUrlChanged();
}

void CurrencyConverter::setCurrencyTo(const QString &currency)
{
    if (m_to == currency)
        return;
    m_to = currency;
    emit currencyToChanged();
    emit requestUrlChanged();
}

void CurrencyConverter::setAmount(const QString &amount)
{
    if (m_amount == amount)
        return;
    m_amount = amount;
    emit amountChanged();
}

void CurrencyConverter::setQuoteHost(const QString &host)
{
    if (m_host == host)
        return;
    m_host = host;
    emit quoteHostChanged();
    emit requestUrlChanged();
}

void CurrencyConverter::setEnvHost(const QString &host)
{
    if (m_envHost == host)
        return;
    m_envHost = host;
    emit envHostChanged();
    emit requestUrlChanged();
}

void CurrencyConverter::setWaitingText(const QString &text)
{
    if (m_waitingText == text)
        return;
    m_waitingText = text;
    emit waitingTextChanged();
}

void CurrencyConverter::setFailureText(const QString &text)
{
    if (m_failureText == text)
        return;
    m_failureText = text;
    emit failureTextChanged();
}

QString CurrencyConverter::requestUrl() const
{
    return Quote::requestUrl(m_host, m_envHost, Quote::codeOf(m_from), Quote::codeOf(m_to));
}

void CurrencyConverter::convert()
{
    show(Waiting, m_waitingText);
    m_request->setServices(m_services ? m_services : Services::of(this));
    m_request->setUrl(requestUrl());
    ++m_pending;
    emit pendingChanged();
    m_request->send();
}

void CurrencyConverter::answer(const QByteArray &body)
{
    const std::optional<double> rate = Quote::rateOf(body);
    const std::optional<double> result
        = rate ? Quote::convert(Quote::amountOf(m_amount), *rate) : std::optional<double>();
    if (!result) {
        fail();
        return;
    }
    show(Converted, Quote::shortestText(*result));
}

void CurrencyConverter::fail()
{
    show(Failed, m_failureText);
}

void CurrencyConverter::show(State state, const QString &text)
{
    if (m_state == state && m_result == text)
        return;
    m_state = state;
    m_result = text;
    emit resultChanged();
}

void CurrencyConverter::settle()
{
    if (m_pending > 0) {
        --m_pending;
        emit pendingChanged();
    }
}
