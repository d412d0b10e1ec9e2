#include "aids/CurrencyConverter.h"

#include "app/Services.h"
#include "net/HttpRequest.h"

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
