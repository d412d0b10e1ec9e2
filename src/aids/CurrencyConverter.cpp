/*
 * Turns two currency texts and a typed amount into a result text, with one quote request per
 * conversion. convert() shows the waiting text and sends; a reply goes to answer(), which reads
 * the rate, keeps it and shows the converted amount. A request error or an unusable reply goes to
 * fail(), which tries the kept rate before the failure text. All of them end in show(), which
 * alone writes the state, the result and the rate's time. The amount is read when the reply
 * arrives, not when the request leaves.
 */
#include "aids/CurrencyConverter.h"

#include <QNetworkAccessManager>

#include "aids/CurrencyNames.h"
#include "app/Services.h"
#include "net/HttpRequest.h"
#include "net/NetworkCache.h"
#include "text/Text.h"

CurrencyConverter::CurrencyConverter(QObject *parent)
    : QObject(parent)
{ }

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

// The amount is not part of the request URL, so only its own signal goes out, and a result already
// shown stays as it is.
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

QString CurrencyConverter::shownName(const QString &currency) const
{
    const Services *app = m_services ? m_services : Services::of(this);
    return CurrencyNames::localName(Quote::codeOf(currency),
                                    app ? app->currentLocale() : QStringLiteral("pt_BR"),
                                    Quote::nameOf(currency));
}

QString CurrencyConverter::pair() const
{
    return Quote::codeOf(m_from) + Quote::codeOf(m_to);
}

bool CurrencyConverter::rateIsOld() const
{
    // An invalid time means a fresh rate, which is not old. The comparison is strict: 86400
    // seconds is not old yet, 86401 is.
    return m_rateSavedAt.isValid() && m_rateSavedAt.secsTo(QDateTime::currentDateTimeUtc()) > oldRateSeconds;
}

QString CurrencyConverter::rateSavedAtText() const
{
    const Services *app = m_services ? m_services : Services::of(this);
    return Text::dateTime(m_rateSavedAt, app ? app->currentLocale() : QStringLiteral("pt_BR"));
}

QString CurrencyConverter::memoryFile() const
{
    Services *app = m_services ? m_services : Services::of(this);
    QNetworkAccessManager *network = app ? app->network() : nullptr;
    return network ? NetworkCache::besideCache(network->cache(), QStringLiteral("quotes.ini")) : QString();
}

void CurrencyConverter::convert()
{
    show(Waiting, m_waitingText);
    // Each conversion has a request of its own: none is cancelled by a later one.
    auto *request = new HttpRequest(this);
    request->setServices(m_services ? m_services : Services::of(this));
    request->setUrl(requestUrl());
    request->setMaxBytes(Quote::maxAnswer);
    // Taken now because the currencies may change while the request is under way, and a rate must
    // be kept under the pair it was fetched for.
    const QString asked = pair();
    connect(request, &HttpRequest::complete, this, [this, request, asked](const QByteArray &body) {
        // The request is emitting this signal, so its deletion waits for the event loop.
        request->deleteLater();
        settle();
        answer(body, asked);
    });
    connect(request, &HttpRequest::error, this, [this, request] {
        request->deleteLater();
        settle();
        fail();
    });
    // Counted before send(), so a reply signalled from within it would still find its request in
    // the count.
    ++m_pending;
    emit pendingChanged();
    request->send();
}

void CurrencyConverter::answer(const QByteArray &body, const QString &pair)
{
    const std::optional<double> rate = Quote::rateOf(body);
    const std::optional<double> result
        = rate ? Quote::convert(Quote::amountOf(m_amount), *rate) : std::optional<double>();
    if (!result) {
        fail();
        return;
    }
    // Only a rate that gave a result gets here, so an unusable reply leaves the kept rate alone.
    if (!pair.isEmpty())
        Quote::keepRate(memoryFile(), pair, *rate, QDateTime::currentDateTimeUtc());
    show(Converted, Quote::shortestText(*result));
}

void CurrencyConverter::fail()
{
    // The last rate fetched for the pair converts while the service is out of reach.
    if (const std::optional<Quote::KeptRate> kept = Quote::keptRate(memoryFile(), pair())) {
        if (const std::optional<double> result = Quote::convert(Quote::amountOf(m_amount), kept->rate)) {
            show(Converted, Quote::shortestText(*result), kept->fetched);
            return;
        }
    }
    show(Failed, m_failureText);
}

void CurrencyConverter::show(State state, const QString &text, const QDateTime &savedAt)
{
    // State, text and time share one signal, sent when at least one differs. A fresh result passes
    // no time, which clears the one left by a kept rate.
    if (m_state == state && m_result == text && m_rateSavedAt == savedAt)
        return;
    m_state = state;
    m_result = text;
    m_rateSavedAt = savedAt;
    emit resultChanged();
}

void CurrencyConverter::settle()
{
    if (m_pending > 0) {
        --m_pending;
        emit pendingChanged();
    }
}
