#pragma once
// The currency converter: builds the quote request for a pair of currency texts, asks the quote
// service, and turns its answer and the typed amount into the result text. Every conversion sends a
// new request and none is cancelled; whichever answer arrives last fills the result.
//
// The last rate fetched for each pair is kept with its time (beside the app's HTTP cache, so it
// outlives the run). When the service cannot be reached, or answers nothing usable, the result is
// converted with the kept rate and rateSavedAt tells its time (rateIsOld past a day); with no kept
// rate the result shows the failure text.
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <optional>

#include "aids/QuoteAnswer.h"

class Services;

class CurrencyConverter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the two currency texts, the amount field's text (read when an answer arrives), the
    // service's hosts and the two texts the result shows while waiting and on failure.
    Q_PROPERTY(QString currencyFrom READ currencyFrom WRITE setCurrencyFrom NOTIFY currencyFromChanged)
    Q_PROPERTY(QString currencyTo READ currencyTo WRITE setCurrencyTo NOTIFY currencyToChanged)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(QString quoteHost READ quoteHost WRITE setQuoteHost NOTIFY quoteHostChanged)
    Q_PROPERTY(QString envHost READ envHost WRITE setEnvHost NOTIFY envHostChanged)
    Q_PROPERTY(QString waitingText READ waitingText WRITE setWaitingText NOTIFY waitingTextChanged)
    Q_PROPERTY(QString failureText READ failureText WRITE setFailureText NOTIFY failureTextChanged)
    // Outputs
    Q_PROPERTY(QString fromName READ fromName NOTIFY currencyFromChanged)
    Q_PROPERTY(QString toName READ toName NOTIFY currencyToChanged)
    Q_PROPERTY(QString requestUrl READ requestUrl NOTIFY requestUrlChanged)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)
    Q_PROPERTY(State state READ state NOTIFY resultChanged)
    Q_PROPERTY(int pending READ pending NOTIFY pendingChanged)
    // The time of the kept rate the result was converted with; invalid for a fresh rate.
    Q_PROPERTY(QDateTime rateSavedAt READ rateSavedAt NOTIFY resultChanged)
    Q_PROPERTY(QString rateSavedAtText READ rateSavedAtText NOTIFY resultChanged) // "" for a fresh rate
    Q_PROPERTY(bool rateIsOld READ rateIsOld NOTIFY resultChanged)
public:
    enum State { Idle, Waiting, Converted, Failed };
    Q_ENUM(State)

    explicit CurrencyConverter(QObject *parent = nullptr);

    QString currencyFrom() const { return m_from; }
    void setCurrencyFrom(const QString &currency);
    QString currencyTo() const { return m_to; }
    void setCurrencyTo(const QString &currency);
    QString amount() const { return m_amount; }
    void setAmount(const QString &amount);
    QString quoteHost() const { return m_host; }
    void setQuoteHost(const QString &host);
    QString envHost() const { return m_envHost; }
    void setEnvHost(const QString &host);
    QString waitingText() const { return m_waitingText; }
    void setWaitingText(const QString &text);
    QString failureText() const { return m_failureText; }
    void setFailureText(const QString &text);

    // The names shown, in the visitor's language.
    QString fromName() const { return shownName(m_from); }
    QString toName() const { return shownName(m_to); }
    QString requestUrl() const;
    QString result() const { return m_result; }
    State state() const { return m_state; }
    int pending() const { return m_pending; }
    QDateTime rateSavedAt() const { return m_rateSavedAt; }
    QString rateSavedAtText() const;
    bool rateIsOld() const;
    // A kept rate older than this is said to be old.
    static constexpr qint64 oldRateSeconds = 24 * 60 * 60;

    // Where a converter made outside QML (a test) finds the network; otherwise the engine's services.
    void setServices(Services *services) { m_services = services; }

    // Shows the waiting text and sends a new quote request.
    Q_INVOKABLE void convert();
    // What an answer does, by itself: exposed for the answer's fuzz target and tests. pair is the
    // pair the answer was asked for ("" for none: nothing is kept).
    Q_INVOKABLE void answer(const QByteArray &body, const QString &pair = QString());
    Q_INVOKABLE void fail();

signals:
    void currencyFromChanged();
    void currencyToChanged();
    void amountChanged();
    void quoteHostChanged();
    void envHostChanged();
    void waitingTextChanged();
    void failureTextChanged();
    void requestUrlChanged();
    void resultChanged();
    void pendingChanged();

private:
    void show(State state, const QString &text, const QDateTime &savedAt = QDateTime());
    void settle();
    QString pair() const;
    QString shownName(const QString &currency) const;
    QString memoryFile() const;

    QString m_from;
    QString m_to;
    QString m_amount;
    QString m_host;
    QString m_envHost;
    QString m_waitingText;
    QString m_failureText;
    QString m_result;
    State m_state = Idle;
    int m_pending = 0;
    QDateTime m_rateSavedAt;
    Services *m_services = nullptr;
};
